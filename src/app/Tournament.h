#pragma once
// The balance lab: `brambleguard --tournament [--games N] [--jobs J] [--seed S] [--csv FILE]
// [--policy scripted|computer] [DECK...]` plays N headless battles for each deck against the
// computer, one battle per worker process (the same executable started with a hidden option),
// J at a time, and prints win rates per deck and per card with their 95 % intervals, the mean
// battle length and the kills; --csv writes the same as CSV. Game i of every deck plays with seed
// S + i, so the same seed gives the same figures on any number of cores.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/BattleDeck.h"
#include "app/PlayerPolicy.h"

namespace app {

// The option that starts a tournament, and the hidden one that plays one of its battles.
inline constexpr std::string_view kTournamentOption = "--tournament";
inline constexpr std::string_view kTournamentGameOption = "--tournament-game";

// What a tournament plays.
struct TournamentOptions {
    int games = 100;      // per deck
    int jobs = 0;         // 0: one per core
    uint64_t seed = 1;    // of game 0; game i plays with seed + i
    std::string replays;  // empty: none kept; else the folder each battle's replay is written to
    std::string csv;      // empty: no CSV file
    PolicyKind policy = PolicyKind::Scripted;
    std::vector<BattleDeck> decks;  // empty: the two decks of a first start
};

// Reads the arguments after --tournament; nothing with the reason in `error`.
std::optional<TournamentOptions> parseTournamentOptions(const std::vector<std::string>& args, std::string& error);

// Runs `brambleguard --tournament ...` (argv[1] is --tournament); returns the exit status.
int runTournament(int argc, char** argv);
// Runs one battle for a tournament (argv[1] is --tournament-game SEED POLICY DECK) and prints
// its result as one line; returns the exit status.
int runTournamentGame(int argc, char** argv);

}  // namespace app
