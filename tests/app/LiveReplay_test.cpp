// A battle the player plays in the game is kept as a replay that plays back exactly: a battle
// entered from the menu with a profile that has played before (gold, wins, an upgraded card, the
// second deck chosen), on a wall clock whose display frames come unevenly (and once after a
// stall), paused and resumed with the back key, then played again headless from its file alone
// to the same fingerprint. The battle is played in a child process, since the game's class-wide
// state holds one battle a process, and its replay in this one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/BattleRecorder.h"
#include "app/HeadlessBattle.h"
#include "app/MatchFrames.h"
#include "app/ReplayLibrary.h"
#include "app/ScriptDriver.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/files/DataDir.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Screen.h"
#include "progression/CardCatalogue.h"
#include "progression/CardsShowCase.h"
#include "progression/ProfileDefaults.h"
#include "progression/ProfileKeys.h"
#include "scenes/Scenes.h"
#include "shell/SceneNames.h"

namespace {

// A wall clock that the test moves: each display frame comes after the next of a few uneven gaps.
class UnevenClock final : public platform::Clock {
public:
    double seconds() const override { return seconds_; }
    std::chrono::system_clock::time_point now() const override {
        return std::chrono::system_clock::time_point(std::chrono::seconds(1798970400)) +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds_));
    }
    void nextDisplayFrame() {
        // Mostly a 60 Hz screen that jitters, a slow frame now and then and one long stall.
        static constexpr double kGaps[] = {0.0161, 0.0172, 0.0049, 0.0333, 0.0167, 0.0166, 0.0251, 0.0083};
        seconds_ += ++frames_ % 997 == 0 ? 0.75 : kGaps[frames_ % std::size(kGaps)];
    }

private:
    double seconds_ = 100.0;
    long frames_ = 0;
};

// The player's hand: from the menu into the battle, two fighters and a lightning strike, a pause
// and a resume by the back key, then the battle to its end.
constexpr const char* kPlayerScript = R"(wait 3.5
press BattleButton
press Deck2Button
press FightButton
wait 1.5
press Card1
wait 6
press Card3
wait 20
press LightningStrike
tap 600 300
wait 2
key escape
wait 1
key escape
press Card2
wait 480
)";

// Plays the battle as the window does and keeps its replay in `folder`; true when it went well.
bool playInTheGame(const std::filesystem::path& dataDir, std::string& log) {
    platform::files::setDataDir(dataDir.string());
    platform::SettingsStore store;
    platform::PlayerPrefs::ScopedUse use(&store);
    scenes::registerAll();
    // A profile that has played before.
    progression::ProfileDefaults::RunFirstRunPass();
    platform::PlayerPrefs::SetString(progression::kPlayerUserNameKey, "Robin");
    platform::PlayerPrefs::SetInt(progression::kGoldKey, 2300);
    platform::PlayerPrefs::SetInt(progression::kWinsKey, 4);
    platform::PlayerPrefs::SetInt(progression::kFightKey, 9);
    const std::string deck2Card = platform::PlayerPrefs::GetString(progression::deckSpotKey(2, 1));
    const progression::Fighter* fighter = progression::findCard(deck2Card);
    if (!fighter) return false;
    progression::applyCardUpgrade(std::string(fighter->key));
    progression::applyCardUpgrade(std::string(fighter->key));
    platform::Screen::setSize(1600, 720);
    platform::Random::InitState(987654321);

    auto clock = std::make_unique<UnevenClock>();
    UnevenClock& wall = *clock;
    platform::Runtime runtime(std::move(clock));
    app::ReplayKeeper keeper(dataDir / app::kReplaysFolder);
    app::BattleRecorder recorder(runtime, keeper);
    app::MatchFrames matchFrames(runtime);
    runtime.loadSceneNow(shell::kMainMenu);
    app::ScriptDriver::Hooks hooks;
    hooks.stepFrame = [&] {
        wall.nextDisplayFrame();
        const int frames = runtime.beginDisplayFrame();
        for (int i = 0; i < frames; ++i) runtime.step(i + 1 == frames);
    };
    std::ostringstream out;
    app::ScriptDriver driver(runtime, out, hooks);
    std::istringstream in(kPlayerScript);
    const bool ok = driver.run(in);
    log = out.str();
    keeper.flush();
    runtime.shutdown();
    return ok;
}

TEST(LiveReplay, ABattlePlayedInTheGameReplaysHeadlessToTheSameFingerprint) {
    const auto dataDir = std::filesystem::temp_directory_path() / ("brambleguard-live-" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string log;
        const bool ok = playInTheGame(dataDir, log);
        if (!ok) std::fprintf(stderr, "%s", log.c_str());
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the battle in the game did not play through";

    const auto entries = app::listReplays(dataDir / app::kReplaysFolder);
    ASSERT_EQ(entries.size(), 1u);
    std::string error;
    auto replay = app::readReplay(entries[0].file, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->kind, "battle");
    EXPECT_EQ(replay->inputs.start.screenWidth, 1600);
    EXPECT_EQ(replay->inputs.start.screenHeight, 720);
    EXPECT_GT(replay->inputs.start.frameCount, 0);  // entered from the menu, not started afresh
    EXPECT_EQ(replay->inputs.deck.cards[0].upgrades, 2);
    EXPECT_GE(replay->inputs.keys.size(), 4u);  // the back key, twice down and up
    EXPECT_TRUE(replay->outcome.finished);

    auto played = app::replayBattle(replay->inputs, error);
    ASSERT_TRUE(played) << error;
    EXPECT_TRUE(played->finished);
    EXPECT_EQ(played->frames, replay->outcome.frames);
    EXPECT_EQ(played->playerWon, replay->outcome.playerWon);
    EXPECT_EQ(played->hash, replay->outcome.hash);
    std::filesystem::remove_all(dataDir);
}

}  // namespace
