/*
 * Switches the ad panels and runs the countdown text. Awake hides all three panels, so SetPanels
 * has to come before it for them to start hidden; a panel that isn't set is skipped.
 */
#include "game/ads/AdsCanvas.h"

#include "game/analytics/GameAnalitycs.h"

#include <fmt/format.h>

namespace {
void Hide(const engine::Ref<engine::GameObject>& panel) {
    if (panel)
        panel->SetActive(false);
}
void Show(const engine::Ref<engine::GameObject>& panel) {
    if (panel)
        panel->SetActive(true);
}
} // namespace

void AdsCanvas::SetPanels(engine::GameObject* temporaryPanel, engine::GameObject* temporarySidePanel,
                          engine::GameObject* timerPanel) {
    _temporaryPanel = temporaryPanel;
    _temporarySidePanel = temporarySidePanel;
    _timerPanel = timerPanel;
}

void AdsCanvas::Awake() {
    Hide(_temporaryPanel);
    Hide(_temporarySidePanel);
    Hide(_timerPanel);
}

void AdsCanvas::StartTimer(int seconds) {
    if (_timerPanel)
        _timerPanel->SetActive(true);
    // Without this, two counts would write to the same text in turn.
    if (_countDown)
        StopRoutine(_countDown); // a new count replaces one still running
    _countDown = StartRoutine(CountDown(seconds));
}

// Hides the panel only; a count still running goes on to its end.
void AdsCanvas::HideTimerPanel() {
    Hide(_timerPanel);
}

// For 3 it writes "3...", "2..." and "1...", a second apart. The panel stays up afterwards until
// HideTimerPanel; zero or less writes nothing.
engine::Routine AdsCanvas::CountDown(int seconds) {
    // A routine of this component: it ends by itself when the canvas is destroyed.
    for (int i = seconds; i >= 1; --i) {
        _timerText = fmt::format("{0}...", i);
        if (_timerTextView)
            _timerTextView->text = _timerText;
        co_await engine::WaitForSeconds{1};
    }
}

void AdsCanvas::ShowTemporaryAdd() {
    if (auto* analytics = GameAnalitycs::instance())
        analytics->LogEvent("open_roulette_panel");
    Show(_temporaryPanel);
    _isTemporaryPanelOpen = true;
}

void AdsCanvas::HideTemporaryAdd() {
    Hide(_temporaryPanel);
    _isTemporaryPanelOpen = false;
}

void AdsCanvas::ShowSideTemporaryAdd() {
    Show(_temporarySidePanel);
}

void AdsCanvas::HideSideTemporaryAdd() {
    Hide(_temporarySidePanel);
}
