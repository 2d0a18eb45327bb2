#pragma once
// The HUD count of zombies left in a shoot mission. It finds the scene's shoot level when it starts (the
// level must exist by then) and rewrites its text at every counted kill; without a shoot level it hides
// its own object for the whole scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
namespace Levels {
class ShootLevel;
}

namespace UI {

class KillsCounter : public engine::Behaviour {
public:
    // Scene data.
    engine::Ref<engine::Text> _counterText;

    void Start() override;
    void OnDestroy() override;

private:
    void UpdateUI();

    engine::Ref<Levels::ShootLevel> _shootLevel;
};

} // namespace UI
