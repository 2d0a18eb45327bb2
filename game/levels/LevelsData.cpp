#include "game/levels/LevelsData.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/UtcClock.h"
#include "engine/prefs/Prefs.h"
#include "game/hub/PersistentInstance.h"
#include "game/levels/InterSceneSettings.h"

namespace Management {

namespace {
using engine::DateTime;
using engine::Prefs;
using engine::TimeSpan;

constexpr TimeSpan kCoolDownLength = TimeSpan::FromTicks(TimeSpan::TicksPerDay);
} // namespace

void LevelsData::Awake() {
    if (!ClaimPersistentInstance(_instance, *this))
        return;
    _isInstance = true;
    _levelProgress = Prefs::GetInt(levelProgressKey, 0);
    if (_levelProgress < 0) {
        engine::Log::Warning("Stored level progress {0} is negative, using 0", _levelProgress);
        _levelProgress = 0;
    }
    const int open = Prefs::GetInt(dailyOpenKey, 1);
    if (open != 0 && open != 1)
        engine::Log::Warning("Stored daily mission flag {0} is neither 0 nor 1, using 1", open);
    _isDailyMissionOpen = open != 0;
    // No stored end (a fresh install) leaves the zero date: the daily mission reads as open.
    _dailyMissionCoolDownEnd = ReadCoolDownEnd(Prefs::GetString(coolDownEndKey, "")).value_or(DateTime());
    // The stored flag is not rewritten when a cooldown runs out, so a stale 0 (or any value but 0 and 1)
    // would lock the daily mission until it is won again: the cooldown date decides instead.
    dailyMissionCoolDown();
}

void LevelsData::OnDestroy() {
    if (_isInstance)
        _instance.Reset();
}

int LevelsData::missionLevelsCount() const {
    return levels ? static_cast<int>(levels->missionLevels.size()) : 0;
}

int LevelsData::dailyLevelsCount() const {
    return levels ? static_cast<int>(levels->dailyLevels.size()) : 0;
}

TimeSpan LevelsData::dailyMissionCoolDown() {
    if (_dailyMissionCoolDownEnd == DateTime()) {
        _isDailyMissionOpen = true;
        return TimeSpan::Zero();
    }
    const DateTime now = engine::UtcClock::Now();
    // A clock set back more than a day before the win: the cooldown restarts now rather than running longer.
    if (_dailyMissionCoolDownEnd - now > kCoolDownLength) {
        _dailyMissionCoolDownEnd = now + kCoolDownLength;
        StoreCoolDownEnd();
    }
    const bool closed = _dailyMissionCoolDownEnd > now;
    _isDailyMissionOpen = !closed;
    return closed ? _dailyMissionCoolDownEnd - now : TimeSpan::Zero();
}

void LevelsData::IncreaseLevelProgress() {
    if (InterSceneSettings::missionLevelId != _levelProgress)
        return; // a replay of an earlier mission
    _levelProgress = *InterSceneSettings::missionLevelId + 1;
    Prefs::SetInt(levelProgressKey, _levelProgress);
}

void LevelsData::SetDailyMissionCoolDown() {
    _isDailyMissionOpen = false;
    Prefs::SetInt(dailyOpenKey, 0);
    _dailyMissionCoolDownEnd = engine::UtcClock::Now() + kCoolDownLength;
    StoreCoolDownEnd();
}

void LevelsData::ResetDailyMissionCoolDown() {
    _isDailyMissionOpen = true;
    Prefs::SetInt(dailyOpenKey, 1);
    _dailyMissionCoolDownEnd = engine::UtcClock::Now();
    StoreCoolDownEnd();
}

void LevelsData::StoreCoolDownEnd() {
    Prefs::SetString(coolDownEndKey, _dailyMissionCoolDownEnd.ToBinaryText());
}

std::optional<DateTime> LevelsData::ReadCoolDownEnd(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    auto end = DateTime::ParseBinaryText(text);
    if (!end)
        engine::Log::Warning("Daily mission cooldown end \"{0}\" is not a packed date, reading as no end",
                             text);
    return end;
}

} // namespace Management
