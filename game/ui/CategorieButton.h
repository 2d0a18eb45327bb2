#pragma once
// A category tab of the item menus: a selected look (highlight shown, title in the selected colour) and a
// default look. The menu decides which tab is selected.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace UI {

class CategorieButton : public engine::Behaviour {
public:
    // Scene data.
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::GameObject> _selectedImage;
    engine::Color _defaultTitleText = engine::Color::white();
    engine::Color _selectedTitleText = engine::Color::white();

    void SetSelected(bool state);
};

} // namespace UI
