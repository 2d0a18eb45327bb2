#pragma once
// Places the active children of its object in child order. The UI lays groups out top-down each frame
// (and after a scene loads), so a child's anchoredPosition and size are readable once layout ran;
// Apply() does it at once for one group.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children inside this object's current rectangle.
    void Apply();
    // The size the children need, padding included (for ContentSizeFitter).
    virtual Vector2 PreferredSize() const = 0;

protected:
    // Active children with a RectTransform, in child order.
    std::vector<RectTransform*> LayoutChildren() const;
    virtual void Place(const std::vector<RectTransform*>& children, Vector2 size) = 0;
    // Puts a child's top-left corner at `topLeft` (from the parent's top-left, y down) with `size`.
    static void PlaceAt(RectTransform& child, Vector2 topLeft, Vector2 size);
};

} // namespace engine
