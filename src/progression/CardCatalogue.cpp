#include "progression/CardCatalogue.h"

namespace progression {
namespace {
std::string join(std::string_view prefix, std::string_view name) {
    std::string key;
    key.reserve(prefix.size() + name.size());
    key.append(prefix).append(name);
    return key;
}
}  // namespace

std::string healthKey(std::string_view fighterKey) {
    return join("health", fighterKey);
}

std::string strikeStrenghtKey(std::string_view fighterKey) {
    return join("strikeStrenght", fighterKey);
}

std::string mouvementSpeedKey(std::string_view fighterKey) {
    return join("mouvementSpeed", fighterKey);
}

std::string levelKey(std::string_view name) {
    return join("level", name);
}

std::string deckKey(int deck) {
    return "deck" + std::to_string(deck);
}

std::string deckSpotKey(int deck, int slot) {
    return deckKey(deck) + "spot" + std::to_string(slot);
}

std::optional<int> cardIndexOf(std::string_view cardId) {
    for (std::size_t i = 0; i < kCardCatalogue.size(); ++i) {
        if (kCardCatalogue[i].cardId == cardId) return static_cast<int>(i);
    }
    return std::nullopt;
}

const CardInfo* findCard(std::string_view cardId) {
    const auto index = cardIndexOf(cardId);
    return index ? &kCardCatalogue[static_cast<std::size_t>(*index)] : nullptr;
}

const FighterDefaults* findFighter(std::string_view fighterKey) {
    for (const FighterDefaults& f : kFighterCatalogue) {
        if (f.key == fighterKey) return &f;
    }
    return nullptr;
}

}  // namespace progression
