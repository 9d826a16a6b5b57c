// The village's windows as a player sees them on a phone, in every state they show: each button
// at least 96 units high and each label at least 28 (units of a 1080-unit-high screen), each label
// at least 4.5 : 1 against what it stands on, and at 2400 x 1080, 1920 x 1080 and 1200 x 540
// nothing on top overlapping anything else or running off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "VillageWindowsFixture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFactory.h"
#include "shell/SceneNames.h"
#include "support/Contrast.h"
#include "support/HeadlessGame.h"
#include "support/UiLayout.h"
#include "village/BaseItemScript.h"
#include "village/CameraEvent.h"
#include "village/VillageCore.h"
#include "village_ui/ShopWindowScript.h"
#include "village_ui/UIManager.h"
#include "village_ui/WindowScript.h"

namespace {

using platform::GameObject;
using platform::ui::Rect;
using testing_support::HeadlessGame;
using testing_support::inside;
using testing_support::isAncestor;
using testing_support::overlaps;

// --- what the eye needs -----------------------------------------------------------------------

using testing_support::contrast;

// The ground the windows stand on where no panel is behind them.
const glm::vec3 kGround{0.36f, 0.55f, 0.27f};

// The colour behind an object: its nearest plain (picture-less) image above it in the tree,
// see-through ones blended over what is behind them in turn.
glm::vec3 behind(const GameObject& obj) {
    // The walk starts at the parent, so an image on the object itself is not counted as its
    // ground. Images that carry a sprite are passed over, as their colour alone does not tell what
    // is drawn. With no plain image up to the root, kGround is the answer.
    for (const platform::Transform* t = obj.transform().parent(); t != nullptr; t = t->parent()) {
        const auto* image = t->gameObject().getComponent<platform::ui::Image>();
        if (image == nullptr || !image->activeSprite().empty()) continue;
        const glm::vec3 own(image->color);
        if (image->color.a >= 0.999f) return own;
        // The recursion goes on from this image's own parent, so stacked see-through panels mix
        // from the back forward. Black at alpha 0.6 straight over kGround keeps 0.4 of it: about
        // 0.14, 0.22, 0.11.
        return glm::mix(behind(t->gameObject()), own, image->color.a);
    }
    return kGround;
}

// The colours a label's text is drawn in: its own and those of its rich-text tags.
std::vector<glm::vec3> inks(const platform::ui::Text& text) {
    // The label's own colour goes in even when tags cover the whole text, so the list is never
    // empty. Alpha is dropped.
    std::vector<glm::vec3> colours{glm::vec3(text.color)};
    // The group captures the six RGB digits; up to two more for alpha are matched but left out.
    // The captured text is therefore valid for the base 16 conversion below.
    static const std::regex tag("<color=#([0-9A-Fa-f]{6})[0-9A-Fa-f]{0,2}>");
    const std::string& s = text.text();
    for (std::sregex_iterator it(s.begin(), s.end(), tag), end; it != end; ++it) {
        colours.push_back(glm::vec3(platform::ui::rgb(static_cast<unsigned>(std::stoul((*it)[1], nullptr, 16)))));
    }
    return colours;
}

// --- the windows in each of their states ----------------------------------------------------------

using Village = testing_support::VillageWindows;

struct State {
    const char* name;
    std::function<void(Village&)> enter;
};

// Built on the first call and kept until the program ends, so the tests can hold references into
// it. The steps capture nothing and expect a fresh Village in its home mode, since they press
// buttons found there.
const std::vector<State>& states() {
    using Category = ShopWindowScript::Category;
    static const std::vector<State> all = {
        {"home", [](Village&) {}},
        {"shop categories",
         [](Village& v) {
             v.game.press("ShopButton");
             v.game.runtime->step();
         }},
        {"shop army", [](Village& v) { v.shopKinds(Category::ARMY); }},
        {"shop resources", [](Village& v) { v.shopKinds(Category::RESOURCES); }},
        {"shop with every builder at work",
         [](Village& v) {
             // The wall is placed before the shop opens, so the cards are created with no builder
             // free rather than changed while on view.
             v.manager->modes().placeNewItem(7666);
             v.shopKinds(Category::OTHER);
         }},
        {"barrack options", [](Village& v) { v.select("Barrack"); }},
        {"gold mine options", [](Village& v) { v.select("GoldMine"); }},
        {"info",
         [](Village& v) {
             v.select("Cannon");
             v.game.press("InfoButton");
             v.game.runtime->step();
         }},
        {"training",
         [](Village& v) {
             v.select("Barrack");
             v.game.press("TrainButton");
             v.game.press("TrainSwordManButton");
             v.game.press("TrainSwordManButton");
             v.game.press("TrainArcherButton");
             v.game.runtime->step();
         }},
        {"training without the elixir for a troop",
         [](Village& v) {
             v.select("Barrack");
             v.game.press("TrainButton");
             // Taking exactly the amount held leaves zero, so neither troop can be paid for.
             v.manager->economy().consume(::village::Resource::Elixir,
                                          v.manager->economy().amount(::village::Resource::Elixir));
             v.game.runtime->step();
         }},
        {"builders busy",
         [](Village& v) {
             v.manager->modes().placeNewItem(7666);
             v.manager->modes().placeNewItem(7666);
             v.game.runtime->step();
         }},
        {"raid",
         [](Village& v) {
             v.game.press("AttackButton");
             v.game.runtime->runFor(1.0);
         }},
        {"victory", [](Village& v) { v.raidResult(true); }},
        {"defeat", [](Village& v) { v.raidResult(false); }},
    };
    return all;
}

Rect rectOf(const platform::Component& c) { return c.gameObject().getComponent<platform::ui::RectTransform>()->rect(); }

// The buttons and the labels with text that a player sees: those of every open window that no
// later window's panel hides (a dialog's veil hides all that came before it).
struct Pieces {
    // The objects belong to the village's scene, so these pointers must be used before that
    // Village goes out of scope or a later step destroys them.
    std::vector<platform::ui::Button*> buttons;
    std::vector<platform::ui::Text*> labels;
};

// Three passes: the live windows are listed in the manager's order, the panels are noted with
// their window's index, and then a button or label is kept unless a panel of a higher index covers
// it. The index stands for depth, so a change in the order of windowInstances() changes what
// counts as hidden.
Pieces piecesOf(Village& v) {
    std::vector<GameObject*> windows;
    for (const auto& w : v.windows().windowInstances()) {
        if (w && w->gameObject().activeInHierarchy() && !w->gameObject().destroyRequested())
            windows.push_back(&w->gameObject());
    }
    auto windowOf = [&windows](const GameObject& obj) {
        for (std::size_t k = 0; k < windows.size(); ++k) {
            if (isAncestor(*windows[k], obj)) return static_cast<int>(k);
        }
        return -1;
    };
    std::vector<std::pair<int, Rect>> panels;
    for (const auto& obj : v.game.scene().objects()) {
        const auto* image = obj->getComponent<platform::ui::Image>();
        // A panel here is a visible image that takes taps; a decoration that lets taps through
        // hides nothing.
        if (image == nullptr || !image->raycastTarget || !image->visible() || obj->destroyRequested()) continue;
        if (const int k = windowOf(*obj); k >= 0) panels.emplace_back(k, rectOf(*image));
    }
    Pieces pieces;
    for (const auto& obj : v.game.scene().objects()) {
        if (!obj->activeInHierarchy() || obj->destroyRequested()) continue;
        const int k = windowOf(*obj);
        if (k < 0) continue;
        auto* button = obj->getComponent<platform::ui::Button>();
        auto* text = obj->getComponent<platform::ui::Text>();
        // A blank label has nothing to judge. Clearing just the text pointer still lets a button
        // on the same object count.
        if (text && text->text().empty()) text = nullptr;
        if (!button && !text) continue;
        const Rect r = button ? rectOf(*button) : rectOf(*text);
        // The panel must be of a later window and hold the whole rectangle: a button of window 0
        // within a panel of window 1 is dropped, while one of window 1 on that same panel stays. A
        // piece that is partly covered stays too, so the overlap test can catch it.
        const bool hidden = std::any_of(panels.begin(), panels.end(),
                                        [&](const auto& p) { return p.first > k && inside(r, p.second); });
        if (hidden) continue;
        if (button) pieces.buttons.push_back(button);
        if (text) pieces.labels.push_back(text);
    }
    return pieces;
}

TEST(VillageWindowLook, EveryButtonAndLabelIsBigEnoughAndStandsOutFromWhatIsBehindIt) {
    for (const State& state : states()) {
        SCOPED_TRACE(state.name);
        Village v;
        state.enter(v);
        const Pieces pieces = piecesOf(v);
        // Without this the loops below could pass by checking nothing.
        ASSERT_FALSE(pieces.buttons.empty());
        for (platform::ui::Button* button : pieces.buttons) {
            // The 0.01 allows for rounding in the layout's floats.
            EXPECT_GE(rectOf(*button).size.y, 96.0f - 0.01f) << button->gameObject().name();
        }
        for (platform::ui::Text* text : pieces.labels) {
            const std::string& name = text->gameObject().name();
            EXPECT_GE(text->fontSize, 28) << name;
            const glm::vec3 back = behind(text->gameObject());
            for (const glm::vec3 ink : inks(*text)) EXPECT_GE(contrast(ink, back), 4.5f) << name << " " << text->text();
        }
    }
}

TEST(VillageWindowLook, AtEachPhoneSizeNothingOnTopOverlapsOrRunsOffTheScreen) {
    const glm::ivec2 sizes[] = {{2400, 1080}, {1920, 1080}, {1200, 540}};
    for (const State& state : states()) {
        for (const glm::ivec2 size : sizes) {
            SCOPED_TRACE(std::string(state.name) + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
            Village v;
            // The size is set before the state is entered, so windows opened by its steps meet
            // this screen from the start; the step after it lays out again those that were already
            // open.
            platform::Screen::setSize(size.x, size.y);
            state.enter(v);
            v.game.runtime->step();  // rows and options laid out for this screen
            // The window manager's own rectangle stands for the screen, as it is in the same units
            // as the pieces, which the pixel size need not be.
            const Rect screen = v.windows().gameObject().getComponent<platform::ui::RectTransform>()->rect();
            const Pieces pieces = piecesOf(v);
            std::vector<const platform::Component*> all(pieces.buttons.begin(), pieces.buttons.end());
            all.insert(all.end(), pieces.labels.begin(), pieces.labels.end());
            for (std::size_t i = 0; i < all.size(); ++i) {
                const Rect a = rectOf(*all[i]);
                EXPECT_TRUE(inside(a, screen)) << all[i]->gameObject().name();
                // Starting at i + 1 compares each pair once, since overlapping works both ways.
                for (std::size_t j = i + 1; j < all.size(); ++j) {
                    const GameObject& ga = all[i]->gameObject();
                    const GameObject& gb = all[j]->gameObject();
                    // A label lies on its own button by design, so a parent and its descendant are
                    // not held to the rule.
                    if (isAncestor(ga, gb) || isAncestor(gb, ga)) continue;
                    EXPECT_FALSE(overlaps(a, rectOf(*all[j]))) << ga.name() << " and " << gb.name();
                }
            }
        }
    }
}

}  // namespace
