// Scroll views, layout groups, the show/hide panel controller and the counting value panel.
#include <gtest/gtest.h>

#include "support/UiFixture.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PanelController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/ValuePanel.h"
#include "platform/ui/Words.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Builds small UI scenes on the fixture's canvas and drives them as a player would, then reads
// back positions, tap counts and labels. cardRow makes a scroll view whose row of buttons is
// already laid out, and drag plays a whole pointer gesture on it. Input is injected and then
// handled by stepping the runtime, so a test steps after an injected event before it injects
// another or checks the result. The panel tests need no pointer: they call the component and let
// frames pass.
class WidgetsTest : public testing_support::UiFixture {
protected:
    // A horizontal scroll view 800 wide holding `cards` cards 200 wide, 20 apart.
    ScrollRect& cardRow(int cards, std::vector<Button*>* buttons = nullptr) {
        // The view is centred at x 960, so it covers x 560 to 1360; the drags in the tests start
        // inside that span.
        Image& view = makeImage(*canvas, "ScrollView", Placement{{0.5f, 0.5f}, {0, 0}, {800, 300}}, glm::vec4(0.2f));
        auto* scroll = view.gameObject().addComponent<ScrollRect>();
        // The content starts with no width of its own; fitContent lets the layout group set it
        // from the cards.
        GameObject& content = makeElement(view.gameObject(), "Content", Placement{{0, 1}, {0, 0}, {0, 300}, {0, 1}});
        auto* layout = content.addComponent<LayoutGroup>();
        layout->spacing = 20;
        layout->fitContent = true;
        for (int i = 0; i < cards; ++i) {
            Button& b = makeButton(content, "card" + std::to_string(i), Placement{{0, 1}, {0, 0}, {200, 300}}, "",
                                   glm::vec4(1));
            if (buttons) buttons->push_back(&b);
        }
        // Laying out by hand gives the row its width at once, since a test may read sizes before
        // any frame has run.
        layout->layout();
        scroll->content = content.getComponent<RectTransform>();
        return *scroll;
    }
    // Takes steps + 2 frames: one for the press, one for each move and one for the release. From
    // 1200 to 1000 in 5 steps, the moves land on 1160, 1120, 1080, 1040 and 1000.
    void drag(glm::vec2 from, glm::vec2 to, int steps) {
        Input::injectPointer(0, Input::PointerEvent::Down, from);
        rt.step();
        for (int i = 1; i <= steps; ++i) {
            // Without the cast, i / steps would be an integer division: 0 until the last step,
            // which would turn the drag into a single jump.
            Input::injectPointer(0, Input::PointerEvent::Move, from + (to - from) * (static_cast<float>(i) / steps));
            rt.step();
        }
        Input::injectPointer(0, Input::PointerEvent::Up, to);
        rt.step();
    }
};

TEST_F(WidgetsTest, RowLayoutPlacesChildrenAndFitsItsWidth) {
    ScrollRect& s = cardRow(5);
    RectTransform* content = s.content.get();
    // Gaps lie only between cards: 1000 for five cards and 80 for four gaps make 1080.
    EXPECT_FLOAT_EQ(content->sizeDelta.x, 5 * 200 + 4 * 20);
    const Rect first =
        content->gameObject().transform().GetChild(0)->gameObject().getComponent<RectTransform>()->rect();
    const Rect second =
        content->gameObject().transform().GetChild(1)->gameObject().getComponent<RectTransform>()->rect();
    EXPECT_FLOAT_EQ(second.min.x - first.min.x, 220);
    EXPECT_FLOAT_EQ(first.min.x, content->rect().min.x);
}

TEST_F(WidgetsTest, DraggingScrollsTheRowAndItStopsAtItsEnds) {
    ScrollRect& s = cardRow(8);
    EXPECT_FLOAT_EQ(s.horizontalNormalizedPosition(), 0.0f);
    // Eight cards take 1740, so 940 lies beyond the 800-wide view. A pull of 200 is about 0.21 of
    // that range, and the check asks for only 0.1.
    drag({1200, 540}, {1000, 540}, 5);  // pull left by 200 px
    EXPECT_GT(s.horizontalNormalizedPosition(), 0.1f);
    // Taken one to one, both pulls make 900 of the 940 range, so the row must move on after the
    // release to reach exactly 1.
    drag({1300, 540}, {600, 540}, 5);
    rt.runFor(2.0);
    EXPECT_FLOAT_EQ(s.horizontalNormalizedPosition(), 1.0f) << "it stops at the end";
    // Two pulls of 800 back are more than the whole range, so the row has to be held at its start.
    drag({600, 540}, {1400, 540}, 5);
    drag({600, 540}, {1400, 540}, 5);
    rt.runFor(2.0);
    EXPECT_FLOAT_EQ(s.horizontalNormalizedPosition(), 0.0f);
}

