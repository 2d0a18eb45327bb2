/*
 * Builds the item menus' tile as a template: a button with a face, icon, name, lock cover and
 * timer badge, each wired into its ItemButton. RegisterItemTileTemplate hands the builder to the
 * engine, and ItemTilePrototype fetches the result, so registration has to come first. The padlock
 * picture is computed pixel by pixel and shared between tiles.
 */
#include "content/ui/ItemTile.h"

#include "content/ui/UiFactory.h"
#include "engine/core/Template.h"
#include "game/ui/ItemButton.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace content::ui {

namespace {
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

const Color tileEdge{0.98f, 0.72f, 0.2f, 1};
const Color tileFace{0.95f, 0.96f, 1, 1};
const Color tileText{0.12f, 0.14f, 0.22f, 1};

// A white padlock on a clear ground, 64x64: a rounded shackle over a body with a keyhole.
engine::SpritePtr Padlock() {
    // The lambda runs once, on the first call; later calls return the same sprite.
    static const engine::SpritePtr sprite = [] {
        constexpr int n = 64;
        std::vector<std::uint8_t> rgba(n * n * 4, 0);
        auto set = [&](int x, int y) {
            std::uint8_t* p = &rgba[static_cast<size_t>((y * n + x) * 4)];
            // White and opaque in one go; pixels not set keep the zeros of the buffer and stay
            // clear.
            p[0] = p[1] = p[2] = p[3] = 255;
        };
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const bool body = x >= 10 && x < 54 && y >= 4 && y < 36;
                const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 36.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                // The upper half of a ring with radii 13 and 21, carried on by two straight legs
                // down to y 30. The legs run into the body, whose top row is 35, so lock and
                // shackle join.
                const bool shackle = (y >= 36 && r >= 13 && r <= 21) ||
                                     (y >= 30 && y < 36 && std::abs(dx) >= 13 && std::abs(dx) <= 21);
                const float kx = static_cast<float>(x) - 31.5f, ky = static_cast<float>(y) - 22.0f;
                // A disc of radius 5 round (31.5, 22) with a slot four pixels wide below it, down
                // to y 10. It stays under the shackle's lowest row at 30.
                const bool keyhole = kx * kx + ky * ky <= 25 || (std::abs(kx) <= 2 && y >= 10 && y < 22);
                if ((body && !keyhole) || shackle)
                    set(x, y);
            }
        return engine::Sprite::Create("Padlock", n, n, std::move(rgba));
    }();
    return sprite;
}

// The root's own Image and Button take the taps. The images laid over them turn raycastTarget off
// so that they don't catch a tap first.
void ItemTile(engine::GameObject& root) {
    auto& rt = root.AddComponent<RectTransform>();
    rt.sizeDelta = {210, 224};
    root.AddComponent<engine::Image>().color = tileEdge;
    auto& button = root.AddComponent<engine::Button>();
    auto& tile = root.AddComponent<UI::ItemButton>();
    tile._button = &button;
    tile._selectedScale = 1.12f;

    auto& face = MakePanel(rt, "Face", anchor::center, {}, {}, tileFace);
    face.anchorMin = {0, 0};
    face.anchorMax = {1, 1};
    // With the anchors at the parent's corners the size is relative to the parent: -12 leaves a 6
    // pixel rim of the edge colour all round, a face of 198 by 212.
    face.sizeDelta = {-12, -12};
    face.gameObject().GetComponent<engine::Image>()->raycastTarget = false;

    auto& icon = MakePanel(face, "Icon", anchor::top, {130, 130}, {0, -80});
    auto* iconImage = icon.gameObject().GetComponent<engine::Image>();
    iconImage->color = Color::white();
    // Keeps a picture that isn't square from being stretched to the 130 by 130 panel.
    iconImage->preserveAspect = true;
    iconImage->raycastTarget = false;
    tile._icon = iconImage;

    auto& name = MakeText(face, "Name", "", anchor::bottom, {196, 70}, {0, 42}, 32);
    name.color = tileText;
    tile._name = &name;

    // Over the icon only: the name stays readable below it.
    auto& closed = MakePanel(rt, "Closed", anchor::center, {}, {}, {0.05f, 0.06f, 0.12f, 0.78f});
    closed.anchorMin = {0, 0};
    closed.anchorMax = {1, 1};
    // Leaves 224 - 82 = 142 of height. Raised by 35, the cover starts 6 below the tile's top and
    // ends 76 above its bottom, so change the two numbers together.
    closed.sizeDelta = {-12, -82};
    closed.anchoredPosition = {0, 35};
    closed.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    auto& lock = MakePanel(closed, "Lock", anchor::center, {92, 92});
    auto* lockImage = lock.gameObject().GetComponent<engine::Image>();
    lockImage->sprite = Padlock();
    lockImage->color = Color::white();
    lockImage->raycastTarget = false;
    tile._closedImage = &closed.gameObject();
    // Cover and badge both start hidden; the ItemButton has been given their objects and can
    // switch them.
    closed.gameObject().SetActive(false);

    auto& badge = MakePanel(rt, "Timer", anchor::topRight, {118, 50}, {-44, -10}, {0.9f, 0.25f, 0.3f, 1});
    badge.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    auto& timerText = MakeText(badge, "TimerText", "", anchor::center, {118, 50}, {}, 30);
    tile._timerText = &timerText;
    tile._timerObject = &badge.gameObject();
    badge.gameObject().SetActive(false);
}
} // namespace

void RegisterItemTileTemplate() {
    engine::Template::Register("ItemTile", ItemTile);
}

// Null until the template is registered. What it returns is the template's shared prototype, hence
// const, not a tile of the caller's own.
const UI::ItemButton* ItemTilePrototype() {
    auto* tmpl = engine::Template::Get("ItemTile");
    return tmpl ? tmpl->Prototype<UI::ItemButton>() : nullptr;
}

} // namespace content::ui
