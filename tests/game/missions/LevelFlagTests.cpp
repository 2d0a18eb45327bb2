/*
 * Checks how a puzzle level's settings act on the HUD buttons and on the player's tool book. A
 * level is built inactive, configured and then switched on, which is the moment its hide flags
 * apply. The book action is different: it is set in the level's first frame, and only if the level
 * asks for it. The book's object is inactive throughout, so the level has to reach it in that
 * state.
 */
#include "tests/support/MissionWorld.h"

#include "engine/core/Object.h"
#include "game/missions/PuzzleLevel.h"
#include "game/sandbox/ToolBook.h"
#include "kit/items/HoldableItem.h"

using namespace Levels;
using Items::Tools::ToolBook;

namespace {
// The HUD buttons a level may hide and the tool book, put away (its object inactive) as in the player's hand.
struct LevelFlags : MissionWorld {
    engine::GameObject& blocksButton = engine::GameObject::Create("OpenBlocksMenu");
    engine::GameObject& jumpButton = engine::GameObject::Create("JumpButton");
    kit::HoldableItem* bookItem = nullptr;
    ToolBook* book = nullptr;

    LevelFlags() {
        auto& go = engine::GameObject::Create("ToolBook");
        bookItem = &go.AddComponent<kit::HoldableItem>();
        bookItem->unlocked = true;
        book = &go.AddComponent<ToolBook>();
        go.SetActive(false);
    }
    // A level whose data `configure` sets before it is created.
    template <class F> PuzzleLevel& Level(F configure) {
        // The root stays inactive while the component is added and configured; otherwise the level
        // would wake with its default data and the flags would come too late.
        auto& root = engine::GameObject::Create("Level");
        root.SetActive(false);
        auto& level = root.AddComponent<PuzzleLevel>();
        configure(level);
        root.SetActive(true);
        return level;
    }
};
} // namespace

TEST_F(LevelFlags, EachFlagHidesItsControlsAndTheClosedBookIsLocked) {
    struct Case {
        bool closeToolBook, closeItemMenu, closeJumpButton;
        bool blocksShown, jumpShown, bookUnlocked;
    };
    const Case cases[] = {
        {false, false, false, true, true, true},
        {true, false, false, false, true, false}, // the closed book also hides the blocks menu's button
        {false, true, false, false, true, true},
        {false, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        // The previous case may have hidden the buttons and locked the book, so each case starts
        // from everything shown and unlocked.
        blocksButton.SetActive(true);
        jumpButton.SetActive(true);
        bookItem->unlocked = true;
        auto& level = Level([&](PuzzleLevel& l) {
            l.closeToolBook = c.closeToolBook;
            l.closeItemMenu = c.closeItemMenu;
            l.closeJumpButton = c.closeJumpButton;
        });
        // No frame has run since the level was created, so the flags must have applied during
        // activation.
        EXPECT_EQ(blocksButton.activeSelf(), c.blocksShown);
        EXPECT_EQ(jumpButton.activeSelf(), c.jumpShown);
        EXPECT_EQ(bookItem->unlocked, c.bookUnlocked);
        // Closing the tool book also turns on the level's own closeItemMenu flag, which is why the
        // second case hides the blocks button without asking for it.
        EXPECT_EQ(level.closeItemMenu, c.closeItemMenu || c.closeToolBook);
        engine::Destroy(level.gameObject());
        // Lets the destruction finish, so the next case does not meet this level.
        engine.RunFrames(1);
    }
}

TEST_F(LevelFlags, TheBookTakesTheLevelsActionAtStartOnlyWhenAsked) {
    Level([](PuzzleLevel& l) { l._bookAction = ToolBook::BookAction::Move; });
    // Gives the level its first frame, so an action applied without being asked for would show by
    // now.
    engine.RunFrames(1);
    EXPECT_EQ(book->currentAction(), ToolBook::BookAction::Spawn) << "the action is only set when asked";

    // The first level still exists, but its switch is off, so only this one can change the action.
    Level([](PuzzleLevel& l) {
        l._setBookActionAtStart = true;
        l._bookAction = ToolBook::BookAction::Move;
    });
    EXPECT_EQ(book->currentAction(), ToolBook::BookAction::Spawn) << "not yet at creation";
    engine.RunFrames(1);
    EXPECT_EQ(book->currentAction(), ToolBook::BookAction::Move);
}
