// Every word a screen shows is at least 20 units high (pixels on a 1080-pixel-high screen): the
// menu and its card, deck and profile screens, the battle, the runner, the village and the raid.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "shell/SceneNames.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

// Opens each screen of a table in a headless game of its own, then walks the scene's objects and
// checks the font size of the texts that are showing. A row pairs a start scene with a function
// that drives the game on to the wanted screen, so several rows can share one scene. One step runs
// before that function and one after it, so its last press has had a frame to take effect before
// the texts are read.
constexpr int kLeastTextSize = 20;

struct Screen {
    const char* name;
    const char* scene;
    std::function<void(HeadlessGame&)> open;
};

// The splash holds for three seconds and then fills its bar over some ten frames; 3.5 seconds
// covers both, and a press made earlier would find no menu.
void pastTheSplash(HeadlessGame& g) { g.runtime->runFor(3.5); }

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"menu", shell::kMainMenu, pastTheSplash},
        {"showcase", shell::kMainMenu,
         [](HeadlessGame& g) {
             pastTheSplash(g);
             g.press("CardsButton");
             g.press("HumanWizard");
             g.runtime->runFor(1.0);
         }},
        {"decks", shell::kMainMenu,
         [](HeadlessGame& g) {
             pastTheSplash(g);
             g.press("BattleButton");
             g.runtime->runFor(1.0);
         }},
        {"profile", shell::kMainMenu,
         [](HeadlessGame& g) {
             pastTheSplash(g);
             g.press("ProfileButton");
             g.runtime->runFor(1.0);
         }},
        {"battle", shell::kBattleArena, [](HeadlessGame& g) { g.runtime->runFor(2.0); }},
        {"runner", shell::kRunner, [](HeadlessGame& g) { g.runtime->runFor(2.0); }},
        {"village", shell::kVillage, [](HeadlessGame& g) { g.runtime->runFor(2.0); }},
        {"raid", shell::kVillage,
         [](HeadlessGame& g) {
             g.runtime->runFor(1.0);
             g.press("AttackButton");
             g.runtime->runFor(3.0);
         }},
    };
    return all;
}

TEST(TextSizeLook, NoWordOnAnyScreenIsSmallerThanTwentyPixelsAt1080) {
    for (const Screen& s : screens()) {
        SCOPED_TRACE(s.name);
        HeadlessGame g(s.scene);
        g.runtime->step();
        s.open(g);
        g.runtime->step();
        int read = 0;
        for (const auto& obj : g.scene().objects()) {
            if (!obj->activeInHierarchy()) continue;
            const auto* text = obj->getComponent<platform::ui::Text>();
            // Texts that are empty or switched off put no word on the screen, so their size does
            // not count.
            if (text == nullptr || text->text().empty() || !text->enabled()) continue;
            ++read;
            EXPECT_GE(text->fontSize, kLeastTextSize) << obj->name() << " \"" << text->text() << "\"";
        }
        // Guards against passing on nothing: a screen that failed to open could have no text to
        // measure, so at least four must have been read.
        EXPECT_GT(read, 3);
    }
}

}  // namespace
