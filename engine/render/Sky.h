#pragma once
// The world's backdrop and the light it gives. While a Sky is enabled a frame draws a gradient from the
// zenith down to the horizon instead of the camera's flat clear colour, lights surfaces with a hemisphere
// ambient (skyAmbient from above, groundAmbient from below, so sides the sun misses keep their colour) and
// fades what is far into the horizon colour, hiding the ground's edge. The first enabled Sky decides.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EnabledList.h"

namespace engine {

class Sky : public Behaviour {
public:
    Color zenith{0.30f, 0.52f, 0.86f, 1};
    Color horizon{0.78f, 0.87f, 0.95f, 1};
    Color skyAmbient{0.5f, 0.56f, 0.66f, 1};
    Color groundAmbient{0.34f, 0.31f, 0.26f, 1};
    float fogStart = 40.0f; // metres from the camera where fog begins
    float fogEnd = 95.0f;   // and where only the horizon colour is left; 0 or less: no fog

    // Keep the frame builder's list of Skies.
    void OnEnable() final { _listed.Join(*this); }
    void OnDisable() final { _listed.Leave(); }

private:
    EnabledList<Sky>::Entry _listed;
};

} // namespace engine
