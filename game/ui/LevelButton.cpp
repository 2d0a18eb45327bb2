/*
 * Sets a tile's text and background; the open colour needs a mission that both exists and is open.
 */
#include "game/ui/LevelButton.h"

#include <fmt/format.h>

namespace UI {

void LevelButton::SetVisual(int levelNumber, bool isOpened, bool isExist) {
    if (_levelText)
        _levelText->text = isExist ? fmt::format("{0}", levelNumber) : "soon";
    if (_levelBG)
        _levelBG->color = isExist && isOpened ? _openedLevelBGColor : _closedLevelBGColor;
}

} // namespace UI
