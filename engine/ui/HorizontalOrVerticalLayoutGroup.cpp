/*
 * Lays children out along one axis, with the code written once for both: index _main is the
 * direction of the row or column and cross is the other. PreferredSize adds sizes along the main
 * axis and takes the largest across it. Place measures the children first, because the spare room
 * must be known before the first one can be positioned.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

using Pair = std::array<float, 2>;

// The size a child asks for: its own size, or its sizeDelta when the group controls that axis.
Pair Wanted(const RectTransform& child, std::array<bool, 2> control) {
    // A controlled axis reads sizeDelta because PlaceAt writes the size there.
    Vector2 own = child.size();
    return {control[0] ? child.sizeDelta.x : own.x, control[1] ? child.sizeDelta.y : own.y};
}

} // namespace

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    auto children = LayoutChildren();
    std::array<bool, 2> control{childControlWidth, childControlHeight};
    int cross = 1 - _main;
    Pair total{0, 0};
    for (auto* child : children) {
        Pair want = Wanted(*child, control);
        total[_main] += want[_main];
        total[cross] = std::max(total[cross], want[cross]);
    }
    // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge count.
    if (!children.empty())
        total[_main] += spacing * static_cast<float>(children.size() - 1);
    return {total[0] + padding.left + padding.right, total[1] + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::Place(const std::vector<RectTransform*>& children, Vector2 size) {
    if (children.empty())
        return;
    int cross = 1 - _main;
    std::array<bool, 2> control{childControlWidth, childControlHeight};
    std::array<bool, 2> expand{childForceExpandWidth, childForceExpandHeight};
    Pair inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    Pair start{padding.left, padding.top}; // from the top-left, y down
    // Flipped vertically because offsets here grow downwards.
    Pair align{AnchorX(childAlignment), 1.0f - AnchorY(childAlignment)};

    std::vector<Pair> wanted;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (auto* child : children) {
        wanted.push_back(Wanted(*child, control));
        total += wanted.back()[_main];
    }
    // Children wanting 80 and 100 with spacing 20 total 200; in 300 that leaves 100 spare, so
    // expanding gives slots of 130 and 150.
    float spare = std::max(0.0f, inner[_main] - total);
    float share = expand[_main] ? spare / static_cast<float>(children.size()) : 0.0f;
    // Expanded slots fill the room from the start edge; otherwise the whole block is shifted by
    // the alignment.
    float cursor = start[_main] + (expand[_main] ? 0.0f : (inner[_main] - total) * align[_main]);

    for (size_t i = 0; i < children.size(); ++i) {
        Pair slot = wanted[i];
        slot[_main] += share;
        Pair childSize = wanted[i];
        if (control[_main])
            childSize[_main] = slot[_main];
        // Stretching across needs both flags; with control alone the child keeps its wanted size.
        if (control[cross] && expand[cross])
            childSize[cross] = inner[cross];
        Pair topLeft;
        // A child that is not controlled keeps its size and is aligned within its larger slot.
        topLeft[_main] = cursor + (slot[_main] - childSize[_main]) * align[_main];
        topLeft[cross] = start[cross] + (inner[cross] - childSize[cross]) * align[cross];
        PlaceAt(*children[i], {topLeft[0], topLeft[1]}, {childSize[0], childSize[1]});
        cursor += slot[_main] + spacing;
    }
}

} // namespace engine
