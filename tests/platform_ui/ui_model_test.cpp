// The headless UI: layout, canvas scaling, hit testing through overlapping controls, selection,
// sliders, input fields, drag and drop.
#include <gtest/gtest.h>

#include "support/UiFixture.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiFactory.h"

using namespace platform;
using namespace platform::ui;

namespace {

using UiTest = testing_support::UiFixture;

// Drives real UI objects without a window: a test builds controls on the fixture's canvas through
// the factory functions, queues pointer, key or text events with Input, and calls rt.step() so the
// next frame handles them. Results are then read from the controls, from counters raised by
// callbacks, or from EventSystem::current(). Layout and setter checks need no frame and read their
// result straight after the call. Pointer positions are screen pixels with y growing upwards, and
// the tests take (960, 540) as the centre of the canvas.
TEST_F(UiTest, CanvasScaleAtThePhoneAndWindowSizes) {
    struct Case {
        glm::vec2 screen;
        float expected;
    } cases[] = {
        {{1920, 1080}, 1.0f},
        {{2400, 1080}, std::sqrt(2400.0f / 1920.0f)},  // halfway (in log terms) between fitting width and height
        {{1200, 540}, std::sqrt((1200.0f / 1920.0f) * (540.0f / 1080.0f))},
    };
    // The third argument weighs width against height. At 0.5 the result is the geometric mean of
    // both ratios: 1200x540 gives sqrt(0.625 * 0.5), about 0.559. At 1.0 width drops out, so the
    // same screen gives 540 / 1080 = 0.5.
    for (const Case& c : cases) {
        EXPECT_NEAR(Canvas::scaleFor(c.screen, {1920, 1080}, 0.5f), c.expected, 1e-5f) << c.screen.x;
        EXPECT_NEAR(Canvas::scaleFor(c.screen, {1920, 1080}, 1.0f), c.screen.y / 1080.0f, 1e-5f);
    }
}

// Placement lists anchor, offset, size and pivot in that order. Rects are compared in canvas units
// and screenRect() in pixels, so a mix-up between the two spaces shows up as soon as the scale is
// not 1.
TEST_F(UiTest, AnchorsPivotAndStretchPlaceRectsInsideTheirParent) {
    Screen::setSize(2400, 1080);
    const float s = canvas->getComponent<Canvas>()->scaleFactor();
    // The canvas's own rect is already divided by the scale, so the expected edges are written
    // against full.size and not against 2400x1080.
    const Rect full = canvas->getComponent<Canvas>()->rect();
    // A button anchored to the top-right corner, pivot at its own top-right corner.
    auto& corner = makeElement(*canvas, "corner", Placement{{1, 1}, {-10, -20}, {200, 100}, {1, 1}});
    // With anchor and pivot both at (1, 1), the offset moves the top-right corner itself: x ends
    // 10 units and y 20 units short of the canvas edge, whatever the button's size.
    Rect r = corner.getComponent<RectTransform>()->rect();
    EXPECT_NEAR(r.max().x, full.size.x - 10, 1e-3);
    EXPECT_NEAR(r.max().y, full.size.y - 20, 1e-3);
    EXPECT_NEAR(r.size.x, 200, 1e-3);
    // A child stretched inside it with a margin.
    GameObject& inner = makeStretched(corner, "inner", 10.0f);
    // The margin is taken from both sides, so the width is 200 - 2 * 10 = 180 and the left edge
    // moves in by 10.
    Rect ri = inner.getComponent<RectTransform>()->rect();
    EXPECT_NEAR(ri.size.x, 180, 1e-3);
    EXPECT_NEAR(ri.min.x, r.min.x + 10, 1e-3);
    // On screen everything is multiplied by the canvas scale.
    Rect rs = corner.getComponent<RectTransform>()->screenRect();
    // The 10-unit offset is scaled too, so the gap to the right edge of the screen is 10 * s
    // pixels. The tolerance is wider because pixel values near 2400 leave a float less precision.
    EXPECT_NEAR(rs.max().x, 2400 - 10 * s, 1e-2);
}

// "Below" spans x 760 to 1160 and "Above" 860 to 1260, both y 440 to 640. A tap at 810 can reach
// just the first, while 1010 lies in both and must count once, for the later sibling.
TEST_F(UiTest, PressGoesToTheTopmostControlWhereRectsOverlap) {
    int below = 0, above = 0;
    makeButton(*canvas, "Below", Placement{{0.5f, 0.5f}, {0, 0}, {400, 200}}, "below", glm::vec4(1), [&] { ++below; });
    makeButton(*canvas, "Above", Placement{{0.5f, 0.5f}, {100, 0}, {400, 200}}, "above", glm::vec4(1),
               [&] { ++above; });
    tap({960 - 150, 540});  // only "Below" is here
    tap({960 + 50, 540});   // both: the later sibling is drawn on top
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);
    // The selection follows the control that took the press, so this also shows which button won
    // the overlap.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject()->name(), "Above");
    tap({50, 50});  // nothing there: the selection goes
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

// Both buttons cover the same rect, so the canvas order of 5 alone decides who gets the tap. The
// three taps then separate two ways of switching a control off: a button that is not interactable
// still blocks what lies under it, while an inactive canvas lets the press through.
TEST_F(UiTest, HigherCanvasWinsAndInactiveOrDisabledControlsDoNotCatch) {
    int low = 0, high = 0;
    makeButton(*canvas, "Low", Placement{{0.5f, 0.5f}, {0, 0}, {400, 200}}, "", glm::vec4(1), [&] { ++low; });
    GameObject& top = makeCanvas(rt.scene(), "Top", 5);
    Button& highBtn =
        makeButton(top, "High", Placement{{0.5f, 0.5f}, {0, 0}, {400, 200}}, "", glm::vec4(1), [&] { ++high; });
    tap({960, 540});
    EXPECT_EQ(high, 1);
    highBtn.interactable = false;
    tap({960, 540});
    EXPECT_EQ(high, 1) << "a disabled button catches the press but does nothing";
    EXPECT_EQ(low, 0);
    // Switching off the canvas object takes its child button out of hit testing as well, although
    // the button's own active flag is not touched.
    top.setActive(false);
    tap({960, 540});
    EXPECT_EQ(low, 1);
}

// The pointer goes down inside the button (x 760 to 1160, y 440 to 640) and comes up at (1500,
// 900). Each event gets its own frame, so press, move and release are handled as separate steps of
// one gesture.
TEST_F(UiTest, ReleaseOutsideThePressedControlDoesNotClick) {
    int clicks = 0;
    makeButton(*canvas, "B", Placement{{0.5f, 0.5f}, {0, 0}, {400, 200}}, "", glm::vec4(1), [&] { ++clicks; });
    Input::injectPointer(0, Input::PointerEvent::Down, {960, 540});
    rt.step();
    Input::injectPointer(0, Input::PointerEvent::Move, {1500, 900});
    rt.step();
    Input::injectPointer(0, Input::PointerEvent::Up, {1500, 900});
    rt.step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, PointerOverUi) {
    // A plain image with no handler is enough to count as UI under the pointer.
    makeImage(*canvas, "Panel", Placement{{0.5f, 0.5f}, {0, 0}, {400, 200}}, glm::vec4(1));
    Input::injectPointer(0, Input::PointerEvent::Down, {960, 540});
    rt.step();
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
    // Called without an argument, the query must agree with the one for pointer 0 while that
    // pointer is held.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    Input::injectPointer(0, Input::PointerEvent::Up, {960, 540});
    rt.step();
    // A second pointer id, pressed in a corner outside the panel, shows that the answer is kept
    // per pointer.
    Input::injectPointer(1, Input::PointerEvent::Down, {10, 10});
    rt.step();
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(1));
}

