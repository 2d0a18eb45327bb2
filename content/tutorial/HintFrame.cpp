#include "content/tutorial/HintFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace content {

void HintFrame::LateUpdate() {
    auto* rect = frame.get();
    if (!rect)
        return;
    auto* target = engine::GameObject::Find(targetName);
    auto* targetRect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    const bool shown = targetRect && target->activeInHierarchy();
    if (rect->gameObject().activeSelf() != shown)
        rect->gameObject().SetActive(shown);
    if (!shown)
        return;
    // Both canvases are screen canvases with the same scaling, so canvas pixels carry over. The bars lie
    // just outside the frame's rectangle; near the screen's edge it shrinks so they stay on screen.
    const engine::Rect around = targetRect->rect();
    const engine::Vector2 outside{margin + bar, margin + bar};
    auto* parent = rect->parentRect();
    const engine::Vector2 screen = parent ? parent->size() : engine::Vector2{1e9f, 1e9f};
    const engine::Vector2 low{std::max(around.xMin() - outside.x, 0.0f),
                              std::max(around.yMin() - outside.y, 0.0f)};
    const engine::Vector2 high{std::min(around.xMax() + outside.x, screen.x),
                               std::min(around.yMax() + outside.y, screen.y)};
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = (low + high) * 0.5f;
    rect->sizeDelta = high - low - engine::Vector2{bar, bar} * 2;
    const float pulse = 0.85f + 0.15f * std::sin(static_cast<float>(engine::Time::unscaledTime()) * 6);
    for (auto* bar : rect->gameObject().GetComponentsInChildren<engine::Graphic>())
        bar->color.a = pulse;
}

} // namespace content
