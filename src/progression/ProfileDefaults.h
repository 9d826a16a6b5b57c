#pragma once
// The first-run pass that seeds the player's profile in the settings store each time the main
// menu starts. The first start writes every default; later starts only rewrite the card level
// labels, so the player's gold, upgrades and decks survive. WarGameManager runs the five steps in
// this order from its start (after the splash switch).
#include <optional>
#include <string>

namespace progression {

class ProfileDefaults {
public:
    // Writes the profile defaults (experience 10, level 1, gold 999, gems 15, wins, adsWatched and
    // RewardGot 0, then PlayerBaseInfo 1) unless PlayerBaseInfo exists. Returns the stored player
    // name when PlayerUserName exists, for the menu's name label; nothing otherwise.
    static std::optional<std::string> PlayerBaseInfoSaver();
    // For each fighter whose key is absent: logs "no  <key>;", writes its kind marker and its
    // first-start statistics. Fighters already present are left untouched.
    static void CardBaseInfoSaver();
    // Rewrites the twelve level labels, every start.
    static void CardBaseLevelSaver();
    // Writes the four achievement counters as 0, then AcheivementsBaseInfo 1, unless that exists.
    static void AcheivementsBaseInfoSaver();
    // Gives each deck whose deckN entry is absent its five first-start cards, then deckN = 1;
    // each deck independently of the other.
    static void DeckCardsSaver();

    // Runs the five steps in order inside one settings batch: one transaction for the whole pass,
    // and a pass cut short by an exception leaves nothing behind (the next start runs it again).
    // Returns what PlayerBaseInfoSaver returns.
    static std::optional<std::string> RunFirstRunPass();
};

}  // namespace progression
