// Window events turned into the game's input: touches, the mouse, keys, the wheel and text.
#include "OffscreenWindow.h"

#include "platform/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

using platform::Input;
using platform::gfx::keyName;

namespace {
// SDL copies the event into its queue, where pollEvents picks it up like one from the window
// itself, so the caller's local may go away at once.
void push(SDL_Event e) { SDL_PushEvent(&e); }

SDL_Event mouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // Device 0 stands for a real mouse; SDL marks mouse events it makes out of touches with
    // SDL_TOUCH_MOUSEID.
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, with y counted down from the top,
// unlike the pixel values of mouse events.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(bool down, SDL_Keycode k) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    return e;
}
}  // namespace

TEST(KeyNames, MatchTheNamesTheGameAsksFor) {
    EXPECT_EQ(keyName(SDLK_a), "a");
    EXPECT_EQ(keyName(SDLK_z), "z");
    EXPECT_EQ(keyName(SDLK_7), "7");
    EXPECT_EQ(keyName(SDLK_LEFT), "left");
    EXPECT_EQ(keyName(SDLK_SPACE), "space");
    EXPECT_EQ(keyName(SDLK_RETURN), "return");
    // The back key of a phone shares its name with escape, so one check in the game serves both.
    EXPECT_EQ(keyName(SDLK_AC_BACK), "escape");
    EXPECT_EQ(keyName(SDLK_LCTRL), "left ctrl");
    // A key without a name gives an empty string.
    EXPECT_EQ(keyName(SDLK_F5), "");
}

class DisplayInput : public ::testing::Test {
protected:
    void SetUp() override {
        win = testgfx::window();
        // Skipping here keeps the test body from running, so tests can use win without checking
        // it. TearDown still runs and therefore must not touch win.
        if (!win) GTEST_SKIP() << "no OpenGL ES 3.0 context can be made here";
        win->display->pollEvents();  // whatever the window said about itself
        Input::reset();
    }
    void TearDown() override { Input::reset(); }
    // Polling comes first: events have to be collected before beginFrame opens the frame in which
    // the game sees them.
    void frame() {
        EXPECT_TRUE(win->display->pollEvents());
        Input::beginFrame();
    }
    testgfx::Window* win = nullptr;
};

TEST_F(DisplayInput, MouseIsThePrimaryPointerWithTheOriginAtTheBottomLeft) {
    glm::ivec2 size = win->display->size();
    push(mouseButton(true, 30, 20));  // 20 points below the top edge
    frame();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    // SDL counts rows down from the top and the game counts up from the bottom, hence the flip. In
    // a window 100 high, row 20 becomes 100 - 1 - 20 = 79.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(30.0f, static_cast<float>(size.y - 1 - 20)));
    push(mouseButton(false, 30, 20));
    frame();
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    // A mouse click must not show up as a touch as well.
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(DisplayInput, FingersGetSmallIdsInTheOrderTheyTouch) {
    glm::ivec2 size = win->display->size();
    // The larger raw id touches first, so the small ids can only follow the order of arrival and
    // not the order of SDL's numbers.
    push(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    push(finger(SDL_FINGERDOWN, 42, 0.75f, 0.25f));
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(Input::getTouch(1).fingerId, 1);
    // 0.25 from the top is 0.75 from the bottom. Fractions are scaled by the full size, without
    // the - 1 used for mouse rows.
    EXPECT_EQ(Input::getTouch(1).position, glm::vec2(0.75f * size.x, 0.75f * size.y));
    // Finger 42 stays down and keeps id 1, so 0 is the only small id that becomes free.
    push(finger(SDL_FINGERUP, 9001, 0.25f, 0.5f));
    frame();
    push(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));  // the freed id is given again
    frame();
    // The test looks through all touches because it does not rely on where the new finger stands
    // in the list.
    bool sawZero = false;
    for (const platform::Touch& t : Input::touches())
        sawZero |= t.fingerId == 0 && t.phase == platform::TouchPhase::Began;
    EXPECT_TRUE(sawZero);
    push(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    push(finger(SDL_FINGERUP, 42, 0.75f, 0.25f));
    frame();
    // A touch may still be listed in the frame in which it ends, so an empty frame passes before
    // the count is read.
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(DisplayInput, KeysWheelAndTextReachTheGame) {
    push(key(true, SDLK_RIGHT));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Both the whole and the precise amount are set to 2, so the result does not depend on which
    // of them is read.
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    push(wheel);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "Kim", sizeof(text.text.text));
    push(text);
    frame();
    EXPECT_TRUE(Input::getKeyDown("right"));
    // The arrow key also drives the axis, to its full value of 1 within the same frame.
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse ScrollWheel"), 2.0f);
    EXPECT_EQ(Input::inputString(), "Kim");
    push(key(false, SDLK_RIGHT));
    frame();
    EXPECT_FALSE(Input::getKey("right"));
}

TEST_F(DisplayInput, ClosingTheWindowEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // Calls pollEvents directly because frame() expects it to return true.
    EXPECT_FALSE(win->display->pollEvents());
    EXPECT_TRUE(win->display->closeRequested());
    // Takes the request back, so the next poll returns true again and the loop could go on.
    win->display->cancelClose();
    EXPECT_TRUE(win->display->pollEvents());
}
