// The battle controller and the clock: the battle's profile entries, the score, the game over's
// winner rule and reward, and the clock's labels and end.
#include <climits>
#include <set>

#include "battle/FightManager.h"
#include "battle/WarTimer.h"
#include "platform/core/Prefab.h"
#include "progression/WarGameManager.h"
#include "support/BattleFixture.h"

namespace battle_test {
namespace {

using battle::FightManager;
using battle::WarTimer;
using platform::PlayerPrefs;

// Drives a whole battle controller and its clock through simulated time and reads the results from
// the labels, the result panel and the stored profile entries. Kills go in through setScore with
// the dead fighter's tag; the end goes in through FightOver, set by a test or by the clock, and is
// acted on only at the controller's next 15-second check. That check picks the winner from the
// stored kill counts, pays the reward and shows the panel. Starting a battle resets several
// entries, so a test that needs its own kill counts must store them after the first frame.
class FightManagerTest : public BattleFixture {
protected:
    FightManager& makeController() {
        platform::GameObject& o = object("FightManager", "FightManager");
        auto* fm = o.addComponent<FightManager>();
        fm->BlueScore = &label("BlueScore");
        fm->RedScore = &label("RedScore");
        fm->EnemieKilledPlayer1 = &label("EnemieKilledPlayer1");
        fm->EnemieKilledPlayer2 = &label("EnemieKilledPlayer2");
        fm->rewardAmount = &label("rewardAmount");
        fm->playerUserName = &label("playerUserName");
        for (int i = 0; i < 10; ++i) {
            fm->InstantRewards.push_back(
                platform::makePrefab("Reward" + std::to_string(i), [](platform::GameObject&) {}));
        }
        panel = &object("FightResult");
        // The panel starts hidden, so finding it active later shows that the game over opened it.
        panel->setActive(false);
        fm->FightResult = panel;
        return *fm;
    }
    int clonesNamed(const std::string& prefix) {
        int n = 0;
        for (const auto& o : scene().objects()) {
            // Spawned copies carry the "(Clone)" suffix, so other objects with the same prefix are
            // left out of the count.
            if (o->name().rfind(prefix, 0) == 0 && o->name().find("(Clone)") != std::string::npos) ++n;
        }
        return n;
    }
    platform::GameObject* panel = nullptr;
};

TEST_F(FightManagerTest, BattleStartResetsTheBattleEntriesAndShowsTheProfile) {
    PlayerPrefs::SetInt("goldInFight", 12);
    PlayerPrefs::SetInt("EnemieKilledPlayer1", 5);
    PlayerPrefs::SetInt("EnemieKilledPlayer2", 6);
    PlayerPrefs::SetString("PlayerUserName", "Ayla");
    PlayerPrefs::SetInt("profileImg", 2);
    // The entries are stored before the controller starts, because its first frame is what
    // overwrites the old battle's values and reads the profile.
    FightManager& fm = makeController();
    fm.profileimg = object("king").addComponent<platform::ui::Image>();
    fm.profileimgs = {"calm", "happy", "angry"};
    rt.step();
    EXPECT_EQ(PlayerPrefs::GetInt("goldInFight"), 7000);
    EXPECT_EQ(PlayerPrefs::GetInt("EnemieKilledPlayer1"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("EnemieKilledPlayer2"), 0);
    EXPECT_EQ(fm.playerUserName->text(), "Ayla");
    // The stored profile image is a zero-based index, so 2 picks the third picture.
    EXPECT_EQ(fm.profileimg->sprite, "angry");
}

TEST_F(FightManagerTest, BlueKillsShowTwoRewardEffectsEachAndRedKillsNone) {
    FightManager& fm = makeController();
    rt.step();
    // The tag names the fighter that died, so a red tag scores for blue and a blue tag for red.
    fm.setScore("RedWarriors");
    fm.setScore("RedWarriors");
    EXPECT_EQ(PlayerPrefs::GetInt("EnemieKilledPlayer1"), 2);
    EXPECT_EQ(fm.BlueScore->text(), "2");
    EXPECT_EQ(clonesNamed("Reward"), 4);
    EXPECT_EQ(fm.rewardAmount->text(), "+2");
    fm.setScore("BlueWarriors");
    fm.setScore("RedKing");  // a dying red king's tag also scores for red
    EXPECT_EQ(PlayerPrefs::GetInt("EnemieKilledPlayer2"), 2);
    EXPECT_EQ(fm.RedScore->text(), "2");
    EXPECT_EQ(clonesNamed("Reward"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 0);  // reward effects pay nothing
}

TEST_F(FightManagerTest, RewardEffectsAreNeighboursWithinTheFirstTen) {
    FightManager& fm = makeController();
    rt.step();
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const size_t before = scene().objects().size();
        fm.setInstantReward();
        ASSERT_EQ(scene().objects().size(), before + 2);
        // New objects are appended to the scene's list, so the two effects sit at the old size and
        // the place after it.
        const std::string a = scene().objects()[before]->name();
        const std::string b = scene().objects()[before + 1]->name();
        // "Reward" has six letters, so character 6 is the template's digit. With ten templates it
        // is a single digit, and comparing characters is enough.
        EXPECT_EQ(a[6] + 1, b[6]) << a << " " << b;  // "RewardK(Clone)", "RewardK+1(Clone)"
        seen.insert(a);
    }
    // The second effect is k + 1, so k must stop at 8 to remain within the ten templates. If the
    // draws are even, 200 of them miss one of the nine values less than once in a billion runs.
    EXPECT_EQ(seen.size(), 9u);  // k is drawn from 0 to 8
}

struct Outcome {
    int blueKills, redKills;
    bool playerWins;
};

// The outcomes include two ties, one of them without a single kill, since a battle nobody scored
// in must still end as a loss and pay its reward.
class GameOverTest : public FightManagerTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(GameOverTest, MoreKillsWinsAndATieIsALoss) {
    const Outcome o = GetParam();
    PlayerPrefs::SetInt("gold", 1000);
    PlayerPrefs::SetInt("wins", 4);
    FightManager& fm = makeController();
    rt.step();
    for (int i = 0; i < o.blueKills; ++i) fm.setScore("RedWarriors");
    for (int i = 0; i < o.redKills; ++i) fm.setScore("BlueWarriors");
    // The flag is static and may still be true from another test, so it is cleared to show that
    // the game over sets it.
    progression::WarGameManager::matchEstablished = false;
    fm.FightOver = true;
    run(15.0);
    EXPECT_EQ(fm.executed, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("wins"), o.playerWins ? 5 : 4);
    // The reward has no return value, so it is worked out from the 1000 gold stored at the start.
    // A win pays 100 to 289 and a loss 130 to 249, so the ranges overlap and the amount alone does
    // not tell who won.
    const int amount = PlayerPrefs::GetInt("gold") - 1000;
    if (o.playerWins) {
        EXPECT_TRUE(amount >= 100 && amount <= 289) << amount;
    } else {
        EXPECT_TRUE(amount >= 130 && amount <= 249) << amount;
    }
    EXPECT_EQ(fm.rewardAmount->text(), "+" + std::to_string(amount));
    EXPECT_EQ(fm.EnemieKilledPlayer2->text(), std::to_string(o.blueKills));  // crosswise
    EXPECT_EQ(fm.EnemieKilledPlayer1->text(), std::to_string(o.redKills));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(progression::WarGameManager::matchEstablished);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, GameOverTest,
                         ::testing::Values(Outcome{3, 1, true}, Outcome{2, 2, false}, Outcome{0, 0, false},
                                           Outcome{1, 4, false}));

TEST_F(FightManagerTest, RewardRangesAreCoveredEndToEnd) {
    FightManager& fm = makeController();
    for (const char* team : {"Player1", "Player2"}) {
        int lo = 100000, hi = -1;
        for (int seed = 0; seed < 3000; ++seed) {
            // A fixed seed per round makes the draws repeatable. Three thousand rounds over at
            // most 190 possible amounts are enough to meet both ends of the range.
            platform::Random::InitState(seed);
            // Starting from 0 makes the stored gold equal to the reward itself.
            PlayerPrefs::SetInt("gold", 0);
            fm.setReward(team);
            lo = std::min(lo, PlayerPrefs::GetInt("gold"));
            hi = std::max(hi, PlayerPrefs::GetInt("gold"));
        }
        if (std::string(team) == "Player1") {
            EXPECT_EQ(lo, 100);
            EXPECT_EQ(hi, 289);
        } else {
            EXPECT_EQ(lo, 130);
            EXPECT_EQ(hi, 249);
        }
    }
}

// Counters the profile keeps near the top of an int stay at its top: they never wrap round into
// negatives.
TEST_F(FightManagerTest, StoredCountersHoldAtTheTopOfTheirRange) {
    const struct {
        const char* name;
        const char* key;
        int before;
        void (*play)(FightManager&);
    } cases[] = {
        {"a reward on gold near the top", "gold", INT_MAX - 50, [](FightManager& fm) { fm.setReward("Player1"); }},
        {"a reward on gold at the top", "gold", INT_MAX, [](FightManager& fm) { fm.setReward("Player2"); }},
        {"a blue kill", "EnemieKilledPlayer1", INT_MAX, [](FightManager& fm) { fm.setScore("RedWarriors"); }},
        {"a red kill", "EnemieKilledPlayer2", INT_MAX, [](FightManager& fm) { fm.setScore("BlueWarriors"); }},
    };
    FightManager& fm = makeController();
    rt.step();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The value is stored after the controller's first frame, which would otherwise set the
        // kill counters back to 0. A reward of at least 100 on INT_MAX - 50 would pass the top,
        // and signed overflow is undefined in C++.
        PlayerPrefs::SetInt(c.key, c.before);
        c.play(fm);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), INT_MAX);
    }
    // A win on a win counter at the top, with the gold at the top too.
    PlayerPrefs::SetInt("wins", INT_MAX);
    PlayerPrefs::SetInt("gold", INT_MAX - 1);
    // The kills are written straight into the profile without setScore, and the win that follows
    // shows that the winner is read from these entries.
    PlayerPrefs::SetInt("EnemieKilledPlayer1", 1);
    PlayerPrefs::SetInt("EnemieKilledPlayer2", 0);
    fm.FightOver = true;
    run(15.0);
    EXPECT_EQ(PlayerPrefs::GetInt("wins"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), INT_MAX);
}

