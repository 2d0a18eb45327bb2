#pragma once
// An engine with the UI system and one 1920x1080 screen canvas; Step() plays one frame of queued input.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace engine {
inline void PrintTo(Vector2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
} // namespace engine

struct UiFixture : ::testing::Test {
    UiFixture() {
        engine::Input::Reset();
        engine::Input::screenSize = {1920, 1080};
    }
    ~UiFixture() override { engine::Input::Reset(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::BeginFrame();
            engine.RunFrames(1);
        }
    }
    // An element anchored at its parent's bottom-left corner, pivot at its own bottom-left.
    engine::RectTransform& Box(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                               engine::RectTransform* parent = nullptr) {
        auto& rt = engine::RectTransform::Create(name, parent ? parent : canvas.rectTransform());
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return rt;
    }
    // The same with an Image, so it catches taps.
    engine::RectTransform& Panel(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                                 engine::RectTransform* parent = nullptr) {
        auto& rt = Box(name, position, size, parent);
        rt.gameObject().AddComponent<engine::Image>();
        return rt;
    }

    engine::Engine engine;
    engine::UISystem& ui = engine.AddSystem<engine::UISystem>();
    engine::Canvas& canvas = engine::Canvas::Create("Canvas");
};
