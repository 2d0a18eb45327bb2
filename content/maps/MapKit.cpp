/*
 * Builds the common pieces of a sandbox map as new objects parented to the map object passed in.
 * Visible solid pieces go through Prop, which hands back a Parts builder that Ground and Bounds
 * fill with boxes; the sun, sky, player start and invisible barriers are plain objects with one
 * component. Place instead copies a registered template into the map, so that template must be
 * registered before a map builder asks for it.
 */
#include "content/maps/MapKit.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Sky.h"
#include "game/sandbox/PlayerStart.h"

namespace content::maps {

namespace {
constexpr float kWallHeight = 1.2f;     // what the player sees
constexpr float kBarrierHeight = 60.0f; // what stops a jump off a stack of boxes
constexpr float kWallThickness = 1.0f;
} // namespace

void Ground(engine::GameObject& map, float size, engine::Color color, Surface surface) {
    // The box is one metre thick and centred on the prop, so putting the prop at y = -0.5 brings
    // its top to 0.
    Prop(map, "Ground", {0, -0.5f, 0}).SetSurface(surface).Box(color, {}, {size, 1, size});
}

void Sun(engine::GameObject& map, engine::Vector3 euler, engine::Color color, float intensity) {
    auto& sun = engine::GameObject::Create("Sun", &map.transform());
    sun.transform().SetEulerAngles(euler);
    auto& light = sun.AddComponent<engine::Light>();
    light.type = engine::LightType::Directional;
    light.color = color;
    light.intensity = intensity;
}

void Sky(engine::GameObject& map, engine::Color horizon) {
    auto& sky = engine::GameObject::Create("Sky", &map.transform()).AddComponent<engine::Sky>();
    sky.horizon = horizon;
    // Cutting red the most, green less and blue not at all turns a horizon of {0.49, 0.69, 0.92}
    // into about {0.29, 0.52, 0.92}.
    sky.zenith = {horizon.r * 0.6f, horizon.g * 0.75f, horizon.b, 1};
}

void SpawnPoint(engine::GameObject& map, engine::Vector3 position, float yaw) {
    auto& start = engine::GameObject::Create("PlayerStart", &map.transform());
    start.transform().SetLocalPosition(position);
    start.transform().SetLocalEulerAngles({0, yaw, 0});
    start.AddComponent<PlayerStart>();
}

void Bounds(engine::GameObject& map, float half, engine::Color color) {
    auto walls = Prop(map, "Bounds", {});
    walls.SetSurface(Surface::Concrete);
    const float length = 2 * half + kWallThickness;
    // Moving the centre line out by half the thickness keeps the inner faces at `half`: with half
    // = 50 a wall spans 50 to 51, and its length of 101 makes neighbouring walls overlap at the
    // corners, leaving no gap.
    const float edge = half + kWallThickness / 2;
    for (float side : {-1.0f, 1.0f}) {
        walls.Box(color, {side * edge, kWallHeight / 2, 0}, {kWallThickness, kWallHeight, length});
        walls.Box(color, {0, kWallHeight / 2, side * edge}, {length, kWallHeight, kWallThickness});
    }
    // Invisible: colliders without a mesh.
    auto barrier = [&](engine::Vector3 centre, engine::Vector3 size) {
        auto& go = engine::GameObject::Create("Barrier", &map.transform());
        go.transform().SetLocalPosition(centre);
        go.AddComponent<engine::BoxCollider>().SetSize(size);
    };
    for (float side : {-1.0f, 1.0f}) {
        barrier({side * edge, kBarrierHeight / 2, 0}, {kWallThickness, kBarrierHeight, length});
        barrier({0, kBarrierHeight / 2, side * edge}, {length, kBarrierHeight, kWallThickness});
    }
}

Parts Prop(engine::GameObject& map, const char* name, engine::Vector3 position, float yaw) {
    auto& prop = engine::GameObject::Create(name, &map.transform());
    prop.transform().SetLocalPosition(position);
    prop.transform().SetLocalEulerAngles({0, yaw, 0});
    return Parts(prop, PartMode::Solid);
}

void Place(engine::GameObject& map, const char* templateName, engine::Vector3 position, float yaw) {
    auto* tmpl = engine::Template::Get(templateName);
    // A missing template costs the map that one object; the rest of the map still builds.
    if (!tmpl) {
        engine::Log::Warning("A map wants the missing template {0}", templateName);
        return;
    }
    engine::Instantiate(*tmpl, position, engine::Quaternion::Euler(0, yaw, 0), &map.transform());
}

} // namespace content::maps