TEST_F(FightManagerTest, GameOverPaysOnceAndLaterKillsKeepTheRewardLabel) {
    PlayerPrefs::SetInt("gold", 0);
    FightManager& fm = makeController();
    rt.step();
    fm.setScore("RedWarriors");
    fm.FightOver = true;
    run(15.0);
    const int gold = PlayerPrefs::GetInt("gold");
    const std::string reward = fm.rewardAmount->text();
    fm.setScore("RedWarriors");  // fighters keep dying after the end
    fm.setScore("RedWarriors");
    // The controller has run for about 15 s, so another 31 s take in the checks at 30 and 45 s. A
    // second payout would show in the gold and wins below.
    run(31.0);  // two more checks
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), gold);
    EXPECT_EQ(PlayerPrefs::GetInt("wins"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("EnemieKilledPlayer1"), 3);
    EXPECT_EQ(fm.BlueScore->text(), "3");
    // A blue kill normally rewrites this label, so after the end it must leave the final reward
    // standing.
    EXPECT_EQ(fm.rewardAmount->text(), reward);
    EXPECT_TRUE(panel->activeSelf());  // shown once, not toggled away again
}

TEST_F(FightManagerTest, TheEndIsNoticedAtTheNextPeriodicCheck) {
    PlayerPrefs::SetInt("gold", 0);
    FightManager& fm = makeController();
    run(16.0);  // first check at 15 s: nothing yet
    // The field stays 1 until the end has been handled and is 0 afterwards, which is what keeps
    // later checks from paying again.
    EXPECT_EQ(fm.executed, 1);
    fm.FightOver = true;
    run(13.0);  // 29 s
    EXPECT_EQ(fm.executed, 1);
    run(2.0);  // the check at 30 s
    EXPECT_EQ(fm.executed, 0);
}

