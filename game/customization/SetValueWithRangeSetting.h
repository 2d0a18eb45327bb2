#pragma once
// A number stepped inside a range; it accumulates in single precision and is never rounded.
#include "game/customization/ObjectSetting.h"

namespace ObjectCustomSystem {

class SetValueWithRangeSetting : public ObjectSetting {
public:
    // The start value is kept as given, even outside the range.
    SetValueWithRangeSetting(float startValue, float min, float max, float step, std::string name)
        : ObjectSetting(std::move(name)), _value(startValue), _min(min), _max(max), _step(step) {}

    SettingType type() const override { return SettingType::Range; }
    float value() const { return _value; }
    float min() const { return _min; }
    float max() const { return _max; }
    float step() const { return _step; }

    void Increase() { _value = Clamp(_value + _step); }
    void Decrease() { _value = Clamp(_value - _step); }

private:
    float Clamp(float v) const { return v < _min ? _min : (v > _max ? _max : v); }

    float _value, _min, _max, _step;
};

} // namespace ObjectCustomSystem
