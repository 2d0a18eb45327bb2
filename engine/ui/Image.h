#pragma once
// A sprite (or a plain colour rectangle when there is none) tinted by the colour. A filled image shows only
// the left fillAmount of itself, for progress and health bars.
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    SpritePtr sprite;
    Type type = Type::Simple;
    // 0..1 of the width shown from the left, for Filled images.
    float fillAmount = 1.0f;
    // Keeps the sprite's proportions inside the rectangle, centred.
    bool preserveAspect = false;
};

} // namespace engine
