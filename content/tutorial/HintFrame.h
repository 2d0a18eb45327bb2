#pragma once
// A tutorial hint's marker: a pulsing frame laid round the shown UI object of a given name (a HUD control,
// a menu tile), on the hint's own canvas, so it points at the control without covering it. Hidden while no
// such object is shown (a tile not built yet).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class RectTransform;
}

namespace content {

class HintFrame : public engine::Behaviour {
public:
    std::string targetName;
    float margin = 14;                        // canvas pixels between the target's edge and the frame
    float bar = 10;                           // the frame's thickness, canvas pixels
    engine::Ref<engine::RectTransform> frame; // the frame's bars' parent, a child of this object

    void LateUpdate() override;
};

} // namespace content
