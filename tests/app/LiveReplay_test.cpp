// A battle (and a raid) the player plays in the game is kept as a replay that plays back exactly: a battle
// entered from the menu with a profile that has played before (gold, wins, an upgraded card, the
// second deck chosen), on a wall clock whose display frames come unevenly (and once after a
// stall), paused and resumed with the back key, then played again headless from its file alone
// to the same fingerprint. The battle is played in a child process, since the game's class-wide
// state holds one battle a process, and its replay in this one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "app/BattleRecorder.h"
#include "app/GameReplayShelf.h"
#include "app/HeadlessBattle.h"
#include "app/HeadlessRaid.h"
#include "app/MatchFrames.h"
#include "app/RaidRecorder.h"
#include "app/ReplayLibrary.h"
#include "app/ReplayWatch.h"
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
#include "shell/ReplayShelf.h"
#include "shell/SceneNames.h"
#include "village/DataBaseManager.h"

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

// The game as the window runs it, on the uneven wall clock, with a profile that has played before.
struct Game {
    explicit Game(const std::filesystem::path& dataDir)
        : use(&store),
          runtime(makeClock()),
          keeper(dataDir / app::kReplaysFolder),
          recorder(runtime, keeper),
          raids(runtime, keeper),
          matchFrames(runtime),
          watch(runtime, &recorder, &raids),
          shelf(dataDir / app::kReplaysFolder, &keeper) {
        platform::files::setDataDir(dataDir.string());
        scenes::registerAll();
        progression::ProfileDefaults::RunFirstRunPass();
        platform::PlayerPrefs::SetString(progression::kPlayerUserNameKey, "Robin");
        platform::PlayerPrefs::SetInt(progression::kGoldKey, 2300);
        platform::PlayerPrefs::SetInt(progression::kWinsKey, 4);
        platform::PlayerPrefs::SetInt(progression::kFightKey, 9);
        // Every card upgraded once (the computer's fighters of those kinds grow too), the first card
        // of the second deck twice more.
        for (const progression::Fighter& fighter : progression::kFighterCatalogue)
            if (fighter.deck.cardIndex != progression::kNoPlace)
                progression::applyCardUpgrade(std::string(fighter.key));
        const std::string deck2Card = platform::PlayerPrefs::GetString(progression::deckSpotKey(2, 1));
        if (const progression::Fighter* fighter = progression::findCard(deck2Card)) {
            progression::applyCardUpgrade(std::string(fighter->key));
            progression::applyCardUpgrade(std::string(fighter->key));
        }
        platform::Screen::setSize(1600, 720);
        platform::Random::InitState(987654321);
        shelf.setWatcher(app::kBattleKind, [this](app::Replay replay) {
            watch.watch(std::move(replay));
            return std::string();
        });
        shelf.setRaidWatcher([this](app::RaidReplay replay) { return watch.watchRaid(std::move(replay)); });
        shell::ReplayShelf::use(&shelf);
        runtime.loadSceneNow(shell::kMainMenu);
    }
    ~Game() {
        runtime.shutdown();
        shell::ReplayShelf::use(nullptr);
    }
    std::unique_ptr<platform::Clock> makeClock() {
        auto clock = std::make_unique<UnevenClock>();
        wall = clock.get();
        return clock;
    }
    // Runs the script's lines, one display frame at a time; false (with the answers in `log`)
    // when a line failed.
    bool play(const std::string& script, std::string& log) {
        app::ScriptDriver::Hooks hooks;
        hooks.stepFrame = [&] {
            wall->nextDisplayFrame();
            const int frames = runtime.beginDisplayFrame();
            for (int i = 0; i < frames; ++i) runtime.step(i + 1 == frames);
        };
        std::ostringstream out;
        app::ScriptDriver driver(runtime, out, hooks);
        std::istringstream in(script);
        const bool ok = driver.run(in);
        log += out.str();
        return ok;
    }
    // What watching a replay left: the profile, whether the match ended as recorded, the replays
    // kept, and whether the script's log ends on the menu.
    struct Watched {
        std::string profile;
        bool asRecorded = false;
        size_t kept = 0;
        bool onTheMenu = false;
    };
    Watched watched(const std::filesystem::path& dataDir, const std::string& log) const {
        return {profile(), watch.endedAsRecorded().value_or(false),
                app::listReplays(dataDir / app::kReplaysFolder).size(), log.rfind("ok Main Menu\n") == log.size() - 13};
    }
    // Every entry of the profile, as text.
    std::string profile() const {
        std::string all;
        for (const std::string& key : store.keys())
            all += key + "=" + (store.findInt(key) ? std::to_string(*store.findInt(key)) : store.getString(key)) + "\n";
        return all;
    }

