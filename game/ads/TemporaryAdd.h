#pragma once
// The reward roulette: for one rewarded ad it unlocks one random locked item for `_openDurationMinutes`
// minutes, scrolls its strip of locked items until the won tile stands in the middle, and allows the next
// roll that many minutes later. The last roll's time is kept under "LastTemporaryOpenDate", so the wait
// survives a restart. It lives for the whole run beside the ad canvas and shows its side button only in
// a sandbox map while something is locked.
#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ItemButton.h"

#include <vector>

class TemporaryAdd : public engine::Behaviour {
public:
    static constexpr const char* lastOpenDateKey = "LastTemporaryOpenDate";

    struct RouletteItemButton {
        engine::Ref<UI::ItemButton> button;
        int uniqueId = -1;
    };

    // Scene data.
    const UI::ItemButton* _itemButtonTemplate = nullptr;
    engine::Ref<engine::GameObject> _exitButton;
    engine::Ref<engine::GameObject> _spinButtonBG;
    engine::Ref<engine::GameObject> _timerBG;
    engine::Ref<engine::RectTransform> _rouletteTF;
    engine::Ref<engine::RectTransform> _contentTF;
    int _openDurationMinutes = 0;
    engine::Ref<engine::Text> _openText;

    // The spin control.
    void TryOpenItems();

    bool isAbleToRoll() const { return _isAbleToRoll; }
    const std::vector<RouletteItemButton>& rouletteItemButtons() const { return _rouletteItemButtons; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadOpenDate();
    void SaveNewOpenDate();
    void UpdateRollAbility();
    void UpdateVisualState();
    void UpdateRoulette();
    void MoveRoulette(int endItemIndex);
    void OnWatchReward();
    void OnCloseReward();
    void OnSceneLoaded(engine::Scene& scene);
    RouletteItemButton* RecordOf(int uniqueId);

    bool _isAbleToRoll = false;
    int _rewardCount = 0;
    int _oldRewardCount = 0;
    engine::DateTime _lastOpenDate = engine::DateTime::MinValue();
    std::vector<RouletteItemButton> _rouletteItemButtons;
    std::vector<engine::Ref<UI::ItemButton>> _tiles; // every tile of the strip, for the next rebuild
    bool _sideButtonOffered = false;                 // this scene shows the side button
};
