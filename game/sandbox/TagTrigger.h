#pragma once
// A trigger that raises onEnter when a collider whose object carries `_tag` enters it; gadget templates
// bind what it sets off (a firework's fuse).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

class TagTrigger : public engine::Behaviour {
public:
    std::string _tag; // template data

    engine::Event<> onEnter;

    void OnTriggerEnter(engine::Collider& other) override;
};
