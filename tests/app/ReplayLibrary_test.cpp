// The replays folder: each kind keeps its ten newest, the list reads newest first and leaves a
// damaged file out (the file stays where it is), and a raid's file, made by the raid's own
// recording with the same header lines, is listed like a battle's.
#include "app/ReplayLibrary.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <unistd.h>

#include <fstream>

#include "app/GameReplayShelf.h"
#include "app/RaidReplay.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path = fs::temp_directory_path() / ("brambleguard-library-" + std::to_string(::getpid()));
    Folder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

app::Replay replayOf(const std::string& kind, int minute, bool won = true) {
    app::Replay r;
    r.kind = kind;
    r.name = fmt::format("{} {}", kind, minute);
    r.date = fmt::format("2027-01-03T{:02}:{:02}:00Z", minute / 60, minute % 60);
    r.inputs.deck = app::firstStartDeck(1);
    r.outcome.playerWon = won;
    r.outcome.frames = 60L * (100 + minute);
    return r;
}

std::vector<std::string> namesOf(const std::vector<app::ReplayEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.name);
    return out;
}

TEST(ReplayLibrary, EachKindKeepsItsTenNewest) {
    Folder folder;
    std::string error;
    // Twelve battles and three raids, written out of order of their dates.
    for (int minute : {5, 1, 9, 3, 11, 7, 2, 10, 4, 8, 6, 12})
        ASSERT_TRUE(app::keepReplay(folder.path, replayOf("battle", minute), error)) << error;
    for (int minute : {30, 20, 40}) ASSERT_TRUE(app::keepReplay(folder.path, replayOf("raid", minute), error)) << error;

    const auto entries = app::listReplays(folder.path);
    EXPECT_EQ(namesOf(entries), (std::vector<std::string>{"raid 40", "raid 30", "raid 20", "battle 12", "battle 11",
                                                          "battle 10", "battle 9", "battle 8", "battle 7", "battle 6",
                                                          "battle 5", "battle 4", "battle 3"}));
    size_t files = 0;
    for ([[maybe_unused]] const auto& item : fs::directory_iterator(folder.path)) ++files;
    EXPECT_EQ(files, 13u);  // the two oldest battles are gone from the folder
    EXPECT_EQ(entries[0].kind, "raid");
    EXPECT_EQ(entries[3].frames, 60L * 112);
}

TEST(ReplayLibrary, TwoReplaysOfTheSameSecondAreBothKept) {
    Folder folder;
    std::string error;
    ASSERT_TRUE(app::keepReplay(folder.path, replayOf("battle", 1, true), error)) << error;
    ASSERT_TRUE(app::keepReplay(folder.path, replayOf("battle", 1, false), error)) << error;
    const auto entries = app::listReplays(folder.path);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0].file, entries[1].file);
}

TEST(ReplayLibrary, ADamagedFileIsLeftOutOfTheListAndLeftInPlace) {
    Folder folder;
    std::string error;
    ASSERT_TRUE(app::keepReplay(folder.path, replayOf("battle", 1), error)) << error;
    ASSERT_TRUE(app::keepReplay(folder.path, replayOf("battle", 2), error)) << error;
    const fs::path hurt = app::listReplays(folder.path)[0].file;
    std::string text;
    {
        std::ifstream in(hurt);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    text[text.size() / 2] ^= 0x01;
    std::ofstream(hurt, std::ios::binary) << text;
    std::ofstream(folder.path / "notes.txt") << "not a replay";
    std::ofstream(folder.path / "empty.replay") << "";

    EXPECT_EQ(namesOf(app::listReplays(folder.path)), std::vector<std::string>{"battle 1"});
    EXPECT_TRUE(fs::exists(hurt));
    // A damaged file does not count among the ten kept, and is not removed by the pruning.
    for (int minute = 10; minute < 22; ++minute)
        ASSERT_TRUE(app::keepReplay(folder.path, replayOf("battle", minute), error)) << error;
    EXPECT_EQ(app::listReplays(folder.path).size(), 10u);
    EXPECT_TRUE(fs::exists(hurt));
}

TEST(ReplayLibrary, TheShelfShowsLengthsDatesAndResultsAndSaysWhatCannotBeWatched) {
    Folder folder;
    std::string error;
    app::Replay old = replayOf("battle", 3, false);
    old.simulation = app::kSimulationVersion + 1;
    ASSERT_TRUE(app::keepReplay(folder.path, old, error)) << error;
    app::RaidReplay raid;
    raid.name = "raid 2";
    raid.date = "2027-01-03T00:02:00Z";
    raid.outcome.frames = 60L * 102;
    raid.start.cameraSize = 26.0f;
    ASSERT_TRUE(app::keepReplayText(folder.path, app::kRaidKind, raid.date, app::raidReplayText(raid), error)) << error;
    ASSERT_TRUE(app::keepReplay(folder.path, replayOf("battle", 1), error)) << error;

    app::GameReplayShelf shelf(folder.path, nullptr);
    std::vector<std::string> watched;
    shelf.setWatcher(app::kBattleKind, [&](app::Replay r) {
        watched.push_back(r.name);
        return std::string();
    });
    const auto listings = shelf.listings();
    ASSERT_EQ(listings.size(), 3u);
    EXPECT_EQ(listings[0].date, "2027-01-03 00:03");
    EXPECT_EQ(listings[0].result, "Lost");
    EXPECT_EQ(listings[0].length, "1:43");
    EXPECT_EQ(listings[2].result, "Won");
    EXPECT_EQ(shelf.watch(listings[0]),
              "This replay was recorded by another version of the game and cannot be played here.");
    EXPECT_EQ(shelf.watch(listings[1]), "Replays of a raid cannot be watched yet.");
    EXPECT_EQ(shelf.watch(listings[2]), "");
    EXPECT_EQ(watched, std::vector<std::string>{"battle 1"});

    // With a watcher of raids the raid goes to it, and what it answers is shown.
    shelf.setRaidWatcher([&](app::RaidReplay r) {
        watched.push_back(r.name);
        return std::string("no village here");
    });
    EXPECT_EQ(shelf.watch(listings[1]), "no village here");
    EXPECT_EQ(watched, (std::vector<std::string>{"battle 1", "raid 2"}));
    // A raid's file damaged since it was listed cannot be read.
    std::ofstream(listings[1].file) << "brambleguard replay 1\nsimulation 1\nkind raid\n";
    EXPECT_EQ(shelf.watch(listings[1]), "This replay cannot be read.");
}

}  // namespace
