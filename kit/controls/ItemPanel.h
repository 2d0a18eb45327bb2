#pragma once
// The HUD's panel of the item in the player's right hand ("ItemPanel"): its icon, its name and, for a
// gun, the rounds in the magazine and those left to load ("7 / 24", "∞" for endless ammunition,
// "Reloading" meanwhile), for a throwable how many are left. Hidden while the hand is empty (or holds an
// item without an icon, a stand-in for empty hands) or a menu holds the screen. The texts are written only
// when what they show changes.
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace kit {

class CharacterController;
class Firearm;
class HoldableItem;

class ItemPanel : public engine::Behaviour {
public:
    // The panel at the top left of `parent`, below the scene's back button.
    static ItemPanel& Create(engine::RectTransform& parent);

    engine::Ref<engine::GameObject> body; // what is shown or hidden
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> itemName, ammo;
    // The character whose hand is shown; SceneHub::playerInstance when none is set.
    engine::Ref<CharacterController> player;

    // What the ammunition line reads for an item (empty for one without ammunition).
    static std::string AmmoText(const HoldableItem& item);

    void LateUpdate() override;

private:
    void Show(HoldableItem* item);
    engine::Ref<HoldableItem> _shown;
    std::string _ammoShown;
};

} // namespace kit
