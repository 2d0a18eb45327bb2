#pragma once
// Draws a coloured silhouette around the MeshRenderer on the same object. Width is in pixels; 0 is off.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EnabledList.h"

namespace engine {

class Outline : public Behaviour {
public:
    enum class Mode { OutlineAll, OutlineVisible };

    Color outlineColor = Color::white();
    float outlineWidth = 0.0f;
    Mode outlineMode = Mode::OutlineAll; // OutlineAll shows through other objects

    bool visible() const { return isActiveAndEnabled() && outlineWidth > 0; }

    // Keep the frame builder's list of Outlines.
    void OnEnable() final { _listed.Join(*this); }
    void OnDisable() final { _listed.Leave(); }

private:
    EnabledList<Outline>::Entry _listed;
};

} // namespace engine