TEST_F(FightManagerTest, MusicSpeedsUpBySteadySteps) {
    FightManager& fm = makeController();
    fm.InGameSound = object("music").addComponent<platform::SoundSource>();
    run(8.9);
    EXPECT_FLOAT_EQ(fm.InGameSound->pitch, 1.0f);
    run(0.2);  // 9 s
    EXPECT_FLOAT_EQ(fm.InGameSound->pitch, 1.01f);
    // The first step comes at 9 s and the next ones 25 s apart. By 59.1 s there have been three
    // steps of 0.01, hence 1.03.
    run(50.0);  // 34 s and 59 s
    EXPECT_NEAR(fm.InGameSound->pitch, 1.03f, 1e-5f);
}

TEST_F(FightManagerTest, ChoosePlayersAIReadsTheFiveEnemySpots) {
    PlayerPrefs::SetInt("EnemieSpot2", 7);
    PlayerPrefs::SetInt("EnemieSpot5", 3);
    FightManager& fm = makeController();
    fm.choosePlayersAI();
    // Spots 1 to 5 fill indices 0 to 4, and a spot with no stored entry reads as 0.
    EXPECT_EQ(fm.RedTeam, (std::vector<int>{0, 7, 0, 0, 3}));
}

// --- the clock -----------------------------------------------------------------------------------

struct ClockCase {
    float time;
    const char* label;
    const char* withHundredths;
};

// The label functions are static and depend on the time alone, so no battle is built for them.
class ClockLabelTest : public ::testing::TestWithParam<ClockCase> {};

// The remaining time is rounded once and then split, so the label never shows 60 seconds or 100
// hundredths, across every minute boundary and at the clock's one-second stop.
TEST_P(ClockLabelTest, RoundsTheTimeOnceThenSplitsIt) {
    // The short form rounds to whole seconds: 419.6 becomes 420 and shows "07 : 00". The long form
    // rounds to hundredths: 41960 splits into 6 minutes, 59 seconds and 60 hundredths, so a final
    // 60 there is valid.
    EXPECT_EQ(WarTimer::clockLabel(GetParam().time), GetParam().label) << GetParam().time;
    EXPECT_EQ(WarTimer::clockLabelWithHundredths(GetParam().time), GetParam().withHundredths) << GetParam().time;
}

