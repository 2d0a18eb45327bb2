#pragma once
// Cells of one size in rows from the top-left, left to right; the column count fits the width unless a
// fixed column or row count is asked for. The whole grid is aligned by childAlignment.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vector2 PreferredSize() const override;
    // Columns for this many children in a group of this inner width.
    int ColumnCount(int children, float width) const;

protected:
    void Place(const std::vector<RectTransform*>& children, Vector2 size) override;
};

} // namespace engine
