/*
 * Adds up battle results per deck and per card and formats the sums. tournamentRows feeds each
 * game into the Sums of its deck and of every card that deck holds; Sums::row then forms the means
 * and takes the interval from winRate. The table and the CSV only format finished rows. As one
 * game counts for several cards, the card rows do not add up to the number of games played.
 */
#include "app/TournamentStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr double kZ95 = 1.96;

struct Sums {
    long games = 0, wins = 0, unfinished = 0;
    double seconds = 0, playerKills = 0, computerKills = 0;
    void add(const GameRecord& g) {
        ++games;
        wins += g.won ? 1 : 0;
        unfinished += g.finished ? 0 : 1;
        seconds += g.seconds;
        playerKills += g.playerKills;
        computerKills += g.computerKills;
    }
    TournamentRow row(std::string kind, std::string name) const {
        TournamentRow r{std::move(kind), std::move(name), games, wins, unfinished, winRate(wins, games)};
        // With no games the divisor is 1, so the means come out as 0 and not as NaN.
        const double n = games > 0 ? static_cast<double>(games) : 1.0;
        r.meanSeconds = seconds / n;
        r.meanPlayerKills = playerKills / n;
        r.meanComputerKills = computerKills / n;
        return r;
    }
};

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // Quotes inside the field are doubled: a,"b" becomes "a,""b""".
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

WinRate winRate(long wins, long games) {
    if (games <= 0) return {};
    const double n = static_cast<double>(games);
    const double p = static_cast<double>(wins) / n;
    const double z2 = kZ95 * kZ95;
    // For 5 wins in 10 the centre is 0.5 and the half width about 0.263, giving 0.237 to 0.763.
    // For 10 in 10 the centre moves in to about 0.861, giving 0.723 to 1, so a perfect score still
    // has a width.
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    // With no wins or only wins one bound falls exactly on 0 or 1, and rounding could push it just
    // past.
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::vector<TournamentRow> tournamentRows(const std::vector<BattleDeck>& decks, const std::vector<GameRecord>& games) {
    std::vector<Sums> perDeck(decks.size());
    std::vector<std::string> cards;  // in the order they first appear
    for (const BattleDeck& deck : decks)
        for (const DeckCardChoice& card : deck.cards)
            if (std::find(cards.begin(), cards.end(), card.cardId) == cards.end()) cards.push_back(card.cardId);
    // Runs parallel to `cards`, so the card list must be complete before this line.
    std::vector<Sums> perCard(cards.size());
    for (const GameRecord& game : games) {
        // A record whose index fits no deck is dropped, as it would read past the end of both
        // vectors.
        if (game.deck >= decks.size()) continue;
        perDeck[game.deck].add(game);
        // A card counts once for a game, also when its deck holds it twice.
        for (size_t c = 0; c < cards.size(); ++c) {
            const auto& held = decks[game.deck].cards;
            if (std::any_of(held.begin(), held.end(), [&](const DeckCardChoice& d) { return d.cardId == cards[c]; }))
                perCard[c].add(game);
        }
    }
    std::vector<TournamentRow> rows;
    // Each deck gets its row even without a game; its figures are then all 0.
    for (size_t d = 0; d < decks.size(); ++d) rows.push_back(perDeck[d].row("deck", deckText(decks[d])));
    for (size_t c = 0; c < cards.size(); ++c) rows.push_back(perCard[c].row("card", cards[c]));
    return rows;
}

std::string tournamentTable(const std::vector<TournamentRow>& rows) {
    // The width of the heading "name", the least the column can have.
    size_t width = 4;
    for (const TournamentRow& r : rows) width = std::max(width, r.name.size());
    std::string out = fmt::format("{:<5} {:<{}} {:>6} {:>6} {:>7} {:>17} {:>8} {:>7} {:>7}\n", "", "name", width,
                                  "games", "wins", "win %", "95 % interval", "mean s", "kills", "lost");
    for (const TournamentRow& r : rows) {
        // Rates are fractions and become percentages only here: 0.5 prints as 50.0%, while the CSV
        // keeps 0.5000.
        out += fmt::format("{:<5} {:<{}} {:>6} {:>6} {:>6.1f}% {:>7.1f}% - {:>5.1f}% {:>8.1f} {:>7.1f} {:>7.1f}\n",
                           r.kind, r.name, width, r.games, r.wins, 100 * r.rate.rate, 100 * r.rate.low,
                           100 * r.rate.high, r.meanSeconds, r.meanPlayerKills, r.meanComputerKills);
    }
    return out;
}

std::string tournamentCsv(const std::vector<TournamentRow>& rows) {
    std::string out =
        "kind,name,games,wins,unfinished,win_rate,ci95_low,ci95_high,mean_seconds,mean_player_kills,"
        "mean_computer_kills\n";
    for (const TournamentRow& r : rows) {
        // Only the name goes through csvField, since tournamentRows sets the kind to a plain
        // "deck" or "card".
        out += fmt::format("{},{},{},{},{},{:.4f},{:.4f},{:.4f},{:.2f},{:.2f},{:.2f}\n", r.kind, csvField(r.name),
                           r.games, r.wins, r.unfinished, r.rate.rate, r.rate.low, r.rate.high, r.meanSeconds,
                           r.meanPlayerKills, r.meanComputerKills);
    }
    return out;
}

}  // namespace app
