// The menu's key art lives without wandering off: over minutes of the clock the clouds drift
// across the screen and come in again from the left, never lost beyond its edges, while the
// flags flutter and the kings breathe by small amounts around their drawn size.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "progression/WarGameManager.h"
#include "support/HeadlessGame.h"

namespace {

using platform::ui::RectTransform;
using testing_support::HeadlessGame;

TEST(MenuKeyArt, CloudsDriftAcrossAndComeBackWhileFlagsAndKingsMoveALittle) {
    progression::WarGameManager::matchEstablished = false;
    HeadlessGame game;
    game.runtime->runFor(4.0);  // past the splash
    ASSERT_TRUE(game.active("CanvasMenu"));
    auto rectOf = [&](const char* name) { return game.find(name)->getComponent<RectTransform>(); };
    const float width = game.find("CanvasMenu")->getComponent<RectTransform>()->rect().size.x;
    RectTransform* cloud = rectOf("MenuCloud0");
    const float cloudWidth = cloud->rect().size.x;

    float lastX = cloud->rect().min.x;
    int wraps = 0, rightward = 0;
    float flagLow = 2.0f, flagHigh = 0.0f, kingLow = 2.0f, kingHigh = 0.0f;
    for (int i = 0; i < 120; ++i) {
        game.runtime->runFor(2.5);
        const float x = cloud->rect().min.x;
        EXPECT_GE(x, -cloudWidth - 1.0f) << "at " << i;
        EXPECT_LE(x, width + 1.0f) << "at " << i;
        if (x < lastX) ++wraps;
        if (x > lastX) ++rightward;
        lastX = x;
        const float flag = rectOf("MenuFlag_blue")->transform().localScale().x;
        const float king = rectOf("MenuKing_red")->transform().localScale().y;
        flagLow = std::min(flagLow, flag);
        flagHigh = std::max(flagHigh, flag);
        kingLow = std::min(kingLow, king);
        kingHigh = std::max(kingHigh, king);
    }
    EXPECT_GE(wraps, 1) << "the cloud came in again";
    EXPECT_GE(rightward, 100) << "it drifts one way";
    EXPECT_GT(flagHigh - flagLow, 0.05f) << "the flag flutters";
    EXPECT_LE(flagHigh, 1.1f);
    EXPECT_GE(flagLow, 0.9f);
    EXPECT_GT(kingHigh - kingLow, 0.01f) << "the king breathes";
    EXPECT_LE(kingHigh - kingLow, 0.05f) << "but does not hop";
}

}  // namespace
