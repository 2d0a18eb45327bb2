#pragma once
// The hub of a play scene. When created it finds the player (the object tagged "Player") and publishes
// the statics the kit reads; the game's own hub derives from it and adds its hooks.
#include "engine/core/Behaviour.h"

namespace kit {

class CharacterController;

class SceneHub : public engine::Behaviour {
public:
    // The player's controller in the current scene; none between scenes.
    static inline engine::Ref<CharacterController> playerInstance;
    // Touch controls in use: on a handheld device, or when simulated on a desktop.
    static inline bool isMobile = false;

    // Desktop builds show and use the touch controls too unless this is cleared (mouse acts as a finger).
    bool simulateMobileDevice = true;

    static SceneHub* instance() { return _instance.get(); }

    void Awake() override;
    void OnDestroy() override;

protected:
    // The player was found (or not: then playerInstance is none and this is not called).
    virtual void OnPlayerFound(CharacterController&) {}
    virtual void OnHubDestroyed() {}

private:
    static inline engine::Ref<SceneHub> _instance;
};

} // namespace kit
