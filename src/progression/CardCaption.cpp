#include "progression/CardCaption.h"

#include <array>

#include "platform/core/GameObject.h"
#include "progression/CardCatalogue.h"

namespace progression {
namespace {
// On-screen names by card index.
constexpr std::array<std::string_view, 11> kDisplayNames{
    "Angry Warrior", "Human Cleric",   "Human Warrior", "Human Wizard", "Skeleton Warrior", "Undead Warrior",
    "Undead Fighter", "Human Archer", "Human Engineer", "Dead Archer", "Resurrecter",
};
static_assert(kDisplayNames.size() == kCharacterCardsNames.size());
}  // namespace

std::string_view cardDisplayName(std::string_view cardId) {
    const std::optional<int> index = cardIndexOf(cardId);
    return index ? kDisplayNames[static_cast<size_t>(*index)] : std::string_view{};
}

void CardCaption::refresh() {
    const std::string_view name = source ? cardDisplayName(source->activeSprite()) : std::string_view{};
    if (auto* label = gameObject().getComponent<platform::ui::Text>()) {
        if (label->text() != name) label->setText(std::string(name));
    }
    for (const auto& object : showWithCard) {
        if (object && object->activeSelf() == name.empty()) object->setActive(!name.empty());
    }
}

}  // namespace progression
