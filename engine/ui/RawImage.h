#pragma once
// A texture drawn with an explicit uv rectangle; with a repeating sprite, moving or enlarging uvRect
// scrolls or tiles it.
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

class RawImage : public Graphic {
public:
    SpritePtr texture;
    Rect uvRect{0, 0, 1, 1};
};

} // namespace engine
