#pragma once
// Scene-data hooks on pointer events of one element: each kind has a BoundEvent that scene builders bind
// (for example begin and end drag to a carousel's scrolling flag). Like any handler it catches the events
// it receives, so they do not bubble past it.
#include "engine/core/Behaviour.h"
#include "engine/ui/BoundEvent.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    BoundEvent onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(const PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { onPointerUp.Invoke(); }
    void OnPointerClick(const PointerEventData&) override { onPointerClick.Invoke(); }
    void OnBeginDrag(const PointerEventData&) override { onBeginDrag.Invoke(); }
    void OnDrag(const PointerEventData&) override { onDrag.Invoke(); }
    void OnEndDrag(const PointerEventData&) override { onEndDrag.Invoke(); }
};

} // namespace engine
