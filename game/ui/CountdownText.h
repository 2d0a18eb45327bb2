#pragma once
// The countdowns of tiles and of the level timer: seconds as whole milliseconds (halves away from zero),
// shown as "{minutes}:{seconds}" within the hour, without leading zeros: 125 s reads 2:5.
#include "engine/core/TimeSpan.h"

#include <string>

namespace UI {

engine::TimeSpan WholeMilliseconds(double seconds);
std::string CountdownText(engine::TimeSpan left);

} // namespace UI
