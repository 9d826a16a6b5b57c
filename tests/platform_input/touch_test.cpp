// Touches with phases, several fingers, the first finger as the primary pointer, keys and axes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/input/Input.h"

using namespace platform;

namespace {

// Input is reached through static calls, so anything a test injects would still be held when the
// next one starts; resetting on both sides keeps the tests independent. Most tests inject events,
// call beginFrame to turn them into the state of that frame, and then read it.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::reset(); }
    void TearDown() override { Input::reset(); }
    using E = Input::PointerEvent;
};

TEST_F(InputTest, AFingerGoesThroughBeganMovedStationaryEnded) {
    Input::injectPointer(3, E::Down, {100, 200});
    Input::beginFrame();
    // getTouch takes a place in the list of present touches, not a finger id: finger 3 is alone,
    // so it is found at 0.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(0).fingerId, 3);
    EXPECT_TRUE(Input::getMouseButtonDown(0)) << "the first finger drives the primary pointer";

    // The delta is the new position minus the one of the frame before: (130 - 100, 190 - 200) =
    // (30, -10).
    Input::injectPointer(3, E::Move, {130, 190});
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, glm::vec2(30, -10));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getMouseButtonDown(0));

    // A frame without any event for a held finger must still list it, now as Stationary.
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);

    // A lifted finger stays in the list for one frame as Ended, so that the game can see it go;
    // the frame after drops it and the count falls to 0.
    Input::injectPointer(3, E::Up, {130, 190});
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getMouseButtonUp(0));

    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ATapWithinOneFrameStillBeginsAndEndsInTwoFrames) {
    Input::injectPointer(0, E::Down, {10, 10});
    // Both events arrive before a single beginFrame. The Up has to wait for the second frame, or
    // the game would never see the touch begin.
    Input::injectPointer(0, E::Up, {10, 10});
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, TwoFingersPinchApart) {
    Input::injectPointer(0, E::Down, {500, 300});
    Input::injectPointer(1, E::Down, {700, 300});
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The length is the same whichever finger comes first in the list.
    auto spread = [] { return glm::length(Input::getTouch(0).position - Input::getTouch(1).position); };
    // The spread is 700 - 500 = 200 here and 750 - 450 = 300 after the moves, which gives the 100
    // expected below.
    const float before = spread();
    Input::injectPointer(0, E::Move, {450, 300});
    Input::injectPointer(1, E::Move, {750, 300});
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(spread() - before, 100.0f);
    // The second finger lifts; the first stays.
    Input::injectPointer(1, E::Up, {750, 300});
    // Two frames are needed: the first still lists finger 1 as Ended, the second leaves finger 0
    // alone.
    Input::beginFrame();
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    // The primary pointer follows finger 0, which came down first, so lifting the other finger
    // does not release the button.
    EXPECT_TRUE(Input::getMouseButton(0));
}

TEST_F(InputTest, MouseIsThePrimaryPointerWithoutTouches) {
    // The last argument marks the event as the mouse's: it presses button 0 and "Fire1" and sets
    // the position, but adds no touch.
    Input::injectPointer(0, E::Down, {40, 50}, true);
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getButtonDown("Fire1"));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(40, 50));
}

TEST_F(InputTest, KeysFeedTheAxesAndAnInjectedAxisWins) {
    Input::injectKey("left", true);
    Input::beginFrame();
    EXPECT_TRUE(Input::getKeyDown("left"));
    EXPECT_EQ(Input::getAxis("Horizontal"), -1.0f);
    // "left" gives -1 and "d" gives +1, so the axis sums to 0. "left" is still held but was
    // pressed a frame earlier, so getKeyDown is false for it.
    Input::injectKey("d", true);
    Input::beginFrame();
    EXPECT_FALSE(Input::getKeyDown("left"));
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.0f) << "left and right cancel";
    // An injected axis is read at once, without a beginFrame, and replaces the 0 that the two held
    // keys give.
    Input::injectAxis("Horizontal", 0.5f);
    EXPECT_EQ(Input::getAxis("Horizontal"), 0.5f);
    Input::injectScroll(2.0f);
    Input::beginFrame();
    EXPECT_EQ(Input::getAxis("Mouse ScrollWheel"), 2.0f);
    Input::beginFrame();
    EXPECT_EQ(Input::getAxis("Mouse ScrollWheel"), 0.0f) << "the wheel counts one frame";
    Input::injectKey("space", true);
    Input::beginFrame();
    EXPECT_TRUE(Input::getButtonDown("Jump"));
}

