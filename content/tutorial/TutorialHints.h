#pragma once
// The tutorial's hints on a canvas of their own above the menus: each is a text on a dark strip, placed
// where no control is, and, when it names one, a pulsing frame round that control. They start hidden; the
// tutorial steps show and hide them.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace content::tutorial {

enum class HintPlace {
    World, // below the top row of buttons, while the player walks
    Menu,  // in the middle of an item menu's header, between its title and its exit
};

struct Hint {
    std::string text;
    std::string target; // the UI object to frame; empty for none
    HintPlace place = HintPlace::World;
};

engine::RectTransform& MakeHintCanvas();
engine::GameObject& MakeHint(engine::RectTransform& canvas, const std::string& name, const Hint& hint);

} // namespace content::tutorial