TEST_F(WidgetsTest, CardsScrolledOutOfViewCannotBeTapped) {
    std::vector<Button*> cards;
    ScrollRect& s = cardRow(8, &cards);
    int taps = 0;
    cards[4]->addListener([&] { ++taps; });
    // Card 4 starts at 880 in the row: beyond the 800-wide view, though its rect is on screen.
    const glm::vec2 where = cards[4]->gameObject().getComponent<RectTransform>()->screenRect().center();
    Input::injectPointer(0, Input::PointerEvent::Down, where);
    rt.step();
    Input::injectPointer(0, Input::PointerEvent::Up, where);
    rt.step();
    EXPECT_EQ(taps, 0);
    s.setHorizontalNormalizedPosition(1.0f);
    // The rectangle must be read again after the scroll. The row has moved left by 940, taking the
    // card's centre from 1540 to 600, just inside the view's left edge at 560.
    const glm::vec2 now = cards[4]->gameObject().getComponent<RectTransform>()->screenRect().center();
    Input::injectPointer(0, Input::PointerEvent::Down, now);
    rt.step();
    Input::injectPointer(0, Input::PointerEvent::Up, now);
    rt.step();
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetsTest, PanelControllerPopsInAndOut) {
    Image& panel = makeImage(*canvas, "FightResult", Placement{{0.5f, 0.5f}, {0, 0}, {600, 400}}, glm::vec4(1));
    auto* pc = panel.gameObject().addComponent<PanelController>();
    // Switched off first, so that the first Toggle is the one that shows the panel.
    panel.gameObject().setActive(false);
    pc->Toggle();
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_LT(panel.gameObject().transform().localScale().x, 1.0f) << "it starts small";
    rt.runFor(0.5);
    EXPECT_FLOAT_EQ(panel.gameObject().transform().localScale().x, 1.0f);
    pc->Toggle();
    rt.runFor(0.5);
    // The object is switched off once the closing has had its time, not merely scaled down.
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(WidgetsTest, ValuePanelCountsOneUnitAFrameAndEndsExactly) {
    GameObject& obj = makeElement(*canvas, "GoldInfo", Placement{});
    auto* vp = obj.addComponent<ValuePanel>();
    vp->label = &makeText(obj, "GoldInfoText", Placement{}, "");
    vp->bar = &makeImage(obj, "GoldInfoBar", Placement{}, glm::vec4(1));
    vp->SetMaxEnabled(true);
    vp->SetMax(200);
    vp->SetValue(100);
    vp->Refresh();
    EXPECT_EQ(vp->label->text(), "100");
    EXPECT_FLOAT_EQ(vp->bar->fillAmount, 0.5f);
    vp->CountTo(104.5f);
    rt.runFrames(2);
    EXPECT_EQ(vp->label->text(), "102");
    // Ten frames are more than the count needs: 103, 104, then a last half step to 104.5, where it
    // stops without overshooting.
    rt.runFrames(10);
    EXPECT_FLOAT_EQ(vp->value(), 104.5f);
    EXPECT_FALSE(vp->counting());
    EXPECT_EQ(vp->label->text(), "104");
}

}  // namespace

// Names kept in one word get their spaces back for the screen; names with spaces stay.
TEST(SpacedWords, NamesGetTheirSpacesBack) {
    // A run of digits stays together: Card12Level is split before the 1 and before the L, but not
    // between 1 and 2. A blank already there is not doubled.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"GoldStorage", "Gold Storage"},
                 {"HumanWarrior", "Human Warrior"},
                 {"Level1", "Level 1"},
                 {"TownCenter", "Town Center"},
                 {"zombie Minion", "zombie Minion"},
                 {"Wall", "Wall"},
                 {"", ""},
                 {"Card12Level", "Card 12 Level"}};
    for (const auto& c : cases) EXPECT_EQ(platform::ui::spacedWords(c.name), c.shown) << c.name;
}