// Whether the device takes touches: as the platform says, or once a finger has touched (a mouse
// tells nothing). Forgetting the input forgets the finger, not what the platform said.
TEST_F(InputTest, TheScreenTakesTouchesWhenThePlatformSaysSoOrAFingerHasTouched) {
    // This holds only while the platform's report is false, because the reset in SetUp does not
    // clear that report.
    EXPECT_FALSE(Input::touchScreen());
    Input::injectPointer(0, E::Down, {10, 10}, true);
    Input::injectPointer(Input::kMaxFingers, E::Down, {10, 10});
    Input::beginFrame();
    EXPECT_FALSE(Input::touchScreen()) << "the mouse and an unknown finger tell nothing";
    // There is no beginFrame before the next check: a finger counts from the moment it is
    // injected.
    Input::injectPointer(2, E::Down, {10, 10});
    EXPECT_TRUE(Input::touchScreen());
    Input::reset();
    EXPECT_FALSE(Input::touchScreen());
    Input::reportTouchScreen(true);
    Input::reset();
    EXPECT_TRUE(Input::touchScreen());
    // Besides being checked, this puts the report back to false, which no reset would do; left
    // true, it would break the first check if the test ran again in the same process.
    Input::reportTouchScreen(false);
    EXPECT_FALSE(Input::touchScreen());
}

}  // namespace

namespace {

// Hears what is injected, in the order it comes; `keep` keeps it from the game.
struct HeardInput {
    std::vector<std::string> heard;
    bool keep = false;
    // Static, because the listener is registered as a function with a context pointer, which comes
    // back here as `self`. The object must therefore stay alive until the listener is taken off.
    static bool hear(const Input::Injected& e, void* self) {
        auto& me = *static_cast<HeardInput*>(self);
        switch (e.kind) {
            case Input::Injected::Kind::kPointer:
                // Written as who, event number and whole x: finger 2 going down at x = 10 becomes
                // "finger 2 0 10", and the mouse going up at x = 12 becomes "mouse 2 12".
                me.heard.push_back((e.isMouse ? std::string("mouse") : "finger " + std::to_string(e.fingerId)) + " " +
                                   std::to_string(static_cast<int>(e.event)) + " " +
                                   std::to_string(static_cast<int>(e.position.x)));
                break;
            case Input::Injected::Kind::kKey:
                me.heard.push_back(e.key + (e.down ? " down" : " up"));
                break;
            case Input::Injected::Kind::kWheel:
                me.heard.push_back("wheel " + std::to_string(static_cast<int>(e.steps)));
                break;
        }
        return me.keep;
    }
};

TEST_F(InputTest, AListenerHearsPointersKeysAndTheWheelAsInjectedAndOutlivesAReset) {
    HeardInput listener;
    Input::setListener(&HeardInput::hear, &listener);
    // Resetting after the listener is set shows that a reset leaves it in place.
    Input::reset();
    Input::injectPointer(2, E::Down, {10, 0});
    Input::injectPointer(Input::kMaxFingers, E::Down, {11, 0});  // no such finger: not heard
    Input::injectKey("escape", true);
    Input::injectPointer(0, E::Up, {12, 0}, true);
    Input::injectScroll(-2);
    Input::beginFrame();
    // Taken off before the release of "escape", which is why the expected list has no "escape up".
    Input::setListener(nullptr, nullptr);
    Input::injectKey("escape", false);
    const std::vector<std::string> expected = {"finger 2 0 10", "escape down", "mouse 2 12", "wheel -2"};
    EXPECT_EQ(listener.heard, expected);
    // Heard, and the game has them too.
    EXPECT_EQ(Input::touchCount(), 1);
    // The release came after the last beginFrame, so this frame still shows the key as just
    // pressed.
    EXPECT_TRUE(Input::getKeyDown("escape"));
    EXPECT_EQ(Input::getAxis("Mouse ScrollWheel"), -2.0f);
}

// A replay's viewer: what the window brings in while a listener keeps it goes to the listener
// alone, and the game's input, fingers held by the replay included, stays as it was.
TEST_F(InputTest, EventsAListenerKeepsNeverReachTheGame) {
    Input::injectPointer(1, E::Down, {50, 60});
    // This frame uses up finger 1's Began, so the next one can show it as Stationary if nothing
    // disturbs it.
    Input::beginFrame();
    HeardInput viewer;
    viewer.keep = true;
    Input::setListener(&HeardInput::hear, &viewer);
    Input::injectPointer(0, E::Down, {10, 0}, true);
    Input::injectPointer(2, E::Down, {11, 0});
    Input::injectKey("r", true);
    Input::injectScroll(3);
    // The listener goes before beginFrame runs, yet the events stay out of the game: they are
    // withheld when injected, not when the frame is made.
    Input::setListener(nullptr, nullptr);
    Input::beginFrame();
    const std::vector<std::string> heard = {"mouse 0 10", "finger 2 0 11", "r down", "wheel 3"};
    EXPECT_EQ(viewer.heard, heard);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    // The primary pointer is still at finger 1; had the kept mouse event got through, it would be
    // at (10, 0).
    EXPECT_EQ(Input::mousePosition(), glm::vec2(50, 60));
    EXPECT_FALSE(Input::getKeyDown("r"));
    EXPECT_EQ(Input::getAxis("Mouse ScrollWheel"), 0.0f);
}

}  // namespace
