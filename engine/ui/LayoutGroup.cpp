/*
 * Collects the direct children that take part in layout and passes them, with the group's own
 * size, to the subclass's Place, which can position each one through PlaceAt.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* t : transform().children()) {
        GameObject& go = t->gameObject();
        if (!go.activeSelf())
            continue;
        if (auto* rt = go.GetComponent<RectTransform>())
            children.push_back(rt);
    }
    return children;
}

void LayoutGroup::Apply() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt)
        return;
    Place(LayoutChildren(), rt->size());
}

void LayoutGroup::PlaceAt(RectTransform& child, Vector2 topLeft, Vector2 size) {
    // With both anchors on one point, sizeDelta is the child's full size.
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // Anchored positions locate the pivot with y upwards: a 100x40 child at (10, 20) with a
    // centred pivot gets (60, -40).
    child.anchoredPosition = {topLeft.x + child.pivot.x * size.x,
                              -(topLeft.y + (1 - child.pivot.y) * size.y)};
}

} // namespace engine
