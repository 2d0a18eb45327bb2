#pragma once
// The settings panel: an open-settings button shown while a customisable object is seen, and the panel with
// one row per setting of that object, each made from the first row template of the setting's type. It
// shares the play scene's one-menu lock (the player's in-menu flag) with the other menus.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/customization/UISetting.h"

#include <vector>

namespace ObjectCustomSystem {

class SettingsInteractor;

class SettingsVisualizer : public engine::Behaviour {
public:
    // Scene data.
    engine::Ref<SettingsInteractor> _interactor;
    engine::Ref<engine::GameObject> _showMenuButton;
    engine::Ref<engine::GameObject> _settingsMenu;
    engine::Ref<engine::RectTransform> _settingsContainer;
    std::vector<const UISetting*> _uiSettings; // row template prototypes, searched in order

    bool isOpened() const { return _isOpened; }

    void Show();
    void Hide();

    void Update() override;

private:
    bool _isOpened = false;
};

} // namespace ObjectCustomSystem
