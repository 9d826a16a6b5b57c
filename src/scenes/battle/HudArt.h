#pragma once
// The battle screen's pictures, painted at run time: the coin of the battle gold (the dial, the
// card prices, the purses), the lock on what cannot be paid yet, the round fill of the dial, the
// result's star, and an
// icon of its own for each of the five spells (bolt, blast, storm, big bomb, skull). The same name
// always gives the same pixels.
#include <string>
#include <string_view>

#include "platform/gfx/Image.h"

namespace scenes::battle {

// Sprite names.
inline constexpr const char* kCoinSprite = "hudCoin";
inline constexpr const char* kLockSprite = "hudLock";
inline constexpr const char* kDiscSprite = "disc";
inline constexpr const char* kStarSprite = "hudStar";  // white, tinted by its picture

// The sprite name of a spell's icon ("spellIcon" + the spell's card name).
std::string spellIconSprite(std::string_view spell);

// Paints one of the pictures above by its sprite name (an unknown name paints nothing: a clear
// square).
platform::gfx::Image paintHudArt(std::string_view sprite);

// Registers every picture above in the sprite library (painted when first drawn); registering
// again does nothing.
void registerHudArt();

}  // namespace scenes::battle
