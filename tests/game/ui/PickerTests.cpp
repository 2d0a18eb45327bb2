/*
 * Checks the mission grid, the daily mission button and a draggable panel. Progress is kept in a
 * memory store and time comes from a fixed clock, so neither saved data nor the real time affects
 * a result. A grid test first creates the level data and then the menu; the frame stepped after
 * that builds the tiles, whose label, colour and listener count tell what the player would see and
 * could tap. The daily and panel tests wire up their own elements.
 */
#include "engine/core/FixedUtcClock.h"
#include "engine/core/Template.h"
#include "engine/input/InputEvent.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelsData.h"
#include "game/ui/CustomScroll.h"
#include "game/ui/DailyMissionButton.h"
#include "game/ui/LevelButton.h"
#include "game/ui/MissionMenu.h"
#include "tests/game/ui/MenuFixture.h"

#include <string>
#include <vector>

namespace {

const engine::DateTime kNow(2025, 1, 1, 10, 0, 0, engine::DateTimeKind::Utc);

void BuildTile(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto& tile = root.AddComponent<UI::LevelButton>();
    tile._button = &root.AddComponent<engine::Button>();
    tile._levelBG = &root.AddComponent<engine::Image>();
    auto& label = engine::RectTransform::Create("Number", root.GetComponent<engine::RectTransform>());
    tile._levelText = &label.gameObject().AddComponent<engine::Text>();
}

// The level data of a run with `missions` mission levels and the stored progress, on a memory store.
struct PickerTest : MenuFixture {
    // The preferences hold a pointer to a member of this fixture. The destructor body runs before
    // the members are destroyed, so the pointer is cleared while the store still exists.
    PickerTest() { engine::Prefs::SetStore(&store); }
    ~PickerTest() override { engine::Prefs::SetStore(nullptr); }

    Management::LevelsData& Levels(int missions, int progress) {
        // The progress is stored before the component is created, so it is already there whenever
        // the level data first reads it.
        engine::Prefs::SetInt("LevelProgress", progress);
        // The same template fills every slot, because the tests depend on the number of levels and
        // not on their content. The fixture's tile member has registered it under this name by
        // now.
        handler.missionLevels.assign(missions, engine::Template::Get("MissionTileForTests"));
        auto& data = engine::GameObject::Create("LevelsData").AddComponent<Management::LevelsData>();
        data.levels = &handler;
        return data;
    }
    std::vector<UI::LevelButton*> Grid(int tiles) {
        auto& container = Element("Grid");
        auto& menu = Element("Menu").gameObject().AddComponent<UI::MissionMenu>();
        menu._levelButtonsCount = tiles;
        menu._levelButtonTemplate = &tile;
        menu._levelButtonsContainer = &container;
        menu.tileNamePrefix = "Mission";
        // The menu fills the container during this frame, so its fields must be set before and the
        // children collected after.
        Step();
        std::vector<UI::LevelButton*> built;
        for (auto* child : container.transform().children())
            built.push_back(child->gameObject().GetComponent<UI::LevelButton>());
        return built;
    }
    static std::string Label(UI::LevelButton* b) { return b->_levelText->text; }
    // A tile counts as open when its background has that tile's own opened colour; whether it can
    // be tapped is checked separately through the listeners.
    static bool Open(UI::LevelButton* b) { return b->_levelBG->color == b->_openedLevelBGColor; }
    static int Listeners(UI::LevelButton* b) { return b->button()->onClick.Count(); }

    engine::MemoryPrefStore store;
    engine::FixedUtcClock clock{kNow};
    Management::LevelsHandler handler;
    engine::Template& tile = engine::Template::Register("MissionTileForTests", BuildTile);
};

} // namespace

TEST_F(PickerTest, TheGridOpensTilesUpToTheProgressAndSaysSoonPastTheLastMission) {
    Levels(10, 0);
    auto tiles = Grid(12);
    ASSERT_EQ(tiles.size(), 12u);
    EXPECT_EQ(Label(tiles[0]), "1");
    EXPECT_TRUE(Open(tiles[0]));
    EXPECT_EQ(Listeners(tiles[0]), 1);
    // With progress 0 just index 0 is open. Indexes 1 to 9 have a level and show their number but
    // stay locked, and 10 and 11 lie past the ten levels.
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(Label(tiles[i]), std::to_string(i + 1));
        EXPECT_FALSE(Open(tiles[i]));
        EXPECT_EQ(Listeners(tiles[i]), 0) << "a locked tile takes no tap";
    }
    for (int i : {10, 11}) {
        EXPECT_EQ(Label(tiles[i]), "soon");
        EXPECT_EQ(Listeners(tiles[i]), 0);
    }
    // Object names count from 0 while labels count from 1, so the tile named "Mission3" shows "4".
    EXPECT_EQ(tiles[3]->gameObject().name(), "Mission3");
}

