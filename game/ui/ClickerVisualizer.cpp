/*
 * Subscribes to the static ClickerButton::onTap on enable and unsubscribes on disable; in between,
 * a raised tap adds one to the score and rewrites the label.
 */
#include "game/ui/ClickerVisualizer.h"

#include "game/ui/ClickerButton.h"

#include <fmt/format.h>

void ClickerVisualizer::OnEnable() {
    if (_scoreText)
        _scoreText->text = "Score: 0";
    ClickerButton::onTap.Add(this, &ClickerVisualizer::OnTap);
}

void ClickerVisualizer::OnDisable() {
    ClickerButton::onTap.Remove(this, &ClickerVisualizer::OnTap);
    _score = 0; // the label keeps its text until the next enable
}

void ClickerVisualizer::OnTap() {
    ++_score;
    if (_scoreText)
        _scoreText->text = fmt::format("分数: {0}", _score);
}
