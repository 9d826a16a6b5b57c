// The fighter yard by touch: on a touch device a stick walks the fighter and a strike button
// strikes, and the hint speaks of them; with a keyboard the hint names the keys and no stick shows.
#include <gtest/gtest.h>

#include "battle/WalkingOrc.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

struct Yard {
    explicit Yard(bool touch) {
        platform::Input::setTouchScreen(touch);
        game.runtime->loadSceneNow("Fighter Yard");
        game.runtime->runFor(1.0);  // past the fade-in
    }
    ~Yard() { platform::Input::setTouchScreen(false); }
    std::string hint() { return game.find("YardHint")->getComponent<platform::ui::Text>()->text(); }
    battle::WalkingOrc* viewer() { return game.scene().findObjectOfType<battle::WalkingOrc>(); }
    HeadlessGame game{""};
};

TEST(YardByTouch, TheStickWalksAndTheStrikeButtonStrikes) {
    Yard yard(true);
    EXPECT_NE(yard.hint().find("Stick"), std::string::npos);
    ASSERT_TRUE(yard.game.active("YardStick"));
    battle::WalkingOrc* v = yard.viewer();
    ASSERT_NE(v, nullptr);
    const glm::vec3 from = v->transform().position();
    // A finger held at the stick's upper edge pushes the fighter away from the camera.
    const platform::ui::Rect r = yard.game.find("YardStick")->getComponent<platform::ui::RectTransform>()->screenRect();
    const glm::vec2 centre = r.center();
    platform::Input::injectPointer(0, platform::Input::PointerEvent::Down, centre + glm::vec2(0.0f, r.size.y * 0.5f));
    yard.game.runtime->runFor(1.0);
    EXPECT_GT(v->stick.y, 0.9f);
    EXPECT_GT(v->transform().position().z - from.z, 1.0f);
    platform::Input::injectPointer(0, platform::Input::PointerEvent::Up, centre);
    yard.game.runtime->step();
    EXPECT_EQ(v->stick, glm::vec2(0.0f));

    EXPECT_FALSE(v->isAttacking);
    yard.game.press("StrikeButton");
    EXPECT_TRUE(v->isAttacking);
}

TEST(YardByTouch, WithAKeyboardTheHintNamesTheKeysAndNoStickShows) {
    Yard yard(false);
    EXPECT_NE(yard.hint().find("Arrows walk"), std::string::npos);
    EXPECT_FALSE(yard.game.active("YardStick"));
    EXPECT_FALSE(yard.game.active("StrikeButton"));
}

}  // namespace
