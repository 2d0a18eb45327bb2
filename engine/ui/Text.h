#pragma once
// A UTF-8 label. Glyphs come from DejaVu Sans with a CJK fallback font; the layout of the glyphs happens
// when drawing, so headless runs only keep the string and its settings.
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 28; // canvas pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Breaks lines at spaces (or between CJK characters) to fit the width; otherwise lines run over.
    bool wrap = true;
    float lineSpacing = 1.0f;
};

} // namespace engine
