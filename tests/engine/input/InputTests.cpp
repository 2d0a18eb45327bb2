/*
 * Feeds keyboard, mouse and touch events into the static Input class and checks what a frame sees
 * of them. Push only queues an event; BeginFrame applies the queue and works out the pressed, held
 * and released flags, the deltas and the frame's event list. Those answers then stand until the
 * next BeginFrame, so each test pushes first, begins a frame and then asks.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;

namespace {

// Input is static, so a key or finger left down would carry over into the next test. The
// destructor also runs when an ASSERT ends a test early.
struct InputTest : ::testing::Test {
    InputTest() { Input::Reset(); }
    ~InputTest() override { Input::Reset(); }
};

} // namespace

TEST_F(InputTest, KeyIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    // The events pushed ahead of one frame and the flags expected in it. Key state carries over
    // from row to row, so the rows can't be reordered freely.
    struct FrameCase {
        std::vector<InputEvent> pushed;
        bool down, held, up;
    };
    const std::vector<FrameCase> frames{
        {{InputEvent::KeyDown(KeyCode::W)}, true, true, false},
        {{}, false, true, false},
        {{InputEvent::KeyDown(KeyCode::W)}, false, true, false}, // key repeat is not a new press
        {{InputEvent::KeyUp(KeyCode::W)}, false, false, true},
        {{}, false, false, false},
        {{InputEvent::KeyDown(KeyCode::W), InputEvent::KeyUp(KeyCode::W)}, true, false, true}, // a quick tap
        {{InputEvent::KeyUp(KeyCode::W)}, false, false, false}, // a release without a press
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        for (const auto& e : frames[i].pushed)
            Input::Push(e);
        // Pushed events must not show yet, so the answer is still that of the row before. For the
        // first row the check on i gives false and keeps the index from going below zero.
        EXPECT_EQ(Input::GetKeyDown(KeyCode::W), i > 0 && frames[i - 1].down) << "before BeginFrame " << i;
        Input::BeginFrame();
        EXPECT_EQ(Input::GetKeyDown(KeyCode::W), frames[i].down) << "frame " << i;
        // A press and release within one frame gives down and up but not held, so code that polls
        // only GetKey misses a quick tap.
        EXPECT_EQ(Input::GetKey(KeyCode::W), frames[i].held) << "frame " << i;
        EXPECT_EQ(Input::GetKeyUp(KeyCode::W), frames[i].up) << "frame " << i;
    }
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

TEST_F(InputTest, KeyNamesFromScriptsMapToKeyCodes) {
    // Pins the numeric value, so that reordering the enum is noticed.
    EXPECT_EQ(static_cast<int>(KeyCode::T), 116);
    const std::vector<std::pair<const char*, KeyCode>> cases{
        {"T", KeyCode::T},
        {"t", KeyCode::T},
        {"5", KeyCode::Alpha5},
        {"Alpha5", KeyCode::Alpha5},
        {"space", KeyCode::Space},
        {"Escape", KeyCode::Escape},
        {"LeftShift", KeyCode::LeftShift},
        {"UpArrow", KeyCode::UpArrow},
        {"F12", KeyCode::F12},
        {"F13", KeyCode::None},
        {"Bogus", KeyCode::None},
        {"", KeyCode::None},
    };
    for (const auto& [name, key] : cases)
        EXPECT_EQ(engine::KeyCodeFromName(name), key) << name;
    // A name that is written out must be read back as the same key, also for keys that accept two
    // names, such as "5" and "Alpha5".
    for (KeyCode key : {KeyCode::T, KeyCode::Alpha0, KeyCode::Return, KeyCode::F3, KeyCode::LeftArrow})
        EXPECT_EQ(engine::KeyCodeFromName(engine::KeyCodeName(key)), key) << engine::KeyCodeName(key);
}

TEST_F(InputTest, MouseButtonAndDeltaFollowThePointerEvents) {
    // Gives the mouse a known position, from which the next frame's delta is measured.
    Input::Push(InputEvent::PointerMove(InputEvent::kMousePointer, {100, 100}));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::pointers().empty()); // a hovering mouse is no pointer

    Input::Push(InputEvent::PointerDown(InputEvent::kMousePointer, {110, 100}));
    Input::Push(InputEvent::PointerMove(InputEvent::kMousePointer, {130, 90}));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (engine::Vector2{130, 90}));
    // The mouse delta covers the whole frame, from {100, 100} to {130, 90}. The pointer exists
    // only since its press at {110, 100}, so its own delta is {20, -10}.
    EXPECT_EQ(Input::mouseDelta(), (engine::Vector2{30, -10}));
    ASSERT_NE(Input::GetPointer(InputEvent::kMousePointer), nullptr);
    EXPECT_EQ(Input::GetPointer(InputEvent::kMousePointer)->delta, (engine::Vector2{20, -10}));

    // A frame without events clears the one-frame flags and the delta but keeps the button held.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseDelta(), (engine::Vector2{0, 0}));

    Input::Push(InputEvent::PointerUp(InputEvent::kMousePointer, {130, 90}));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A released pointer stays listed for the frame of its release, so that readers can see
    // upThisFrame, and is gone one frame later. GetPointer then returns null.
    ASSERT_NE(Input::GetPointer(InputEvent::kMousePointer), nullptr);
    EXPECT_TRUE(Input::GetPointer(InputEvent::kMousePointer)->upThisFrame);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetPointer(InputEvent::kMousePointer), nullptr);
}

TEST_F(InputTest, TouchesArePointersAndCountAsTheLeftMouseButton) {
    Input::Push(InputEvent::PointerDown(0, {10, 10}));
    Input::Push(InputEvent::PointerDown(1, {500, 10}));
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));

    Input::Push(InputEvent::PointerUp(0, {10, 10}));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton(0)); // finger 1 still down
    // One more frame, so that the lifted finger is no longer listed when the touches are counted.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, FrameEventsKeepThePointerOrderAndRightClicksStayMouseButtons) {
    // The last argument is the button, 1 for the right one; without it the event is for the left
    // button.
    Input::Push(InputEvent::PointerDown(InputEvent::kMousePointer, {1, 1}, 1));
    Input::Push(InputEvent::PointerDown(InputEvent::kMousePointer, {5, 5}));
    Input::Push(InputEvent::PointerUp(InputEvent::kMousePointer, {5, 5}));
    Input::Push(InputEvent::KeyDown(KeyCode::Space));
    // Only the difference is checked, so the test does not depend on how many frames ran before.
    long before = Input::frameIndex();
    Input::BeginFrame();
    EXPECT_EQ(Input::frameIndex(), before + 1);
    EXPECT_TRUE(Input::GetMouseButton(1));
    const auto& events = Input::frameEvents();
    // Four events went in, but the list holds only the left press and release, in the order they
    // were pushed. The right click and the key are seen through their own queries.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerUp);
    Input::BeginFrame();
    EXPECT_TRUE(Input::frameEvents().empty());
}

TEST_F(InputTest, FingersMoveTheMousePositionButNotTheMouseDelta) {
    Input::Push(InputEvent::PointerMove(InputEvent::kMousePointer, {100, 100}));
    Input::BeginFrame();
    Input::Push(InputEvent::PointerDown(0, {1500, 800}));
    Input::Push(InputEvent::PointerDown(1, {200, 900}));
    Input::Push(InputEvent::PointerMove(InputEvent::kMousePointer, {105, 100}));
    Input::Push(InputEvent::PointerMove(0, {1510, 800}));
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseDelta(), (engine::Vector2{5, 0})); // not the jumps between the pointers
    // The position follows whichever pointer event came last, here finger 0 after the mouse, while
    // the delta above counts only the mouse's own way from 100 to 105.
    EXPECT_EQ(Input::mousePosition(), (engine::Vector2{1510, 800}));
    EXPECT_EQ(Input::GetPointer(0)->delta, (engine::Vector2{10, 0}));
}

TEST_F(InputTest, AReleaseAfterResetLeavesNoPhantomTouch) {
    Input::Push(InputEvent::PointerDown(0, {10, 10}));
    Input::Push(InputEvent::KeyDown(KeyCode::W));
    Input::BeginFrame();
    Input::Reset(); // the finger and the key are still down physically
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    // These releases belong to presses that Reset has forgotten. They must be dropped, or a touch
    // would appear just to end.
    Input::Push(InputEvent::PointerUp(0, {10, 10}));
    Input::Push(InputEvent::KeyUp(KeyCode::W));
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(Input::frameEvents().empty());
}
