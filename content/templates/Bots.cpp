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
#include "kit/character/CharacterFigure.h"
#include "kit/character/Health.h"
#include "kit/items/Inventory.h"
#include "kit/weapons/Firearm.h"

namespace content {

namespace {
using ConstructionSystem::ConstructionType;
using engine::Color;

// The look of the ghost and the icon; the bot itself is drawn by the kit's animated figure (FigureFor).
// Only the character's capsule collides.
ConstructionTemplate::Shape Figure(Color body, Color head) {
    return [=](Parts& p) {
        if (p.solid())
            return;
        p.Decal(body, {0, 0.7f, 0}, {0.7f, 1.4f, 0.7f}, {}, engine::PrimitiveType::Capsule);
        p.Decal(head, {0, 1.58f, 0}, {0.44f, 0.44f, 0.44f}, {}, engine::PrimitiveType::Sphere);
        for (float x : {-0.09f, 0.09f})
            p.Decal({0.1f, 0.1f, 0.1f, 1}, {x, 1.62f, 0.2f}, {0.07f, 0.07f, 0.05f});
    };
}

kit::FigureLook FigureFor(Color body, Color head, bool zombie) {
    kit::FigureLook look;
    look.shirt = body;
    look.skin = head;
    look.trousers = {0.25f, 0.25f, 0.3f, 1};
    look.armsForward = zombie;
    look.holdsItems = !zombie;
    return look;
}

// The template already gave the root its rigid body; a dead bot lies a few seconds, then goes. Returns the
// figure's right hand.
engine::GameObject& Character(engine::GameObject& root, const char* team, const kit::FigureLook& look) {
    root.SetTag(team);
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.35f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.9f, 0});
    auto& health = root.AddComponent<kit::Health>();
    auto& controller = root.AddComponent<kit::CharacterController>();
    root.AddComponent<kit::AutoDestroy>().delay = 4;
    AddHealthBar(root, health);
    auto& hand = kit::CharacterFigure::Build(root, look, &controller);
    MakeCuttable(root);
    return hand;
}

// The player's bot carries an entry of every catalogue firearm (locked until inserted), so its settings
// can hand it any of them; it starts with item 4.
void Customizable(engine::GameObject& root, engine::GameObject& hand) {
    for (const auto& item : CatalogueEntries())
        if (item.type == Items::ItemType::Weapon)
            if (auto* gun = dynamic_cast<kit::Firearm*>(WeaponPrototype(item.templateName)))
                engine::Instantiate(gun, &hand.transform())->unlocked = false;
    root.AddComponent<kit::Inventory>(); // finds the entries below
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
    const Color skin{0.98f, 0.82f, 0.65f, 1};
    const Color blue{0.2f, 0.4f, 0.9f, 1}, red{0.85f, 0.2f, 0.2f, 1};
    const Color rotten{0.3f, 0.55f, 0.25f, 1}, green{0.55f, 0.75f, 0.45f, 1};
    Bot("Bot", Figure(blue, skin), [=](engine::GameObject& root) {
        Customizable(root, Character(root, Tags::Blue, FigureFor(blue, skin, false)));
    });
    Bot("SoldierBot", Figure(red, skin), [=](engine::GameObject& root) {
        auto& hand = Character(root, Tags::Red, FigureFor(red, skin, false));
        auto* gun =
            engine::Instantiate(dynamic_cast<kit::Firearm*>(WeaponPrototype("Pistol")), &hand.transform());
        auto& ai = root.AddComponent<kit::ZombieAI>();
        ai.firearm = gun;
    });
    Bot("ZombieBot", Figure(rotten, green), [=](engine::GameObject& root) {
        Character(root, Tags::Zombie, FigureFor(rotten, green, true));
        root.AddComponent<kit::ZombieAI>();
    });
}

} // namespace content
