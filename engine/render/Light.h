#pragma once
// A light source. The brightest enabled directional light is the sun and casts the shadow map; up to eight
// point lights nearest the camera light a frame. An object may carry several lights.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EnabledList.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f; // metres, point lights fade to nothing there
    bool shadows = true; // directional lights only

    // Keep the frame builder's list of Lights.
    void OnEnable() final { _listed.Join(*this); }
    void OnDisable() final { _listed.Leave(); }

private:
    EnabledList<Light>::Entry _listed;
};

} // namespace engine
