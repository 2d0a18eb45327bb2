/*
 * Assembles the props and mission pieces that the level builders place, mostly as child objects
 * positioned relative to the level's root. Pieces with rules return their component, which the
 * builder then stores in its level as collector, trigger, timer or spawner. Crates and zombies
 * come from templates looked up by name while a level is being built, so those have to be
 * registered earlier.
 */
#include "content/levels/LevelKit.h"

#include "content/templates/ConstructionTemplate.h"
#include "content/templates/Shapes.h"
#include "content/ui/UiFactory.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/missions/CollectCounter.h"
#include "game/missions/CollectTrigger.h"
#include "game/missions/EndLevelTrigger.h"
#include "game/missions/LevelTimer.h"
#include "game/missions/ZombieSpawner.h"

namespace content::levels {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {
// Position and yaw are relative to the root, so a level keeps its layout wherever its root stands.
GameObject& Child(GameObject& root, const std::string& name, Vector3 position, float yaw = 0) {
    auto& go = GameObject::Create(name, &root.transform());
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalEulerAngles({0, yaw, 0});
    return go;
}

// The box stays centred on the object; callers whose object stands on the ground lift it by half
// its height with SetCenter.
engine::BoxCollider& Trigger(GameObject& go, Vector3 size) {
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    return box;
}
} // namespace

engine::Text& FloatingLabel(GameObject& parent, const std::string& name, const std::string& text,
                            Vector3 position, float metres) {
    auto& go = GameObject::Create(name, &parent.transform());
    go.transform().SetLocalPosition(position);
    constexpr float kUnitsPerMetre = 100;
    // The canvas is laid out at 100 units a metre and scaled back down, because the font size is a
    // whole number: a label 3 metres wide is 300 by 105 units with font size 84, while in plain
    // metres the size would truncate to 0.
    go.transform().SetLocalScale(Vector3::one() * (1 / kUnitsPerMetre));
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.SetAnchor(ui::anchor::center, {metres * kUnitsPerMetre, metres * kUnitsPerMetre * 0.35f});
    go.AddComponent<engine::Canvas>().renderMode = engine::Canvas::RenderMode::WorldSpace;
    auto& label = ui::MakeText(rect, name + "Text", text, ui::anchor::center,
                               {metres * kUnitsPerMetre, metres * kUnitsPerMetre * 0.35f}, {},
                               static_cast<int>(metres * kUnitsPerMetre * 0.28f));
    label.rectTransform()->Stretch();
    return label;
}

// Collider and mesh share one size and one centre, so what is seen is what is hit. The position is
// the centre: a wall 2 metres high stands on the ground at y = 1.
GameObject& Block(GameObject& root, const std::string& name, Vector3 position, Vector3 size,
                  engine::Color color, float yaw) {
    auto& go = Child(root, name, position, yaw);
    go.AddComponent<engine::BoxCollider>().SetSize(size);
    AddShape(go, name + "Mesh", PrimitiveType::Box, color, {}, size);
    return go;
}

GameObject& Ramp(GameObject& root, Vector3 position, Vector3 size, float pitch, float yaw) {
    auto& go = Block(root, "Ramp", position, size, colors::stone, yaw);
    // Replaces the rotation Block has set, so the yaw is given again. The pitch is negated to
    // raise the +z end: a ramp 8 metres long at 14 degrees climbs about 1.9 metres.
    go.transform().SetLocalEulerAngles({-pitch, yaw, 0});
    return go;
}

Levels::EndLevelTrigger& Finish(GameObject& root, Vector3 position, float width) {
    auto& go = Child(root, "Finish", position);
    // The object's origin is at ground level, so the 3 metre trigger is centred at 1.5 to reach
    // from the ground up.
    Trigger(go, {width, 3, 2}).SetCenter({0, 1.5f, 0});
    AddShape(go, "FinishPad", PrimitiveType::Box, colors::finish, {0, 0.03f, 0}, {width, 0.06f, 2});
    for (float x : {-width / 2, width / 2})
        AddShape(go, "FinishPost", PrimitiveType::Cylinder, {0.95f, 0.95f, 0.95f, 1}, {x, 1.75f, 0},
                 {0.3f, 1.75f, 0.3f});
    // Slightly wider than the gap between the posts: at the default width of 6 it measures 6.4
    // metres, 0.2 past the middle of each post.
    AddShape(go, "FinishBanner", PrimitiveType::Box, colors::finish, {0, 3.3f, 0},
             {width + 0.4f, 0.6f, 0.15f});
    // The banner is 0.15 deep, so its face towards the start lies at z = -0.075; at -0.1 the label
    // floats just in front of it instead of inside.
    FloatingLabel(go, "FinishLabel", "FINISH", {0, 3.3f, -0.1f}, width * 0.8f);
    return go.AddComponent<Levels::EndLevelTrigger>();
}

Levels::CollectTrigger& CollectZone(GameObject& root, Vector3 position, Vector3 size, int targetCount) {
    auto& go = Child(root, "CollectZone", position);
    // Half the height up, so the trigger's bottom rests on the pad: a zone 2.5 metres high is
    // centred at 1.25.
    Trigger(go, size).SetCenter({0, size.y / 2, 0});
    AddShape(go, "ZonePad", PrimitiveType::Box, colors::zone, {0, 0.02f, 0}, {size.x, 0.04f, size.z});
    for (float x : {-size.x / 2, size.x / 2})
        for (float z : {-size.z / 2, size.z / 2})
            AddShape(go, "ZoneCorner", PrimitiveType::Cylinder, colors::zone, {x, 0.4f, z},
                     {0.2f, 0.4f, 0.2f});
    auto& zone = go.AddComponent<Levels::CollectTrigger>();
    zone._targetCount = targetCount;
    auto& label = FloatingLabel(go, "CollectCount", "", {0, 2.6f, 0}, 3);
    // The counter finds the zone above it and writes "0 / target" when it wakes.
    auto& counter = label.gameObject().AddComponent<Levels::CollectCounter>();
    // The label has to be set by the time the counter wakes and writes its first text.
    counter._count = &label;
    return zone;
}

void RegisterCollectCrate() {
    ConstructionTemplate crate{"CollectCrate", 20, [](Parts& p) {
                                   p.Decal(colors::zone, {0, 0.5f, 0}, {1, 1, 1});
                                   for (float side : {-1.0f, 1.0f}) { // a wooden band round it, drawn only
                                       // The band is 0.01 thick and centred 0.505 out, so it
                                       // covers 0.5 to 0.51: it lies on the crate's face without
                                       // sharing its plane, which would flicker.
                                       p.Decal(colors::wood, {0, 0.5f, side * 0.505f}, {1, 0.25f, 0.01f});
                                       p.Decal(colors::wood, {side * 0.505f, 0.5f, 0}, {0.01f, 0.25f, 1});
                                   }
                               }};
    crate.kind = ConstructionKind::Collect;
    // A collect zone counts what enters by the collider's own object, so the crate's one box collider sits on
    // its root, beside the collectable component, rather than on a part.
    crate.behaviour = [](GameObject& root) {
        auto& box = root.AddComponent<engine::BoxCollider>();
        box.SetSize({1, 1, 1});
        box.SetCenter({0, 0.5f, 0});
    };
    RegisterConstruction(std::move(crate));
}

// The template is looked up on each call, so RegisterCollectCrate has to run before a level with
// crates is built.
GameObject* CollectCrate(GameObject& root, Vector3 position) {
    auto* crate = engine::Template::Get("CollectCrate");
    return crate ? engine::Instantiate(*crate, position, engine::Quaternion::identity(), &root.transform())
                 : nullptr;
}

Levels::LevelTimer& Countdown(GameObject& root, float seconds) {
    auto& timer = Child(root, "LevelTimer", {}).AddComponent<Levels::LevelTimer>();
    timer._duration = seconds;
    return timer;
}

Levels::ZombieSpawner& Spawner(GameObject& root, Vector3 position) {
    auto& go = Child(root, "ZombieSpawner", position);
    AddShape(go, "SpawnMark", PrimitiveType::Cylinder, colors::spawn, {0, 0.02f, 0}, {1.2f, 0.02f, 1.2f});
    auto& spawner = go.AddComponent<Levels::ZombieSpawner>();
    // Looked up while the level is built, so the "Zombie" template has to be registered by then.
    spawner.zombieTemplate = engine::Template::Get("Zombie");
    return spawner;
}

} // namespace content::levels
