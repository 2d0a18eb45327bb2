/*
 * Builds the panel for the right-hand item and keeps it current by polling, so no inventory event
 * has to reach it. LateUpdate walks from the character to its inventory to the held item. A change
 * of item goes through Show, which sets visibility, icon, name and layout; after that the
 * ammunition line is rebuilt and compared with _ammoShown. Both steps rely on the references wired
 * in Create.
 */
#include "kit/controls/ItemPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/character/CharacterController.h"
#include "kit/character/SceneHub.h"
#include "kit/controls/ControlIcons.h"
#include "kit/items/Inventory.h"
#include "kit/weapons/Firearm.h"
#include "kit/weapons/Grenade.h"

namespace kit {

using engine::RectTransform;

namespace {
engine::Text& Label(RectTransform& parent, const std::string& name, engine::Vector2 position, int size,
                    engine::Color color) {
    auto& rect = RectTransform::Create(name, &parent);
    // Anchor and pivot share the parent's left middle, so position gives the label's own left
    // middle: y 22 sits above the centre line, y -26 below it.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0.5f};
    rect.sizeDelta = {220, static_cast<float>(size) * 1.3f};
    rect.anchoredPosition = position;
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.fontSize = size;
    text.color = color;
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.wrap = false;
    text.raycastTarget = false;
    return text;
}
} // namespace

ItemPanel& ItemPanel::Create(RectTransform& parent) {
    auto& rect = RectTransform::Create("ItemPanel", &parent);
    rect.SetAnchor({0, 1}, {360, 120}, {220, -205});
    auto& body = RectTransform::Create("ItemPanelBody", &rect);
    body.Stretch();
    auto& back = body.gameObject().AddComponent<engine::Image>();
    back.color = {0.06f, 0.08f, 0.14f, 0.55f};
    back.raycastTarget = false; // the look area under it keeps its drags
    auto& frame = RectTransform::Create("ItemPanelFrame", &body);
    frame.SetAnchor({0, 0.5f}, {104, 104}, {62, 0});
    auto& disc = frame.gameObject().AddComponent<engine::Image>();
    disc.sprite = ControlIcons::Disc();
    disc.color = {1, 1, 1, 0.12f};
    disc.raycastTarget = false;
    auto& iconRect = RectTransform::Create("ItemPanelIcon", &frame);
    iconRect.SetAnchor({0.5f, 0.5f}, {90, 90});
    auto& icon = iconRect.gameObject().AddComponent<engine::Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;

    // The component sits on the outer rectangle while Show switches only the body, so hiding the
    // panel never deactivates the object that has to show it again.
    auto& panel = rect.gameObject().AddComponent<ItemPanel>();
    panel.body = &body.gameObject();
    panel.icon = &icon;
    panel.itemName = &Label(body, "ItemPanelName", {128, 22}, 32, {1, 1, 1, 1});
    panel.ammo = &Label(body, "ItemPanelAmmo", {128, -26}, 30, {1, 0.85f, 0.45f, 1});
    // _shown starts empty, so a hand that is empty from the outset never reaches Show; the body
    // has to start hidden here.
    body.gameObject().SetActive(false);
    return panel;
}

std::string ItemPanel::AmmoText(const HoldableItem& item) {
    if (auto* gun = dynamic_cast<const Firearm*>(&item)) {
        if (gun->reloading())
            return "Reloading";
        // infiniteAmmo replaces only the reserve: 7 rounds in the magazine read "7 / ∞".
        return std::to_string(gun->ammoInMagazine) + " / " +
               (gun->infiniteAmmo ? std::string("\u221e") : std::to_string(gun->ammo));
    }
    if (dynamic_cast<const Grenade*>(&item))
        return "\u00d7" + std::to_string(item.quantity);
    // Show also relies on this empty result to centre the name.
    return {};
}

void ItemPanel::LateUpdate() {
    CharacterController* character = player ? player.get() : SceneHub::playerInstance.get();
    Inventory* inventory = character ? character->inventory() : nullptr;
    // A non-null inventory implies a non-null character, which is what makes reading inMenu valid
    // here.
    HoldableItem* item = inventory && !character->inMenu ? inventory->rightHandItem() : nullptr;
    if (item && !item->icon)
        item = nullptr; // a stand-in for empty hands
    // Show has to run before the text comparison below: it clears _ammoShown, so the new item's
    // line is written in the same frame.
    if (item != _shown.get())
        Show(item);
    if (!item || !ammo)
        return;
    // A few characters, within the string's own storage: no allocation a frame; written only on a change.
    std::string line = AmmoText(*item);
    if (line != _ammoShown) {
        _ammoShown = line;
        ammo->text = std::move(line);
    }
}

void ItemPanel::Show(HoldableItem* item) {
    _shown = item;
    _ammoShown.clear();
    if (body)
        body->SetActive(item != nullptr);
    if (!item)
        return;
    if (icon)
        icon->sprite = item->icon;
    if (itemName) {
        itemName->text = item->displayName.empty() ? item->itemName : item->displayName;
        // Alone in the middle when there is no ammunition line beneath it.
        if (auto* rect = itemName->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {128, AmmoText(*item).empty() ? 0.0f : 22.0f};
    }
    // For an item without ammunition LateUpdate compares empty with empty and writes nothing, so
    // the previous item's line has to be removed here.
    if (ammo)
        ammo->text.clear();
}

} // namespace kit
