/*
 * Checks the item catalogue that RegisterTemplates fills, without loading a scene or running a
 * frame. The fixture registers the templates under a live engine and then reads the item list,
 * whose index is the item id. From an entry the tests go to its prototype object, then to the
 * components and the source template behind it, and for constructions on to the ghost. Templates
 * fetched by name lead to the same kind of prototype, which lets a test compare a crate with its
 * ghost or the catalogue with what the player carries.
 */
#include "content/Layers.h"
#include "content/templates/Catalogue.h"
#include "content/templates/DisplayName.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/sandbox/ConstructionObject.h"
#include "game/sandbox/PreviewObject.h"
#include "kit/items/HoldableItem.h"
#include "kit/items/Inventory.h"
#include "kit/weapons/Firearm.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using ConstructionSystem::ConstructionObject;
using ConstructionSystem::ConstructionType;
using Items::ItemType;

namespace {
// The order of the members matters, since they are initialised from top to bottom: the engine must
// exist before the templates are registered, and the registration must be done before the item
// list is read.
struct Catalogue : ::testing::Test {
    ~Catalogue() override { engine::Log::SetEchoToStderr(true); }
    engine::Engine engine;
    // This is a member with an initialiser instead of a constructor body, because a body would run
    // only after items had been bound. The value itself just gives the lambda something to return.
    bool registered = [] {
        engine::Log::SetEchoToStderr(false);
        content::RegisterTemplates();
        return true;
    }();
    const std::vector<Items::HandlerItem>& items = content::ItemCatalogue().GetItems();

    // Gives null for an entry that is not a construction object, such as a weapon, and callers use
    // that to tell the two apart. The id is not range-checked, so it must be below items.size().
    ConstructionObject* Construction(int id) const {
        return dynamic_cast<ConstructionObject*>(items[id].objectItem);
    }
};
} // namespace

TEST_F(Catalogue, ItemFourIsAnOpenPistolAndItemFifteenAnOpenDynamicCrate) {
    // Ids 4 and 15 are used as plain indices below, so a shorter list has to end the test here.
    ASSERT_GT(items.size(), 15u);
    EXPECT_EQ(items[4].type, ItemType::Weapon);
    EXPECT_TRUE(items[4].openByDefault);
    auto* pistol = dynamic_cast<kit::Firearm*>(items[4].objectItem);
    ASSERT_NE(pistol, nullptr);
    EXPECT_EQ(pistol->kind, kit::WeaponKind::Pistol);

    EXPECT_EQ(items[15].type, ItemType::spawnObject);
    EXPECT_TRUE(items[15].openByDefault);
    auto* crate = Construction(15);
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->type(), ConstructionType::Dynamic);
    // The template name and the shown name are separate values. They agree here because "Crate" is
    // a single word; a "SniperRifle" would be shown as "Sniper Rifle".
    EXPECT_EQ(crate->gameObject().sourceTemplate()->name(), "Crate");
    EXPECT_EQ(crate->objectName(), "Crate");
}

// In "SniperRifle" a capital follows a small letter, and a space goes between them. In "TNTBarrel"
// the B follows another capital, so the name stays whole. The empty name must come back empty.
TEST(DisplayName, SplitsATemplateNameIntoWordsAndLeavesOneWordAndCapitalRunsAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"Crate", "Crate"},
        {"SniperRifle", "Sniper Rifle"},
        {"ExplosiveBarrel", "Explosive Barrel"},
        {"TNTBarrel", "TNTBarrel"},
        {"", ""},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(content::DisplayName(name), shown) << name;
}

TEST_F(Catalogue, HoldsEnoughObjectsInEveryTabAndWeaponsOfEveryKindWithAboutAThirdLocked) {
    // Indexing a map creates a missing entry with 0, so a tab without objects fails its minimum
    // below like a tab with too few.
    std::map<ConstructionType, int> perTab;
    int weapons = 0, locked = 0;
    for (size_t id = 0; id < items.size(); ++id) {
        // Fatal, because the later checks on an entry say nothing useful without an object.
        ASSERT_NE(items[id].objectItem, nullptr) << "item " << id;
        locked += items[id].openByDefault ? 0 : 1;
        if (items[id].type == ItemType::Weapon)
            ++weapons;
        else if (auto* object = Construction(static_cast<int>(id)))
            ++perTab[object->type()];
        else
            ADD_FAILURE() << "item " << id << " is a spawn object without a construction object";
    }
    int constructions = 0;
    for (auto type : {ConstructionType::Dynamic, ConstructionType::Static, ConstructionType::AI,
                      ConstructionType::Vehicle}) {
        // The minimums per tab add up to 10 + 3 * 2 = 16, so the total of 30 below is a demand of
        // its own that the tabs may meet in any mix.
        EXPECT_GE(perTab[type], type == ConstructionType::Dynamic ? 10 : 2) << static_cast<int>(type);
        constructions += perTab[type];
    }
    EXPECT_GE(constructions, 30);
    EXPECT_GE(weapons, 8);
    // Both bounds are strict. With 40 items, 13 locked give 0.325 and pass, while 10 locked give
    // exactly 0.25 and fail. Adding many open items can therefore break this test without touching
    // a locked one.
    float lockedShare = static_cast<float>(locked) / static_cast<float>(items.size());
    EXPECT_GT(lockedShare, 0.25f);
    EXPECT_LT(lockedShare, 0.45f);
}

