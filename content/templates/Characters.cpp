/*
 * Supplies the pieces that characters share and assembles the zombie from them. AddCharacterBody
 * gives the physics body and the health, and the health bar and the respawn then attach to that
 * health. Zombies are removed after death and replaced by their ring, whereas a character given
 * AddRespawn comes back itself.
 */
#include "content/templates/Characters.h"

#include "content/Layers.h"
#include "content/templates/Cuttable.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/sandbox/AutoRespawn.h"
#include "game/sandbox/HealthBar.h"
#include "game/sandbox/OutOfMapGuard.h"
#include "game/sandbox/ZombieSpawnRange.h"
#include "kit/ai/ZombieAI.h"
#include "kit/character/AutoDestroy.h"
#include "kit/character/CharacterController.h"
#include "kit/character/CharacterFigure.h"
#include "kit/character/Health.h"

namespace content {

namespace {

void Zombie(engine::GameObject& root) {
    root.SetTag(Tags::Zombie);
    auto& health = AddCharacterBody(root);
    // Both values are set, so the zombie starts at full health whatever the component's defaults
    // are.
    health.maxHealth = health.currentHealth = 60;
    auto& controller = root.AddComponent<kit::CharacterController>();
    controller.walkSpeed = 1.6f;
    kit::FigureLook look;
    look.skin = {0.55f, 0.72f, 0.45f, 1};
    look.shirt = {0.45f, 0.4f, 0.32f, 1};
    look.trousers = {0.3f, 0.3f, 0.34f, 1};
    look.hair = {0.2f, 0.24f, 0.16f, 1};
    look.holdsItems = false;
    look.armsForward = true;
    kit::CharacterFigure::Build(root, look, &controller);
    auto& ai = root.AddComponent<kit::ZombieAI>();
    ai.sightDistance = 20; // a ring far off stays where it is until the player comes near
    root.AddComponent<kit::AutoDestroy>().delay = 4;
    AddHealthBar(root, health);
    // Comes after the figure is built, so its parts already exist when the object is made
    // cuttable.
    MakeCuttable(root);
}
} // namespace

// Adds its own Rigidbody, so it does not suit construction bots, whose root already has one from
// BuildObject. Bots.cpp repeats the capsule's numbers for them; keep the two in step.
kit::Health& AddCharacterBody(engine::GameObject& root) {
    root.SetLayer(Layers::Character); // the tool book's rays pass through characters
    root.AddComponent<engine::Rigidbody>();
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.35f);
    capsule.SetHeight(1.8f);
    // Half the height, which puts the capsule's bottom at the origin and its top at 1.8.
    capsule.SetCenter({0, 0.9f, 0});
    auto& health = root.AddComponent<kit::Health>();
    return health;
}

void AddHealthBar(engine::GameObject& character, kit::Health& health) {
    auto& holder = engine::GameObject::Create("HealthBar", &character.transform());
    holder.transform().SetLocalPosition({0, 2.15f, 0});
    auto& bar = holder.AddComponent<Character::HealthBar>();
    bar._health = &health;

    auto& canvasObject = engine::GameObject::Create("HealthBarCanvas", &holder.transform());
    auto& canvasRect = canvasObject.AddComponent<engine::RectTransform>();
    canvasRect.sizeDelta = {100, 12};
    canvasObject.AddComponent<engine::Canvas>().renderMode = engine::Canvas::RenderMode::WorldSpace;
    // Canvas units become metres here: 100 by 12 units at 0.008 make a bar 0.8 wide and about 0.1
    // high.
    canvasObject.transform().SetLocalScale({0.008f, 0.008f, 0.008f});
    canvasObject.AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.1f, 0.85f};
    auto& fillRect = engine::RectTransform::Create("Fill", &canvasRect);
    fillRect.Stretch();
    // On a stretched rect this is relative to the parent, so the fill is 96 by 8 and leaves a dark
    // border of 2 units on every side.
    fillRect.sizeDelta = {-4, -4};
    auto& fill = fillRect.gameObject().AddComponent<engine::Image>();
    fill.color = {0.9f, 0.2f, 0.2f, 1};
    // A filled image can be drawn in part, which lets the bar shrink without resizing its rect.
    fill.type = engine::Image::Type::Filled;
    bar._canvas = &canvasObject;
    bar._bar = &fill;
}

void AddRespawn(engine::GameObject& character, kit::Health& health, float respawnDelay) {
    auto& respawn = character.AddComponent<AutoRespawn>();
    respawn._delay = respawnDelay;
    // The delay is set before the handler is attached, so a death can't start a respawn with the
    // default delay.
    health.onDeath.Add(&respawn, &AutoRespawn::DelayedRespawn);
    character.AddComponent<OutOfMapGuard>();
}

void RegisterCharacterTemplates() {
    engine::Template::Register("Zombie", Zombie);
}

// The position is local to the map, so the ring moves with it.
void AddZombieRing(engine::GameObject& map, engine::Vector3 position, int count, float halfWidth) {
    auto& ring = engine::GameObject::Create("ZombieSpawnRange", &map.transform());
    ring.transform().SetLocalPosition(position);
    auto& spawner = ring.AddComponent<ZombieSpawnRange>();
    // Get returns null for an unknown name, so RegisterCharacterTemplates must have run before a
    // map adds a ring.
    spawner._zombieTemplate = engine::Template::Get("Zombie");
    spawner._startCount = count;
    spawner._spawnRange = {halfWidth, 1, halfWidth};
}

} // namespace content
