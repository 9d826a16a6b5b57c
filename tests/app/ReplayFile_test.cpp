// Replay files: what is written reads back exactly (fractional pointer places included), and a
// damaged file, whatever byte of it is hurt or wherever it is cut, is refused with a reason,
// never read as another battle.
#include "app/ReplayFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// The text with its checksum line (FNV-1a of every byte before it), as a file written by hand.
std::string withCheck(const std::string& body) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : body) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char check[40];
    std::snprintf(check, sizeof check, "check %016llx\n", static_cast<unsigned long long>(h));
    return body + check;
}

app::Replay sample() {
    app::Replay r;
    r.name = "Deck 1 against the computer";
    r.date = "2027-01-03T09:00:00Z";
    r.inputs.seed = 18446744073709551615ull;
    r.inputs.deck = app::firstStartDeck(2);
    r.inputs.deck.cards[1].upgrades = 4;
    r.inputs.pointer = {{1681, true, {545.5f, 60.0f}},
                        {1682, false, {545.5f, 60.0f}},
                        {2000, true, {1048.3536f, 270.8335f}},
                        {2000, false, {0.1f, 1e-7f}}};
    r.outcome.playerWon = true;
    r.outcome.playerKills = 84;
    r.outcome.computerKills = 19;
    r.outcome.frames = 28801;
    r.outcome.hash = 0x096fde9a862cb971ull;
    return r;
}

TEST(ReplayFile, WhatIsWrittenReadsBackExactly) {
    const app::Replay r = sample();
    const std::string text = app::replayText(r);
    std::string error;
    auto back = app::parseReplay(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->simulation, app::kSimulationVersion);
    EXPECT_EQ(back->name, r.name);
    EXPECT_EQ(back->date, r.date);
    EXPECT_EQ(back->inputs.seed, r.inputs.seed);
    EXPECT_EQ(app::deckText(back->inputs.deck), app::deckText(r.inputs.deck));
    EXPECT_EQ(back->outcome.hash, r.outcome.hash);
    EXPECT_EQ(back->outcome.frames, r.outcome.frames);
    EXPECT_TRUE(back->outcome.playerWon);
    ASSERT_EQ(back->inputs.pointer.size(), r.inputs.pointer.size());
    for (size_t i = 0; i < r.inputs.pointer.size(); ++i) {
        EXPECT_EQ(back->inputs.pointer[i].frame, r.inputs.pointer[i].frame) << i;
        EXPECT_EQ(back->inputs.pointer[i].down, r.inputs.pointer[i].down) << i;
        EXPECT_EQ(back->inputs.pointer[i].at, r.inputs.pointer[i].at) << i;  // to the last bit
    }
    EXPECT_EQ(app::replayText(*back), text);
    // A name cannot break the file's lines.
    app::Replay named = r;
    named.name = "two\nlines";
    auto read = app::parseReplay(app::replayText(named), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->name, "two lines");
}

