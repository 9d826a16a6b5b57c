// Replay files: what is written reads back exactly (fractional pointer places included), and a
// damaged file, whatever byte of it is hurt or wherever it is cut, is refused with a reason,
// never read as another battle.
#include "app/ReplayFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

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
