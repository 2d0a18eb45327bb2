#pragma once
// Switches the main menu's screens by playing named states of the animation player on the same object,
// one transition at a time: a call while a transition runs is ignored, not queued. Every transition clip
// ends with an "OnAnimEnd" event, which ends the transition.
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace UI {

class MenuAnimationTransition : public engine::Behaviour {
public:
    void PlayAnim(const std::string& animName);
    bool isTransitioning() const { return _isTransitioning; }

    void Awake() override;

private:
    void OnAnimEnd() { _isTransitioning = false; }

    bool _isTransitioning = false;
    engine::Ref<engine::AnimationPlayer> _animator;
};

} // namespace UI
