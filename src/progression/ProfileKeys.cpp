/*
 * Builds the numbered and per-fighter keys by joining a fixed prefix to a number or name, with no
 * separator and no check of the argument.
 */
#include "progression/ProfileKeys.h"

namespace progression {
namespace {
std::string join(std::string_view prefix, std::string_view name) {
    std::string key;
    key.reserve(prefix.size() + name.size());
    key.append(prefix).append(name);
    return key;
}

std::string numbered(std::string_view prefix, int number) { return join(prefix, std::to_string(number)); }
}  // namespace

std::string deckKey(int deck) { return numbered("deck", deck); }

// Deck 1, slot 3 gives "deck1spot3"; without the deck part it would be the key droppedCardKey
// builds.
std::string deckSpotKey(int deck, int slot) { return deckKey(deck) + numbered("spot", slot); }

std::string droppedCardKey(int slot) { return numbered("spot", slot); }

std::string healthKey(std::string_view fighterKey) { return join("health", fighterKey); }

std::string strikeStrenghtKey(std::string_view fighterKey) { return join("strikeStrenght", fighterKey); }

std::string mouvementSpeedKey(std::string_view fighterKey) { return join("mouvementSpeed", fighterKey); }

// The name must not be empty: "level" alone is the player's own level entry.
std::string levelKey(std::string_view name) { return join("level", name); }

std::string enemieSpotKey(int slot) { return numbered("EnemieSpot", slot); }

}  // namespace progression
