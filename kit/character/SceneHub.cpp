/*
 * Publishes the current hub, the control mode and the player through statics on waking, and clears
 * the hub and player when that same hub is destroyed.
 */
#include "kit/character/SceneHub.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "kit/character/CharacterController.h"

namespace kit {

void SceneHub::Awake() {
    _instance = this;
    isMobile = engine::Application::isMobilePlatform() || simulateMobileDevice;
    auto* player = engine::GameObject::FindWithTag("Player");
    playerInstance = player ? player->GetComponent<CharacterController>() : nullptr;
    if (!playerInstance) {
        engine::Log::Warning("Scene hub found no player");
        return;
    }
    OnPlayerFound(*playerInstance);
}

void SceneHub::OnDestroy() {
    // Once a newer hub has taken over _instance, the statics are its own and must outlast this
    // one.
    if (_instance.get() != this)
        return;
    OnHubDestroyed();
    _instance.Reset();
    playerInstance.Reset();
}

} // namespace kit