TEST_F(UiTest, SliderKeepsItsValueInsideTheRange) {
    Slider& s =
        makeSlider(*canvas, "S", Placement{{0.5f, 0.5f}, {0, 0}, {1000, 40}}, 0, 100, glm::vec4(1), glm::vec4(1));
    s.setValue(130);
    EXPECT_EQ(s.value(), 100);
    s.setValue(-5);
    EXPECT_EQ(s.value(), 0);
    // Rounding applies to values set from here on: 42.6 becomes 43, and the normalized value
    // follows the rounded number, 43 / 100, not the 42.6 passed in.
    s.wholeNumbers = true;
    s.setValue(42.6f);
    EXPECT_EQ(s.value(), 43);
    EXPECT_NEAR(s.normalizedValue(), 0.43f, 1e-6);
    // A press on the bar sets the value where it lands.
    tap({960 + 250, 540});
    // The bar is 1000 wide around x 960, so it starts at 460. The press at 1210 is 750 along it, a
    // share of 0.75, which gives 75 in the range 0 to 100.
    EXPECT_EQ(s.value(), 75);
    // The fill image is a child named after the slider with "Fill" appended, so renaming the
    // slider changes the path to find.
    EXPECT_NEAR(s.gameObject().transform().Find("SFill")->gameObject().getComponent<Image>()->fillAmount, 0.75f, 1e-6);
}

