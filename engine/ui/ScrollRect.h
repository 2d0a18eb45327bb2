#pragma once
// Drag-scrolls a content rectangle inside a viewport: the content's anchoredPosition follows the pointer on
// the allowed axes. With clamping the content cannot be pulled past the viewport's edges. onBeginDrag and
// onEndDrag tell code when the user starts and stops scrolling. The first pointer to drag it scrolls it
// until it lifts; other pointers meanwhile are ignored.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    // The visible window; this object's own rectangle when none is set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = false;
    bool clamped = true;

    Event<const PointerEventData&> onBeginDrag;
    Event<const PointerEventData&> onEndDrag;
    bool dragging() const { return _dragging; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnDisable() override { _dragging = false; }

private:
    // Keeps the content covering the viewport (or pinned to its top-left when smaller).
    Vector2 Clamp(Vector2 position) const;
    float ScreenScale() const;
    Vector2 _startContent;
    Vector2 _startPointer;
    bool _dragging = false;
    int _pointerId = 0; // the pointer that scrolls, while dragging
};

} // namespace engine
