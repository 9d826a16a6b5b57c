// The pause panel, the question before leaving, the settings screen with its reset question and the
// menu's quit question as a player sees them in every match: the pause button at least 120 units high (units of a
// 1080-unit-high screen), every other button at least 96 and every label at least 28, each label at 4.5 : 1 or better
// against what it stands on, and at 2400 x 1080 and 1200 x 540 nothing overlapping anything else
// or running off the screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "shell/ControlNames.h"
#include "shell/MatchPause.h"
#include "shell/SceneNames.h"
#include "support/Contrast.h"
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

// The colour a label stands on: the nearest opaque plain image above it (a button's face, a box).
glm::vec3 behind(const GameObject& obj) {
    // The walk starts at the parent and passes over images that have a sprite or let light
    // through, since neither gives one flat colour to measure against. A face at alpha 0.5 is
    // skipped, and the box under it is taken.
    for (const platform::Transform* t = obj.transform().parent(); t != nullptr; t = t->parent()) {
        const auto* image = t->gameObject().getComponent<platform::ui::Image>();
        if (image && image->activeSprite().empty() && image->color.a >= 0.999f) return glm::vec3(image->color);
    }
    // This marks the test failed without stopping it. The black returned only lets the caller go
    // on, so a light label that passes against it still leaves the test red.
    ADD_FAILURE() << obj.name() << " stands on nothing opaque";
    return glm::vec3(0.0f);
}

struct Screen {
    const char* name;
    const char* scene;
    const char* panel;  // the panel looked at
    // Called after the scene's first step, and followed by one more before anything is measured.
    std::function<void(HeadlessGame&)> open;
};

// Only for scenes that hold the pause canvas, as neither lookup is checked. The entries that start
// in the main menu don't use it.
shell::MatchPause& pauseOf(HeadlessGame& g) {
    return *g.find(shell::kPauseCanvasName)->getComponent<shell::MatchPause>();
}

void pauseAndAsk(HeadlessGame& g) {
    pauseOf(g).Pause();
    pauseOf(g).AskLeave();
}

// Built once and shared by both tests. The actions capture nothing and get the game as an
// argument, so one entry can be run on a fresh game each time.
const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"battle paused", shell::kBattleArena, shell::kPausePanelName, [](HeadlessGame& g) { pauseOf(g).Pause(); }},
        {"battle leave", shell::kBattleArena, shell::kLeavePanelName, pauseAndAsk},
        {"runner paused", shell::kRunner, shell::kPausePanelName, [](HeadlessGame& g) { pauseOf(g).Pause(); }},
        {"runner leave", shell::kRunner, shell::kLeavePanelName, pauseAndAsk},
        {"yard leave", "Fighter Yard", shell::kLeavePanelName, pauseAndAsk},
        {"raid leave", shell::kVillage, shell::kLeavePanelName,
         [](HeadlessGame& g) {
             // The attack is started and given three simulated seconds, so the question is asked
             // over the raid and not over the village at rest.
             g.runtime->runFor(1.0);
             g.press("AttackButton");
             g.runtime->runFor(3.0);
             pauseAndAsk(g);
         }},
        {"menu settings", shell::kMainMenu, shell::kSettingsPanelName,
         [](HeadlessGame& g) {
             g.runtime->runFor(3.5);
             g.press(shell::kSettingsButtonName);
         }},
        {"battle settings", shell::kBattleArena, shell::kSettingsPanelName,
         [](HeadlessGame& g) {
             // In a battle the settings are reached by way of the pause, so the match is paused
             // before the button is pressed.
             pauseOf(g).Pause();
             g.press(shell::kSettingsButtonName);
         }},
        {"reset question", shell::kMainMenu, shell::kResetPanelName,
         [](HeadlessGame& g) {
             g.runtime->runFor(3.5);
             // The settings are opened first, and the reset button is pressed from there.
             g.press(shell::kSettingsButtonName);
             g.press(shell::kResetProgressButtonName);
         }},
        {"menu quit", shell::kMainMenu, shell::kQuitPanelName,
         [](HeadlessGame& g) {
             g.runtime->runFor(3.5);  // past the splash of the first launch
             // Switched on directly, so this entry covers how the panel looks and not how a player
             // gets to it.
             g.find(shell::kQuitPanelName)->setActive(true);
         }},
    };
    return all;
}

// Borrowed pointers to components of the game's scene, to be used only while that game is alive.
struct Pieces {
    std::vector<platform::ui::Button*> buttons;
    std::vector<platform::ui::Text*> labels;
    std::vector<platform::ui::Slider*> sliders;
};

