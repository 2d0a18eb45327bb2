#pragma once
// The kit tests' physical world (a headless engine with physics and a floor) with the player tagged
// "Player" and published as the hub's player, and a zombie template; the tests place objectives and levels
// by hand.
#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"
#include "kit/character/SceneHub.h"
#include "tests/kit/PhysicalWorld.h"

#include <string>
#include <type_traits>

struct MissionWorld : PhysicalWorld {
    engine::LogCapture log;
    kit::CharacterController* player = nullptr;

    MissionWorld() {
        player = &Character("Player", {0, 0.05f, 0});
        player->gameObject().SetTag("Player");
        kit::SceneHub::playerInstance = player;
        engine::Template::Register("TestZombie", [](engine::GameObject& root) { Body(root); });
    }
    ~MissionWorld() override {
        kit::SceneHub::playerInstance.Reset();
        engine::Log::SetEchoToStderr(true);
    }

    // A static trigger box of 2 m, `at` its centre, carrying T.
    template <class T> static T& Zone(const std::string& name, engine::Vector3 at) {
        auto& go = engine::GameObject::Create(name);
        go.transform().SetPosition(at);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.SetSize({2, 2, 2});
        box.SetIsTrigger(true);
        return go.AddComponent<T>();
    }
    // A falling 0.5 m box, with the component C when given.
    template <class C = engine::Behaviour>
    static engine::GameObject& Crate(const std::string& name, engine::Vector3 at) {
        auto& go = engine::GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<engine::Rigidbody>();
        go.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        if constexpr (!std::is_same_v<C, engine::Behaviour>)
            go.AddComponent<C>();
        return go;
    }
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    void Teleport(engine::Vector3 at) {
        player->transform().SetPosition(at);
        engine.RunFrames(3);
    }
};

// Counts the raises of an event it listens to.
struct Counter : engine::Behaviour {
    int raised = 0;
    void Count() { ++raised; }
};