TEST_F(PickerTest, WithEveryMissionWonEveryExistingTileIsOpenAndSoonTilesStayLocked) {
    Levels(4, 4);
    auto tiles = Grid(6);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Open(tiles[i]) && Listeners(tiles[i]) == 1) << i;
    // Index 4 equals the progress and would be the next mission to open, but there are just four
    // levels, so it has to stay locked.
    EXPECT_FALSE(Open(tiles[4]));
    EXPECT_FALSE(Open(tiles[5]));
}

TEST_F(PickerTest, AContainerThatAlreadyHoldsTilesGetsNoMore) {
    Levels(3, 0);
    auto& container = Element("Grid");
    // This child is a bare element and not a level tile: any child is enough to keep the menu from
    // adding its three.
    Element("Existing", &container);
    auto& menu = Element("Menu").gameObject().AddComponent<UI::MissionMenu>();
    menu._levelButtonsCount = 3;
    menu._levelButtonTemplate = &tile;
    menu._levelButtonsContainer = &container;
    Step();
    EXPECT_EQ(container.transform().childCount(), 1);
}

TEST_F(PickerTest, ALockedDailyButtonShowsHoursMinutesAndSecondsLeftAndTheAdCounter) {
    auto& levels = Levels(1, 0);
    Step();
    levels.SetDailyMissionCoolDown();
    // The cooldown lasts 24 hours from the moment it is set. Advancing by 24 h less 5 h 3 min 7 s
    // leaves exactly that remainder, which is shown without leading zeros as "5:3:7".
    clock.Advance(engine::TimeSpan::FromHours(24) - engine::TimeSpan::FromSeconds(5 * 3600 + 3 * 60 + 7));
    auto& button = Element("Daily");
    button.gameObject().AddComponent<engine::Button>();
    auto& daily = button.gameObject().AddComponent<UI::DailyMissionButton>();
    daily._closedText = &Element("Closed", &button).gameObject();
    daily._openedText = &Element("Opened", &button).gameObject();
    daily._recordImage = &Element("AdMark", &button).gameObject();
    daily._coolDownText = &Element("Time", &button).gameObject().AddComponent<engine::Text>();
    daily._rewardText = &Element("Reward", &button).gameObject().AddComponent<engine::Text>();
    Step();
    EXPECT_EQ(daily._coolDownText->text, "5:3:7");
    EXPECT_EQ(daily._rewardText->text, "Open now! (0/3)");
    EXPECT_TRUE(daily._closedText->activeSelf());
    EXPECT_TRUE(daily._recordImage->activeSelf());
    EXPECT_FALSE(daily._openedText->activeSelf());

    // The clock lands exactly on the end of the cooldown, so a remainder of zero must already
    // count as open.
    clock.Advance(engine::TimeSpan::FromSeconds(5 * 3600 + 3 * 60 + 7)); // the cooldown runs out
    Step();
    EXPECT_EQ(daily._coolDownText->text, "0:0:0");
    EXPECT_TRUE(daily._openedText->activeSelf());
    EXPECT_FALSE(daily._closedText->activeSelf());
}

TEST_F(PickerTest, ADraggedPanelStaysBetweenItsBounds) {
    struct Case {
        float minX, maxX, dragX, expected;
    };
    const Case cases[] = {
        {-300, 300, 100, 100},  {-300, 300, -500, -300}, {-300, 300, 900, 300},
        {200, -200, 100, 200},  // bounds the wrong way round: below the lower bound reads the lower one
        {200, -200, 250, -200}, // ...and anything else the upper one
    };
    for (const auto& c : cases) {
        auto& panel = Element("Panel");
        auto& scroll = panel.gameObject().AddComponent<UI::CustomScroll>();
        scroll._minX = c.minX;
        scroll._maxX = c.maxX;
        // A frame runs before the drag so that the panel starts from its settled place, at height
        // 0.
        Step();
        engine::PointerEventData data;
        data.position = {500, 500};
        scroll.OnBeginDrag(data);
        // The panel follows the distance from where the drag began: from 500 to 600 moves it by
        // 100. The pointer also moves 20 in y, which the panel has to ignore.
        data.position = {500 + c.dragX, 520};
        scroll.OnDrag(data);
        Step();
        scroll.OnEndDrag(data);
        Step();
        EXPECT_FLOAT_EQ(panel.transform().localPosition().x, c.expected)
            << c.minX << ".." << c.maxX << " drag " << c.dragX;
        EXPECT_FLOAT_EQ(panel.transform().localPosition().y, 0) << "the height recorded at creation stays";
    }
}
