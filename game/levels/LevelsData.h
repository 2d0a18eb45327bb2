#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "game/levels/LevelsHandler.h"

#include <optional>
#include <string_view>

namespace Management {

// Lives for the whole run: mission progress and the daily mission's one-day cooldown, both kept in the
// preference store, plus the level lists. A second copy destroys itself at creation.
class LevelsData : public engine::Behaviour {
public:
    static constexpr const char* levelProgressKey = "LevelProgress";
    static constexpr const char* dailyOpenKey = "IsDailyMissionOpen";
    static constexpr const char* coolDownEndKey = "DailyMissionCoolDownEnd";

    static LevelsData* instance() { return _instance.get(); }

    // Scene data: the level lists asset (not owned).
    const LevelsHandler* levels = nullptr;

    bool isDailyMissionOpen() const { return _isDailyMissionOpen; }
    // Missions won in order; mission i is open when i <= levelProgress.
    int levelProgress() const { return _levelProgress; }
    int missionLevelsCount() const;
    int dailyLevelsCount() const;
    // Time until the daily mission opens again, zero when open; refreshes isDailyMissionOpen.
    engine::TimeSpan dailyMissionCoolDown();

    void IncreaseLevelProgress();
    void SetDailyMissionCoolDown();
    void ResetDailyMissionCoolDown();

    // The stored cooldown end: the decimal packed date; empty or unreadable text (logged) gives none.
    static std::optional<engine::DateTime> ReadCoolDownEnd(std::string_view text);

    void Awake() override;
    void OnDestroy() override;

private:
    void StoreCoolDownEnd();

    static inline engine::Ref<LevelsData> _instance;
    bool _isInstance = false;
    bool _isDailyMissionOpen = true;
    int _levelProgress = 0;
    engine::DateTime _dailyMissionCoolDownEnd;
};

} // namespace Management
