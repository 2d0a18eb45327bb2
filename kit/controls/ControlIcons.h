#pragma once
// The pictures of the on-screen controls, drawn in code once and kept in the sprite registry under their
// names: a round button face and its rim, and white icons on clear (64x64) for jump (an arrow up from a
// bar), use (a crosshair), gas and brake (a triangle up, down), steering left and right, the car, and the
// reticle that marks the screen centre.
#include "engine/ui/Sprite.h"

namespace kit::ControlIcons {

engine::SpritePtr Disc(); // a filled circle, to be tinted
engine::SpritePtr Rim();  // the circle's outline
engine::SpritePtr Jump();
engine::SpritePtr Use();
engine::SpritePtr Gas();
engine::SpritePtr Brake();
engine::SpritePtr Left();
engine::SpritePtr Right();
engine::SpritePtr Car();
engine::SpritePtr Reticle();     // a dot inside four short ticks
engine::SpritePtr ReticleEdge(); // the same, bolder, for a dark edge under it

} // namespace kit::ControlIcons
