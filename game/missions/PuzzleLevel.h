#pragma once
// A puzzle or collect level: the goal is what the base links, collecting everything into the level's zone.
#include "game/missions/MissionLevel.h"

namespace Levels {

class PuzzleLevel : public MissionLevel {};

} // namespace Levels
