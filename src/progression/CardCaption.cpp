/*
 * Looks up the picture's sprite name among the deck cards each frame, then sets the label on its
 * own object and the listed objects to match.
 */
#include "progression/CardCaption.h"

#include "platform/core/GameObject.h"
#include "progression/CardCatalogue.h"

namespace progression {

std::string_view cardDisplayName(std::string_view cardId) {
    const Fighter* card = findCard(cardId);
    return card ? card->deck.displayName : std::string_view{};
}

void CardCaption::refresh() {
    const std::string_view name = source ? cardDisplayName(source->activeSprite()) : std::string_view{};
    if (auto* label = gameObject().getComponent<platform::ui::Text>()) {
        if (label->text() != name) label->setText(std::string(name));
    }
    for (const auto& object : showWithCard) {
        // An object needs switching exactly when its active state equals name.empty(): shown
        // without a card, or hidden with one.
        if (object && object->activeSelf() == name.empty()) object->setActive(!name.empty());
    }
}

}  // namespace progression
