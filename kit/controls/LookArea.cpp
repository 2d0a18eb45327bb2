/*
 * Sums drag movement until TakeDelta hands it over and zeroes it, so none counts twice.
 */
#include "kit/controls/LookArea.h"

namespace kit {

void LookArea::OnDrag(const engine::PointerEventData& data) {
    if (isActiveAndEnabled())
        _delta = _delta + data.delta;
}

engine::Vector2 LookArea::TakeDelta() {
    engine::Vector2 delta = _delta;
    _delta = {};
    return delta;
}

} // namespace kit
