#pragma once
// The timer of a firework prop: a fixed time of game time after it starts, it hides the first active
// scene object with its name (searched in the whole scene, not only the prop), makes `rig` kinematic and
// disables `cf`. The eight prop classes (PropTimers.h) differ only in their time and name.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class ConstantForce;
class Rigidbody;
} // namespace engine

class PropTimer : public engine::Behaviour {
public:
    // Scene data.
    engine::Ref<engine::Rigidbody> rig;    // the prop's rigid body
    engine::Ref<engine::ConstantForce> cf; // the prop's thrust

    float seconds() const { return _seconds; }
    const std::string& objectName() const { return _objectName; }

    void Start() override;

protected:
    PropTimer(float seconds, std::string objectName);

private:
    engine::Routine GoOut();

    float _seconds;
    std::string _objectName;
};
