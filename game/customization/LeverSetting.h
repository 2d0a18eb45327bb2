/*
 * Holds one bool that a settings row flips and other code reads through state().
 */
#pragma once
// An on/off switch.
#include "game/customization/ObjectSetting.h"

namespace ObjectCustomSystem {

class LeverSetting : public ObjectSetting {
public:
    LeverSetting(bool startState, std::string name) : ObjectSetting(std::move(name)), _state(startState) {}

    SettingType type() const override { return SettingType::Lever; }
    bool state() const { return _state; }
    // A relative change: two calls restore the earlier state.
    void ChangeState() { _state = !_state; }

private:
    bool _state;
};

} // namespace ObjectCustomSystem
