/*
 * Registers the tool book as a holdable item modelled from two boxes, with the item's use events
 * wired to the tool component.
 */
#include "content/templates/ToolBookTemplate.h"

#include "content/Layers.h"
#include "content/templates/Shapes.h"
#include "content/ui/ActionIcons.h"
#include "engine/core/Template.h"
#include "game/sandbox/ToolBook.h"
#include "kit/items/HoldableItem.h"

namespace content {

namespace {
// The book in the right hand: a kit item whose use and stop-use drive the tool.
void ToolBook(engine::GameObject& root) {
    auto& item = root.AddComponent<kit::HoldableItem>();
    item.itemName = "ToolBook";
    item.displayName = "Tool book";
    item.icon = ui::BookIcon();
    item.unlocked = true;
    auto& book = root.AddComponent<Items::Tools::ToolBook>();
    book._ignoreLayers = Layers::ToolBookIgnoreMask;
    book._movingObjectLayerId = Layers::MovingObject;
    // Both events hold the address of the book component, so it has to be added before this and
    // stay on the same object as the item.
    item.onUse.Add(&book, &Items::Tools::ToolBook::Use);
    item.onStopUse.Add(&book, &Items::Tools::ToolBook::StopUse);
    AddShape(root, "Cover", engine::PrimitiveType::Box, {0.55f, 0.2f, 0.75f, 1}, {0, 0, 0.1f},
             {0.05f, 0.28f, 0.22f});
    // Slightly smaller than the cover and shifted 0.01 along x: the pages reach x = 0.03 where the
    // cover ends at 0.025, so they show on that side only.
    AddShape(root, "Pages", engine::PrimitiveType::Box, {0.96f, 0.94f, 0.86f, 1}, {0.01f, 0, 0.1f},
             {0.04f, 0.26f, 0.2f});
}
} // namespace

void RegisterToolBookTemplate() {
    engine::Template::Register("ToolBook", ToolBook);
}

} // namespace content
