#pragma once
// The tables of a tournament: win rates per deck and per card with their 95 % confidence
// intervals, the mean battle length and the mean kills, as aligned text and as CSV. The figures
// depend only on the games' results, never on the order in which they came in.
#include <string>
#include <vector>

#include "app/BattleDeck.h"

namespace app {

// The result of one battle of a tournament.
struct GameRecord {
    size_t deck = 0;  // index into the tournament's decks
    bool won = false;
    bool finished = true;  // false: the battle had no result in time (counted as not won)
    int playerKills = 0;
    int computerKills = 0;
    double seconds = 0.0;
};

// A win rate with its 95 % Wilson score interval.
struct WinRate {
    double rate = 0.0;
    double low = 0.0;
    double high = 0.0;
};

// The Wilson score interval (z = 1.96) of `wins` in `games`; all 0 for no games.
WinRate winRate(long wins, long games);

// One row of a table: a deck, or a card over the games of every deck that holds it.
struct TournamentRow {
    std::string kind;  // "deck" or "card"
    std::string name;
    long games = 0;
    long wins = 0;
    long unfinished = 0;
    WinRate rate;
    double meanSeconds = 0.0;
    double meanPlayerKills = 0.0;
    double meanComputerKills = 0.0;
};

// The deck rows in the order of `decks`, then the card rows in the order the cards first appear.
std::vector<TournamentRow> tournamentRows(const std::vector<BattleDeck>& decks, const std::vector<GameRecord>& games);

// The rows as an aligned table for a terminal.
std::string tournamentTable(const std::vector<TournamentRow>& rows);
// The rows as CSV with a header line.
std::string tournamentCsv(const std::vector<TournamentRow>& rows);

}  // namespace app
