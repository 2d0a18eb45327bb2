#pragma once
// Builds the mission grid once when the menu starts: tiles numbered from 1, open up to the stored level
// progress, "soon" past the last mission. Only an existing open tile reacts to a tap, which starts its
// mission at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace UI {

class MissionMenu : public engine::Behaviour {
public:
    // Scene data: how many tiles, the tile template (its root carries a LevelButton) and their parent.
    int _levelButtonsCount = 0;
    const engine::Template* _levelButtonTemplate = nullptr;
    engine::Ref<engine::RectTransform> _levelButtonsContainer;
    // Scene data: tile i is named this prefix followed by its zero-based mission index (scripts find
    // tiles by name); empty keeps the template's name.
    std::string tileNamePrefix;

    void Start() override;
};

} // namespace UI
