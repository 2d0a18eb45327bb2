#pragma once
// The roulette on the ad canvas: the panel with its strip of item tiles, the spin control and the waiting
// time, the side button that opens it, and the whole-run TemporaryAdd that runs it.
#include "engine/ui/RectTransform.h"

class AdsCanvas;

namespace content::ui {

// Fills the two (empty, hidden) roulette panels of the ad canvas and puts the roulette beside the canvas.
void BuildRoulette(engine::RectTransform& panel, engine::RectTransform& sideButton, AdsCanvas& canvas);

} // namespace content::ui
