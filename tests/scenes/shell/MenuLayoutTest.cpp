// The menu's home screen at the phone's 2400 x 1080, a 16:9 1920 x 1080 and the small 1200 x 540:
// every button, field and label stays on the screen and clear of the others, buttons are at least
// 96 units high and words at least 28 (units of the 1080-unit-high canvas), and the key art's two
// castles and kings stay in view with no button, field or the prize column in front of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "progression/WarGameManager.h"
#include "scenes/menu/MenuArt.h"
#include "scenes/menu/MenuLayout.h"
#include "support/HeadlessGame.h"
#include "support/UiLayout.h"

namespace {

using platform::GameObject;
using platform::ui::Rect;
using testing_support::HeadlessGame;
using testing_support::inside;
using testing_support::isAncestor;
using testing_support::overlaps;
using testing_support::rectOf;

// The menu's home screen at one screen size, past the splash.
struct HomeScreen {
    explicit HomeScreen(glm::ivec2 size) {
        progression::WarGameManager::matchEstablished = false;
        platform::Screen::setSize(size.x, size.y);
        game.runtime->runFor(4.0);
    }
    GameObject& named(const char* name) {
        GameObject* o = game.find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // What the player reads and touches: the buttons, the name field and the labels not on a button.
    std::vector<GameObject*> controls() {
        std::vector<GameObject*> all;
        GameObject& canvas = named("CanvasMenu");
        for (const auto& obj : game.scene().objects()) {
            if (!obj->activeInHierarchy() || !isAncestor(canvas, *obj)) continue;
            const auto* text = obj->getComponent<platform::ui::Text>();
            const bool control = obj->getComponent<platform::ui::Button>() != nullptr ||
                                 obj->getComponent<platform::ui::InputField>() != nullptr;
            if (control || (text != nullptr && !text->text().empty())) all.push_back(obj.get());
        }
        return all;
    }
    HeadlessGame game{"Main Menu"};
};

const glm::ivec2 kSizes[] = {{2400, 1080}, {1920, 1080}, {1200, 540}};

std::string nameOf(glm::ivec2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

TEST(MenuLayout, AtEachSizeEveryControlIsOnTheScreenBigEnoughAndClearOfTheOthers) {
    for (const glm::ivec2 size : kSizes) {
        SCOPED_TRACE(nameOf(size));
        HomeScreen home(size);
        const Rect screen = rectOf(home.named("CanvasMenu"));
        const std::vector<GameObject*> controls = home.controls();
        ASSERT_GE(controls.size(), 15u);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const GameObject& a = *controls[i];
            EXPECT_TRUE(inside(rectOf(a), screen)) << a.name();
            if (a.getComponent<platform::ui::Button>() || a.getComponent<platform::ui::InputField>()) {
                EXPECT_GE(rectOf(a).size.y, 96.0f - 0.01f) << a.name();
            }
            if (const auto* text = a.getComponent<platform::ui::Text>()) {
                EXPECT_GE(text->fontSize, 28) << a.name();
            }
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const GameObject& b = *controls[j];
                if (isAncestor(a, b) || isAncestor(b, a)) continue;
                EXPECT_FALSE(overlaps(rectOf(a), rectOf(b))) << a.name() << " and " << b.name();
            }
        }
    }
}

// The castles and kings in view with nothing in front of them, on the home screen as it stands.
void expectTheKeyArtInView(HomeScreen& home) {
    const Rect screen = rectOf(home.named("CanvasMenu"));
    std::vector<GameObject*> inFront = home.controls();
    for (const char* panel : {"PrizeColumn", "TopBarBack", "MenuTitle"}) inFront.push_back(&home.named(panel));
    for (const char* art :
         {"MenuCastle_blue", "MenuCastle_red", "MenuFlag_blue", "MenuFlag_red", "MenuKing_blue", "MenuKing_red"}) {
        const Rect drawn = rectOf(home.named(art));
        EXPECT_TRUE(inside(drawn, screen)) << art;
        for (const GameObject* piece : inFront)
            EXPECT_FALSE(overlaps(drawn, rectOf(*piece))) << art << " behind " << piece->name();
    }
}

TEST(MenuLayout, AtEachSizeTheCastlesAndKingsStayInViewWithNothingInFrontOfThem) {
    for (const glm::ivec2 size : kSizes) {
        SCOPED_TRACE(nameOf(size));
        HomeScreen home(size);
        expectTheKeyArtInView(home);
        // Shrunk on the narrower screens, but still a castle a player sees at a glance.
        const float castleWidth = rectOf(home.named("MenuCastle_blue")).size.x;
        EXPECT_GE(castleWidth, 0.6f * scenes::key_art::kCastleSize.x);
        // The blue castle and king on the left of the red ones, the battle button between them.
        const Rect blue = rectOf(home.named("MenuCastle_blue")), red = rectOf(home.named("MenuCastle_red"));
        const Rect battle = rectOf(home.named("BattleButton"));
        EXPECT_LT(blue.min.x + blue.size.x, battle.min.x);
        EXPECT_LT(battle.min.x + battle.size.x, red.min.x);
        EXPECT_LT(rectOf(home.named("MenuKing_blue")).min.x, rectOf(home.named("MenuKing_red")).min.x);
    }
}

TEST(MenuLayout, TheStageFollowsTheScreenWhenItsShapeChanges) {
    const glm::ivec2 changes[][2] = {{{2400, 1080}, {1920, 1080}}, {{1920, 1080}, {2400, 1080}}};
    for (const auto& change : changes) {
        SCOPED_TRACE(nameOf(change[0]) + " to " + nameOf(change[1]));
        HomeScreen home(change[0]);
        const float before = rectOf(home.named("MenuCastle_red")).min.x;
        platform::Screen::setSize(change[1].x, change[1].y);
        home.game.runtime->step();
        EXPECT_NE(rectOf(home.named("MenuCastle_red")).min.x, before);
        expectTheKeyArtInView(home);
    }
}

TEST(MenuLayout, TheColumnOfChoicesKeepsAFreePlaceForOneMoreChoice) {
    for (const glm::ivec2 size : kSizes) {
        SCOPED_TRACE(nameOf(size));
        HomeScreen home(size);
        GameObject& window = home.named("HomeWindow");
        const Rect windowRect = rectOf(window);
        const platform::ui::Placement free = scenes::menu_layout::choicePlace(scenes::menu_layout::kChoicePlaces - 1);
        // The free place, as a rectangle of the home window (anchored at its lower-right corner).
        const glm::vec2 corner = windowRect.min + glm::vec2(windowRect.size.x, 0.0f) + free.position;
        const Rect place{corner - free.size * free.pivot, free.size};
        EXPECT_TRUE(inside(place, windowRect));
        std::vector<GameObject*> taken = home.controls();
        for (const char* piece : {"PrizeColumn", "MenuCastle_red", "MenuKing_red"}) taken.push_back(&home.named(piece));
        for (const GameObject* piece : taken) EXPECT_FALSE(overlaps(place, rectOf(*piece))) << piece->name();
    }
}

}  // namespace
