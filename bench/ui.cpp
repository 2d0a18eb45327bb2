// UI layout and batch building: 500 elements in a grid of tiles (image, label, icon) under a canvas.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/internal/FontAtlas.h"
#include "engine/ui/internal/UiBatch.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 500 elements: a grid holding 166 tiles of three elements each, plus the grid and its panel.
void BuildMenu() {
    auto& canvas = engine::Canvas::Create("Canvas");
    auto& panel = engine::RectTransform::Create("Panel", canvas.rectTransform());
    panel.Stretch();
    auto& grid = engine::RectTransform::Create("Grid", &panel);
    grid.Stretch();
    auto& layout = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
    // With the spacing, tiles repeat every 116 units across and 66 down.
    layout.cellSize = {110, 60};
    layout.spacing = {6, 6};
    for (int i = 0; i < 166; ++i) {
        auto& tile = engine::RectTransform::Create("Item" + std::to_string(i), &grid);
        // Image and Button share the tile's own object, so together they count as one element; the
        // icon and the label are the other two.
        tile.gameObject().AddComponent<engine::Image>();
        tile.gameObject().AddComponent<engine::Button>();
        auto& icon = engine::RectTransform::Create("Icon", &tile);
        icon.SetAnchor({0.5f, 0.5f}, {40, 40});
        icon.gameObject().AddComponent<engine::Image>();
        auto& label = engine::RectTransform::Create("Label", &tile);
        label.Stretch();
        label.gameObject().AddComponent<engine::Text>().text = std::to_string(i);
    }
}

void BM_UiLayout500(benchmark::State& state) {
    engine::Engine engine;
    BuildMenu();
    // Nothing in the tree changes between iterations, so this times repeated updates of an
    // unchanged menu.
    for (auto _ : state)
        engine::UISystem::UpdateLayout();
}
BENCHMARK(BM_UiLayout500)->Unit(benchmark::kMicrosecond);

void BM_UiBatch500(benchmark::State& state) {
    engine::Engine engine;
    BuildMenu();
    // The atlas and the batch live across iterations, so whatever they keep from one build is
    // there for the next.
    engine::FontAtlas fonts;
    engine::UiBatch batch;
    // Layout runs once, before the timing, so the loop measures batch building alone on rectangles
    // that are already placed.
    engine::UISystem::UpdateLayout();
    for (auto _ : state) {
        batch.Build(&fonts);
        // Using the vertex data keeps the compiler from treating the build's result as unused.
        benchmark::DoNotOptimize(batch.vertices().data());
    }
}
BENCHMARK(BM_UiBatch500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
