/*
 * Gives menu tests a clean input state before and after each test, and a way to place named
 * elements on the canvas or under a parent. Step opens a new input frame before each engine frame,
 * so the two advance together.
 */
#pragma once
// A headless engine with the UI and tween systems and one 1920x1080 screen canvas, for the menus' tests.
#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <string>

struct MenuFixture : ::testing::Test {
    MenuFixture() {
        engine::Input::Reset();
        engine::Input::screenSize = {1920, 1080};
    }
    ~MenuFixture() override { engine::Input::Reset(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::BeginFrame();
            engine.RunFrames(1);
        }
    }
    engine::RectTransform& Element(const std::string& name, engine::RectTransform* parent = nullptr) {
        return engine::RectTransform::Create(name, parent ? parent : canvas.rectTransform());
    }

    // Members are built in this order and destroyed in reverse, so the engine exists before its
    // systems and the canvas and outlives these references.
    engine::Engine engine;
    engine::UISystem& ui = engine.AddSystem<engine::UISystem>();
    engine::TweenSystem& tweens = engine.AddSystem<engine::TweenSystem>();
    engine::Canvas& canvas = engine::Canvas::Create("Canvas");
};
