// The long fade into the runner: its cover names the runner and keeps a ring of dots turning
// from the first moment, takes no taps once the runner is loaded under it, and leaves nothing
// behind once clear.
#include <gtest/gtest.h>

#include "platform/ui/Graphic.h"
#include "platform/ui/ScreenFader.h"
#include "progression/WarGameManager.h"
#include "shell/FadeCaption.h"
#include "support/HeadlessGame.h"

using namespace platform;
using testing_support::HeadlessGame;

namespace {

TEST(RunnerFadeTest, TheCoverNamesTheRunnerAndItsDotsTurnUntilTheRoadShows) {
    progression::WarGameManager::matchEstablished = false;
    HeadlessGame game;
    game.runtime->runFor(3.5);
    game.press("RunnerButton");
    game.runtime->runFor(0.5);
    auto* title = game.find("FadeTitle")->getComponent<ui::Text>();
    EXPECT_EQ(title->text(), "Lane Runner");
    EXPECT_FLOAT_EQ(title->color.a, 1.0f);  // at once, though the cover itself is still faint
    auto* fader = game.find("ScreenFader")->getComponent<ui::ScreenFader>();
    EXPECT_LT(fader->alpha(), 0.1f);

    // The brightest dot moves round from one moment to the next.
    auto brightest = [&game] {
        int best = 0;
        float most = -1.0f;
        for (int i = 0; i < shell::FadeCaption::kDots; ++i) {
            const float a = game.find("FadeDot" + std::to_string(i))->getComponent<ui::Image>()->color.a;
            if (a > most) most = a, best = i;
        }
        return best;
    };
    const int first = brightest();
    game.runtime->runFor(0.3);
    EXPECT_NE(brightest(), first);

    game.runtime->runFor(10.0);  // past the load
    EXPECT_EQ(game.scene().name(), "Runner");
    auto* cover = game.find("ScreenFaderCover")->getComponent<ui::Image>();
    EXPECT_FALSE(cover->raycastTarget);  // the runner's buttons take taps while the cover clears
    game.runtime->runFor(10.5);
    EXPECT_EQ(game.find("ScreenFader"), nullptr);
    EXPECT_EQ(game.find("FadeTitle"), nullptr);
}

}  // namespace
