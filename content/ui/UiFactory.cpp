/*
 * Builds UI objects in code and hands back references, so a caller can nest further elements or
 * adjust what was made. A canvas gives the root rect; panels and texts become children of the rect
 * passed in. Buttons and sliders start as a panel and add their component to that same object, so
 * the panel's image is their visible body. ShowOnClick then wires a finished button to the objects
 * it switches.
 */
#include "content/ui/UiFactory.h"

#include "engine/core/GameObject.h"

namespace content::ui {

using engine::RectTransform;
using engine::Vector2;

namespace {
// Returns the image so a caller can go on to change it, as MakeSlider does to turn off raycasts.
engine::Image& Fill(RectTransform& rt, engine::Color color) {
    auto& image = rt.gameObject().AddComponent<engine::Image>();
    image.color = color;
    return image;
}
} // namespace

RectTransform& MakeCanvas(const std::string& name, int sortingOrder) {
    return *engine::Canvas::Create(name, sortingOrder).rectTransform();
}

RectTransform& MakePanel(RectTransform& parent, const std::string& name, Vector2 anchorAt, Vector2 size,
                         Vector2 position, engine::Color color) {
    auto& rt = RectTransform::Create(name, &parent);
    rt.SetAnchor(anchorAt, size, position);
    Fill(rt, color);
    return rt;
}

engine::Text& MakeText(RectTransform& parent, const std::string& name, const std::string& text,
                       Vector2 anchorAt, Vector2 size, Vector2 position, int fontSize,
                       engine::TextAnchor alignment) {
    auto& rt = RectTransform::Create(name, &parent);
    rt.SetAnchor(anchorAt, size, position);
    auto& label = rt.gameObject().AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = palette::text;
    label.raycastTarget = false; // labels never take taps from the buttons under them
    return label;
}

engine::Button& MakeButton(RectTransform& parent, const std::string& name, const std::string& label,
                           Vector2 anchorAt, Vector2 size, Vector2 position, engine::Color color) {
    auto& rt = MakePanel(parent, name, anchorAt, size, position, color);
    auto& text = MakeText(rt, name + "Label", label, anchor::center, size, {}, 36);
    // Replaces the centred placement MakeText was given, so the label follows the button's rect.
    text.rectTransform()->Stretch();
    return rt.gameObject().AddComponent<engine::Button>();
}

engine::Slider& MakeSlider(RectTransform& parent, const std::string& name, Vector2 anchorAt, Vector2 size,
                           Vector2 position, float minValue, float maxValue) {
    auto& track = MakePanel(parent, name, anchorAt, size, position, {0.25f, 0.25f, 0.3f, 1});
    auto& fill = RectTransform::Create(name + "Fill", &track);
    fill.Stretch();
    Fill(fill, palette::accent).raycastTarget = false;
    auto& handle = RectTransform::Create(name + "Handle", &track);
    // A square handle 1.2 times the track's height: a track 20 high gets a 24 by 24 handle.
    handle.SetAnchor({0, 0.5f}, {size.y * 1.2f, size.y * 1.2f});
    Fill(handle, palette::text).raycastTarget = false;
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    return slider;
}

void ShowOnClick(engine::Button& button, engine::GameObject& target, engine::GameObject* hide) {
    engine::Ref<engine::GameObject> shown = &target;
    engine::Ref<engine::GameObject> hidden = hide;
    // Both references are tested at click time, so a null `hide` is skipped. Hiding comes first:
    // if both name the same object, it ends up shown.
    button.onClick.Add(&button, "show " + target.name(), [shown, hidden] {
        if (hidden)
            hidden->SetActive(false);
        if (shown)
            shown->SetActive(true);
    });
}

} // namespace content::ui
