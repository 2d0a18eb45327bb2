#pragma once
// The blocks menu: the catalogue's construction objects by category (Dynamic,
// Static, AI, Vehicle), handed to the tool book on a pick. Opens only while no
// other menu holds the in-menu flag.
#include "engine/core/Event.h"
#include "game/ui/ItemMenu.h"

namespace ConstructionSystem {
class ConstructionObject;
}
namespace Items::Tools {
class ToolBook;
}

namespace UI {

class BlocksMenu : public ItemMenu {
public:
    // Raised when the menu opens, before it takes the in-menu flag and shows its
    // panel.
    static inline engine::Event<> onOpen;
    // Raised on a tile pick with the item's catalogue id, before the tool book
    // gets the object.
    static inline engine::Event<int> onPickItem;

    struct BlocksMenuItem {
        int uniqueId = -1;
        const ConstructionSystem::ConstructionObject* constructionObject = nullptr; // a template's
        int constructionType() const;
    };

    // Scene data: the menu panel.
    engine::Ref<engine::GameObject> _blocksMenu;

    const std::vector<BlocksMenuItem>& blocks() const { return _blocks; }

    void Show();

    void Start() override;

protected:
    engine::GameObject* Panel() const override { return _blocksMenu.get(); }
    std::vector<TileItem> CategorieItems(int categorieId) const override;
    int SelectedId() const override;
    void RaisePick(int uniqueId) override;
    void ApplyPick(int uniqueId) override;

private:
    std::vector<BlocksMenuItem> _blocks;
    engine::Ref<Items::Tools::ToolBook> _toolBook;
};

} // namespace UI
