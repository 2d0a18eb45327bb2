/*
 * Builds the two item menus, the buttons that open them and the tool book's button, and connects
 * them to the game's menu components. MakeMenu creates a menu's visible tree and returns its parts
 * in a MenuLayout; Wire then passes those parts to the shared ItemMenu base and binds the exit and
 * the tabs. BuildItemMenus sets the field that belongs to each menu kind and places the opening
 * buttons on the control rig's screen, not on the menu canvas.
 */
#include "content/ui/PlayHud.h"

#include "content/ui/ActionIcons.h"
#include "content/ui/ItemTile.h"
#include "content/ui/UiFactory.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/ui/BlocksMenu.h"
#include "game/ui/CategorieButton.h"
#include "game/ui/ToolBookUI.h"
#include "game/ui/WeaponMenu.h"
#include "kit/controls/ControlRig.h"

#include <string>
#include <vector>

namespace content::ui {

namespace {
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

const Color menuBackground{0.08f, 0.1f, 0.19f, 1};
const Color menuHeader{0.13f, 0.17f, 0.32f, 1};
const Color tabColor{0.2f, 0.26f, 0.45f, 1};
const Color tabText{0.75f, 0.8f, 0.95f, 1};
const Color exitColor{0.88f, 0.28f, 0.3f, 1};

// Carries the parts of a finished menu from MakeMenu to Wire. It owns nothing: the pointers refer
// to objects in the UI tree, and the struct can go once Wire has copied them.
struct MenuLayout {
    RectTransform* panel;
    RectTransform* grid;
    std::vector<engine::Ref<UI::CategorieButton>> tabs;
    engine::Button* exit;
};

UI::CategorieButton& MakeTab(RectTransform& parent, const std::string& name, const std::string& title,
                             Vector2 position) {
    auto& tab = MakePanel(parent, name, anchor::top, {300, 96}, position, tabColor);
    // The highlight fills the tab and is created before the label, so the label comes later among
    // the tab's children and isn't covered by it.
    auto& selected = MakePanel(tab, name + "Selected", anchor::center, {}, {}, palette::accent);
    selected.Stretch();
    selected.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    auto& label = MakeText(tab, name + "Title", title, anchor::center, {300, 96}, {}, 38);
    tab.gameObject().AddComponent<engine::Button>();
    auto& button = tab.gameObject().AddComponent<UI::CategorieButton>();
    button._title = &label;
    button._selectedImage = &selected.gameObject();
    button._defaultTitleText = tabText;
    button._selectedTitleText = Color::white();
    // Last step, once the label, the highlight and both title colours are in place: a new tab
    // starts unselected.
    button.SetSelected(false);
    return button;
}

// Header with the title and the exit, a row of tabs, the tile grid below.
MenuLayout MakeMenu(RectTransform& canvas, const std::string& name, const std::string& title,
                    const std::string& tabPrefix, const std::vector<std::string>& tabTitles) {
    auto& panel = MakePanel(canvas, name, anchor::center, {}, {}, menuBackground);
    panel.Stretch();
    auto& header = MakePanel(panel, name + "Header", anchor::top, {1920, 150}, {0, -75}, menuHeader);
    // The anchors now span the parent's top edge, and a width delta of 0 means exactly the
    // parent's width. The header thus follows screens wider or narrower than the 1920 it was
    // created with.
    header.anchorMin = {0, 1};
    header.anchorMax = {1, 1};
    header.sizeDelta = {0, 150};
    MakeText(header, name + "Title", title, anchor::left, {800, 150}, {460, 0}, 64,
             engine::TextAnchor::MiddleLeft);
    auto& exit = MakeButton(header, name + "Exit", "X", anchor::right, {120, 120}, {-90, 0}, exitColor);
    exit.shortcut = engine::KeyCode::Escape;

    MenuLayout layout{&panel, nullptr, {}, &exit};
    const float pitch = 330;
    // Centres the row of tabs around x = 0. Four tabs start at -330 * 3 / 2 = -495 and stand at
    // -495, -165, 165 and 495; five start at -660.
    const float first = -pitch * (static_cast<float>(tabTitles.size()) - 1) / 2;
    for (size_t k = 0; k < tabTitles.size(); ++k)
        layout.tabs.emplace_back(&MakeTab(panel, tabPrefix + std::to_string(k), tabTitles[k],
                                          {first + pitch * static_cast<float>(k), -218}));

    auto& grid = RectTransform::Create(name + "Grid", &panel);
    grid.anchorMin = {0, 0};
    grid.anchorMax = {1, 1};
    // With stretched anchors these are insets. On a 1920 x 1080 canvas the grid is 1760 x 750; the
    // shift of -145 puts its top 310 below the screen's top, clear of the tabs that end at 266,
    // and leaves 20 at the bottom. Seven columns of 210 with gaps of 28 fit.
    grid.sizeDelta = {-160, -330};
    grid.anchoredPosition = {0, -145};
    auto& layoutGroup = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
    layoutGroup.cellSize = {210, 224};
    layoutGroup.spacing = {28, 22};
    layoutGroup.childAlignment = engine::TextAnchor::UpperCenter;
    layout.grid = &grid;
    return layout;
}

// Does the part common to both menus, through their base class. The menu must be a live component,
// since the exit and the tabs keep bindings to it.
void Wire(UI::ItemMenu& menu, const MenuLayout& layout, kit::ControlRig& rig) {
    menu._itemTemplate = ItemTilePrototype();
    menu._mobileScreen = rig.mobileScreen;
    menu._categorieMenu = &layout.grid->gameObject();
    menu._categorieButtons = layout.tabs;
    layout.exit->onClick.AddBinding(&menu, &UI::ItemMenu::Hide);
    // The tab's position is the category number given to ShowCategorie, so reordering or inserting
    // a title in BuildItemMenus changes which category each tab asks for.
    for (size_t k = 0; k < layout.tabs.size(); ++k)
        if (auto* button = layout.tabs[k]->GetComponent<engine::Button>())
            button->onClick.AddBinding(&menu, &UI::ItemMenu::ShowCategorie, static_cast<int>(k));
}

// The book's panel beside the use button: the change-action button with the action's icon on it.
UI::ToolBookUI& BuildToolBookHud(RectTransform& canvas, RectTransform& screen) {
    // An invisible container over the whole screen area. It is the object given to ToolBookUI, so
    // switching it off takes the button and its icon along, while the component on the canvas
    // stays active.
    auto& panel = RectTransform::Create("ToolBookPanel", &screen);
    panel.Stretch();
    auto& change = MakeButton(panel, "ChangeActionButton", "", anchor::bottomRight, {150, 150}, {-380, 520},
                              palette::accent);
    auto& icon = MakePanel(*change.GetComponent<RectTransform>(), "ActionIcon", anchor::center, {104, 104});
    auto* image = icon.gameObject().GetComponent<engine::Image>();
    image->sprite = BookIcon();
    // White leaves the icon's own colours as they are.
    image->color = Color::white();
    image->raycastTarget = false;
    auto& bookUI = canvas.gameObject().AddComponent<UI::ToolBookUI>();
    bookUI._toolBookUI = &panel.gameObject();
    bookUI._actionButtonImage = image;
    bookUI._actionIcons = ActionIcons();
    change.onClick.AddBinding(&bookUI, &UI::ToolBookUI::OnPressActionButton);
    change.shortcut = engine::KeyCode::R;
    return bookUI;
}
} // namespace

void BuildItemMenus(kit::ControlRig& rig) {
    auto& canvas = MakeCanvas("MenuCanvas", 30);
    // The rig must already have its mobile screen, with a RectTransform on it: both are
    // dereferenced unchecked.
    auto& screen = *rig.mobileScreen->GetComponent<RectTransform>();

    auto blocks =
        MakeMenu(canvas, "BlocksMenu", "Blocks", "BlocksTab", {"Dynamic", "Static", "AI", "Vehicles"});
    // The component sits on the canvas and not on the menu's panel, so hiding the panel doesn't
    // deactivate it.
    auto& blocksMenu = canvas.gameObject().AddComponent<UI::BlocksMenu>();
    blocksMenu._blocksMenu = &blocks.panel->gameObject();
    Wire(blocksMenu, blocks, rig);
    auto& openBlocks = MakeButton(screen, "OpenBlocksMenu", "Blocks", anchor::topRight, {250, 100},
                                  {-155, -80}, palette::accent);
    openBlocks.onClick.AddBinding(&blocksMenu, &UI::BlocksMenu::Show);
    openBlocks.shortcut = engine::KeyCode::B;

    auto weapons = MakeMenu(canvas, "WeaponMenu", "Weapons", "WeaponTab",
                            {"Pistols", "Rifles", "Shotguns", "Throwables", "Melee"});
    auto& weaponMenu = canvas.gameObject().AddComponent<UI::WeaponMenu>();
    weaponMenu._weaponMenu = &weapons.panel->gameObject();
    Wire(weaponMenu, weapons, rig);
    // The button covers 300 to 550 from the right edge and the blocks button 30 to 280, which
    // leaves a gap of 20.
    auto& openWeapons = MakeButton(screen, "OpenWeaponMenu", "Weapons", anchor::topRight, {250, 100},
                                   {-425, -80}, palette::button);
    openWeapons.onClick.AddBinding(&weaponMenu, &UI::WeaponMenu::Show);
    openWeapons.shortcut = engine::KeyCode::G;

    BuildToolBookHud(canvas, screen);
}

} // namespace content::ui
