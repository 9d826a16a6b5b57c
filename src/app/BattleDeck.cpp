/*
 * Converts decks and lists of card upgrades to text and back, and carries them into and out of the
 * player's profile. Both parsers cut the text at commas and pass each piece to parseCard, which
 * checks it against the card catalogue. The store functions write through PlayerPrefs and call
 * applyCardUpgrade once per upgrade, so they belong on a profile that has just had its first
 * start; a second store would repeat those calls. No upgrade count is read back directly:
 * upgradesHeld works it out from the stored health, and upgradesOutside builds on that.
 */
#include "app/BattleDeck.h"

#include <algorithm>
#include <charconv>

#include "platform/store/PlayerPrefs.h"
#include "progression/CardCatalogue.h"
#include "progression/CardsShowCase.h"
#include "progression/ProfileKeys.h"

namespace app {
namespace {

constexpr std::string_view kFirstStartDeck1 = "deck1";
constexpr std::string_view kFirstStartDeck2 = "deck2";
constexpr std::string_view kNoUpgrades = "none";

// Reads one "id" or "id+count" piece. In "human_cleric+2" the plus is at index 12, so the id is
// the first 12 characters and the count is "2". Without a plus, find gives npos, the id is the
// whole piece and the upgrades stay 0. On failure it returns nothing and leaves the reason in
// `error`.
std::optional<DeckCardChoice> parseCard(std::string_view text, std::string& error) {
    DeckCardChoice card;
    const size_t plus = text.find('+');
    const std::string_view id = text.substr(0, plus);
    const progression::Fighter* fighter = progression::findCard(id);
    // A fighter can be in the catalogue without being a deck card; kNoPlace as its card index
    // marks that, and such an id is refused like an unknown one.
    if (!fighter || fighter->deck.cardIndex == progression::kNoPlace) {
        error = "'" + std::string(id) + "' is no deck card";
        return std::nullopt;
    }
    card.cardId = std::string(id);
    if (plus != std::string_view::npos) {
        const std::string_view count = text.substr(plus + 1);
        const char* end = count.data() + count.size();
        auto [ptr, ec] = std::from_chars(count.data(), end, card.upgrades);
        // from_chars stops at the first character that is no digit, so `ptr != end` is what
        // rejects "2x". A number too large for an int comes back as an error code, and "-1" parses
        // but fails the range test.
        if (count.empty() || ec != std::errc() || ptr != end || card.upgrades < 0 || card.upgrades > kMaxDeckUpgrades) {
            error = "the upgrades of '" + card.cardId + "' must be a whole number from 0 to " +
                    std::to_string(kMaxDeckUpgrades) + ", not '" + std::string(count) + "'";
            return std::nullopt;
        }
    }
    return card;
}

}  // namespace

std::optional<BattleDeck> parseBattleDeck(std::string_view text, std::string& error) {
    if (text == kFirstStartDeck1) return firstStartDeck(1);
    if (text == kFirstStartDeck2) return firstStartDeck(2);
    BattleDeck deck;
    size_t slot = 0;
    while (true) {
        const size_t comma = text.find(',');
        // Tested before the piece is parsed, so a sixth card never writes past the array. The
        // message quotes all the text still unread: for "a,b,c,d,e,f,g" with valid cards that is
        // "f,g".
        if (slot == deck.cards.size()) {
            error = "a deck holds five cards, and '" + std::string(text) + "' is one too many";
            return std::nullopt;
        }
        auto card = parseCard(text.substr(0, comma), error);
        if (!card) return std::nullopt;
        deck.cards[slot++] = *card;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // Reached once the last piece is read; too many cards were refused in the loop, so here the
    // count can only be too small.
    if (slot != deck.cards.size()) {
        error = "a deck holds five cards, not " + std::to_string(slot);
        return std::nullopt;
    }
    return deck;
}

std::string deckText(const BattleDeck& deck) {
    std::string text;
    for (const DeckCardChoice& card : deck.cards) {
        // The separator goes before each card but the first, which is recognised by the text still
        // being empty.
        if (!text.empty()) text += ',';
        text += card.cardId;
        if (card.upgrades > 0) text += "+" + std::to_string(card.upgrades);
    }
    return text;
}

// Collects the deck by scanning the catalogue, where each fighter names its first-run deck and
// slot. Slots count from 1 and must not exceed 5, since they index the array directly. A slot no
// fighter claims keeps an empty id, and all upgrades stay 0.
BattleDeck firstStartDeck(int deckNumber) {
    BattleDeck deck;
    for (const progression::Fighter& fighter : progression::kFighterCatalogue) {
        if (fighter.deck.firstRunDeck != deckNumber || fighter.deck.firstRunSlot < 1) continue;
        deck.cards[static_cast<size_t>(fighter.deck.firstRunSlot - 1)].cardId = std::string(fighter.card.picture);
    }
    return deck;
}

// Fills the spots of deck 1 and makes it the chosen deck. Upgrades belong to the fighter and not
// to the slot, so a card in two slots with +2 and +1 is upgraded three times.
void storeDeckAsChosen(const BattleDeck& deck) {
    using platform::PlayerPrefs;
    PlayerPrefs::Batch batch;
    for (int slot = 1; slot <= 5; ++slot) {
        const DeckCardChoice& card = deck.cards[static_cast<size_t>(slot - 1)];
        PlayerPrefs::SetString(progression::deckSpotKey(1, slot), card.cardId);
        const progression::Fighter* fighter = progression::findCard(card.cardId);
        // An id missing from the catalogue still gets its spot written, but the `fighter` test
        // skips its upgrades.
        for (int i = 0; fighter && i < card.upgrades; ++i) progression::applyCardUpgrade(std::string(fighter->key));
    }
    PlayerPrefs::SetInt(progression::deckKey(1), 1);
    PlayerPrefs::SetInt(progression::kChosenDeckKey, 1);
}

// Unlike a deck, the list may have any length, and a card without "+count" is accepted with 0
// upgrades. "none" gives an empty list, which is a success and differs from the nullopt of an
// error.
std::optional<CardUpgrades> parseCardUpgrades(std::string_view text, std::string& error) {
    CardUpgrades upgrades;
    if (text == kNoUpgrades) return upgrades;
    while (true) {
        const size_t comma = text.find(',');
        auto card = parseCard(text.substr(0, comma), error);
        if (!card) return std::nullopt;
        upgrades.push_back(*card);
        if (comma == std::string_view::npos) return upgrades;
        text.remove_prefix(comma + 1);
    }
}

// Writes the count even when it is 0, where deckText drops it. An empty list becomes "none", so
// that parseCardUpgrades can read it back.
std::string cardUpgradesText(const CardUpgrades& upgrades) {
    std::string text;
    for (const DeckCardChoice& card : upgrades) {
        if (!text.empty()) text += ',';
        text += card.cardId + "+" + std::to_string(card.upgrades);
    }
    return text.empty() ? std::string(kNoUpgrades) : text;
}

void storeCardUpgrades(const CardUpgrades& upgrades) {
    platform::PlayerPrefs::Batch batch;
    for (const DeckCardChoice& card : upgrades) {
        const progression::Fighter* fighter = progression::findCard(card.cardId);
        for (int i = 0; fighter && i < card.upgrades; ++i) progression::applyCardUpgrade(std::string(fighter->key));
    }
}

int upgradesHeld(std::string_view cardId) {
    const progression::Fighter* fighter = progression::findCard(cardId);
    if (!fighter || fighter->deck.cardIndex == progression::kNoPlace) return 0;
    const int first = fighter->firstStart.health;
    const int health = platform::PlayerPrefs::GetInt(progression::healthKey(fighter->key), first);
    // Health above the first-start value, divided by the step: with a first health of 100 and a
    // step of 10, a stored 120 gives 2. When no health is stored, GetInt returns `first` and the
    // result is 0. The clamp keeps the count within what parseCard accepts.
    return std::clamp((health - first) / progression::CardsShowCase::kUpgradeStep, 0, kMaxDeckUpgrades);
}

CardUpgrades upgradesOutside(const BattleDeck& deck) {
    CardUpgrades out;
    for (const progression::Fighter& fighter : progression::kFighterCatalogue) {
        if (fighter.deck.cardIndex == progression::kNoPlace) continue;
        const std::string_view id = fighter.card.picture;
        const bool inDeck = std::any_of(deck.cards.begin(), deck.cards.end(),
                                        [&](const DeckCardChoice& card) { return card.cardId == id; });
        if (const int held = upgradesHeld(id); held > 0 && !inDeck) out.push_back({std::string(id), held});
    }
    return out;
}

}  // namespace app