INSTANTIATE_TEST_SUITE_P(
    Labels, ClockLabelTest,
    ::testing::Values(ClockCase{450.0f, "07 : 30", "07 : 30 : 00"}, ClockCase{449.984f, "07 : 30", "07 : 29 : 98"},
                      ClockCase{420.4f, "07 : 00", "07 : 00 : 40"}, ClockCase{419.6f, "07 : 00", "06 : 59 : 60"},
                      ClockCase{419.5f, "07 : 00", "06 : 59 : 50"}, ClockCase{419.4f, "06 : 59", "06 : 59 : 40"},
                      ClockCase{359.996f, "06 : 00", "06 : 00 : 00"}, ClockCase{120.2f, "02 : 00", "02 : 00 : 20"},
                      ClockCase{60.0f, "01 : 00", "01 : 00 : 00"}, ClockCase{59.6f, "01 : 00", "00 : 59 : 60"},
                      ClockCase{59.49f, "00 : 59", "00 : 59 : 49"}, ClockCase{61.4f, "01 : 01", "01 : 01 : 40"},
                      ClockCase{1.0f, "00 : 01", "00 : 01 : 00"}, ClockCase{0.5f, "00 : 01", "00 : 00 : 50"},
                      ClockCase{0.98f, "00 : 01", "00 : 00 : 98"}, ClockCase{605.0f, "10 : 05", "10 : 05 : 00"}));

// Every frame of a whole battle's countdown, minute boundaries included: the seconds stay below 60.
TEST(ClockLabel, NoTimeOfTheBattleShowsSixtySeconds) {
    // Subtracting one frame at a time gives the uneven fractions a real countdown passes through,
    // which round cases would miss.
    for (float t = 450.0f; t > 0.0f; t -= 1.0f / 60.0f) {
        const std::string label = WarTimer::clockLabel(t);
        // Both forms start with "MM : SS", so the seconds are the two characters from position 5.
        ASSERT_LT(std::stoi(label.substr(5, 2)), 60) << t << " shows " << label;
        const std::string fine = WarTimer::clockLabelWithHundredths(t);
        ASSERT_LT(std::stoi(fine.substr(5, 2)), 60) << t << " shows " << fine;
    }
}

class WarTimerTest : public FightManagerTest {
protected:
    WarTimer& makeClock() {
        // The clock is not handed this label, yet the tests read its output here, so it must stay
        // findable as it is made.
        clockLabel = &label("timerTxt");
        return *object("WarTimer").addComponent<WarTimer>();
    }
    platform::ui::Text* clockLabel = nullptr;
};

TEST_F(WarTimerTest, RunsInGameTimeAndIsPushedBackAFrameEveryTick) {
    WarTimer& clock = makeClock();
    run(10.0);
    // 27 ticks (at 0.9 s, then every 0.35 s) each add back one frame of 1/60 s.
    EXPECT_NEAR(clock.time, 450.0f - 10.0f + 27.0f / 60.0f, 0.02f);
}

TEST_F(WarTimerTest, LabelAlternatesBetweenItsTwoForms) {
    makeClock();
    rt.step();
    EXPECT_EQ(clockLabel->text(), "07 : 30");
    run(0.9);  // the first tick rewrites the label with hundredths until the next frame
    // Counting colons tells the two forms apart without depending on the exact time shown: one in
    // the short form, two with hundredths.
    EXPECT_EQ(std::count(clockLabel->text().begin(), clockLabel->text().end(), ':'), 2) << clockLabel->text();
    rt.step();
    EXPECT_EQ(std::count(clockLabel->text().begin(), clockLabel->text().end(), ':'), 1) << clockLabel->text();
}

TEST_F(WarTimerTest, StopsAtOneSecondAndEndsTheBattle) {
    FightManager& fm = makeController();
    WarTimer& clock = makeClock();
    clock.time = 5.0f;
    // After 3 s a little over 2 s remain, more than the one-second stop. The pushed-back frames
    // delay the stop only slightly, so it falls well within the next 3 s.
    run(3.0);
    EXPECT_FALSE(fm.FightOver);
    run(3.0);
    EXPECT_TRUE(fm.FightOver);
    run(30.0);
    // After the stop the time may still move by a frame, down by the countdown or up by a tick, so
    // one frame is allowed on each side of 1 s.
    EXPECT_GT(clock.time, 1.0f - 1.0f / 60.0f - 1e-4f);
    EXPECT_LE(clock.time, 1.0f + 1.0f / 60.0f + 1e-4f);
    // The 36 s take in the checks at 15 and 30 s, so the controller has had time to act on the end
    // the clock set.
    EXPECT_EQ(fm.executed, 0);
}

}  // namespace
}  // namespace battle_test