TEST_F(Catalogue, EveryConstructionTemplateIsCompleteAndItsGhostIsTranslucentWithoutColliders) {
    for (size_t id = 0; id < items.size(); ++id) {
        // Weapons give null here and are skipped, so the loop covers just the constructions.
        auto* object = Construction(static_cast<int>(id));
        if (!object)
            continue;
        auto& root = object->gameObject();
        const std::string& name = root.sourceTemplate()->name();
        // Adds the template name to each failure in this round of the loop, as the checks below
        // don't name the object themselves.
        SCOPED_TRACE(name);
        // The shown name must be derived from the template name, so renaming a template also
        // changes what the player reads.
        EXPECT_EQ(object->objectName(), content::DisplayName(name));
        EXPECT_NE(object->objectIcon(), nullptr);
        // Fatal, since the next line reads the mass through this pointer. The mass must be above
        // 1, so a body of exactly 1 fails.
        ASSERT_NE(root.GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_GT(root.GetComponent<engine::Rigidbody>()->mass(), 1.0f);
        EXPECT_FALSE(root.GetComponentsInChildren<engine::Collider>().empty());
        EXPECT_FALSE(root.GetComponentsInChildren<engine::MeshRenderer>().empty());
        EXPECT_TRUE(object->outline);
        EXPECT_EQ(root.GetComponentsInChildren<engine::LineRenderer>(true).size(), 2u);

        auto* ghost = object->previewObject();
        ASSERT_NE(ghost, nullptr);
        // The ghost is tied to its object by name: "Crate" needs a template called "CratePreview".
        EXPECT_EQ(ghost->gameObject().sourceTemplate()->name(), name + "Preview");
        EXPECT_TRUE(ghost->gameObject().GetComponentsInChildren<engine::Collider>(true).empty());
        EXPECT_EQ(ghost->gameObject().layer(), content::Layers::Preview);
        // The layer belongs to the single game object, so the check on the ghost's root does not
        // cover its children. Each drawn part is checked for its own layer and for an alpha below
        // 1.
        for (auto* renderer : ghost->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
            EXPECT_LT(renderer->drawnMaterial().color.a, 1.0f);
            EXPECT_EQ(renderer->gameObject().layer(), content::Layers::Preview);
        }
    }
}

TEST_F(Catalogue, TheCratesFourSlatsAreOneDrawnPartWhoseMeshItsGhostShares) {
    auto& crate = engine::Template::Get("Crate")->prototype();
    auto renderers = crate.GetComponentsInChildren<engine::MeshRenderer>(true);
    // Fatal, because the slats are read at index 1. The order counts too: the box comes first, the
    // slats second.
    ASSERT_EQ(renderers.size(), 2u) << "the box and its slats";
    auto& slats = *renderers[1];
    EXPECT_EQ(slats.gameObject().GetComponent<engine::Collider>(), nullptr);
    // Four boxes merged into one mesh keep all their vertices, so the count is four times that of
    // a single box. Slats drawn as separate parts would already have failed the renderer count.
    EXPECT_EQ(slats.mesh->vertices.size(),
              4 * engine::Mesh::Primitive(engine::PrimitiveType::Box)->vertices.size());
    // Round the 1.2 m box, 1 cm thick just outside its faces, and within its height.
    EXPECT_NEAR(slats.mesh->boundsMax().x, 0.61f, 1e-3f);
    // Half of the 1.2 m box is 0.6, and 1 cm of slat makes 0.61 to either side. Height is measured
    // from the bottom of the box instead of its centre, hence the limits 0 and 1.2 below.
    EXPECT_NEAR(slats.mesh->boundsMin().z, -0.61f, 1e-3f);
    EXPECT_GT(slats.mesh->boundsMin().y, 0.0f);
    EXPECT_LT(slats.mesh->boundsMax().y, 1.2f);
    auto ghost = engine::Template::Get("CratePreview")
                     ->prototype()
                     .GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_EQ(ghost.size(), 2u);
    // Compares the mesh pointers, not their contents: an equal copy made for the ghost would fail.
    EXPECT_EQ(ghost[1]->mesh, slats.mesh);
}

TEST_F(Catalogue, EveryWeaponHasAnIconAndAnItemOfItsNameInThePlayersInventory) {
    auto* player = engine::Template::Get("Player");
    ASSERT_NE(player, nullptr);
    auto* inventory = player->Prototype<kit::Inventory>();
    ASSERT_NE(inventory, nullptr);
    // A set is enough, as only the presence of a name counts; two carried items of one name become
    // one entry.
    std::set<std::string> carried;
    for (auto* item : inventory->gameObject().GetComponentsInChildren<kit::HoldableItem>(true))
        carried.insert(item->itemName);
    for (const auto& entry : items) {
        if (entry.type != ItemType::Weapon)
            continue;
        // The cast goes to HoldableItem and not to Firearm, because the catalogue's weapons
        // include some, like the katana, that are no firearms.
        auto* weapon = dynamic_cast<kit::HoldableItem*>(entry.objectItem);
        ASSERT_NE(weapon, nullptr);
        // The item name is the raw template name, without the spaces of a display name, and it is
        // the key that links a catalogue entry to the item in the player's inventory.
        EXPECT_EQ(weapon->itemName, weapon->gameObject().sourceTemplate()->name());
        EXPECT_NE(weapon->icon, nullptr) << weapon->itemName;
        EXPECT_TRUE(carried.count(weapon->itemName)) << weapon->itemName;
    }
}