    platform::SettingsStore store;
    platform::PlayerPrefs::ScopedUse use;
    UnevenClock* wall = nullptr;
    platform::Runtime runtime;
    app::ReplayKeeper keeper;
    app::BattleRecorder recorder;
    app::RaidRecorder raids;
    app::MatchFrames matchFrames;
    app::ReplayWatch watch;
    app::GameReplayShelf shelf;
};

// Runs `child` in a process of its own (the game's class-wide state holds one battle a process);
// true when it returned true.
template <class F>
bool inAChildProcess(F child) {
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) _exit(child() ? 0 : 1);
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct DataFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("brambleguard-live-" + std::to_string(getpid()));
    DataFolder() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
};

TEST(LiveReplay, ABattlePlayedInTheGameReplaysHeadlessToTheSameFingerprint) {
    DataFolder folder;
    const bool played = inAChildProcess([&] {
        Game game(folder.path);
        std::string log;
        if (game.play(kPlayerScript, log)) return true;
        std::fprintf(stderr, "%s", log.c_str());
        return false;
    });
    ASSERT_TRUE(played) << "the battle in the game did not play through";

    const auto entries = app::listReplays(folder.path / app::kReplaysFolder);
    ASSERT_EQ(entries.size(), 1u);
    std::string error;
    auto replay = app::readReplay(entries[0].file, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->kind, "battle");
    EXPECT_EQ(replay->inputs.start.screenWidth, 1600);
    EXPECT_EQ(replay->inputs.start.screenHeight, 720);
    EXPECT_GT(replay->inputs.start.clock.frameCount, 0);  // entered from the menu, not started afresh
    EXPECT_EQ(replay->inputs.deck.cards[0].upgrades, 3);
    EXPECT_EQ(replay->inputs.deck.cards[1].upgrades, 1);
    size_t deckCards = 0;
    for (const progression::Fighter& fighter : progression::kFighterCatalogue)
        deckCards += fighter.deck.cardIndex != progression::kNoPlace ? 1 : 0;
    EXPECT_EQ(replay->inputs.otherUpgrades.size(), deckCards - 5);  // every card but the deck's five
    EXPECT_GE(replay->inputs.keys.size(), 4u);                      // the back key, twice down and up
    EXPECT_TRUE(replay->outcome.finished);

    auto again = app::replayBattle(replay->inputs, error);
    ASSERT_TRUE(again) << error;
    EXPECT_TRUE(again->finished);
    EXPECT_EQ(again->frames, replay->outcome.frames);
    EXPECT_EQ(again->playerWon, replay->outcome.playerWon);
    EXPECT_EQ(again->hash, replay->outcome.hash);
}

// The player's hand in a raid, on the same uneven wall clock: into the village, the view panned,
// a first raid begun with the archers picked and left for the next village, then troops tapped
// onto the ground and the shore, a pinch, the back key twice (a pause and a resume) and the game
// sent to the background (a pause the resume button ends), to the raid's result.
constexpr const char* kRaidScript = R"(wait 3.5
press VillageButton
frames 8
wait 3
down 800 400
move 860 430
move 930 460
up 930 460
wait 4
press AttackButton
wait 3
press ArcherButton
tap 1200 400
wait 2
press NextButton
wait 4
tap 1225 405
tap 1225 405
tap 1225 405
tap 1225 405
tap 1225 405
tap 1225 405
tap 1225 405
tap 1225 405
tap 1225 405
touch 0 down 700 300
touch 1 down 900 400
touch 1 move 960 440
touch 0 up 700 300
touch 1 up 960 440
tap 50 360
key escape
wait 1
active PausePanel
key escape
wait 0.5
active PausePanel
background
wait 1
active PausePanel
press ResumeButton
wait 0.5
active PausePanel
press SwordManButton
tap 800 130
tap 800 130
tap 800 130
tap 800 665
tap 800 665
tap 800 665
tap 400 530
tap 400 530
tap 400 530
tap 400 530
wait 150
text ResultText
)";

