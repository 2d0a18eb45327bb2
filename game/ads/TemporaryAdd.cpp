/*
 * Drives the roulette from scene load to prize. A scene load decides whether the side button is
 * offered, Update refreshes the open panel while a wait runs, and TryOpenItems attaches two
 * handlers and asks for a rewarded ad. The reward handler unlocks an item, scrolls the strip to
 * its tile and starts the next wait. _isAbleToRoll is a cached answer, so UpdateRollAbility must
 * run before a decision or a redraw that depends on it.
 */
#include "game/ads/TemporaryAdd.h"

#include "engine/anim/Easing.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/UtcClock.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/AdMediation.h"
#include "game/analytics/GameAnalitycs.h"
#include "game/hub/GameHub.h"
#include "game/levels/InterSceneSettings.h"
#include "game/sandbox/ConstructionObject.h"
#include "kit/character/CharacterController.h"
#include "kit/items/HoldableItem.h"

#include <fmt/format.h>

namespace {
// Seconds the strip takes to glide to the won tile.
constexpr float kScrollSeconds = 2.0f;

// Null while there is no ad mediation instance, so callers test the result.
AdsCanvas* Canvas() {
    auto* ads = AdMediation::instance();
    return ads ? ads->canvas() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// What a tile shows for a catalogue record: the construction object's name and icon, or the kit item's.
bool TileLook(const Items::HandlerItem& record, std::string& name, engine::SpritePtr& icon) {
    // The record's type picks the cast. A null object or one of another class gives false with
    // name and icon untouched, and UpdateRoulette then skips that slot.
    if (record.type == Items::ItemType::spawnObject) {
        const auto* object = dynamic_cast<const ConstructionSystem::ConstructionObject*>(record.objectItem);
        if (!object)
            return false;
        name = object->objectName();
        icon = object->objectIcon();
        return true;
    }
    const auto* weapon = dynamic_cast<const kit::HoldableItem*>(record.objectItem);
    if (!weapon)
        return false;
    name = weapon->displayName;
    icon = weapon->icon;
    return true;
}
} // namespace

void TemporaryAdd::Start() {
    LoadOpenDate();
    engine::SceneManager::onSceneLoaded.Add(this, &TemporaryAdd::OnSceneLoaded);
}

// The ad handlers may still be attached if this object goes while an ad is awaited, so they are
// taken off here as well.
void TemporaryAdd::OnDestroy() {
    engine::SceneManager::onSceneLoaded.Remove(this, &TemporaryAdd::OnSceneLoaded);
    if (auto* ads = AdMediation::instance()) {
        ads->onWatchRewardAdd.Remove(this, &TemporaryAdd::OnWatchReward);
        ads->onCloseRewardAdd.Remove(this, &TemporaryAdd::OnCloseReward);
    }
}

void TemporaryAdd::Update() {
    auto* canvas = Canvas();
    // The ad canvas draws above every menu: the side button steps aside while a menu holds the screen.
    if (canvas && _sideButtonOffered) {
        auto* player = GameHub::playerInstance.get();
        if (player && player->inMenu)
            canvas->HideSideTemporaryAdd();
        else
            canvas->ShowSideTemporaryAdd();
    }
    // Once a roll is allowed this stops, so the strip is built on the refresh that ends the wait
    // and not destroyed and rebuilt every frame.
    if (canvas && canvas->isTemporaryPanelOpen() && !_isAbleToRoll) {
        UpdateRollAbility();
        UpdateVisualState();
    }
}

// With no stored date, or an unreadable one, _lastOpenDate keeps its MinValue and
// UpdateRollAbility finds the wait long over.
void TemporaryAdd::LoadOpenDate() {
    const std::string text = engine::Prefs::GetString(lastOpenDateKey, "");
    if (text.empty())
        return;
    if (auto date = engine::DateTime::ParseBinaryText(text))
        _lastOpenDate = *date;
    else
        engine::Log::Warning("\"{0}\" \"{1}\" is not a packed date; a roll is allowed", lastOpenDateKey,
                             text);
}

void TemporaryAdd::SaveNewOpenDate() {
    _lastOpenDate = engine::UtcClock::Now();
    engine::Prefs::SetString(lastOpenDateKey, _lastOpenDate.ToBinaryText());
}

void TemporaryAdd::UpdateRollAbility() {
    auto* storage = GameHub::itemStorage();
    // With a 10-minute duration and a roll at 12:00:00, this is false at 12:09:59 and true from
    // 12:10:00 on.
    const bool waited =
        _lastOpenDate + engine::TimeSpan::FromMinutes(_openDurationMinutes) <= engine::UtcClock::Now();
    // Having nothing left to win also counts as able, which ends the countdown; UpdateVisualState
    // then keeps the spin button hidden.
    _isAbleToRoll = waited || (storage && !storage->IsAbleToOpenTemporary());
}

void TemporaryAdd::UpdateVisualState() {
    auto* storage = GameHub::itemStorage();
    // Nothing left to win: the spin would only play an ad for nothing, so it stays hidden.
    const bool anythingLocked = storage && storage->IsAbleToOpenTemporary();
    // There are three looks: the spin button when a roll is allowed and something is locked, the
    // timer during the wait, and neither when nothing is locked. _openText serves the first two,
    // so it hides only in the third.
    const bool spinShown = _isAbleToRoll && anythingLocked;
    Show(_spinButtonBG, spinShown);
    Show(_timerBG, !_isAbleToRoll);
    if (_openText)
        _openText->gameObject().SetActive(spinShown || !_isAbleToRoll);
    if (_isAbleToRoll) {
        UpdateRoulette();
        if (_openText)
            _openText->text = "旋转!";
        return;
    }
    const engine::TimeSpan left =
        _lastOpenDate + engine::TimeSpan::FromMinutes(_openDurationMinutes) - engine::UtcClock::Now();
    if (_openText)
        _openText->text = fmt::format("{0}:{1}", left.Minutes(), left.Seconds());
}

void TemporaryAdd::UpdateRoulette() {
    for (auto& tile : _tiles)
        if (tile)
            tile->Destroy(false);
    _tiles.clear();
    _rouletteItemButtons.clear();
    // The last roll left the content scrolled, so a new strip starts from the origin.
    if (_contentTF)
        _contentTF->anchoredPosition = {0, 0};
    auto* storage = GameHub::itemStorage();
    const auto* catalogue = GameHub::itemHandler();
    if (!storage || !catalogue || !_itemButtonTemplate || !_contentTF)
        return;
    const std::vector<int> closed = storage->GetAllClosedItems();
    const int n = static_cast<int>(closed.size());
    if (n == 0)
        return;
    // The closed ids repeat in order to fill the strip. With closed ids {4, 7} and itemsCount() of
    // 5 there are 15 slots: 4, 7, 4, 7 and so on.
    const int count = 3 * storage->itemsCount();
    int c = -1;
    for (int i = 0; i < count; ++i) {
        c = (c + 1) % n;
        const int id = closed[c];
        Items::HandlerItem record;
        std::string name;
        engine::SpritePtr icon;
        if (!catalogue->TryGetObjectItem(id, record) || !TileLook(record, name, icon))
            continue;
        auto* tile = engine::Instantiate(_itemButtonTemplate, &_contentTF->transform());
        if (!tile)
            continue;
        tile->SetVisual(name, icon, true); // the lock stays hidden on the strip
        _tiles.push_back(tile);
        // Only the third lap can be a scroll target, which leaves two laps to run past first. In
        // the example above n is 2, so slots 4 and 5 are recorded, one for each id. Skipped slots
        // still advance i, which keeps the laps aligned.
        if (2 * n <= i && i < 3 * n)
            _rouletteItemButtons.push_back({tile, id});
    }
}

// The pointer leads into _rouletteItemButtons and is valid only until UpdateRoulette clears that
// list.
TemporaryAdd::RouletteItemButton* TemporaryAdd::RecordOf(int uniqueId) {
    for (auto& record : _rouletteItemButtons)
        if (record.uniqueId == uniqueId && record.button)
            return &record;
    return nullptr;
}

void TemporaryAdd::MoveRoulette(int endItemIndex) {
    auto* target = RecordOf(endItemIndex);
    if (!target || !_contentTF || !_rouletteTF)
        return;
    auto* tileRect = target->button->GetComponent<engine::RectTransform>();
    // The content offset that brings the tile to half the window's width: with a width of 600 and
    // a tile at 1000, x is 300 - 1000 = -700.
    const float x = _rouletteTF->width() / 2 - (tileRect ? tileRect->anchoredPosition.x : 0);
    // Hidden only after the checks above, because the tween's completion is what shows it again.
    Show(_exitButton, false);
    // The tween outlives this call, so it holds Refs and tests them on each use. The completion
    // looks the record up again by id, since a rebuild may have emptied the list meanwhile.
    engine::Ref<engine::RectTransform> content = _contentTF;
    engine::Ref<TemporaryAdd> self = this;
    engine::Tweens::To([content] { return content ? content->anchoredPosition.x : 0.0f; },
                       [content](float value) {
                           if (content)
                               content->anchoredPosition.x = value;
                       },
                       x, kScrollSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(*_contentTF)
        .OnComplete([self, endItemIndex] {
            if (!self)
                return;
            Show(self->_exitButton, true);
            if (auto* record = self->RecordOf(endItemIndex))
                record->button->SetSelected(true, true);
        });
}

void TemporaryAdd::TryOpenItems() {
    // Update no longer refreshes the flag once it is true, so it is worked out afresh at the
    // press.
    UpdateRollAbility();
    if (!_isAbleToRoll)
        return;
    auto* ads = AdMediation::instance();
    // Asking for an ad that cannot come would leave these handlers waiting for someone else's reward.
    if (!ads || !ads->IsAbleToShowRewardAdd())
        return;
    if (auto* analytics = GameAnalitycs::instance())
        analytics->LogEvent("roulette_try_roll");
    // Attached before the ad is requested, so an answer given during the call is not missed.
    ads->onWatchRewardAdd.Add(this, &TemporaryAdd::OnWatchReward);
    ads->onCloseRewardAdd.Add(this, &TemporaryAdd::OnCloseReward);
    ads->TryShowReward();
}

void TemporaryAdd::OnWatchReward() {
    // Detached first, so one request yields at most one roll.
    if (auto* ads = AdMediation::instance())
        ads->onWatchRewardAdd.Remove(this, &TemporaryAdd::OnWatchReward);
    UpdateRollAbility();
    if (!_isAbleToRoll)
        return;
    // OnCloseReward compares this count with the one from the previous close to tell whether a
    // reward came.
    ++_rewardCount;
    auto* storage = GameHub::itemStorage();
    // -1 covers both a missing storage and a storage that opened nothing; neither starts a new
    // wait.
    const int id = storage ? storage->OpenRandomTemporary(_openDurationMinutes) : -1;
    if (id == -1) {
        engine::Log::Info("Not open any item");
        return;
    }
    if (auto* analytics = GameAnalitycs::instance())
        analytics->LogEvent("roulette_complete_roll", "openedItemId", id);
    // The scroll needs the records of the present strip, so it starts before the redraw. The date
    // is saved before the flag is recomputed, so that the new wait counts and the panel turns to
    // the timer.
    MoveRoulette(id);
    SaveNewOpenDate();
    UpdateRollAbility();
    UpdateVisualState();
}

void TemporaryAdd::OnCloseReward() {
    if (auto* ads = AdMediation::instance()) {
        ads->onCloseRewardAdd.Remove(this, &TemporaryAdd::OnCloseReward);
        // Counts of 0 and 0 mean the ad closed unrewarded, so the reward handler is still attached
        // and must go. After a reward they are 1 and 0, and that handler has already detached
        // itself.
        if (_oldRewardCount == _rewardCount) // no reward since the previous close
            ads->onWatchRewardAdd.Remove(this, &TemporaryAdd::OnWatchReward);
    }
    _oldRewardCount = _rewardCount;
}

// The offer is decided once per load; until the next load, Update only shows or hides the button
// according to the player's menu.
void TemporaryAdd::OnSceneLoaded(engine::Scene&) {
    auto* canvas = Canvas();
    if (!canvas)
        return;
    canvas->HideSideTemporaryAdd();
    canvas->HideTemporaryAdd();
    auto* storage = GameHub::itemStorage();
    _sideButtonOffered =
        Management::InterSceneSettings::isPlayingSandBox() && storage && storage->IsAbleToOpenTemporary();
    if (_sideButtonOffered)
        canvas->ShowSideTemporaryAdd();
}
