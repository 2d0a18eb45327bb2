#pragma once
// The daily-mission button. Open: a tap starts the daily mission. Locked (a day after it was won): it
// shows the time left and reopens the mission early once the player has watched `_targetRewardCount`
// rewarded ads through it; the count lives in memory only and starts at 0 with every main-menu visit.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/Text.h"

namespace UI {

class DailyMissionButton : public engine::Behaviour {
public:
    // Scene data: the two captions, the ad mark shown while locked, and the two labels.
    engine::Ref<engine::GameObject> _closedText;
    engine::Ref<engine::GameObject> _openedText;
    engine::Ref<engine::GameObject> _recordImage;
    engine::Ref<engine::Text> _coolDownText;
    engine::Ref<engine::Text> _rewardText;
    int _targetRewardCount = 3;

    int rewardCount() const { return _rewardCount; }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnClick();
    void UpdateCoolDownTime();
    void UpdateCoolDownUI();
    void OnWatchReward();
    void OnCloseReward();

    int _oldRewardCount = 0;
    int _rewardCount = 0;
    bool _isDailyMissionOpen = false;
    engine::TimeSpan _coolDown;
};

} // namespace UI
