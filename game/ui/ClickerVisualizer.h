#pragma once
// Counts the tap toy's taps while enabled and shows the score; disabling resets the count.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ClickerVisualizer : public engine::Behaviour {
public:
    // Scene data.
    engine::Ref<engine::Text> _scoreText;

    int score() const { return _score; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTap();

    int _score = 0;
};
