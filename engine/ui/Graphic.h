#pragma once
// Something the UI draws in its RectTransform: a tint colour (alpha included) and whether it catches
// pointer input. Only graphics are hit by taps; a tap goes to the topmost one and then bubbles up.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    void SetAlpha(float alpha) { color.a = alpha; }
    RectTransform* rectTransform() const;
};

} // namespace engine
