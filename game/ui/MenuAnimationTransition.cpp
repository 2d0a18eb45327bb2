/*
 * Starts a named animation behind a busy flag, which the OnAnimEnd method registered in Awake
 * clears when the clip's event calls it.
 */
#include "game/ui/MenuAnimationTransition.h"

namespace UI {

void MenuAnimationTransition::Awake() {
    _animator = GetComponent<engine::AnimationPlayer>();
    if (_animator)
        _animator->RegisterMethod(
            "OnAnimEnd", [this] { OnAnimEnd(); }, this);
}

void MenuAnimationTransition::PlayAnim(const std::string& animName) {
    if (_isTransitioning || !_animator)
        return;
    _isTransitioning = true;
    _animator->Play(animName);
}

} // namespace UI
