#include "progression/BattleCardBar.h"

#include "platform/store/PlayerPrefs.h"
#include "progression/CardCatalogue.h"

namespace progression {

std::array<std::optional<BattleCardSlot>, 5> battleCardBar() {
    return battleCardBar(platform::PlayerPrefs::GetInt(kChosenDeckKey, kDefaultChosenDeck));
}

std::array<std::optional<BattleCardSlot>, 5> battleCardBar(int deckNumber) {
    using platform::PlayerPrefs;
    std::array<std::string, 5> deck;
    for (int slot = 1; slot <= 5; ++slot)
        deck[slot - 1] = PlayerPrefs::GetString(deckSpotKey(deckNumber, slot));

    std::array<std::optional<BattleCardSlot>, 5> bar;
    // Each card of the catalogue goes to the first slot that holds it.
    for (int i = 0; i < static_cast<int>(kCharacterCardsNames.size()); ++i) {
        const std::string_view cardId = kCharacterCardsNames[i];
        for (int slot = 0; slot < 5; ++slot) {
            if (deck[slot] != cardId) continue;
            BattleCardSlot card;
            card.cardId = std::string(cardId);
            card.cardIndex = i;
            card.level = PlayerPrefs::HasKey(levelKey(cardId)) ? PlayerPrefs::GetInt(levelKey(cardId))
                                                               : kDefaultLevelLabel;
            bar[slot] = card;
            break;
        }
    }
    return bar;
}

}  // namespace progression
