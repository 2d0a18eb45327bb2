#pragma once
// A panel the player drags sideways between two bounds; it stays where the drag leaves it (no inertia,
// no snapping). Only the pointer's screen x is read.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace UI {

class CustomScroll : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // Scene data: panel units per screen pixel, and the bounds of the panel's local x.
    float _scrollSpeed = 1.0f;
    float _maxX = 0.0f;
    float _minX = 0.0f;

    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

    bool isDragging() const { return _isDragging; }

    void Awake() override;
    void Update() override;

private:
    engine::Vector2 _targetPosition;
    float _startXPosition = 0.0f;
    float _startXDrag = 0.0f;
    bool _isDragging = false;
};

} // namespace UI
