#pragma once
// Clips its children to its rectangle, for drawing and for pointer hits (a scroll view's viewport).
#include "engine/core/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {};

} // namespace engine
