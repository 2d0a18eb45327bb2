#pragma once
// The ad canvas: the countdown panel shown before every ad (and the roulette panel and its side button).
// The countdown is written to the panel's text ("AdTimerText") and kept as a string for tests.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <string>

class AdsCanvas : public engine::Behaviour {
public:
    // Scene data: the roulette panel, the roulette side button and the countdown panel.
    void SetPanels(engine::GameObject* temporaryPanel, engine::GameObject* temporarySidePanel,
                   engine::GameObject* timerPanel);
    // Scene data: the countdown panel's text.
    void SetTimerText(engine::Text* text) { _timerTextView = text; }

    bool isTemporaryPanelOpen() const { return _isTemporaryPanelOpen; }
    engine::GameObject* timerPanel() const { return _timerPanel.get(); }
    // What the countdown text reads: "3...", "2...", "1...".
    const std::string& timerText() const { return _timerText; }

    // Shows the countdown panel and counts `seconds` down in scaled time; returns at once. The panel stays
    // on "1..." until HideTimerPanel.
    void StartTimer(int seconds);
    void HideTimerPanel();

    // The roulette: its side button opens the panel (reported as "open_roulette_panel"), its exit button
    // and every scene load close it.
    void ShowTemporaryAdd();
    void HideTemporaryAdd();
    void ShowSideTemporaryAdd();
    void HideSideTemporaryAdd();

    void Awake() override;

private:
    engine::Routine CountDown(int seconds);

    engine::Ref<engine::GameObject> _temporaryPanel;
    engine::Ref<engine::GameObject> _temporarySidePanel;
    engine::Ref<engine::GameObject> _timerPanel;
    std::string _timerText;
    engine::Ref<engine::Text> _timerTextView;
    bool _isTemporaryPanelOpen = false;
    engine::RoutineHandle _countDown;
};
