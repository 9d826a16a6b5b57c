#include "progression/ImageLoader.h"

#include "progression/BattleCardBar.h"
#include "progression/CardCatalogue.h"

namespace progression {

ImageLoader::ImageLoader() {
    for (std::string_view id : kCharacterCardsNames) BigImgs.emplace_back(id);
    registerMethod("setBattleCards", [this] { setBattleCards(); });
}

void ImageLoader::setBattleCards() {
    const auto bar = battleCardBar();
    for (size_t slot = 0; slot < bar.size(); ++slot) {
        if (!bar[slot]) continue;
        const auto index = static_cast<size_t>(bar[slot]->cardIndex);
        if (slot < BattleCards.size() && BattleCards[slot] && index < BigImgs.size()) {
            BattleCards[slot]->sprite = BigImgs[index];
            BattleCards[slot]->overrideSprite.clear();
        }
        if (slot < BattleCardsLevels.size() && BattleCardsLevels[slot])
            BattleCardsLevels[slot]->setText(std::to_string(bar[slot]->level));
    }
}

}  // namespace progression
