#include "content/ui/PlayHud.h"

#include "content/ui/ItemTile.h"
#include "content/ui/UiFactory.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/ui/CategorieButton.h"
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

struct MenuLayout {
    RectTransform* panel;
    RectTransform* grid;
    std::vector<engine::Ref<UI::CategorieButton>> tabs;
    engine::Button* exit;
};

UI::CategorieButton& MakeTab(RectTransform& parent, const std::string& name, const std::string& title,
                             Vector2 position) {
    auto& tab = MakePanel(parent, name, anchor::top, {300, 96}, position, tabColor);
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
    button.SetSelected(false);
    return button;
}

// Header with the title and the exit, a row of tabs, the tile grid below.
MenuLayout MakeMenu(RectTransform& canvas, const std::string& name, const std::string& title,
                    const std::string& tabPrefix, const std::vector<std::string>& tabTitles) {
    auto& panel = MakePanel(canvas, name, anchor::center, {}, {}, menuBackground);
    panel.Stretch();
    auto& header = MakePanel(panel, name + "Header", anchor::top, {1920, 150}, {0, -75}, menuHeader);
    header.anchorMin = {0, 1};
    header.anchorMax = {1, 1};
    header.sizeDelta = {0, 150};
    MakeText(header, name + "Title", title, anchor::left, {800, 150}, {460, 0}, 64,
             engine::TextAnchor::MiddleLeft);
    auto& exit = MakeButton(header, name + "Exit", "X", anchor::right, {120, 120}, {-90, 0}, exitColor);

    MenuLayout layout{&panel, nullptr, {}, &exit};
    const float pitch = 330;
    const float first = -pitch * (static_cast<float>(tabTitles.size()) - 1) / 2;
    for (size_t k = 0; k < tabTitles.size(); ++k)
        layout.tabs.emplace_back(&MakeTab(panel, tabPrefix + std::to_string(k), tabTitles[k],
                                          {first + pitch * static_cast<float>(k), -218}));

    auto& grid = RectTransform::Create(name + "Grid", &panel);
    grid.anchorMin = {0, 0};
    grid.anchorMax = {1, 1};
    grid.sizeDelta = {-160, -330};
    grid.anchoredPosition = {0, -145};
    auto& layoutGroup = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
    layoutGroup.cellSize = {210, 230};
    layoutGroup.spacing = {28, 28};
    layoutGroup.childAlignment = engine::TextAnchor::UpperCenter;
    layout.grid = &grid;
    return layout;
}

void Wire(UI::ItemMenu& menu, const MenuLayout& layout, kit::ControlRig& rig) {
    menu._itemTemplate = ItemTilePrototype();
    menu._mobileScreen = rig.mobileScreen;
    menu._categorieMenu = &layout.grid->gameObject();
    menu._categorieButtons = layout.tabs;
    layout.exit->onClick.AddBinding(&menu, &UI::ItemMenu::Hide);
    for (size_t k = 0; k < layout.tabs.size(); ++k)
        if (auto* button = layout.tabs[k]->GetComponent<engine::Button>())
            button->onClick.AddBinding(&menu, &UI::ItemMenu::ShowCategorie, static_cast<int>(k));
}
} // namespace

void BuildItemMenus(kit::ControlRig& rig) {
    auto& canvas = MakeCanvas("MenuCanvas", 30);
    auto& screen = *rig.mobileScreen->GetComponent<RectTransform>();

    auto weapons = MakeMenu(canvas, "WeaponMenu", "Weapons", "WeaponTab",
                            {"Pistols", "Rifles", "Shotguns", "Throwables", "Melee"});
    auto& weaponMenu = canvas.gameObject().AddComponent<UI::WeaponMenu>();
    weaponMenu._weaponMenu = &weapons.panel->gameObject();
    Wire(weaponMenu, weapons, rig);
    auto& openWeapons = MakeButton(screen, "OpenWeaponMenu", "Weapons", anchor::topRight, {250, 100},
                                   {-155, -80}, palette::button);
    openWeapons.onClick.AddBinding(&weaponMenu, &UI::WeaponMenu::Show);
}

} // namespace content::ui