// A battle entered from the menu keeps where it began and the whole of the player's hand: moves,
// other fingers, the mouse, keys (names with blanks too) and the game leaving the player's sight.
TEST(ReplayFile, ABattleEnteredFromTheMenuReadsBackWithItsStartAndItsWholeHand) {
    app::Replay r = sample();
    r.inputs.start.screenWidth = 2400;
    r.inputs.start.screenHeight = 1080;
    r.inputs.start.drawn = 123456789012ull;
    r.inputs.start.reducedMotion = true;
    r.inputs.start.frameClock = 104.61599999999993;
    r.inputs.start.clock.time = 4.615999999999929;
    r.inputs.start.clock.deltaTime = 1.0 / 60.0;
    r.inputs.start.clock.unscaledTime = 0.1 + 0.2;
    r.inputs.start.clock.unscaledDeltaTime = 0.033299999999997;
    r.inputs.start.clock.fixedTime = 4.59999999999999;
    r.inputs.start.clock.timeScale = 0.5;
    r.inputs.start.clock.frameCount = 267;
    app::PointerInput move{2001, false, {3.25f, 4.5f}, true, 0, true};
    app::PointerInput second{2002, true, {10, 20}, false, 3, false};
    r.inputs.pointer.push_back(move);
    r.inputs.pointer.push_back(second);
    r.inputs.keys = {{5, "escape", true}, {6, "escape", false}, {7, "left ctrl", true}};
    r.inputs.background = {40, 40, 900};
    std::string error;
    auto back = app::parseReplay(app::replayText(r), error);
    ASSERT_TRUE(back) << error;
    const app::BattleStart& s = back->inputs.start;
    EXPECT_EQ(s.screenWidth, 2400);
    EXPECT_EQ(s.screenHeight, 1080);
    EXPECT_EQ(s.drawn, 123456789012ull);
    EXPECT_TRUE(s.reducedMotion);
    // Every clock to the last bit: a replay's frames must take exactly the recorded times.
    EXPECT_EQ(s.frameClock, r.inputs.start.frameClock);
    EXPECT_EQ(s.clock.time, r.inputs.start.clock.time);
    EXPECT_EQ(s.clock.deltaTime, r.inputs.start.clock.deltaTime);
    EXPECT_EQ(s.clock.unscaledTime, r.inputs.start.clock.unscaledTime);
    EXPECT_EQ(s.clock.unscaledDeltaTime, r.inputs.start.clock.unscaledDeltaTime);
    EXPECT_EQ(s.clock.fixedTime, r.inputs.start.clock.fixedTime);
    EXPECT_EQ(s.clock.timeScale, 0.5);
    EXPECT_EQ(s.clock.frameCount, 267);
    ASSERT_EQ(back->inputs.pointer.size(), r.inputs.pointer.size());
    const app::PointerInput& m = back->inputs.pointer[4];
    EXPECT_TRUE(m.move && m.mouse);
    EXPECT_EQ(m.at, move.at);
    EXPECT_EQ(back->inputs.pointer[5].finger, 3);
    ASSERT_EQ(back->inputs.keys.size(), 3u);
    EXPECT_EQ(back->inputs.keys[2].key, "left ctrl");
    EXPECT_FALSE(back->inputs.keys[1].down);
    EXPECT_EQ(back->inputs.background, r.inputs.background);
}

// A file of the first layout (a tournament's, before the start was kept) still plays: a battle
// started afresh on the 1200 x 540 screen.
TEST(ReplayFile, AFileOfTheFirstLayoutReadsAsABattleStartedAfresh) {
    std::string body =
        "brambleguard replay 1\nsimulation 1\nkind battle\nname Deck 1 against the computer\n"
        "date 2027-01-03T09:00:00Z\nseed 11\ndeck deck1\nresult won 84 19 28801\nhash 096fde9a862cb971\n"
        "pointer 2\nd 1681 545.5 60\nu 1682 545.5 60\n";
    std::string error;
    auto r = app::parseReplay(withCheck(body), error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->inputs.start.screenWidth, 1200);
    EXPECT_EQ(r->inputs.start.screenHeight, 540);
    EXPECT_EQ(r->inputs.start.clock.frameCount, 0);
    EXPECT_EQ(r->inputs.start.drawn, 0u);
    EXPECT_EQ(r->inputs.pointer.size(), 2u);
    EXPECT_TRUE(r->inputs.keys.empty());
    // The second layout's lines are not read in the first.
    std::string moved = body;
    moved.replace(moved.find("u 1682"), 1, "m");
    EXPECT_FALSE(app::parseReplay(withCheck(moved), error));
}

TEST(ReplayFile, EveryHurtByteAndEveryCutIsRefused) {
    const std::string text = app::replayText(sample());
    for (size_t at = 0; at < text.size(); ++at) {
        std::string hurt = text;
        hurt[at] = static_cast<char>(hurt[at] ^ 0x04);
        std::string error;
        EXPECT_FALSE(app::parseReplay(hurt, error)) << "byte " << at;
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(app::parseReplay(text.substr(0, at), error)) << "cut at " << at;
    }
}

TEST(ReplayFile, ReadingRefusesWhatIsNoReplayFile) {
    const auto dir = std::filesystem::temp_directory_path() / "brambleguard-replay-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(app::writeReplay(dir / "a.replay", sample(), error)) << error;
    EXPECT_TRUE(app::readReplay(dir / "a.replay", error)) << error;
    EXPECT_FALSE(app::readReplay(dir / "missing.replay", error));
    EXPECT_FALSE(app::readReplay(dir, error));  // a folder
    std::ofstream(dir / "big.replay") << std::string(app::kMaxReplayBytes + 1, 'x');
    EXPECT_FALSE(app::readReplay(dir / "big.replay", error));
    std::filesystem::remove_all(dir);
}

}  // namespace
