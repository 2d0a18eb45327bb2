/*
 * Switches a tab between its selected and default look; a missing highlight or title is skipped
 * independently.
 */
#include "game/ui/CategorieButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace UI {

void CategorieButton::SetSelected(bool state) {
    if (auto* image = _selectedImage.get())
        image->SetActive(state);
    if (auto* title = _title.get())
        title->color = state ? _selectedTitleText : _defaultTitleText;
}

} // namespace UI
