#pragma once
// Children in a row (horizontal) or a column (vertical) with spacing, in child order. With childControl*
// the group sets the children's size on that axis (their sizeDelta counts as the size they prefer); with
// childForceExpand* the spare room is shared out among the children. The block is aligned by
// childAlignment.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : _main(mainAxis) {}
    void Place(const std::vector<RectTransform*>& children, Vector2 size) override;

private:
    int _main; // 0 lays out along x, 1 along y
};

} // namespace engine
