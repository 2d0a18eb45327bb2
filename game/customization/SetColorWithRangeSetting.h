#pragma once
// A choice among the owner's list of colours (held by reference: the owner keeps the list alive).
#include "engine/core/Color.h"
#include "game/customization/ObjectSetting.h"

#include <vector>

namespace ObjectCustomSystem {

class SetColorWithRangeSetting : public ObjectSetting {
public:
    SetColorWithRangeSetting(int startValue, const std::vector<engine::Color>& colors, std::string name)
        : ObjectSetting(std::move(name)), _colors(colors), _currentColor(Clamp(startValue)) {}

    SettingType type() const override { return SettingType::ColorRange; }
    int currentColor() const { return _currentColor; }
    // The chosen colour; white when the owner's list is empty.
    engine::Color color() const { return _colors.empty() ? engine::Color::white() : _colors[_currentColor]; }
    const std::vector<engine::Color>& colors() const { return _colors; }

    void Increase() { _currentColor = Clamp(_currentColor + 1); }
    void Decrease() { _currentColor = Clamp(_currentColor - 1); }

private:
    int Clamp(int index) const {
        const int last = static_cast<int>(_colors.size()) - 1;
        return index < 0 ? 0 : (index > last ? (last < 0 ? 0 : last) : index);
    }

    const std::vector<engine::Color>& _colors;
    int _currentColor;
};

} // namespace ObjectCustomSystem
