#pragma once
// A neon light: takes a colour onto its body's own material and onto its lights. The renderer lights a
// frame with the eight point lights nearest the camera, so the body's material glows by itself and a neon
// far away still reads as lit.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Light;
class MeshRenderer;
} // namespace engine

namespace Items::SpawnObjects {

class Neon : public engine::Behaviour {
public:
    // Template data.
    engine::Ref<engine::MeshRenderer> _meshRenderer; // the glowing body
    std::vector<engine::Ref<engine::Light>> _lights;

    // The body's own material instance (other neons keep theirs) and every light, in order, take `color`.
    void SetColor(engine::Color color);
    // SetColor with colors[index], the index clamped into the list. An empty list keeps the current
    // colour and logs once for this neon.
    void SetColorFrom(const std::vector<engine::Color>& colors, int index);

private:
    bool _loggedNoColors = false;
};

} // namespace Items::SpawnObjects
