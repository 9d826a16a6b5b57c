#pragma once
// A deck taken into a headless battle: five cards, each with the upgrades bought for it. Written
// on the command line and in replay files as "card_id+upgrades" joined by commas
// ("human_cleric+2,human_warrior,..."); "deck1" and "deck2" stand for the decks of a first start.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One card of the deck.
struct DeckCardChoice {
    std::string cardId;  // a deck card's id ("human_warrior")
    int upgrades = 0;    // showcase upgrades bought for it (each adds 10 to its statistics)
};

// Five cards, slot 1 to 5.
struct BattleDeck {
    std::array<DeckCardChoice, 5> cards;
};

// The most upgrades a deck card may carry here.
inline constexpr int kMaxDeckUpgrades = 50;

// Reads a deck; nothing with the reason in `error` when the text names no deck.
std::optional<BattleDeck> parseBattleDeck(std::string_view text, std::string& error);
// The deck's text in the form parseBattleDeck reads (no "+0").
std::string deckText(const BattleDeck& deck);
// The deck a first start gives as deck 1 or 2.
BattleDeck firstStartDeck(int deckNumber);

// Writes the deck into the profile as deck 1, the chosen deck, with its upgrades applied to the
// fighters' statistics (the profile must hold a first start's entries).
void storeDeckAsChosen(const BattleDeck& deck);

// Upgrades bought for cards outside the deck: the computer's fighters of their kind read the same
// statistics, so a battle depends on them too. Written "human_archer+2,dead_archer+1", or "none".
using CardUpgrades = std::vector<DeckCardChoice>;
std::optional<CardUpgrades> parseCardUpgrades(std::string_view text, std::string& error);
std::string cardUpgradesText(const CardUpgrades& upgrades);
// Applies the upgrades to the fighters' statistics (on a first start's entries).
void storeCardUpgrades(const CardUpgrades& upgrades);
// The upgrades the profile holds for a deck card, read off its fighter's health (each upgrade
// raises it by one step); 0 for an id that is no deck card.
int upgradesHeld(std::string_view cardId);
// Every deck card the profile holds upgrades for, but for those of `deck`, in the catalogue's order.
CardUpgrades upgradesOutside(const BattleDeck& deck);

}  // namespace app
