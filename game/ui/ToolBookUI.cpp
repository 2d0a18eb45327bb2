/*
 * Shows or hides the tool book's panel on the book's in-hands and out-of-hands events, and keeps
 * the button's image in step with the book's current action. A press raises the event first and
 * reads the action afterwards, so the new icon appears only if a listener changes the action
 * during Raise.
 */
#include "game/ui/ToolBookUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/sandbox/ToolBook.h"

namespace UI {

using Items::Tools::ToolBook;

void ToolBookUI::Awake() {
    ToolBook::onInHands.Add(this, &ToolBookUI::OnBookInPlayerHands);
    ToolBook::onOutHands.Add(this, &ToolBookUI::OnBookOutPlayerHands);
    _toolBook = engine::FindObjectOfType<ToolBook>(true);
    if (auto* panel = _toolBookUI.get())
        panel->SetActive(false);
}

// The book's events are static and outlive this component, so both subscriptions must be removed
// here.
void ToolBookUI::OnDestroy() {
    ToolBook::onInHands.Remove(this, &ToolBookUI::OnBookInPlayerHands);
    ToolBook::onOutHands.Remove(this, &ToolBookUI::OnBookOutPlayerHands);
}

void ToolBookUI::OnPressActionButton() {
    onPressChangeActionButton.Raise();
    UpdateBookActionSprite();
}

void ToolBookUI::OnBookInPlayerHands() {
    if (auto* panel = _toolBookUI.get())
        panel->SetActive(true);
    UpdateBookActionSprite();
}

void ToolBookUI::OnBookOutPlayerHands() {
    if (auto* panel = _toolBookUI.get())
        panel->SetActive(false);
    if (auto* image = _actionButtonImage.get(); image && _standartActionButtonSprite)
        image->sprite = _standartActionButtonSprite;
}

void ToolBookUI::UpdateBookActionSprite() {
    auto* image = _actionButtonImage.get();
    auto* book = _toolBook.get();
    if (!image || !book)
        return;
    // The image's own sprite has to be saved before the first icon replaces it; any later, an
    // action icon would be kept as the standard one.
    if (!_standartActionButtonSprite)
        _standartActionButtonSprite = image->sprite;
    const auto action = static_cast<size_t>(book->currentAction());
    // With three icons, actions 0 to 2 pass; any other value keeps the image as it is.
    if (action >= _actionIcons.size()) {
        engine::Log::Warning("The tool book HUD has no icon for action {0}", action);
        return;
    }
    image->sprite = _actionIcons[action];
}

} // namespace UI
