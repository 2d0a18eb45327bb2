/*
 * Gives each test a fresh engine whose render system records frames without a graphics context,
 * plus helpers that add a camera and boxes to it. Objects are made through GameObject::Create, so
 * they belong to the running engine and not to the fixture.
 */
#pragma once
// Small scene helpers for the render tests: an engine with a null-backend render system and a camera.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::test {

struct RenderScene : ::testing::Test {
    Engine engine;
    // Must stay declared after engine, since members are initialised in declaration order and this
    // one calls into it.
    RenderSystem& render = engine.AddSystem<RenderSystem>(std::make_unique<NullBackend>(1920, 1080));

    // A camera at `position` looking along +Z.
    Camera& AddCamera(Vector3 position = {0, 0, -10}, const char* tag = "MainCamera") {
        auto& go = GameObject::Create("Camera");
        go.SetTag(tag);
        go.transform().SetPosition(position);
        return go.AddComponent<Camera>();
    }
    // Boxes added without a material share the default one, so recolour them through material()
    // and not through sharedMaterial.
    MeshRenderer& AddBox(Vector3 position, std::shared_ptr<Material> material = Material::Default()) {
        auto& go = GameObject::Create("Box");
        go.transform().SetPosition(position);
        auto& renderer = go.AddComponent<MeshRenderer>();
        renderer.mesh = Mesh::Primitive(PrimitiveType::Box);
        renderer.sharedMaterial = std::move(material);
        return renderer;
    }
};

// The tolerance applies to each axis separately, not to the distance.
inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

} // namespace engine::test
