/*
 * Start filters the catalogue once into a block list, and later calls build the category tiles and
 * resolve picks from it. The tool book found at the same time supplies the current selection and
 * receives the picked object.
 */
#include "game/ui/BlocksMenu.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/hub/GameHub.h"
#include "game/sandbox/ConstructionObject.h"
#include "game/sandbox/ToolBook.h"

namespace UI {

using ConstructionSystem::ConstructionObject;

int BlocksMenu::BlocksMenuItem::constructionType() const {
    return static_cast<int>(constructionObject->type());
}

void BlocksMenu::Start() {
    _toolBook = engine::FindObjectOfType<Items::Tools::ToolBook>(true);
    const auto* catalogue = GameHub::itemHandler();
    if (!catalogue)
        return;
    const auto& records = catalogue->GetItems();
    // The id is the record's index in the whole catalogue, not in the filtered list: if only
    // records 1 and 4 are blocks, their ids are 1 and 4.
    for (size_t id = 0; id < records.size(); ++id) {
        if (records[id].type != Items::ItemType::spawnObject)
            continue;
        if (const auto* object = dynamic_cast<const ConstructionObject*>(records[id].objectItem))
            _blocks.push_back({static_cast<int>(id), object});
        else
            engine::Log::Info("Item with id {0} is not SpawnObject", id);
    }
}

void BlocksMenu::Show() {
    if (IsMenuLocked())
        return;
    onOpen.Raise();
    TakeScreen();
    ShowCategorie(0);
}

// A category id is compared with the numeric value of the object's type, so tab order must follow
// that enum.
std::vector<ItemMenu::TileItem> BlocksMenu::CategorieItems(int categorieId) const {
    std::vector<TileItem> tiles;
    for (const auto& block : _blocks)
        if (block.constructionType() == categorieId)
            tiles.push_back({block.uniqueId, block.constructionObject->objectName(),
                             block.constructionObject->objectIcon()});
    return tiles;
}

int BlocksMenu::SelectedId() const {
    return _toolBook ? _toolBook->objectInHandsId() : -1;
}

void BlocksMenu::RaisePick(int uniqueId) {
    onPickItem.Raise(uniqueId);
}

// An id that matches no block leaves the book's choice unchanged.
void BlocksMenu::ApplyPick(int uniqueId) {
    auto* book = _toolBook.get();
    if (!book)
        return;
    for (const auto& block : _blocks)
        if (block.uniqueId == uniqueId)
            book->SetConstructionObject(block.constructionObject);
}

} // namespace UI
