/*
 * Copies the mission state from LevelsData into the captions and labels, each frame while the
 * button is locked. A tap opens the mission, or attaches two handlers to the shared AdMediation
 * instance and requests a rewarded ad. OnWatchReward then counts the reward and may reset the
 * cooldown, while OnCloseReward detaches what is left of the pair.
 */
#include "game/ui/DailyMissionButton.h"

#include "engine/anim/Easing.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "game/ads/AdMediation.h"
#include "game/levels/LevelSwitchManager.h"
#include "game/levels/LevelsData.h"

#include <fmt/format.h>

namespace UI {

using Management::LevelsData;

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
} // namespace

void DailyMissionButton::OnEnable() {
    engine::Tweens::ShakeScale(transform(), 0.2f, 0.5f, 7, 90, true).SetEase(engine::Ease::OutElastic);
}

void DailyMissionButton::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Add(this, &DailyMissionButton::OnClick);
    UpdateCoolDownTime();
    UpdateCoolDownUI();
}

void DailyMissionButton::Update() {
    // Once the mission is open the polling stops and the captions stay as last drawn; until then
    // this is how the button notices that the wait has ended.
    if (_isDailyMissionOpen)
        return;
    UpdateCoolDownTime();
    UpdateCoolDownUI();
}

void DailyMissionButton::OnDestroy() {
    // The button can go before its ad has closed, with handlers still attached to the ad events.
    if (auto* ads = AdMediation::instance()) {
        ads->onWatchRewardAdd.Remove(this, &DailyMissionButton::OnWatchReward);
        ads->onCloseRewardAdd.Remove(this, &DailyMissionButton::OnCloseReward);
    }
}

void DailyMissionButton::UpdateCoolDownTime() {
    auto* levels = LevelsData::instance();
    if (!levels)
        return;
    _coolDown = levels->dailyMissionCoolDown(); // read first: it refreshes the open flag
    _isDailyMissionOpen = levels->isDailyMissionOpen();
}

void DailyMissionButton::UpdateCoolDownUI() {
    Show(_closedText, !_isDailyMissionOpen);
    Show(_recordImage, !_isDailyMissionOpen);
    Show(_openedText, _isDailyMissionOpen);
    // Parts are printed without leading zeros: 1 h 5 min 9 s reads 1:5:9.
    if (_coolDownText)
        _coolDownText->text =
            fmt::format("{0}:{1}:{2}", _coolDown.Hours(), _coolDown.Minutes(), _coolDown.Seconds());
    if (_rewardText)
        _rewardText->text = fmt::format("Open now! ({0}/{1})", _rewardCount, _targetRewardCount);
}

void DailyMissionButton::OnClick() {
    auto* levels = LevelsData::instance();
    if (!levels)
        return;
    if (levels->isDailyMissionOpen()) {
        if (auto* switcher = Management::LevelSwitchManager::instance())
            switcher->OpenDailyMission();
        return;
    }
    auto* ads = AdMediation::instance();
    if (!ads || !ads->IsAbleToShowRewardAdd())
        return;
    // Attached before the request, so that events raised during the call are not missed.
    ads->onWatchRewardAdd.Add(this, &DailyMissionButton::OnWatchReward);
    ads->onCloseRewardAdd.Add(this, &DailyMissionButton::OnCloseReward);
    ads->TryShowReward();
}

void DailyMissionButton::OnWatchReward() {
    if (auto* ads = AdMediation::instance())
        ads->onWatchRewardAdd.Remove(this, &DailyMissionButton::OnWatchReward);
    ++_rewardCount;
    // With a target of 3, the third reward resets the cooldown. The refresh below must come after
    // it to show the new state at once.
    if (_rewardCount >= _targetRewardCount)
        if (auto* levels = LevelsData::instance())
            levels->ResetDailyMissionCoolDown();
    UpdateCoolDownTime();
    UpdateCoolDownUI();
}

void DailyMissionButton::OnCloseReward() {
    if (auto* ads = AdMediation::instance()) {
        ads->onCloseRewardAdd.Remove(this, &DailyMissionButton::OnCloseReward);
        // OnWatchReward detaches itself, so its handler remains only when the count did not move,
        // for example 1 at the last close and 1 now.
        if (_oldRewardCount == _rewardCount) // no reward since the previous close
            ads->onWatchRewardAdd.Remove(this, &DailyMissionButton::OnWatchReward);
    }
    _oldRewardCount = _rewardCount;
}

} // namespace UI
