/*
 * Builds the object settings panel and registers one row template per kind of setting. Each row
 * builder creates its visible parts and stores them in the row's component; Prototype registers
 * the builder and yields that component as a UISetting. BuildSettingsPanel lists the prototypes in
 * the SettingsVisualizer, links it with the SettingsInteractor, and binds the open and exit
 * buttons to its Show and Hide.
 */
#include "content/ui/SettingsPanel.h"

#include "content/ui/UiFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/customization/InsertWeaponUISetting.h"
#include "game/customization/LeverUISetting.h"
#include "game/customization/SetColorWithRangeUISetting.h"
#include "game/customization/SetTurretTargetUISetting.h"
#include "game/customization/SetValueWithRangeUISetting.h"
#include "game/customization/SettingsInteractor.h"
#include "game/customization/SettingsVisualizer.h"

#include <string>

namespace content::ui {

namespace {
using namespace ObjectCustomSystem;
using Items::SpawnObjects::TurretTarget;

// The row builders place their parts by hand for a width of 900: names cover 20 to 420, and the
// rightmost button ends at 870 in every kind of row.
const engine::Vector2 kRowSize{900, 110};
const engine::Color kRow{0.16f, 0.19f, 0.3f, 1};

// A row: the name at the left, then (for stepped rows) a decrease button, the value and an increase
// button. Buttons are direct children named "Decrease", "Increase" or "Button", which the panel renames
// per row for scripts.
engine::RectTransform& Row(engine::GameObject& root) {
    // The RectTransform comes first, as the base for everything the builders place in the row.
    auto& rt = root.AddComponent<engine::RectTransform>();
    rt.sizeDelta = kRowSize;
    root.AddComponent<engine::Image>().color = kRow;
    return rt;
}
engine::Text& Name(engine::RectTransform& row) {
    return MakeText(row, "Name", "", anchor::left, {400, 100}, {220, 0}, 40, engine::TextAnchor::MiddleLeft);
}
engine::Button& Step(engine::RectTransform& row, const char* name, const char* label, float x) {
    return MakeButton(row, name, label, anchor::left, {100, 90}, {x, 0});
}

// Shared by the rows that step through a text value. The text is returned through `value` and not
// stored here, so the caller puts it into its own component's field. The minus button covers 470
// to 570, the value 580 to 760 and the plus button 770 to 870.
template <class RowKind> RowKind& SteppedRow(engine::GameObject& root, engine::Text*& value) {
    auto& row = Row(root);
    auto& kind = root.AddComponent<RowKind>();
    kind._settingName = &Name(row);
    kind._decreaseButton = &Step(row, "Decrease", "-", 520);
    kind._increaseButton = &Step(row, "Increase", "+", 820);
    value = &MakeText(row, "Value", "", anchor::left, {180, 100}, {670, 0}, 44);
    return kind;
}

void RangeRow(engine::GameObject& root) {
    engine::Text* value = nullptr;
    auto& row = SteppedRow<SetValueWithRangeUISetting>(root, value);
    row._currentValue = value;
}

// Doesn't use SteppedRow, because its value is a colour swatch and not a text: the component gets
// the swatch's Image to show the current colour.
void ColourRow(engine::GameObject& root) {
    auto& row = Row(root);
    auto& kind = root.AddComponent<SetColorWithRangeUISetting>();
    kind._settingName = &Name(row);
    kind._decreaseButton = &Step(row, "Decrease", "-", 520);
    kind._increaseButton = &Step(row, "Increase", "+", 820);
    auto& swatch = MakePanel(row, "Swatch", anchor::left, {150, 80}, {670, 0});
    // The swatch is only a display and takes no taps.
    swatch.GetComponent<engine::Image>()->raycastTarget = false;
    kind._currentColor = swatch.GetComponent<engine::Image>();
}

void TeamRow(engine::GameObject& root) {
    engine::Text* value = nullptr;
    auto& row = SteppedRow<SetTurretTargetUISetting>(root, value);
    row._currentValue = value;
    // The words are for display only and may differ from the enumerator: Zombie reads "Zombies"
    // and Player reads "You". A new target needs its own entry here.
    row._targetsNames = {{TurretTarget::Red, "Red"},
                         {TurretTarget::Blue, "Blue"},
                         {TurretTarget::Zombie, "Zombies"},
                         {TurretTarget::Player, "You"}};
}

void LeverRow(engine::GameObject& root) {
    auto& row = Row(root);
    auto& kind = root.AddComponent<LeverUISetting>();
    // This row has no value text, just a name and one wide button from 570 to 870.
    kind._name = &Name(row);
    kind._button = &MakeButton(row, "Button", "On / off", anchor::left, {300, 90}, {720, 0});
}

void WeaponRow(engine::GameObject& root) {
    auto& row = Row(root);
    auto& kind = root.AddComponent<InsertWeaponUISetting>();
    // The title is fixed here, so unlike in the other rows no name field is set on the component.
    MakeText(row, "Name", "Weapon", anchor::left, {400, 100}, {220, 0}, 40, engine::TextAnchor::MiddleLeft);
    kind._button = &MakeButton(row, "Button", "Give it my weapon", anchor::left, {420, 90}, {660, 0});
}

// RowKind must derive from UISetting and be the component that the builder adds to the root; a row
// registered with another builder's type would not be found on its prototype.
template <class RowKind> const UISetting* Prototype(const char* name, engine::Template::Builder builder) {
    return engine::Template::Register(name, std::move(builder)).Prototype<RowKind>();
}
} // namespace

void BuildSettingsPanel(engine::RectTransform& hud) {
    auto& open =
        MakeButton(hud, "OpenSettingsButton", "Adjust", {1, 0.5f}, {240, 110}, {-150, 160}, palette::accent);
    auto& menu = MakePanel(hud, "SettingsMenu", anchor::center, {1040, 820}, {}, {0.08f, 0.1f, 0.17f, 1});
    MakeText(menu, "SettingsMenuTitle", "Object settings", anchor::top, {900, 100}, {0, -70}, 56);
    auto& exit = MakeButton(menu, "SettingsMenuExit", "Done", anchor::bottom, {300, 100}, {0, 80});
    exit.shortcut = engine::KeyCode::Escape;
    auto& rows = engine::RectTransform::Create("SettingsRows", &menu);
    // Rows stack from the top of this area: four of them take 4 * 110 + 3 * 16 = 488 of its 560
    // units.
    rows.SetAnchor(anchor::top, {kRowSize.x, 560}, {0, -420});
    auto& layout = rows.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 16;
    layout.childAlignment = engine::TextAnchor::UpperCenter;

    // The two components live on an object of their own, outside the HUD, so they stay active
    // while the button and the panel are off.
    auto& holder = engine::GameObject::Create("ObjectSettings");
    auto& interactor = holder.AddComponent<SettingsInteractor>();
    // The camera sits 3.5 m behind the character: the look ray reaches 3 m past it.
    interactor._maxDistance = 6.5f;
    auto& visualizer = holder.AddComponent<SettingsVisualizer>();
    // Each refers to the other, so both have to exist before either link is set.
    interactor._visualizer = &visualizer;
    visualizer._interactor = &interactor;
    visualizer._showMenuButton = &open.gameObject();
    visualizer._settingsMenu = &menu.gameObject();
    visualizer._settingsContainer = &rows;
    // One prototype per kind of row. A new kind of setting needs its builder above and an entry in
    // this list.
    visualizer._uiSettings = {
        Prototype<SetValueWithRangeUISetting>("SettingRowRange", RangeRow),
        Prototype<SetColorWithRangeUISetting>("SettingRowColour", ColourRow),
        Prototype<InsertWeaponUISetting>("SettingRowWeapon", WeaponRow),
        Prototype<SetTurretTargetUISetting>("SettingRowTeam", TeamRow),
        Prototype<LeverUISetting>("SettingRowLever", LeverRow),
    };
    open.onClick.AddBinding(&visualizer, &SettingsVisualizer::Show);
    exit.onClick.AddBinding(&visualizer, &SettingsVisualizer::Hide);
    // Both start hidden, and the visualizer, which holds references to them, is what can bring
    // them up.
    open.gameObject().SetActive(false);
    menu.gameObject().SetActive(false);
}

} // namespace content::ui