TEST(LiveReplay, ARaidPlayedInTheGameReplaysHeadlessToTheSameFingerprint) {
    DataFolder folder;
    const bool played = inAChildProcess([&] {
        Game game(folder.path);
        std::string log;
        if (game.play(kRaidScript, log)) return true;
        std::fprintf(stderr, "%s", log.c_str());
        return false;
    });
    ASSERT_TRUE(played) << "the raid in the game did not play through to its result";

    const auto entries = app::listReplays(folder.path / app::kReplaysFolder);
    ASSERT_EQ(entries.size(), 1u) << "the raid left for the next village is not kept";
    EXPECT_EQ(entries[0].kind, "raid");
    std::string error;
    auto raid = app::readRaidReplay(entries[0].file, error);
    ASSERT_TRUE(raid) << error;
    EXPECT_EQ(raid->start.screenWidth, 1600);
    EXPECT_EQ(raid->start.unit, 1);  // the archers, picked in the raid left
    EXPECT_GT(raid->start.drawn, 0u);
    bool background = false, wheelOrKey = false;
    for (const app::RaidInput& in : raid->inputs) {
        background = background || in.kind == app::RaidInput::Kind::Background;
        wheelOrKey = wheelOrKey || in.kind == app::RaidInput::Kind::Key;
    }
    EXPECT_TRUE(background);
    EXPECT_TRUE(wheelOrKey);

    auto again = app::replayRaid(*raid, error);
    ASSERT_TRUE(again) << error;
    EXPECT_TRUE(again->finished);
    EXPECT_EQ(again->frames, raid->outcome.frames);
    EXPECT_EQ(again->won, raid->outcome.won);
    EXPECT_EQ(again->destroyed, raid->outcome.destroyed);
    EXPECT_EQ(again->hash, raid->outcome.hash);
}

// The watch left by its menu button.
constexpr const char* kBackToTheMenu = "press ReplayMenuButton\nwait 1\nscene\n";

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A raid played in the game, then watched from the menu's list (at 4x, started again midway, to
// its result): it ends in the recorded state, and nothing the player owns changes: every entry of
// the profile and the home village's save file, byte for byte, are as they were; the watched raid
// is not kept as a new replay, and the data folder is the player's again afterwards.
TEST(LiveReplay, AWatchedRaidPlaysAsRecordedAndLeavesTheVillageFileAlone) {
    DataFolder folder;
    const std::filesystem::path villageFile = folder.path.string() + kVillageSaveFile;
    const bool ok = inAChildProcess([&] {
        Game game(folder.path);
        std::string log;
        bool done = game.play(
            std::string(kRaidScript) + "press ReturnHomeButton\nwait 3\npress MenuButton\nwait 8\nscene\n", log);
        const std::string before = game.profile();
        const auto villageBefore = fileBytes(villageFile);
        done = game.play(R"(press ReplaysButton
text ReplayEntry1Text
press ReplayEntry1
wait 1
scene
press ReplaySpeed4Button
frames 600
log
press ReplayRestartButton
text ReplaySpeedLabel
wait 150
log
)" + std::string(kBackToTheMenu),
                         log) &&
               done;
        const auto [after, asRecorded, kept, onTheMenu] = game.watched(folder.path, log);
        const auto villageAfter = fileBytes(villageFile);
        const bool ownFolder = platform::files::dataDir() == folder.path;
        // Restarted midway: the raid reached its result once, after the restart.
        const size_t result = log.find("ended as recorded");
        const bool expected = log.find(std::string("ok ") + shell::kVillage + "\n") != std::string::npos &&
                              result != std::string::npos &&
                              log.find("ended as recorded", result + 1) == std::string::npos &&
                              log.find("ok Replay at 4x\n") != std::string::npos && onTheMenu;
        if (done && before == after && villageBefore && villageBefore == villageAfter && asRecorded && kept == 1 &&
            ownFolder && expected)
            return true;
        std::fprintf(stderr,
                     "%s\nas recorded: %d, kept: %zu, village file same: %d, own folder: %d\nbefore:\n%s\nafter:\n%s",
                     log.c_str(), asRecorded, kept, villageBefore && villageBefore == villageAfter, ownFolder,
                     before.c_str(), after.c_str());
        return false;
    });
    EXPECT_TRUE(ok);
}

