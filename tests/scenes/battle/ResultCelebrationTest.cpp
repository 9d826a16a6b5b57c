// The result panel's celebration: the stars a result earns, lit one after another, and the gold
// reward counting up while the reward label keeps the amount paid for whoever reads it.
#include <string>

#include "BattleSceneFixture.h"
#include "battle/FightManager.h"
#include "battle/KingManager.h"
#include "battle/WarTimer.h"
#include "platform/core/Motion.h"
#include "platform/ui/UiFactory.h"
#include "scenes/battle/ResultCelebration.h"

namespace battle_test {
namespace {

using platform::PlayerPrefs;
using scenes::battle::ResultCelebration;

TEST(ResultStars, AVictoryEarnsOneAndOneMoreForEachKingThatEndedWell) {
    struct Case {
        bool won, redFell, blueFell;
        int stars;
    };
    // A lost battle gives 0 whatever the kings did. A win gives 1, plus 1 if red fell, plus 1 if
    // blue still stands: red fallen and blue standing is 1 + 1 + 1 = 3, while the reverse, red
    // standing and blue fallen, is 1.
    for (const Case c : {Case{false, false, false, 0}, Case{false, true, true, 0}, Case{false, false, true, 0},
                         Case{true, false, false, 2}, Case{true, true, false, 3}, Case{true, true, true, 2},
                         Case{true, false, true, 1}}) {
        EXPECT_EQ(scenes::battle::starsFor(c.won, c.redFell, c.blueFell), c.stars)
            << c.won << " " << c.redFell << " " << c.blueFell;
    }
}

// A test calls winBattle first, which fills celebration, and then advances time itself to watch
// the panel from its first frame.
class ResultCelebrationTest : public BattleSceneFixture {
protected:
    // Reduced motion is set through a static call, not on the scene, so it is put back here for
    // the tests that expect animation.
    void TearDown() override { platform::Motion::setReduced(false); }
    // Plays a battle that the player wins on kills to its game over, with the red king fallen
    // when asked; stops in the frame the result shows.
    void winBattle(bool redKingFalls) {
        startBattle();
        // With the computer's player inactive, the outcome rests on the score and the ending set
        // below.
        battle::AIPlayGame::instance->gameObject().setActive(false);
        auto* fight = scene().findWithTag("FightManager")->getComponent<battle::FightManager>();
        // The score has to lead before either ending is triggered: when time runs out with both
        // kings standing, it alone decides the winner.
        for (int i = 0; i < 3; ++i) fight->setScore("RedWarriors");
        if (redKingFalls)
            scene().findWithTag("RedKing")->getComponent<battle::KingManager>()->progress(1000000);
        else
            named("WarTimer").getComponent<battle::WarTimer>()->time = 3.0f;
        // Gives up after 2100 steps, so a result that never shows fails the assertion below
        // instead of hanging.
        for (int frame = 0; frame < 60 * 35 && !named("FightResult").activeSelf(); ++frame) rt.step();
        ASSERT_TRUE(named("FightResult").activeSelf());
        celebration = named("ResultCard").getComponent<ResultCelebration>();
        ASSERT_TRUE(celebration);
    }
    std::string text(const std::string& name) { return named(name).getComponent<platform::ui::Text>()->text(); }
    // Drops the leading sign, so "+120" reads as 120. std::stoi throws when no digits follow.
    int counted() { return std::stoi(text("RewardCounter").substr(1)); }
    // Stars are numbered from 1 in the object names, but from 0 in ResultCelebration::lit.
    glm::vec4 starColour(int star) {
        return named("ResultStar" + std::to_string(star)).getComponent<platform::ui::Image>()->color;
    }
    ResultCelebration* celebration = nullptr;
};

TEST_F(ResultCelebrationTest, TheEarnedStarsLightInTurnAndTheRewardCountsUpToTheAmountPaid) {
    PlayerPrefs::SetInt("gold", 500);
    winBattle(/*redKingFalls=*/true);
    EXPECT_EQ(celebration->earned(), 3);
    // The gold was set to 500 before the battle, so the difference is the reward: 620 afterwards
    // would give "+120".
    const std::string paid = "+" + std::to_string(PlayerPrefs::GetInt("gold") - 500);
    EXPECT_EQ(text("rewardAmount"), paid) << "the label holds the amount paid from the first frame";
    EXPECT_TRUE(named("RewardCounter").activeSelf());
    EXPECT_EQ(named("rewardAmount").getComponent<platform::ui::Text>()->color.a, 0.0f) << "the counter shows instead";
    int last = counted();
    int litBefore = 0;
    bool popped = false;  // a star seen larger than its size as it lights
    for (double t = 0.0; t < ResultCelebration::kCountSeconds - 0.1; t += 0.1) {
        run(0.1);
        int lit = 0;
        for (size_t s = 0; s < 3; ++s) lit += celebration->lit(s) ? 1 : 0;
        EXPECT_GE(lit, litBefore) << "a lit star stays lit";
        EXPECT_LE(lit, litBefore + 1) << "the stars light one at a time";
        if (lit > litBefore) {
            // Stars light in order, so the count of lit stars is also the number of the newest
            // one. The middle star is compared with 132, the outer two with 104.
            const auto* star = named("ResultStar" + std::to_string(lit)).getComponent<platform::ui::RectTransform>();
            popped = popped || star->sizeDelta.x > (lit == 2 ? 132.0f : 104.0f);
        }
        litBefore = lit;
        // Once the counter hides, the count is over and its text is no longer read.
        if (!named("RewardCounter").activeSelf()) break;
        EXPECT_GE(counted(), last) << "the reward only counts up";
        last = counted();
        EXPECT_EQ(text("rewardAmount"), paid);
    }
    EXPECT_GT(last, 0);
    EXPECT_TRUE(popped);
    run(1.0);
    EXPECT_FALSE(named("RewardCounter").activeSelf());
    EXPECT_EQ(named("rewardAmount").getComponent<platform::ui::Text>()->color.a, 1.0f);
    EXPECT_EQ(text("rewardAmount"), paid);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(starColour(s), ResultCelebration::litColour()) << s;
}

TEST_F(ResultCelebrationTest, AStarNotEarnedStaysDarkAndReducedMotionShowsAllAtOnce) {
    // Set before the battle, because the result already appears inside winBattle.
    platform::Motion::setReduced(true);
    winBattle(/*redKingFalls=*/false);  // won on time: the red king stands
    // One star for the win and one for the blue king still standing.
    EXPECT_EQ(celebration->earned(), 2);
    rt.step();
    EXPECT_FALSE(named("RewardCounter").activeSelf()) << "no counting with reduced motion";
    EXPECT_EQ(named("rewardAmount").getComponent<platform::ui::Text>()->color.a, 1.0f);
    EXPECT_EQ(starColour(1), ResultCelebration::litColour());
    EXPECT_EQ(starColour(2), ResultCelebration::litColour());
    EXPECT_EQ(starColour(3), ResultCelebration::unlitColour());
    // No star pops: each keeps its size from the first frame on.
    const auto size = [this](int star) {
        return named("ResultStar" + std::to_string(star)).getComponent<platform::ui::RectTransform>()->sizeDelta;
    };
    // Sizes taken after the first step are compared exactly over the next ten samples, about a
    // second, so a late pop would also be caught.
    const glm::vec2 first = size(1), second = size(2);
    for (int step = 0; step < 10; ++step) {
        run(0.1);
        EXPECT_EQ(size(1), first);
        EXPECT_EQ(size(2), second);
    }
}

}  // namespace
}  // namespace battle_test
