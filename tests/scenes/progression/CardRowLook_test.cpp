// The rows of cards show that they scroll, at 2400 x 1080, 1920 x 1080 and 1200 x 540: the deck
// builder's collection and the showcase's cards open with their end darkened over a card and an
// arrow there (none at the start), the arrow turns the row so that the card under the end comes
// wholly into view, and at the row's last card the end's arrow goes while the start's shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "progression/WarGameManager.h"
#include "support/HeadlessGame.h"
#include "support/UiLayout.h"

namespace {

using platform::GameObject;
using platform::ui::Rect;
using testing_support::HeadlessGame;
using testing_support::inside;
using testing_support::overlaps;
using testing_support::rectOf;

struct Row {
    const char* name;  // the scroll view
    std::function<void(HeadlessGame&)> open;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> all = {
        {"CardCollection",
         [](HeadlessGame& g) {
             g.press("BattleButton");
             g.press("EditDecksButton");
         }},
        {"ShowcaseCards", [](HeadlessGame& g) { g.press("CardsButton"); }},
    };
    return all;
}

// The cards of the row, in their order.
std::vector<GameObject*> cardsOf(HeadlessGame& g, const Row& row) {
    std::vector<GameObject*> cards;
    for (platform::Transform* child : g.find(std::string(row.name) + "Content")->transform().children())
        cards.push_back(&child->gameObject());
    return cards;
}

float positionOf(HeadlessGame& g, const Row& row) {
    return g.find(row.name)->getComponent<platform::ui::ScrollRect>()->horizontalNormalizedPosition();
}

TEST(CardRowLook, EachRowShowsItScrollsAndItsArrowsTurnItAPageAtATime) {
    for (const glm::ivec2 size : {glm::ivec2{2400, 1080}, glm::ivec2{1920, 1080}, glm::ivec2{1200, 540}}) {
        for (const Row& row : rows()) {
            SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
            progression::WarGameManager::matchEstablished = false;
            HeadlessGame g;
            platform::Screen::setSize(size.x, size.y);
            g.runtime->runFor(4.0);
            row.open(g);
            g.runtime->step();
            const std::string start = std::string(row.name) + "Start", end = std::string(row.name) + "End";
            const Rect view = rectOf(*g.find(row.name));

            // At the start: the end darkened with its arrow, nothing at the start.
            ASSERT_TRUE(g.active(end));
            EXPECT_FALSE(g.active(start));
            const Rect arrow = rectOf(*g.find(end + "Arrow"));
            EXPECT_GE(arrow.size.y, 96.0f - 0.01f);
            EXPECT_GE(arrow.size.x, 96.0f - 0.01f);
            EXPECT_TRUE(inside(arrow, view));
            for (int i = 0; i < 5; ++i) {
                const auto* strip = g.find(end + "Fade" + std::to_string(i))->getComponent<platform::ui::Image>();
                EXPECT_FALSE(strip->raycastTarget) << "the darkened end lets a drag through to the cards";
            }

            // Page by page to the last card: each time the card half under the end comes into view.
            int pages = 0;
            while (g.active(end) && pages < 10) {
                GameObject* underEnd = nullptr;
                for (GameObject* card : cardsOf(g, row)) {
                    if (underEnd == nullptr && overlaps(rectOf(*card), rectOf(*g.find(end)))) underEnd = card;
                }
                ASSERT_NE(underEnd, nullptr) << "the end darkens a card";
                const float before = positionOf(g, row);
                g.press(end + "Arrow");
                ++pages;
                EXPECT_GT(positionOf(g, row), before);
                EXPECT_TRUE(g.active(start));
                const Rect card = rectOf(*underEnd);
                EXPECT_TRUE(inside(card, view)) << underEnd->name();
                EXPECT_FALSE(overlaps(card, rectOf(*g.find(start)))) << underEnd->name();
                if (g.active(end)) {
                    EXPECT_FALSE(overlaps(card, rectOf(*g.find(end)))) << underEnd->name();
                }
            }
            EXPECT_FALSE(g.active(end)) << "the last card reached";
            EXPECT_FLOAT_EQ(positionOf(g, row), 1.0f);
            EXPECT_TRUE(inside(rectOf(*cardsOf(g, row).back()), view));

            // And back to the first card with the start's arrow.
            for (int i = 0; i < pages && g.active(start); ++i) g.press(start + "Arrow");
            EXPECT_FALSE(g.active(start));
            EXPECT_TRUE(g.active(end));
            EXPECT_FLOAT_EQ(positionOf(g, row), 0.0f);
        }
    }
}

}  // namespace
