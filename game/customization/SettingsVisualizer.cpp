/*
 * Opens and closes the settings panel for the object the interactor sees. Show takes the player's
 * inMenu flag and makes the rows; Hide gives the flag back and destroys them. Update closes the
 * panel when its object is gone and otherwise shows or hides the open button.
 */
#include "game/customization/SettingsVisualizer.h"

#include "engine/core/Object.h"
#include "game/customization/SettingsInteractor.h"
#include "game/hub/GameHub.h"
#include "kit/character/CharacterController.h"

#include <string>

namespace ObjectCustomSystem {

namespace {
// Looked up on each call, not stored, as the hub clears the player when its scene ends.
kit::CharacterController* Player() {
    return GameHub::playerInstance.get();
}
} // namespace

void SettingsVisualizer::Update() {
    if (_isOpened) {
        // The object went (deleted, blown up) while its panel was open: the panel closes and frees the lock.
        if (!_interactor || !_interactor->isSeeCustomObject())
            Hide();
        return;
    }
    if (_showMenuButton && _interactor)
        _showMenuButton->SetActive(_interactor->isSeeCustomObject());
}

void SettingsVisualizer::Show() {
    auto* player = Player();
    // A set inMenu means some menu is already open, this panel included, so a second Show does
    // nothing.
    if (!_interactor || !_interactor->isSeeCustomObject() || !player || player->inMenu)
        return;
    ICustomObject* seen = _interactor->customObject();
    // From here on the interactor stops searching, which keeps its object the one these rows
    // belong to.
    _isOpened = true;
    if (_showMenuButton)
        _showMenuButton->SetActive(false);
    player->inMenu = true;
    if (_settingsMenu)
        _settingsMenu->SetActive(true);
    if (!_settingsContainer)
        return;
    // Counts rows made, not settings: if the second of three settings has no template, the rows
    // are numbered 0 and 1.
    int index = 0;
    for (const auto& setting : seen->GetSettings()) {
        const UISetting* rowTemplate = nullptr;
        for (const auto* candidate : _uiSettings)
            if (candidate && candidate->settingType() == setting->type()) {
                rowTemplate = candidate;
                break;
            }
        if (!rowTemplate)
            continue;
        auto* row = engine::Instantiate(rowTemplate, &_settingsContainer->transform());
        if (!row)
            continue;
        // Row i's buttons get stable names for scripts: Setting<i>Increase, Setting<i>Decrease,
        // Setting<i>Button.
        for (const char* part : {"Increase", "Decrease", "Button", "Name", "Value"})
            if (auto* button = row->transform().Find(part))
                button->gameObject().SetName("Setting" + std::to_string(index) + part);
        row->InsertSetting(setting, seen);
        ++index;
    }
}

void SettingsVisualizer::Hide() {
    auto* player = Player();
    if (!player || !player->inMenu)
        return;
    player->inMenu = false;
    _isOpened = false;
    if (_settingsContainer)
        for (auto* child : _settingsContainer->transform().children())
            engine::Destroy(child->gameObject());
    if (_settingsMenu)
        _settingsMenu->SetActive(false);
}

} // namespace ObjectCustomSystem
