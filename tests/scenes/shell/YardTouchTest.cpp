// The fighter yard by touch: the stick and the strike button show on a screen that takes touches
// (or from its first touch), the stick feeds the movement axes the arrow keys feed and walks the
// fighter, the strike button strikes, and a press on a control of the screen is no strike.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "battle/WalkingOrc.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "scenes/viewer/TouchStick.h"
#include "support/HeadlessGame.h"

namespace {

using platform::Input;
using scenes::viewer::TouchStick;
using testing_support::HeadlessGame;
using E = Input::PointerEvent;

TEST(TouchStickValue, TheKnobsOffsetOverItsReachHeldToALengthOfOne) {
    struct Case {
        glm::vec2 offset;
        glm::vec2 value;
    };
    for (const Case c :
         {Case{{0, 0}, {0, 0}}, Case{{0, 100}, {0, 1}}, Case{{-50, 0}, {-0.5f, 0}}, Case{{300, 0}, {1, 0}},
          Case{{100, 100}, {0.70710677f, 0.70710677f}}, Case{{30, -40}, {0.3f, -0.4f}}}) {
        const glm::vec2 v = TouchStick::valueAt(c.offset, 100.0f);
        EXPECT_NEAR(v.x, c.value.x, 1e-5f) << c.offset.x << ", " << c.offset.y;
        EXPECT_NEAR(v.y, c.value.y, 1e-5f) << c.offset.x << ", " << c.offset.y;
    }
    EXPECT_EQ(TouchStick::valueAt({50, 50}, 0.0f), glm::vec2(0.0f)) << "a stick without reach stays still";
}

class YardTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::reset();
        game = std::make_unique<HeadlessGame>("Fighter Yard");
        step(90);  // the yard fades in
        viewer = game->find("Viewer")->getComponent<battle::WalkingOrc>();
        ASSERT_TRUE(viewer);
    }
    void TearDown() override {
        game.reset();
        Input::reportTouchScreen(false);
        Input::reset();
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) game->runtime->step();
    }
    bool shown(const char* name) { return game->find(name)->activeInHierarchy(); }
    glm::vec2 centre(const char* name) {
        return game->find(name)->getComponent<platform::ui::RectTransform>()->screenRect().center();
    }
    // Waits out a strike begun before.
    void settle() {
        for (int i = 0; i < 90 && viewer->isAttacking; ++i) step(1);
        ASSERT_FALSE(viewer->isAttacking);
    }
    std::unique_ptr<HeadlessGame> game;
    battle::WalkingOrc* viewer = nullptr;
};

TEST_F(YardTouchTest, TheTouchControlsShowOnlyOnATouchScreenOrFromItsFirstTouch) {
    for (const char* name : {"YardStick", "YardStrikeButton", "YardTouchHint"}) EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(shown("YardHint"));
    // A mouse click tells nothing.
    Input::injectPointer(0, E::Down, {600, 300}, true);
    step(1);
    Input::injectPointer(0, E::Up, {600, 300}, true);
    step(2);
    EXPECT_FALSE(shown("YardStick"));
    // A platform that cannot tell learns it from the first finger.
    game->tapAt({600, 300});
    step(1);
    for (const char* name : {"YardStick", "YardStrikeButton", "YardTouchHint"}) EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("YardHint"));
    // A platform that says so shows them from the start.
    game.reset();
    Input::reportTouchScreen(true);
    game = std::make_unique<HeadlessGame>("Fighter Yard");
    step(2);
    EXPECT_TRUE(shown("YardStick"));
    EXPECT_TRUE(shown("YardStrikeButton"));
}

TEST_F(YardTouchTest, TheStickFeedsTheAxesTheKeysFeedAndWalksTheFighterWithoutAStrike) {
    Input::reportTouchScreen(true);
    step(2);
    settle();
    const glm::vec2 middle = centre("YardStick");
    const float unit =
        game->find("YardStick")->getComponent<platform::ui::RectTransform>()->screenRect().size.x / 300.0f;
    const glm::vec3 start = viewer->transform().position();
    // Finger 0 on the stick, pushed all the way up (past the knob's reach).
    Input::injectPointer(0, E::Down, middle);
    step(1);
    Input::injectPointer(0, E::Move, middle + glm::vec2(0.0f, 160.0f * unit));
    step(1);
    EXPECT_FALSE(viewer->isAttacking) << "a finger on the stick is no strike";
    EXPECT_NEAR(Input::getAxis("Vertical"), 1.0f, 1e-4f);
    EXPECT_NEAR(Input::getAxis("Horizontal"), 0.0f, 1e-4f);
    EXPECT_NEAR(game->find("YardStickKnob")->getComponent<platform::ui::RectTransform>()->anchoredPosition.y, 100.0f,
                1e-3f);
    step(60);
    const glm::vec3 walked = viewer->transform().position() - start;
    EXPECT_GT(walked.z, 2.0f) << "up on the stick walks the fighter forward, as the up key does";
    EXPECT_LT(std::abs(walked.x), 0.5f);
    // Letting go stops it and hands the axes back to the keys.
    Input::injectPointer(0, E::Up, middle + glm::vec2(0.0f, 160.0f * unit));
    step(2);
    EXPECT_EQ(Input::getAxis("Vertical"), 0.0f);
    EXPECT_EQ(game->find("YardStickKnob")->getComponent<platform::ui::RectTransform>()->anchoredPosition,
              glm::vec2(0.0f));
    Input::injectKey("right", true);
    step(1);
    EXPECT_EQ(Input::getAxis("Horizontal"), 1.0f);
    Input::injectKey("right", false);
    step(1);
}

TEST_F(YardTouchTest, TheStrikeButtonStrikesWhileAPressOnAnotherControlDoesNot) {
    Input::reportTouchScreen(true);
    step(2);
    settle();
    game->press("NextFighterButton");
    EXPECT_FALSE(viewer->isAttacking) << "switching fighters is no strike";
    // The stick held by one finger, the strike by another.
    Input::injectPointer(0, E::Down, centre("YardStick"));
    step(1);
    Input::injectPointer(1, E::Down, centre("YardStrikeButton"));
    step(1);
    Input::injectPointer(1, E::Up, centre("YardStrikeButton"));
    step(1);
    EXPECT_TRUE(viewer->isAttacking);
    Input::injectPointer(0, E::Up, centre("YardStick"));
    step(1);
    settle();
    // A tap on the ground strikes, as before.
    game->tapAt({600, 320});
    EXPECT_TRUE(viewer->isAttacking);
}

}  // namespace
