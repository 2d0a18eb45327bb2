#pragma once
// The kit tests' physical world (a headless engine with physics and a floor, characters on capsule
// bodies) plus silent audio, for the gadget and turret tests: targets are standing capsule bodies with
// health and a tag; the templates a gadget spawns are small stand-ins registered per test.
#include "engine/audio/AudioSystem.h"
#include "tests/kit/PhysicalWorld.h"

#include <string>

struct GadgetWorld : PhysicalWorld {
    engine::LogCapture log;

    GadgetWorld() { engine.AddSystem<engine::AudioSystem>(engine::AudioSystem::Mode::Null); }
    ~GadgetWorld() override { engine::Log::SetEchoToStderr(true); }

    // A standing, kinematic capsule with health, like a character that does not move.
    static kit::Health& Target(const std::string& name, const std::string& tag, engine::Vector3 at) {
        auto& go = engine::GameObject::Create(name);
        go.SetTag(tag);
        go.transform().SetPosition(at);
        go.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& capsule = go.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.35f);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0, 0.9f, 0});
        return go.AddComponent<kit::Health>();
    }
};