// The offsets of +200 and -200 put the centre of A at y 740 and of B at 340, which are the heights
// tapped below. Focus moves with those taps, and leaving A is what fires its onEndEdit.
TEST_F(UiTest, TypingGoesIntoTheFocusedFieldOnly) {
    InputField& a = makeInputField(*canvas, "A", Placement{{0.5f, 0.5f}, {0, 200}, {600, 100}}, "name");
    InputField& b = makeInputField(*canvas, "B", Placement{{0.5f, 0.5f}, {0, -200}, {600, 100}}, "name");
    std::string ended;
    a.onEndEdit.push_back([&](const std::string& t) { ended = t; });
    // No field has focus yet, so this text must be dropped and not kept for the field that is
    // focused next.
    Input::injectText("lost");
    rt.step();
    EXPECT_EQ(a.text(), "");
    tap({960, 740});
    EXPECT_TRUE(a.isFocused());
    Input::injectText("Brí");
    rt.step();
    // The last character of "Brí" takes two bytes in UTF-8. Removing one byte would leave a broken
    // sequence, so the field must fall back to "Br" before "an" is added.
    Input::injectKey("backspace", true);
    rt.step();
    Input::injectKey("backspace", false);
    Input::injectText("an");
    rt.step();
    EXPECT_EQ(a.text(), "Bran") << "backspace removes a whole character";
    EXPECT_EQ(a.textComponent->text(), "Bran");
    EXPECT_FALSE(a.placeholder->enabled());
    tap({960, 340});
    EXPECT_FALSE(a.isFocused());
    EXPECT_TRUE(b.isFocused());
    EXPECT_EQ(ended, "Bran");
    // The limit also holds for text set from code: "Bartholomew" is cut to its first 3 characters.
    a.characterLimit = 3;
    a.setText("Bartholomew");
    EXPECT_EQ(a.text(), "Bar");
}