// Watched from the menu's list inside the game (at 2x, held by the game leaving the player's
// sight, started again, then at 4x to its result), the battle ends exactly as recorded, and the profile comes back with
// every entry as it was: no gold, no fight, no win, no achievement from a battle watched; nor is the watched battle
// kept as a new replay.
TEST(LiveReplay, AWatchedReplayPlaysAsRecordedAndChangesNothingThePlayerOwns) {
    DataFolder folder;
    const bool ok = inAChildProcess([&] {
        Game game(folder.path);
        std::string log;
        bool done = game.play(std::string(kPlayerScript) + "key escape\nwait 3\nscene\n", log);
        const std::string before = game.profile();
        done = game.play(R"(press ReplaysButton
text ReplayEntry1Text
press ReplayEntry1
wait 1
scene
press ReplaySpeed2Button
wait 20
background
wait 2
text ReplaySpeedLabel
press ReplayRestartButton
press ReplaySpeed4Button
wait 480
)" + std::string(kBackToTheMenu),
                         log) &&
               done;
        const auto [after, asRecorded, kept, onTheMenu] = game.watched(folder.path, log);
        const bool expected =
            log.find("ok Battle Arena2\nok\nok\nok\nok\nok Replay held\n") != std::string::npos && onTheMenu;
        if (done && before == after && asRecorded && kept == 1 && expected) return true;
        std::fprintf(stderr, "%s\nas recorded: %d, kept: %zu\nbefore:\n%s\nafter:\n%s", log.c_str(), asRecorded, kept,
                     before.c_str(), after.c_str());
        return false;
    });
    EXPECT_TRUE(ok);
}

}  // namespace

namespace {

// A battle the player leaves midway is kept too ("Left"): its replay checks out headless to the
// fingerprint of the battle as the player left it, and watched in the game it plays to the
// question the player answered and stays there, inside the watch, until the viewer goes back.
TEST(LiveReplay, ABattleLeftMidwayIsKeptAndPlaysBackToItsLeaving) {
    DataFolder folder;
    const bool ok = inAChildProcess([&] {
        Game game(folder.path);
        std::string log;
        const bool done = game.play(R"(wait 3.5
press BattleButton
press Deck2Button
press FightButton
wait 1.5
press Card1
wait 8
press PauseButton
press LeaveButton
press LeaveConfirmButton
wait 4
scene
press ReplaysButton
text ReplayEntry1Text
press ReplayEntry1
wait 30
scene
active LeavePanel
press ReplayMenuButton
scene
)",
                                    log);
        const bool expected = log.find("ok Main Menu\nok\nok Left  Deck 2 against the computer") != std::string::npos &&
                              log.find("ok Battle Arena2\nok true\nok\nok Main Menu\n") != std::string::npos;
        if (done && expected) return true;
        std::fprintf(stderr, "%s", log.c_str());
        return false;
    });
    ASSERT_TRUE(ok) << "the battle left in the game, or its watching, did not go as the player's";
    const auto entries = app::listReplays(folder.path / app::kReplaysFolder);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].left);
    std::string error;
    auto replay = app::readReplay(entries[0].file, error);
    ASSERT_TRUE(replay) << error;
    auto again = app::replayBattle(replay->inputs, error);
    ASSERT_TRUE(again) << error;
    EXPECT_TRUE(again->left);
    EXPECT_EQ(again->frames, replay->outcome.frames);
    EXPECT_EQ(again->hash, replay->outcome.hash);
}

}  // namespace
