#pragma once
// Small builders for the scenes' UI: canvases, panels, labelled buttons, texts and sliders, in the
// 1920x1080 reference pixels of a screen canvas. Positions are relative to the anchor point.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace content::ui {

namespace anchor {
constexpr engine::Vector2 center{0.5f, 0.5f}, top{0.5f, 1}, bottom{0.5f, 0}, topLeft{0, 1}, topRight{1, 1},
    bottomLeft{0, 0}, bottomRight{1, 0}, left{0, 0.5f}, right{1, 0.5f};
}

namespace palette {
const engine::Color panel{0.08f, 0.1f, 0.16f, 0.85f};
const engine::Color button{0.2f, 0.45f, 0.85f, 1};
const engine::Color accent{0.95f, 0.6f, 0.15f, 1};
const engine::Color text{1, 1, 1, 1};
} // namespace palette

engine::RectTransform& MakeCanvas(const std::string& name, int sortingOrder = 0);
engine::RectTransform& MakePanel(engine::RectTransform& parent, const std::string& name,
                                 engine::Vector2 anchorAt, engine::Vector2 size,
                                 engine::Vector2 position = {}, engine::Color color = palette::panel);
engine::Text& MakeText(engine::RectTransform& parent, const std::string& name, const std::string& text,
                       engine::Vector2 anchorAt, engine::Vector2 size, engine::Vector2 position = {},
                       int fontSize = 40, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Button& MakeButton(engine::RectTransform& parent, const std::string& name, const std::string& label,
                           engine::Vector2 anchorAt, engine::Vector2 size, engine::Vector2 position = {},
                           engine::Color color = palette::button);
engine::Slider& MakeSlider(engine::RectTransform& parent, const std::string& name, engine::Vector2 anchorAt,
                           engine::Vector2 size, engine::Vector2 position, float minValue, float maxValue);

// Shows `target` when the button is clicked (and hides `hide`, when given).
void ShowOnClick(engine::Button& button, engine::GameObject& target, engine::GameObject* hide = nullptr);

} // namespace content::ui
