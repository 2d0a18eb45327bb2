/*
 * Checks the layout code against rectangles worked out by hand, in canvas units with the origin at
 * the bottom-left and y pointing up. Plain rectangles are read straight after their fields are
 * set, because rect() derives its answer from the anchors, pivot and parent. Layout groups and the
 * size fitter rewrite their children or themselves during a frame, so those tests set the
 * components up, call Step() and only then compare. Changing a group's settings therefore needs
 * another Step() before the next check. The later tests feed in NaN, infinite, zero and negative
 * sizes and very deep nesting.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

// One placement to check: the five inputs copied into a RectTransform and the rectangle they must
// give on the 1920x1080 canvas. The text names the element and labels a failure.
struct AnchorCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
};

} // namespace

TEST_F(UiFixture, AnchorsPivotAndPositionPlaceTheRectangle) {
    // The size is the anchor span plus sizeDelta, and the pivot sits at the anchor point plus the
    // position. For the top-right inset the pivot lands on (1915, 1075), and a 100x100 box hanging
    // from its own top-right corner starts at (1815, 975). With stretched anchors a negative
    // sizeDelta is a margin: 1920 - 20 = 1900 wide, split into 10 on either side by the centred
    // pivot.
    const std::vector<AnchorCase> cases{
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {910, 490, 100, 100}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {10, 20, 50, 60}},
        {"top-right inset", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 100}, {1815, 975, 100, 100}},
        {"stretched with margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1900, 1040}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 1000, 1920, 80}},
        {"pivot moves the box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {960, 490, 100, 50}},
    };
    for (const auto& c : cases) {
        auto& rt = RectTransform::Create(c.what, canvas.rectTransform());
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.size;
        EXPECT_EQ(rt.rect(), c.expected) << c.what;
    }
}

TEST_F(UiFixture, ChildrenFollowTheirParentAndItsScale) {
    auto& parent = Box("Parent", {100, 100}, {400, 200});
    auto& child = RectTransform::Create("Child", &parent);
    child.Stretch();
    // Stretching ties the size to the parent, so -20 leaves 400 - 20 = 380 by 200 - 20 = 180,
    // inset by 10 on each side.
    child.sizeDelta = {-20, -20};
    EXPECT_EQ(child.rect(), (Rect{110, 110, 380, 180}));
    EXPECT_EQ(child.size(), (Vector2{380, 180}));

    parent.transform().SetLocalScale({2, 0.5f, 1}); // scales about the parent's pivot (its bottom-left)
    // The child's offset of 10 scales along with its size: x = 100 + 10 * 2, y = 100 + 10 * 0.5,
    // width 380 * 2, height 180 * 0.5.
    EXPECT_EQ(child.rect(), (Rect{120, 105, 760, 90}));
    EXPECT_EQ(child.size(), (Vector2{380, 180})); // its own size is unscaled
}

TEST_F(UiFixture, ScreenCanvasScalesTheReferenceLayoutToTheScreen) {
    struct ScreenCase {
        Vector2 screen;
        float match;
        float scale;
    };
    // The screen is measured against 1920x1080. A match of 0 follows the width (3840 / 1920 = 2)
    // and 1 follows the height (1080 / 1080 = 1); where both ratios agree, 0.5 gives that same
    // ratio.
    for (const auto& c : std::vector<ScreenCase>{{{1920, 1080}, 0.5f, 1.0f},
                                                 {{960, 540}, 0.5f, 0.5f},
                                                 {{3840, 1080}, 0, 2.0f},
                                                 {{3840, 1080}, 1, 1.0f}}) {
        engine::Input::screenSize = c.screen;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(canvas.canvasSize().x, c.screen.x / c.scale);
    }
    engine::Input::screenSize = {960, 540};
    canvas.matchWidthOrHeight = 0.5f;
    auto& box = Box("Box", {100, 100}, {200, 100});
    // rect() stays in canvas units whatever the screen, while screenRect() applies the scale of
    // 0.5.
    EXPECT_EQ(box.rect(), (Rect{100, 100, 200, 100}));
    EXPECT_EQ(box.screenRect(), (Rect{50, 50, 100, 50}));
}

TEST_F(UiFixture, LocalPositionMirrorsTheAnchoredPositionBothWays) {
    // The pivot is the box's bottom-left corner, so its local position is (100 - 960, 50 - 540).
    auto& box = Box("Box", {100, 50}, {10, 10});
    engine::UISystem::UpdateLayout();
    // The pivot's place relative to the canvas centre (the canvas pivot).
    EXPECT_EQ(box.transform().localPosition(), (engine::Vector3{-860, -490, 0}));

    box.transform().SetLocalPosition({-850, -490, 0}); // as a local-position tween would
    // The layout pass carries the written local position back into anchoredPosition: 10 more in x
    // turns 100 into 110.
    engine::UISystem::UpdateLayout();
    EXPECT_EQ(box.anchoredPosition, (Vector2{110, 50}));
    EXPECT_EQ(box.rect().x, 110);
}

TEST_F(UiFixture, GridPlacesCellsInRowsFromTheTopLeft) {
    auto& grid = Box("Grid", {0, 0}, {400, 400});
    auto& layout = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
    layout.cellSize = {100, 50};
    layout.spacing = {10, 20};
    // The first value is the left inset and the third the top one, as the expected cells show.
    layout.padding = {5, 0, 15, 0};
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 2;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&Box("Cell" + std::to_string(i), {}, {1, 1}, &grid));
    cells[2]->gameObject().SetActive(false); // inactive children take no cell
    Step();

    // The first row's bottom is 400 - 15 - 50 = 335 and the second is one cell plus spacing lower,
    // 335 - 70 = 265. Columns start at 5 and 5 + 110 = 115. The empty entry keeps the indices in
    // line with the inactive cell, which the loop leaves out.
    const std::vector<Vector2> expectedBottomLeft{{5, 335}, {115, 335}, {}, {5, 265}, {115, 265}};
    for (int i : {0, 1, 3, 4}) {
        EXPECT_EQ(cells[i]->rect(), (Rect{expectedBottomLeft[i].x, expectedBottomLeft[i].y, 100, 50})) << i;
    }
    // Anchored at the parent's top-left (each cell keeps its own bottom-left pivot): readable after layout.
    EXPECT_EQ(cells[1]->anchoredPosition, (Vector2{115, -65}));

    layout.constraint = engine::GridLayoutGroup::Constraint::Flexible; // (400 - 5 + 10) / 110 = 3 columns
    Step();
    // With three columns, cell 3 is the third active child and moves up to the first row at 5 + 2
    // * 110; cell 4 then opens the second row.
    EXPECT_EQ(cells[3]->rect().x, 225);
    EXPECT_EQ(cells[4]->rect(), (Rect{5, 265, 100, 50}));
}

TEST_F(UiFixture, GridAlignmentCentresTheBlockOfCells) {
    auto& grid = Box("Grid", {0, 0}, {400, 200});
    auto& layout = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
    layout.cellSize = {100, 100};
    // Four columns would fit, but the block being centred is just the one cell in use: (400 - 100)
    // / 2 = 150 and (200 - 100) / 2 = 50.
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    auto& only = Box("Cell", {}, {1, 1}, &grid);
    Step();
    EXPECT_EQ(only.rect(), (Rect{150, 50, 100, 100}));
}

TEST_F(UiFixture, HorizontalGroupLinesChildrenUpWithSpacing) {
    auto& row = Box("Row", {0, 0}, {1000, 100});
    auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.padding.left = 20;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    std::vector<RectTransform*> items;
    for (float w : {100.0f, 200.0f, 50.0f})
        items.push_back(&Box("Item", {}, {w, 40}, &row));
    Step();
    // Each x is the previous one plus that item's width and the spacing: 20, then 20 + 100 + 10 =
    // 130, then 130 + 200 + 10 = 340. The middle alignment gives y = (100 - 40) / 2 = 30.
    EXPECT_EQ(items[0]->rect(), (Rect{20, 30, 100, 40}));
    EXPECT_EQ(items[1]->rect(), (Rect{130, 30, 200, 40}));
    EXPECT_EQ(items[2]->rect(), (Rect{340, 30, 50, 40}));
    EXPECT_EQ(items[1]->anchoredPosition, (Vector2{130, -70})); // from the top-left, with its own pivot

    layout.childAlignment = engine::TextAnchor::MiddleRight;
    Step();
    EXPECT_EQ(items[2]->rect().xMax(), 1000);
}

TEST_F(UiFixture, VerticalGroupCanControlAndExpandChildSizes) {
    auto& column = Box("Column", {0, 0}, {300, 500});
    auto& layout = column.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 10;
    layout.padding = {10, 10, 10, 10};
    layout.childControlWidth = layout.childForceExpandWidth = true;
    auto& a = Box("A", {}, {50, 100}, &column);
    auto& b = Box("B", {}, {50, 60}, &column);
    Step();
    // Only the width is controlled so far: 300 - 10 - 10 = 280. The heights stay as given and
    // stack from the top, 500 - 10 - 100 = 390, then 390 - 10 - 60 = 320.
    EXPECT_EQ(a.rect(), (Rect{10, 390, 280, 100}));
    EXPECT_EQ(b.rect(), (Rect{10, 320, 280, 60}));

    layout.childControlHeight = layout.childForceExpandHeight = true; // share the spare height evenly
    Step();
    // Inside the padding and spacing 470 is left; the children ask for 160, so each gets half of
    // the spare 310: 100 + 155 = 255 and 60 + 155 = 215.
    EXPECT_EQ(a.rect(), (Rect{10, 235, 280, 255}));
    EXPECT_EQ(b.rect(), (Rect{10, 10, 280, 215}));
}

TEST_F(UiFixture, ContentSizeFitterGrowsAStripWithItsChildren) {
    // The strip starts with no width, so the whole result must come from the fitter.
    auto& strip = Box("Strip", {0, 0}, {0, 100});
    strip.gameObject().AddComponent<engine::HorizontalLayoutGroup>().spacing = 20;
    strip.gameObject().AddComponent<engine::ContentSizeFitter>().fitWidth = true;
    for (int i = 0; i < 4; ++i)
        Box("Tile", {}, {150, 100}, &strip);
    Step();
    EXPECT_EQ(strip.width(), 4 * 150 + 3 * 20);
}

TEST_F(UiFixture, ANaNPositionOnceWrittenDoesNotStickToTheElement) {
    auto& box = Box("Box", {100, 50}, {10, 10});
    Step();
    // NaN compares unequal even to itself, so a position mirrored in two directions could go on
    // looking changed; the next ordinary write has to win.
    box.transform().SetLocalPosition({NAN, 0, 0}); // a broken tween step
    Step();
    box.anchoredPosition = {200, 60}; // code puts it back
    Step();
    EXPECT_EQ(box.rect(), (Rect{200, 60, 10, 10}));
    EXPECT_EQ(box.transform().localPosition(), (engine::Vector3{-760, -480, 0}));

    // The same from the other side, with the NaN written to the anchored position.
    box.anchoredPosition = {NAN, NAN};
    Step();
    box.anchoredPosition = {0, 0};
    Step();
    EXPECT_EQ(box.rect(), (Rect{0, 0, 10, 10}));
}

TEST_F(UiFixture, GridColumnsStayInRangeForDegenerateWidths) {
    struct WidthCase {
        float width, cell, spacing;
        int columns;
    };
    auto& grid = Box("Grid", {0, 0}, {0, 0});
    auto& layout = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
    // The count has to stay between 1 and the number of children, here 4. Converting a NaN or
    // out-of-range float to int is undefined in C++, and 1e30 / 1e-30 overflows float to infinity,
    // so the limits must hold before any conversion. A cell step of zero or less gives one column.
    for (const auto& c : std::vector<WidthCase>{{0, 100, 0, 1},
                                                {-500, 100, 10, 1},
                                                {NAN, 100, 0, 1},
                                                {INFINITY, 100, 0, 4},
                                                {1e30f, 1e-30f, 0, 4},
                                                {500, 0, 0, 1},
                                                {500, -50, 0, 1}}) {
        layout.cellSize = {c.cell, c.cell};
        layout.spacing = {c.spacing, c.spacing};
        EXPECT_EQ(layout.ColumnCount(4, c.width), c.columns) << c.width << " / " << c.cell;
    }
}

TEST_F(UiFixture, DeepNestingAndZeroSizesLayOutWithoutTrouble) {
    RectTransform* parent = canvas.rectTransform();
    for (int i = 0; i < 300; ++i) {
        auto& level = RectTransform::Create("Level" + std::to_string(i), parent);
        level.Stretch();
        level.sizeDelta = {-2, -2};
        parent = &level;
    }
    auto& empty = Box("Empty", {5, 5}, {0, -10}, parent);
    empty.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    Box("Child", {}, {10, 10}, &empty);
    Step();
    // Each of the 300 levels takes 1 off every side, leaving 1920 - 600 by 1080 - 600 at (300,
    // 300).
    EXPECT_EQ(parent->rect(), (Rect{300, 300, 1320, 480}));
    EXPECT_EQ(empty.rect().width, 0);
    // The point is the corner of the empty box, and no graphic was added to anything here, so
    // there is nothing to hit.
    EXPECT_EQ(engine::UISystem::Raycast({305, 305}), nullptr);
}
