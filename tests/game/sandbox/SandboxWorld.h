#pragma once
// A headless engine with physics and a floor, and construction objects with a box body and both lines.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/LineRenderer.h"
#include "game/sandbox/ConstructionObject.h"
#include "tests/support/Floor.h"

#include <gtest/gtest.h>

struct SandboxWorld : ::testing::Test {
    engine::Engine engine;

    SandboxWorld() {
        engine::Log::SetEchoToStderr(false);
        engine.AddSystem<engine::PhysicsSystem>();
        MakeFloor();
    }
    ~SandboxWorld() override { engine::Log::SetEchoToStderr(true); }

    // A construction object of kind T on a unit box at `at`, on `layer`, with its two connect lines.
    template <class T = ConstructionSystem::ConstructionObject>
    static T& Spawn(const char* name, engine::Vector3 at, int layer = 0) {
        auto& go = engine::GameObject::Create(name);
        go.SetActive(false); // the template data is in place before the creation reaction runs
        go.SetLayer(layer);
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
        auto& object = go.AddComponent<T>();
        ConstructionSystem::ConstructionObject::TemplateData data;
        data.objectName = name;
        data.connectingLine = &Line(go, "ConnectingLine");
        data.connectLine = &Line(go, "ConnectLine");
        object.SetTemplateData(std::move(data));
        go.SetActive(true);
        return object;
    }

    static engine::LineRenderer& Line(engine::GameObject& parent, const char* name) {
        auto& line =
            engine::GameObject::Create(name, &parent.transform()).AddComponent<engine::LineRenderer>();
        line.useWorldSpace = false;
        return line;
    }
};
