#include "kit/weapons/SwingTrail.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "kit/weapons/MeleeWeapon.h"

#include <algorithm>

namespace kit {

void SwingTrail::Awake() {
    _weapon = GetComponent<MeleeWeapon>();
}

engine::LineRenderer* SwingTrail::shown() const {
    return _line && _line->enabled() ? _line.get() : nullptr;
}

// After the weapon moved this frame: the newest point is where the tip is now, the oldest drops off.
void SwingTrail::LateUpdate() {
    const bool swinging = _weapon && _weapon->swingProgress() >= 0;
    if (!swinging) {
        if (_recorded > 0)
            OnDisable();
        return;
    }
    if (!_line) {
        auto& line =
            engine::GameObject::Create("SwingTrail", &transform()).AddComponent<engine::LineRenderer>();
        line.SetPositionCount(kPoints);
        _line = &line;
    }
    _line->color = color;
    _line->width = width;
    for (int i = 0; i + 1 < kPoints; ++i)
        _line->SetPosition(i, _line->GetPosition(i + 1));
    _line->SetPosition(kPoints - 1, transform().TransformPoint(tip));
    _recorded = std::min(_recorded + 1, kPoints);
    // Points not recorded yet sit on the oldest one: segments of no length, which are not drawn.
    const engine::Vector3 oldest = _line->GetPosition(kPoints - _recorded);
    for (int i = 0; i < kPoints - _recorded; ++i)
        _line->SetPosition(i, oldest);
    _line->SetEnabled(_recorded > 1);
}

void SwingTrail::OnDisable() {
    _recorded = 0;
    if (_line)
        _line->SetEnabled(false);
}

} // namespace kit
