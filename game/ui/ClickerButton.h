#pragma once
// The tap toy: every tap raises onTap, replays the button's own clip from the start and throws out one
// flying picture (a CookieEffect template) under `_parentRectTF`.
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

class ClickerButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static inline engine::Event<> onTap;

    // Scene data: the flying picture's template and where it is created.
    const engine::Template* _effectTemplate = nullptr;
    engine::Ref<engine::RectTransform> _parentRectTF;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void Awake() override;

private:
    engine::Ref<engine::ClipPlayer> _animation;
};
