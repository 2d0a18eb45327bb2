#pragma once
// A headless engine with the physics system and helpers to build bodies.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace engine::testing {

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { engine.AddSystem<PhysicsSystem>(); }
    ~PhysicsTest() override { Physics::queriesHitTriggers = false; }

    GameObject& Box(const char* name, Vector3 position, Vector3 size = Vector3::one(), bool dynamic = true) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(position);
        go.AddComponent<BoxCollider>().SetSize(size);
        if (dynamic)
            go.AddComponent<Rigidbody>();
        return go;
    }
    GameObject& Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, false); }

    LogCapture log;
    Engine engine;
};

} // namespace engine::testing
