#pragma once
// A card picture as the menu's screens show it: the portrait, its name on the card's lower band
// and, when asked, a level badge on its upper-left corner (shown only while the picture is a card).
#include <string>

#include "platform/ui/UiFactory.h"

namespace scenes {

// The least size of a card's name (units of a 1080-unit-high screen), and the narrowest card that
// carries one: below it the name would not fit at that size.
inline constexpr int kLeastCaptionSize = 20;
inline constexpr float kSmallestNamedCard = 120.0f;

struct CardView {
    platform::ui::Image* image = nullptr;
    platform::ui::Text* level = nullptr;
};

CardView makeCard(platform::GameObject& parent, const std::string& name, const platform::ui::Placement& place,
                  const std::string& sprite, bool withLevel);

}  // namespace scenes
