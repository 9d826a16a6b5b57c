#pragma once
// The fighter the card showcase has selected (its statistics key), shared with the menu's
// advert-funded upgrade buttons.
#include <string>

namespace progression {
struct CardSelection {
    static inline std::string selectedFighterKey;
};
}  // namespace progression
