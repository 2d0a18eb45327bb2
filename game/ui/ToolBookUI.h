#pragma once
// The tool book's HUD panel: shown while the book is in the hands, with the
// change-action button that steps the book Spawn, Destroy, Move, Spawn and the
// current action's icon on the button's image.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine
namespace Items::Tools {
class ToolBook;
}

namespace UI {

class ToolBookUI : public engine::Behaviour {
public:
    // Raised by the change-action button, before the icon is updated.
    static inline engine::Event<> onPressChangeActionButton;

    // Scene data.
    engine::Ref<engine::GameObject> _toolBookUI;
    engine::Ref<engine::Image> _actionButtonImage;
    std::vector<engine::SpritePtr> _actionIcons; // by BookAction: Spawn, Destroy, Move
    // Put back when the book leaves the hands; when none, the image's own sprite
    // at the first update.
    engine::SpritePtr _standartActionButtonSprite;

    // Bound to the change-action button.
    void OnPressActionButton();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnBookInPlayerHands();
    void OnBookOutPlayerHands();
    void UpdateBookActionSprite();

    engine::Ref<Items::Tools::ToolBook> _toolBook;
};

} // namespace UI
