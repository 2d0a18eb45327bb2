#pragma once
// A component with an enabled flag; disabling it runs OnDisable and stops its frame reactions.
#include "engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const override { return _enabled; }
    void SetEnabled(bool enabled);

private:
    bool _enabled = true;
};

} // namespace engine
