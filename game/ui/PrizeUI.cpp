/*
 * Ties a prize tile to a rewarded ad. A tap subscribes to the ad wrapper's two events and requests
 * the ad; the reward handler unlocks the item, and the close handler ends the subscription.
 * _isOpenRewardAndClose is false from the tap until the close, which tells OnDestroy whether
 * listeners may still be attached.
 */
#include "game/ui/PrizeUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMediation.h"
#include "game/hub/GameHub.h"

namespace UI {

void PrizeUI::SetVisual(const std::string& name, engine::SpritePtr icon, int itemId) {
    if (_itemName)
        _itemName->text = name;
    if (_itemIcon) {
        _itemIcon->SetEnabled(icon != nullptr); // no icon draws nothing rather than a blank square
        _itemIcon->sprite = std::move(icon);
    }
    _itemId = itemId;
}

void PrizeUI::Start() {
    engine::Tweens::ShakeScale(transform(), 0.3f, 0.5f, 7, 90, true).SetEase(engine::Ease::OutElastic);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Add(this, &PrizeUI::OnTap);
}

void PrizeUI::OnTap() {
    auto* ads = AdMediation::instance();
    if (_isItemOpened || !ads || !ads->IsAbleToShowRewardAdd())
        return;
    // All tiles use the same ad wrapper, so a tile listens only from its own tap on; otherwise one
    // reward would unlock every tile. Subscribing comes before TryShowReward so that an event
    // raised during that call is not missed.
    ads->onWatchRewardAdd.Add(this, &PrizeUI::OnWatchReward);
    ads->onCloseRewardAdd.Add(this, &PrizeUI::OnCloseReward);
    _isOpenRewardAndClose = false;
    ads->TryShowReward();
}

void PrizeUI::OnWatchReward() {
    _isItemOpened = true;
    if (auto* ads = AdMediation::instance())
        ads->onWatchRewardAdd.Remove(this, &PrizeUI::OnWatchReward);
    if (_unlockText)
        _unlockText->SetActive(false);
    if (_recordLogo)
        _recordLogo->SetActive(false);
    if (_unlockedText)
        _unlockedText->SetActive(true);
    if (auto* storage = GameHub::itemStorage())
        storage->OpenItem(_itemId); // saved at once
    engine::Log::Info("open item");
}

void PrizeUI::OnCloseReward() {
    _isOpenRewardAndClose = true;
    auto* ads = AdMediation::instance();
    if (!ads)
        return;
    ads->onCloseRewardAdd.Remove(this, &PrizeUI::OnCloseReward);
    // Closed without a reward: the reward listener is still attached and must go, or the next
    // tile's ad would unlock this item too. The tile can then be tapped again.
    if (!_isItemOpened)
        ads->onWatchRewardAdd.Remove(this, &PrizeUI::OnWatchReward);
}

void PrizeUI::OnDestroy() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Remove(this, &PrizeUI::OnTap);
    auto* ads = AdMediation::instance();
    // With no ad pending, both listeners are already gone.
    if (_isOpenRewardAndClose || !ads)
        return;
    ads->onWatchRewardAdd.Remove(this, &PrizeUI::OnWatchReward);
    ads->onCloseRewardAdd.Remove(this, &PrizeUI::OnCloseReward);
}

} // namespace UI
