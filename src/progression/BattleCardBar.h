#pragma once
// What the battle's card bar shows: the five cards of the chosen deck, each with its level label.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace progression {

// One filled slot of the battle card bar.
struct BattleCardSlot {
    std::string cardId;  // the card id, which is also the portrait's name
    int cardIndex = 0;   // its place in the card catalogue
    int level = 3;       // the level label printed on the card
};

// The card bar for the deck stored under "chosenDeck" (deck 1 when absent), slot 1 to 5. A slot
// is filled when its stored card id is a deck card, also when another slot holds the same card;
// other slots are left as they were (nothing). A card's level is the stored "level" + card id,
// 3 when absent.
std::array<std::optional<BattleCardSlot>, 5> battleCardBar();

// The same for a given deck number (1 or 2).
std::array<std::optional<BattleCardSlot>, 5> battleCardBar(int deckNumber);

// The level label of a card: the stored "level" + card id, 3 when absent.
int battleCardLevel(std::string_view cardId);

}  // namespace progression
