#pragma once
// The free part of the screen under the on-screen controls: drags on it turn the camera. It collects the
// drag movement of the frame in screen pixels; the control rig takes it once per frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace kit {

class LookArea : public engine::Behaviour, public engine::IDragHandler {
public:
    void OnDrag(const engine::PointerEventData& data) override;
    bool useDragThreshold() const override { return false; }
    // The movement since the last call, pixels.
    engine::Vector2 TakeDelta();

private:
    engine::Vector2 _delta;
};

} // namespace kit
