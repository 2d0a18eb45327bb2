/*
 * Arranges children in equal cells, filling each row before the next. PreferredSize and Place both
 * take their columns from ColumnCount, so the size asked for and the cells placed agree when the
 * width is the same.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::ColumnCount(int children, float width) const {
    int count = std::max(1, constraintCount);
    switch (constraint) {
    case Constraint::FixedColumnCount:
        return count;
    case Constraint::FixedRowCount:
        // Rounds up so that the rows stay within the limit: 7 children in 3 rows need 3 columns.
        return std::max(1, (children + count - 1) / count);
    default: {
        // Counted in float first: a NaN or huge width must not reach the int conversion.
        float step = cellSize.x + spacing.x;
        // The last column needs no gap after it, so one spacing is added to the width: 320 with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The small extra absorbs
        // rounding error.
        float fit = step > 0 ? std::floor((width + spacing.x + 0.001f) / step) : 1.0f;
        int most = std::max(children, 1);
        // Never more columns than children, and at least one; NaN fails both comparisons and ends
        // up as 1.
        return fit >= static_cast<float>(most) ? most : fit >= 1 ? static_cast<int>(fit) : 1;
    }
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int n = static_cast<int>(LayoutChildren().size());
    auto* rt = GetComponent<RectTransform>();
    float inner = rt ? rt->width() - padding.left - padding.right : 0;
    int cols = ColumnCount(n, inner);
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // k cells have k - 1 gaps between them; zero cells take no room, not a negative gap.
    auto extent = [](int k, float cell, float gap) {
        return k == 0 ? 0 : k * cell + (k - 1) * gap;
    };
    return {padding.left + padding.right + extent(std::min(cols, n), cellSize.x, spacing.x),
            padding.top + padding.bottom + extent(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::Place(const std::vector<RectTransform*>& children, Vector2 size) {
    int n = static_cast<int>(children.size());
    if (n == 0)
        return;
    Vector2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    int cols = ColumnCount(n, inner.x);
    int rows = (n + cols - 1) / cols;
    // With fewer children than columns, only the filled columns count when the block is aligned.
    int usedCols = std::min(cols, n);
    Vector2 used{usedCols * cellSize.x + (usedCols - 1) * spacing.x,
                 rows * cellSize.y + (rows - 1) * spacing.y};
    // Alignment moves the block of cells inside the padded area; y runs downwards from the top here.
    float startX = padding.left + (inner.x - used.x) * AnchorX(childAlignment);
    float startY = padding.top + (inner.y - used.y) * (1.0f - AnchorY(childAlignment));
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        PlaceAt(*children[i],
                {startX + col * (cellSize.x + spacing.x), startY + row * (cellSize.y + spacing.y)}, cellSize);
    }
}

} // namespace engine
