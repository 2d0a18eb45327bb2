#pragma once
// Sizes its object to what the object's layout group needs (a scroll view's content strip grows with its
// tiles). The layout pass applies it just before the group places the children.
#include "engine/core/Behaviour.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
public:
    bool fitWidth = false;
    bool fitHeight = false;

    void Apply();
};

} // namespace engine
