/*
 * Builds the player character as a template in two variants and puts a playable one into a scene.
 * A variant's builder adds the body, health, controller, inventory and weapon handler to the root,
 * then fills the hand of the figure with items. SpawnPlayer instantiates a registered variant,
 * then creates the main camera and the control rig and links them to that player. Registration
 * therefore has to come before spawning.
 */
#include "content/templates/Player.h"

#include "content/templates/Catalogue.h"
#include "content/templates/Characters.h"
#include "content/templates/Weapons.h"
#include "content/ui/PlayHud.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/sandbox/CharacterWeaponHandler.h"
#include "kit/character/CameraController.h"
#include "kit/character/CharacterController.h"
#include "kit/character/CharacterFigure.h"
#include "kit/character/Health.h"
#include "kit/character/SceneHub.h"
#include "kit/controls/ControlRig.h"
#include "kit/items/HoldableItem.h"
#include "kit/items/Inventory.h"

namespace content {

namespace {
constexpr float kPlayerRespawnDelay = 3; // seconds from death to life

// The right hand's entries (in the figure's hand), in switch-id order: every catalogue weapon
// (open-by-default ones start unlocked), then the tool book. The tutorial's player carries empty hands (0)
// and the book (1) first, as its steps switch to those two ids.
void AddHandItems(engine::GameObject& hand, bool tutorial) {
    // Null when no tool book is registered; both places that add the book then skip it.
    auto* book = engine::Template::Get("ToolBook");
    if (tutorial) {
        auto& hands =
            engine::GameObject::Create("Hands", &hand.transform()).AddComponent<kit::HoldableItem>();
        hands.itemName = "Hands";
        hands.displayName = "Hands";
        hands.unlocked = true;
        // Added straight after Hands, ahead of the weapon loop, because a child's place in the
        // hand decides its switch id.
        if (book)
            engine::Instantiate(*book, &hand.transform());
    }
    for (const auto& item : CatalogueEntries()) {
        if (item.type != Items::ItemType::Weapon)
            continue;
        auto* entry = engine::Instantiate(WeaponPrototype(item.templateName), &hand.transform());
        // Set on the new copy, so the prototype shared by other instances keeps its own flag.
        if (entry)
            entry->unlocked = item.openByDefault;
    }
    if (book && !tutorial)
        engine::Instantiate(*book, &hand.transform());
}

void Player(engine::GameObject& root, bool tutorial) {
    root.SetTag("Player");
    auto& health = AddCharacterBody(root);
    auto& controller = root.AddComponent<kit::CharacterController>();
    root.AddComponent<kit::Inventory>();
    root.AddComponent<Character::CharacterWeaponHandler>();
    AddHealthBar(root, health);
    AddRespawn(root, health, kPlayerRespawnDelay);
    // Build returns the hand that the items are parented to, and it needs the controller, so the
    // controller is added first.
    AddHandItems(kit::CharacterFigure::Build(root, kit::FigureLook{}, &controller), tutorial);
}
} // namespace

void RegisterPlayerTemplate() {
    engine::Template::Register("Player", [](engine::GameObject& root) { Player(root, false); });
    engine::Template::Register("TutorialPlayer", [](engine::GameObject& root) { Player(root, true); });
}

kit::CharacterController* SpawnPlayer(engine::Vector3 position, const std::string& templateName) {
    auto* tmpl = engine::Template::Get(templateName);
    auto* player = tmpl ? engine::Instantiate(tmpl->Prototype<kit::CharacterController>(), position,
                                              engine::Quaternion::identity())
                        : nullptr;
    // Covers a missing template and a failed instantiation alike, before any camera or rig exists,
    // so a failure leaves neither behind.
    if (!player) {
        engine::Log::Error("The player template is missing; the scene has no player");
        return nullptr;
    }
    auto& cameraObject = engine::GameObject::Create("MainCamera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>();
    auto& camera = cameraObject.AddComponent<kit::CameraController>();
    camera.target = &player->gameObject();
    // The link back from player to camera; the script hooks reach the camera through it.
    player->SetCameraController(&camera);
    player->moveReference = &cameraObject;
    auto& rig = kit::ControlRig::Create();
    rig.player = player;
    ui::BuildItemMenus(rig);
    return player;
}

} // namespace content
