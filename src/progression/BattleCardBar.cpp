/*
 * Turns the stored card ids of one deck into the five slots the battle shows, finding each in the
 * card catalogue and adding its level label. Everything is read from PlayerPrefs at the call and
 * nothing is written back.
 */
#include "progression/BattleCardBar.h"

#include "platform/store/PlayerPrefs.h"
#include "progression/CardCatalogue.h"

namespace progression {

int battleCardLevel(std::string_view cardId) {
    const std::string key = levelKey(cardId);
    return platform::PlayerPrefs::HasKey(key) ? platform::PlayerPrefs::GetInt(key) : kDefaultLevelLabel;
}

std::array<std::optional<BattleCardSlot>, 5> battleCardBar() {
    return battleCardBar(platform::PlayerPrefs::GetInt(kChosenDeckKey, kDefaultChosenDeck));
}

std::array<std::optional<BattleCardSlot>, 5> battleCardBar(int deckNumber) {
    using platform::PlayerPrefs;
    std::array<std::string, 5> deck;
    for (int slot = 1; slot <= 5; ++slot) deck[slot - 1] = PlayerPrefs::GetString(deckSpotKey(deckNumber, slot));

    std::array<std::optional<BattleCardSlot>, 5> bar;
    // Each slot holds its own stored card, a card held twice included.
    for (int slot = 0; slot < 5; ++slot) {
        // Only an exact card id matches: "human_warrior" gives index 2, the fighter key
        // "HumanWarrior" gives nothing. An unmatched slot stays nullopt, so later cards keep their
        // positions.
        const std::optional<int> index = cardIndexOf(deck[slot]);
        if (!index) continue;
        BattleCardSlot card;
        card.cardId = deck[slot];
        card.cardIndex = *index;
        card.level = battleCardLevel(card.cardId);
        bar[slot] = card;
    }
    return bar;
}

}  // namespace progression
