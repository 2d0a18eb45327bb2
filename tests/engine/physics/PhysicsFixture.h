/*
 * Gives each physics test its own engine with a PhysicsSystem, a log capture and builders whose
 * positions and sizes the tests calculate with.
 */
#pragma once
// A headless engine with the physics system and helpers to build bodies.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace engine::testing {

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { engine.AddSystem<PhysicsSystem>(); }
    // The flag is static and outlives the fixture, so a test that sets it would otherwise affect
    // the next one.
    ~PhysicsTest() override { Physics::queriesHitTriggers = false; }

    // The size goes to the collider and the transform's scale is left alone, so local offsets such
    // as anchors stay in world units.
    GameObject& Box(const char* name, Vector3 position, Vector3 size = Vector3::one(), bool dynamic = true) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(position);
        go.AddComponent<BoxCollider>().SetSize(size);
        if (dynamic)
            go.AddComponent<Rigidbody>();
        return go;
    }
    // Centred at -0.5 with height 1, its top is at y 0, so a unit box rests at 0.5.
    GameObject& Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, false); }
    // A door on a vertical hinge, its pivot at (0, 5, 0.5) on a kinematic frame at (0, 5, 0).
    HingeJoint& HangDoor() {
        auto& frame = Box("Frame", {0, 5, 0});
        frame.GetComponent<Rigidbody>()->SetIsKinematic(true);
        auto& hinge = Box("Door", {0, 5, 1.5f}, {0.2f, 1, 1}).AddComponent<HingeJoint>();
        // The door's centre is at z 1.5, and one unit back gives the pivot at z 0.5.
        hinge.SetAnchor({0, 0, -1});
        hinge.SetAxis(Vector3::up());
        hinge.SetConnectedBody(frame.GetComponent<Rigidbody>());
        return hinge;
    }

    // Declared before the engine, so it is built first and destroyed last and outlives the
    // engine's shutdown.
    LogCapture log;
    Engine engine;
};

} // namespace engine::testing
