#pragma once
// The deck loader: everything the player's two five-card decks go through.
//
// In the menu it opens a deck for editing on the deck-building screen (the five slots, each with
// a DropMe), stores the edited deck as soon as all five slots hold a card, chooses the deck to
// fight with and previews it, and on the fight button shows the versus screen (the player's five
// cards against five drawn enemy cards) and loads the battle one second later. It also keeps the
// card picked in the showcase for the upgrade screen.
//
// In the battle it fills the card bar from the chosen deck when the battle begins: each slot shows
// its card's portrait (whose name is the card id, which is how the card buttons recognise the
// tapped card) and its level label.
//
// A deck N (1 or 2) is stored as the five card ids "deck<N>spot1".."deck<N>spot5" plus the int
// "deck<N>", 1 when the five form a complete deck. "chosenDeck" names the deck taken into battle.
#include <array>
#include <string>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Graphic.h"

namespace progression {

class ImageLoader : public platform::Component {
public:
    // The card collection screen (deck building).
    platform::Ref<platform::GameObject> canvasCards;
    // The deck choice screen.
    platform::Ref<platform::GameObject> canvasDecks;
    // The versus screen shown before a battle.
    platform::Ref<platform::GameObject> canvasVs;
    // The upgrade screen of the card showcase.
    platform::Ref<platform::GameObject> canvasUpgrade;
    // Kept for the scene; no operation reads it.
    platform::Ref<platform::GameObject> HelperPanel1;
    // Portrait of the card picked in the showcase, and the same on the upgrade screen.
    platform::Ref<platform::ui::Image> chosenCard;
    platform::Ref<platform::ui::Image> chosenCardUpgrade;
    // A card has been picked in the showcase.
    bool ischosenCard = false;
    // Card index of the picked card.
    int chosenCardnum = 0;
    // The five deck slots of the deck-building screen, each with a DropMe ("spot1".."spot5").
    std::vector<platform::Ref<platform::GameObject>> Cardsspots;
    // The player's cards on the versus screen.
    std::vector<platform::Ref<platform::ui::Image>> YouCards;
    // The chosen deck's cards: the deck preview in the menu, the card bar in the battle.
    std::vector<platform::Ref<platform::ui::Image>> BattleCards;
    // Kept for the scene; no operation reads it.
    platform::Ref<platform::ui::Image> chosenKingMood;
    // The enemy's cards on the versus screen.
    std::vector<platform::Ref<platform::ui::Image>> EnemieImages;
    // Played after every drop on a deck slot.
    platform::Ref<platform::SoundSource> cardDropSound;
    // Played when the fight button gets past its first test.
    platform::Ref<platform::SoundSource> DeckResultSound;
    // Card portraits by card index (their names are the card ids).
    std::vector<std::string> BigImgs;
    // The empty-slot picture.
    std::string emtyCard = "unknownCard";
    // true: deck 1 is the deck being edited or chosen; false: deck 2.
    bool deck1 = true;
    // Level labels of BattleCards.
    std::vector<platform::Ref<platform::ui::Text>> BattleCardsLevels;

    // The picture the preview and the card bar show before any deck is chosen.
    static constexpr const char* kNoDeckSprite = "btn@2x";

    ImageLoader();

    // Opens deck 1 or 2 for editing on the deck-building screen.
    void LoadCharacterDeck(int deckNumber);
    // Stores the deck being edited when all five slots hold a card; run after every drop.
    void SaveCharacterDeck();
    // Marks deck 1 or 2 as complete ("deck1" / "deck2" = 1); any other number writes nothing.
    void SaveDeck(int DeckNum);
    // Chooses the deck to fight with ("chosenDeck") and previews its cards with their levels.
    void LoadBattleCardsDeck(int deckNumber);
    // The fight button: shows the versus screen and loads the battle one second later.
    void CheckDeckPlayersLoaded();
    // Shows the versus screen for the current deck without starting the battle.
    void CheckPlayersLoaded();
    // Fills the versus screen: the deck's cards and a fresh draw of enemy cards.
    void setPlayersCards(int deckNumber);
    // Fills the player's versus cards from the last drops ("spot1".."spot5"), no enemy cards.
    void setPlayersCards();
    // Draws up to five different enemy cards and shows them.
    void setEnemieCards();
    // Waits one second, then runs Launcher.
    platform::Routine DoTheDance();
    // Loads the battle scene "Battle Arena2".
    void Launcher();
    // Fills the battle's card bar from the deck stored under "chosenDeck" (deck 1 when absent).
    void setBattleCards();
    // The showcase picked a card: remember it and show its portrait.
    void CheckPlayerIsChosenForUpgrade(int cardPosition);
    // Shows the picked card's portrait again (the argument is not used).
    void setPlayerImageChosenForUpgrade(int cardPosition);
    // The upgrade button: opens the upgrade screen for the picked card, if any.
    void CheckPlayerChosenForUpgrade();

    // The enemy cards of the last draw, as card indices (at most five, all different).
    const std::vector<int>& enemyDraw() const { return enemyDraw_; }

private:
    // The five card ids stored for a deck, slot 1 first.
    static std::array<std::string, 5> readDeck(int deckNumber);
    // The picture a deck slot shows ("" when the slot has no receiving image).
    std::string slotSprite(size_t slot) const;
    // The receiving images of the deck slots, slot 1 first (empty refs where a slot has none).
    std::vector<platform::Ref<platform::ui::Image>> slotImages() const;
    // Shows each slot's stored card in the image of that slot (a card held twice shows twice),
    // logging ":: " + card id once per card when asked. Returns each slot's card index, or
    // kNotShown where the slot holds no card (its image is left as it was).
    std::array<int, 5> showDeck(const std::array<std::string, 5>& deck,
                                const std::vector<platform::Ref<platform::ui::Image>>& images, bool logMatches) const;

    std::vector<int> enemyDraw_;
};

}  // namespace progression
