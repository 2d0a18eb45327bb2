#include "content/templates/Bots.h"

#include "content/Layers.h"
#include "content/templates/Catalogue.h"
#include "content/templates/Characters.h"
#include "content/templates/ConstructionTemplate.h"
#include "content/templates/Cuttable.h"
#include "content/templates/Weapons.h"
#include "engine/core/Object.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/customization/CustomizableBot.h"
#include "game/items/ItemType.h"
#include "kit/ai/ZombieAI.h"
#include "kit/character/AutoDestroy.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"
#include "kit/items/Inventory.h"
#include "kit/weapons/Firearm.h"

namespace content {

namespace {
using ConstructionSystem::ConstructionType;
using engine::Color;

// Only the character's capsule collides; the parts are drawn.
ConstructionTemplate::Shape Figure(Color body, Color head) {
    return [=](Parts& p) {
        p.Decal(body, {0, 0.7f, 0}, {0.7f, 1.4f, 0.7f}, {}, engine::PrimitiveType::Capsule);
        p.Decal(head, {0, 1.58f, 0}, {0.44f, 0.44f, 0.44f}, {}, engine::PrimitiveType::Sphere);
        for (float x : {-0.09f, 0.09f})
            p.Decal({0.1f, 0.1f, 0.1f, 1}, {x, 1.62f, 0.2f}, {0.07f, 0.07f, 0.05f});
    };
}

// The template already gave the root its rigid body; a dead bot lies a few seconds, then goes.
void Character(engine::GameObject& root, const char* team) {
    root.SetTag(team);
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.35f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.9f, 0});
    auto& health = root.AddComponent<kit::Health>();
    root.AddComponent<kit::CharacterController>();
    root.AddComponent<kit::AutoDestroy>().delay = 4;
    AddHealthBar(root, health);
    MakeCuttable(root);
}

// The player's bot carries an entry of every catalogue firearm (locked until inserted), so its settings
// can hand it any of them; it starts with item 4.
void Customizable(engine::GameObject& root) {
    root.AddComponent<kit::Inventory>();
    auto& hand = engine::GameObject::Create("RightHand", &root.transform());
    hand.transform().SetLocalPosition({0.35f, 1.1f, 0.35f});
    for (const auto& item : CatalogueEntries())
        if (item.type == Items::ItemType::Weapon)
            if (auto* gun = dynamic_cast<kit::Firearm*>(WeaponPrototype(item.templateName)))
                engine::Instantiate(gun, &hand.transform())->unlocked = false;
    root.AddComponent<ObjectCustomSystem::СustomizableBot>();
}

void Bot(const char* name, ConstructionTemplate::Shape shape,
         std::function<void(engine::GameObject&)> behaviour) {
    ConstructionTemplate bot(name, 70, std::move(shape), ConstructionType::AI);
    bot.kind = ConstructionKind::Bot;
    bot.layer = Layers::Character;
    bot.behaviour = std::move(behaviour);
    RegisterConstruction(std::move(bot));
}
} // namespace

void RegisterBotTemplates() {
    Bot("Bot", Figure({0.2f, 0.4f, 0.9f, 1}, {0.98f, 0.82f, 0.65f, 1}), [](engine::GameObject& root) {
        Character(root, Tags::Blue);
        Customizable(root);
    });
    Bot("SoldierBot", Figure({0.85f, 0.2f, 0.2f, 1}, {0.98f, 0.82f, 0.65f, 1}), [](engine::GameObject& root) {
        Character(root, Tags::Red);
        auto& hand = engine::GameObject::Create("RightHand", &root.transform());
        hand.transform().SetLocalPosition({0.35f, 1.1f, 0.35f});
        auto* gun =
            engine::Instantiate(dynamic_cast<kit::Firearm*>(WeaponPrototype("Pistol")), &hand.transform());
        auto& ai = root.AddComponent<kit::ZombieAI>();
        ai.firearm = gun;
    });
    Bot("ZombieBot", Figure({0.3f, 0.55f, 0.25f, 1}, {0.55f, 0.75f, 0.45f, 1}), [](engine::GameObject& root) {
        Character(root, Tags::Zombie);
        root.AddComponent<kit::ZombieAI>();
    });
}

} // namespace content