Pieces piecesOf(HeadlessGame& g, const GameObject& panel) {
    Pieces p;
    for (const auto& obj : g.scene().objects()) {
        if (!obj->activeInHierarchy() || !isAncestor(panel, *obj)) continue;
        if (auto* b = obj->getComponent<platform::ui::Button>()) p.buttons.push_back(b);
        // An empty label draws nothing, so its size, contrast and place don't matter.
        if (auto* t = obj->getComponent<platform::ui::Text>(); t && !t->text().empty()) p.labels.push_back(t);
        if (auto* sl = obj->getComponent<platform::ui::Slider>()) p.sliders.push_back(sl);
    }
    return p;
}

TEST(ControlsLook, ThePauseButtonIsInReachOfTheThumbInEveryMatch) {
    for (const char* scene : {shell::kBattleArena, shell::kRunner, "Fighter Yard", shell::kVillage}) {
        SCOPED_TRACE(scene);
        HeadlessGame g(scene);
        g.runtime->step();
        GameObject* button = g.find(shell::kPauseButtonName);
        ASSERT_NE(button, nullptr);
        // The 0.01 allows for float rounding in the layout: 119.995 passes, 119.9 fails.
        EXPECT_GE(rectOf(*button).size.y, 120.0f - 0.01f);
        EXPECT_GE(rectOf(*button).size.x, 120.0f - 0.01f);
    }
}

TEST(ControlsLook, EveryButtonAndLabelIsBigEnoughAndStandsOut) {
    for (const Screen& s : screens()) {
        SCOPED_TRACE(s.name);
        HeadlessGame g(s.scene);
        g.runtime->step();
        s.open(g);
        g.runtime->step();
        const GameObject* panel = g.scene().find(s.panel);
        ASSERT_NE(panel, nullptr);
        const Pieces p = piecesOf(g, *panel);
        // Without this count a panel with no pieces found would pass, as the loops below would
        // have nothing to check.
        EXPECT_GE(p.buttons.size(), 2u);
        for (auto* b : p.buttons) EXPECT_GE(rectOf(b->gameObject()).size.y, 96.0f - 0.01f) << b->gameObject().name();
        for (auto* sl : p.sliders) EXPECT_GE(rectOf(sl->gameObject()).size.y, 96.0f - 0.01f) << sl->gameObject().name();
        for (auto* t : p.labels) {
            EXPECT_GE(t->fontSize, 28) << t->gameObject().name();
            EXPECT_GE(testing_support::contrast(glm::vec3(t->color), behind(t->gameObject())), 4.5f)
                << t->gameObject().name();
        }
    }
}

TEST(ControlsLook, AtEachPhoneSizeNothingOverlapsOrRunsOffTheScreen) {
    // Both are 20:9, the second with half the pixels each way, so the shape stays and only the
    // scale changes.
    const glm::ivec2 sizes[] = {{2400, 1080}, {1200, 540}};
    for (const Screen& s : screens()) {
        for (const glm::ivec2 size : sizes) {
            SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
            HeadlessGame g(s.scene);
            // Set before the first step, so the scene's first frame already runs at this size.
            platform::Screen::setSize(size.x, size.y);
            g.runtime->step();
            s.open(g);
            g.runtime->step();
            const GameObject* panel = g.scene().find(s.panel);
            ASSERT_NE(panel, nullptr);
            const Rect screen = rectOf(*panel);  // the veil spans the screen
            const Pieces p = piecesOf(g, *panel);
            std::vector<const GameObject*> all;
            for (auto* b : p.buttons) all.push_back(&b->gameObject());
            for (auto* t : p.labels) all.push_back(&t->gameObject());
            for (auto* sl : p.sliders) all.push_back(&sl->gameObject());
            for (std::size_t i = 0; i < all.size(); ++i) {
                EXPECT_TRUE(inside(rectOf(*all[i]), screen)) << all[i]->name();
                // Starting past i takes each pair once and never a piece with itself: five pieces
                // make ten pairs.
                for (std::size_t j = i + 1; j < all.size(); ++j) {
                    // A button's label lies within the button on purpose, so a piece and its
                    // ancestor are let off. Two labels on the same button are siblings and must
                    // still keep clear of each other.
                    if (isAncestor(*all[i], *all[j]) || isAncestor(*all[j], *all[i])) continue;
                    EXPECT_FALSE(overlaps(rectOf(*all[i]), rectOf(*all[j])))
                        << all[i]->name() << " and " << all[j]->name();
                }
            }
        }
    }
}

}  // namespace
