/*
 * Remembers where panel and pointer were when a drag begins, turns later pointer positions into a
 * bounded target x, and moves the panel there in Update while the drag lasts.
 */
#include "game/ui/CustomScroll.h"

#include "engine/core/Transform.h"

namespace UI {

void CustomScroll::Awake() {
    auto local = transform().localPosition();
    _targetPosition = {local.x, local.y};
}

void CustomScroll::OnBeginDrag(const engine::PointerEventData& eventData) {
    _isDragging = true;
    _startXPosition = transform().localPosition().x;
    _startXDrag = eventData.position.x;
}

void CustomScroll::OnDrag(const engine::PointerEventData& eventData) {
    // Measured from the drag's start, not from the previous event: start x 10 and 30 pixels at
    // speed 0.5 give 25.
    float v = _startXPosition + (eventData.position.x - _startXDrag) * _scrollSpeed;
    // The lower bound is tested first, so with _minX above _maxX everything below _minX gives _minX.
    if (v < _minX)
        _targetPosition.x = _minX;
    else if (v > _maxX)
        _targetPosition.x = _maxX;
    else
        _targetPosition.x = v;
}

void CustomScroll::OnEndDrag(const engine::PointerEventData&) {
    _isDragging = false;
}

void CustomScroll::Update() {
    if (_isDragging)
        transform().SetLocalPosition({_targetPosition.x, _targetPosition.y, 0});
}

} // namespace UI
