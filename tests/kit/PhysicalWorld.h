#pragma once
// A headless engine with physics and a floor, and characters standing on it on real capsule bodies.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"
#include "tests/support/Floor.h"

#include <gtest/gtest.h>

struct PhysicalWorld : ::testing::Test {
    engine::Engine engine;

    PhysicalWorld() {
        engine::Log::SetEchoToStderr(false);
        engine.AddSystem<engine::PhysicsSystem>();
        MakeFloor();
    }

    static engine::GameObject& Box(const char* name, engine::Vector3 at, engine::Vector3 size) {
        auto& go = engine::GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<engine::BoxCollider>().SetSize(size);
        return go;
    }

    static kit::CharacterController& Character(const char* name, engine::Vector3 at) {
        auto& go = engine::GameObject::Create(name);
        go.transform().SetPosition(at);
        return Body(go);
    }

    // The character's capsule body, health and controller on an object (a template's root, for one).
    static kit::CharacterController& Body(engine::GameObject& go) {
        go.AddComponent<engine::Rigidbody>();
        auto& capsule = go.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.35f);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0, 0.9f, 0});
        go.AddComponent<kit::Health>();
        return go.AddComponent<kit::CharacterController>();
    }
};
