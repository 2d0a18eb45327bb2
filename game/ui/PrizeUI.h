#pragma once
// A prize tile of the win screen: a tap plays a rewarded ad, and the reward unlocks the tile's item for
// good (saved at once). It follows the ad wrapper's rewarded-ad subscriber protocol.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace UI {

class PrizeUI : public engine::Behaviour {
public:
    // Template data.
    engine::Ref<engine::Text> _itemName;
    engine::Ref<engine::Image> _itemIcon;
    engine::Ref<engine::GameObject> _unlockText;   // the offer, shown until the reward
    engine::Ref<engine::GameObject> _unlockedText; // shown after the reward
    engine::Ref<engine::GameObject> _recordLogo;   // the ad mark, shown until the reward

    int itemId() const { return _itemId; }
    bool isItemOpened() const { return _isItemOpened; }

    void SetVisual(const std::string& name, engine::SpritePtr icon, int itemId);

    void Start() override;
    void OnDestroy() override;

private:
    void OnTap();
    void OnWatchReward();
    void OnCloseReward();

    bool _isOpenRewardAndClose = true; // no rewarded ad of this tile is pending
    int _itemId = 0;
    bool _isItemOpened = false;
};

} // namespace UI
