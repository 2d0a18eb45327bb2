#pragma once
// The main menu's look: procedural pictures (the scrolling background, the tap toy's cookie) and the big
// carousel cards.
#include "engine/core/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace content::ui {

// A repeating tile of diagonal stripes in two shades of the menu's blue.
engine::SpritePtr StripesSprite();
// A round cookie with darker chips on a transparent ground.
engine::SpritePtr CookieSprite();
// A filled disc of one colour on a transparent ground (badges, the ad mark).
engine::SpritePtr DiscSprite();

// A big carousel card: a shadow, a coloured face with a darker band at the bottom, a title and a subtitle.
// The card's own object carries the Button.
engine::Button& MakeCard(engine::RectTransform& parent, const std::string& name, const std::string& title,
                         const std::string& subtitle, engine::Vector2 position, engine::Color color);

} // namespace content::ui
