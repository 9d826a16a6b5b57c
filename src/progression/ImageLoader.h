#pragma once
// The deck loader. In the battle it fills the card bar from the chosen deck when the battle
// begins: each slot shows its card's portrait (whose name is the card id, which is how the card
// buttons recognise the tapped card) and its level label.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace progression {

class ImageLoader : public platform::Component {
public:
    // The chosen deck's cards: the card bar in the battle.
    std::vector<platform::Ref<platform::ui::Image>> BattleCards;
    // Level labels of BattleCards.
    std::vector<platform::Ref<platform::ui::Text>> BattleCardsLevels;
    // Card portraits by card index (their names are the card ids).
    std::vector<std::string> BigImgs;
    // The empty-slot picture.
    std::string emtyCard = "unknownCard";
    // true: deck 1 is the deck being edited or chosen; false: deck 2.
    bool deck1 = true;

    ImageLoader();

    // Fills the battle's card bar from the deck stored under "chosenDeck" (deck 1 when absent).
    void setBattleCards();
};

}  // namespace progression
