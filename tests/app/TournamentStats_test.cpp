// The tournament's figures: Wilson intervals at known points, rows that depend only on the games
// (not on the order they came in), a card counted once per game, and CSV that quotes deck names.
#include "app/TournamentStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "app/Tournament.h"

namespace {

using app::BattleDeck;
using app::GameRecord;

TEST(TournamentStats, WinRatesCarryTheWilsonInterval) {
    struct Case {
        long wins, games;
        double rate, low, high;
    };
    const Case cases[] = {
        {88, 89, 0.98876, 0.93907, 0.99801},
        {50, 100, 0.5, 0.40383, 0.59617},
        {0, 10, 0.0, 0.0, 0.27754},   // never below 0
        {10, 10, 1.0, 0.72246, 1.0},  // never above 1
        {0, 0, 0.0, 0.0, 0.0},        // no games: no figures, no division by zero
    };
    for (const Case& c : cases) {
        const app::WinRate r = app::winRate(c.wins, c.games);
        EXPECT_NEAR(r.rate, c.rate, 1e-5) << c.wins << "/" << c.games;
        EXPECT_NEAR(r.low, c.low, 1e-5) << c.wins << "/" << c.games;
        EXPECT_NEAR(r.high, c.high, 1e-5) << c.wins << "/" << c.games;
        EXPECT_GE(r.low, 0.0);
        EXPECT_LE(r.high, 1.0);
    }
}

BattleDeck deckOf(const std::string& text) {
    std::string error;
    auto deck = app::parseBattleDeck(text, error);
    EXPECT_TRUE(deck) << error;
    return deck.value_or(BattleDeck{});
}

TEST(TournamentStats, RowsCountEachCardOncePerGameWhateverTheOrderOfResults) {
    // The second deck holds the warrior twice and shares the cleric with the first.
    const std::vector<BattleDeck> decks = {
        deckOf("human_cleric,human_archer,human_wizard,dead_archer,angry_warrior"),
        deckOf("human_warrior,human_warrior,human_cleric,skeleton_warrior,undead_warrior+3"),
    };
    std::vector<GameRecord> games;
    for (int i = 0; i < 10; ++i) games.push_back({0, i < 7, true, 10 + i, 5, 400.0 + i});
    for (int i = 0; i < 4; ++i) games.push_back({1, i == 0, i != 3, 20, 30 + i, 480.0});
    const std::string csv = app::tournamentCsv(app::tournamentRows(decks, games));

    std::mt19937 shuffle(7);
    std::shuffle(games.begin(), games.end(), shuffle);
    EXPECT_EQ(app::tournamentCsv(app::tournamentRows(decks, games)), csv);

    const auto rows = app::tournamentRows(decks, games);
    auto row = [&](const std::string& kind, const std::string& name) {
        auto it =
            std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.kind == kind && r.name == name; });
        EXPECT_NE(it, rows.end()) << kind << " " << name;
        return it == rows.end() ? app::TournamentRow{} : *it;
    };
    EXPECT_EQ(row("deck", app::deckText(decks[0])).wins, 7);
    EXPECT_DOUBLE_EQ(row("deck", app::deckText(decks[0])).meanPlayerKills, 14.5);
    EXPECT_EQ(row("deck", app::deckText(decks[1])).unfinished, 1);
    EXPECT_EQ(row("card", "human_warrior").games, 4);  // not 8
    EXPECT_EQ(row("card", "human_cleric").games, 14);
    EXPECT_EQ(row("card", "human_cleric").wins, 8);
    EXPECT_DOUBLE_EQ(row("card", "undead_warrior").meanComputerKills, 31.5);
    // Two deck rows, then each of the eight different cards once.
    EXPECT_EQ(rows.size(), 2u + 8u);
    // A deck's name holds commas: its CSV field is quoted.
    EXPECT_NE(csv.find("deck,\"human_cleric,human_archer,"), std::string::npos) << csv;
}

TEST(TournamentOptions, CommandLinesGiveTheirOptionsOrTheirReason) {
    struct Case {
        std::vector<std::string> args;
        std::string error;  // empty: accepted
    };
    const Case cases[] = {
        {{}, ""},
        {{"--games", "5", "--jobs", "3", "--seed", "42", "--csv", "out.csv", "--policy", "computer", "deck2"}, ""},
        {{"--games", "0"}, "--games needs a whole number from 1 to 1000000, not '0'"},
        {{"--games", "5x"}, "--games needs a whole number from 1 to 1000000, not '5x'"},
        {{"--jobs", "0"}, "--jobs needs a whole number from 1 to 256, not '0'"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0, not '-1'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--policy", "greedy"}, "--policy is 'scripted' or 'computer', not 'greedy'"},
        {{"--fast"}, "unknown tournament option '--fast'"},
        {{"human_cleric"}, "a deck holds five cards, not 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = app::parseTournamentOptions(c.args, error);
        EXPECT_EQ(error, c.error) << (c.args.empty() ? "" : c.args[0]);
        EXPECT_EQ(o.has_value(), c.error.empty());
    }
    std::string error;
    auto o = app::parseTournamentOptions({"--games", "5", "--seed", "42", "--policy", "computer", "deck2"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->games, 5);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->policy, app::PolicyKind::Computer);
    ASSERT_EQ(o->decks.size(), 1u);
    EXPECT_EQ(app::deckText(o->decks[0]), app::deckText(app::firstStartDeck(2)));
    // No deck named: both decks of a first start.
    auto plain = app::parseTournamentOptions({}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->decks.size(), 2u);
}

}  // namespace
