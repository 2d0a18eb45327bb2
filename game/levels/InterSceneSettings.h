#pragma once
#include <optional>

namespace Management {

// The level chosen in the main menu, carried into the next scene. Never stored: a new run starts empty.
class InterSceneSettings {
public:
    InterSceneSettings() = delete;

    // Indices into LevelsHandler's sandBoxLevels, missionLevels and dailyLevels.
    static inline std::optional<int> sandBoxLevelId;
    static inline std::optional<int> missionLevelId;
    static inline std::optional<int> dailyLevelId;

    static bool isPlayingSandBox() { return sandBoxLevelId.has_value(); }
    static bool isPlayingMission() { return missionLevelId.has_value(); }
    static bool isPlayingDaily() { return dailyLevelId.has_value(); }

    static void Clear();
};

} // namespace Management