// A field keeps whole, valid characters: the limit counts characters, broken bytes are dropped,
// backspace takes one whole character, whatever its length in bytes.
TEST_F(UiTest, AFieldCountsCharactersAndKeepsOnlyValidText) {
    InputField& f = makeInputField(*canvas, "F", Placement{{0.5f, 0.5f}, {0, 0}, {600, 100}}, "name");
    f.characterLimit = 4;
    // In the last case 0xFF is not valid in UTF-8, 0xC3 lacks its second byte because "b" follows,
    // and E2 82 is cut off before its third byte, so "ab" remains. The literal is split after \xC3
    // because a hex escape would otherwise take the "b" as another digit.
    const struct {
        std::string typed, kept;
    } cases[] = {
        {"\xC3\xA9\xE6\x97\xA5\xF0\x9F\x91\x91z!", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x91\x91z"},  // é日👑z, ! is the fifth
        {"ab\xE6\x97\xA5\xF0\x9F\x91\x91", "ab\xE6\x97\xA5\xF0\x9F\x91\x91"},                 // 4 characters, 9 bytes
        {"abc\xF0\x9F\x91\x91", "abc\xF0\x9F\x91\x91"},  // the limit ends on an emoji
        {"abcd\xF0\x9F\x91\x91", "abcd"},                // the emoji is the fifth
        {"a\xFF\xC3"
         "b\xE2\x82",
         "ab"},  // broken bytes dropped
    };
    for (const auto& c : cases) {
        // Emptying the field first gives each case the full limit of 4, with nothing carried over
        // from the text before it.
        f.setText("");
        tap({960, 540});
        ASSERT_TRUE(f.isFocused());
        Input::injectText(c.typed);
        rt.step();
        EXPECT_EQ(f.text(), c.kept) << c.typed;
        EXPECT_EQ(f.textComponent->text(), c.kept);
    }
    // The field still has focus from the last case, so the key reaches it without another tap. The
    // text is five bytes long, and one backspace must remove four of them.
    f.setText("x\xF0\x9F\x91\x91");
    Input::injectKey("backspace", true);
    rt.step();
    Input::injectKey("backspace", false);
    rt.step();
    EXPECT_EQ(f.text(), "x") << "the whole emoji goes";
}

// A card that can be dragged onto a slot.
struct Card : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    // The journal belongs to the test and must be set before the first event, because the handlers
    // use it without a null check. Card and Slot write to the same one, which makes the order
    // between them visible.
    std::vector<std::string>* journal = nullptr;
    void OnBeginDrag(PointerEventData&) override { journal->push_back("begin"); }
    void OnDrag(PointerEventData&) override {
        // Consecutive drag calls collapse into one entry, so the expected list does not depend on
        // how many frames the drag lasts. A "drag" after another event is still recorded.
        if (journal->empty() || journal->back() != "drag") journal->push_back("drag");
    }
    void OnEndDrag(PointerEventData&) override { journal->push_back("end"); }
};
struct Slot : Component, IDropHandler, IPointerEnterHandler, IPointerExitHandler {
    std::vector<std::string>* journal = nullptr;
    // The event carries the dragged object in pointerDrag, so the receiver learns what was dropped
    // without knowing the card's type.
    void OnDrop(PointerEventData& e) override { journal->push_back("drop:" + e.pointerDrag->name()); }
    void OnPointerEnter(PointerEventData&) override { journal->push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { journal->push_back("exit"); }
};

TEST_F(UiTest, DragAndDropOntoAReceiver) {
    std::vector<std::string> journal;
    Image& card = makeImage(*canvas, "human_archer", Placement{{0.5f, 0.5f}, {-500, 0}, {200, 280}}, glm::vec4(1));
    card.gameObject().addComponent<Card>()->journal = &journal;
    Image& slot = makeImage(*canvas, "Slot3", Placement{{0.5f, 0.5f}, {500, 0}, {200, 280}}, glm::vec4(1));
    slot.gameObject().addComponent<Slot>()->journal = &journal;
    Input::injectPointer(0, Input::PointerEvent::Down, {460, 540});
    rt.step();
    // The moves run from 560 to 1460 in steps of 150. The slot covers x 1360 to 1560, so 1310 is
    // still outside and just the last move enters it. That is why a single "drag" follows "enter"
    // in the journal.
    for (float x = 560; x <= 1460; x += 150) {
        Input::injectPointer(0, Input::PointerEvent::Move, {x, 540});
        rt.step();
    }
    Input::injectPointer(0, Input::PointerEvent::Up, {1460, 540});
    rt.step();
    // The exact order matters: the slot gets the drop before the card gets its end event, and the
    // slot's exit comes after both.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"begin", "drag", "enter", "drag", "drop:human_archer", "end", "exit"}));
}

}  // namespace
