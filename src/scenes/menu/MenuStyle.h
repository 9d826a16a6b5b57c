#pragma once
// The menu's colours and sizes, in one place so every screen looks of one piece. The button
// colours (ember, sky, leaf, stone) carry white words at a contrast of 4.5:1 or better.
#include <glm/vec4.hpp>

#include "platform/ui/UiFactory.h"

namespace scenes::style {
inline glm::vec4 night() { return platform::ui::rgb(0x14241C); }
inline glm::vec4 moss() { return platform::ui::rgb(0x24412F); }
inline glm::vec4 panel() { return platform::ui::rgba(0x0E1A14D8); }
inline glm::vec4 gold() { return platform::ui::rgb(0xE8B53A); }
inline glm::vec4 ember() { return platform::ui::rgb(0xB4452F); }
inline glm::vec4 sky() { return platform::ui::rgb(0x2F6DAE); }
// The advert offers' blue: darker than the sky, so their light text reads at 4.5:1 and better.
inline glm::vec4 offerBlue() { return platform::ui::rgb(0x2A5E94); }
inline glm::vec4 leaf() { return platform::ui::rgb(0x3B7D39); }
inline glm::vec4 stone() { return platform::ui::rgb(0x5B6770); }
inline glm::vec4 parchment() { return platform::ui::rgb(0xF4E9D0); }
inline glm::vec4 ink() { return platform::ui::rgb(0x2B2118); }
// Touch targets stay tall enough for a thumb on a 1080-pixel-high screen.
inline constexpr float kButtonHeight = 120.0f;
inline constexpr float kSmallButtonHeight = 96.0f;
// A place in one of the menu's windows, from its bottom centre (a window's panel spans y 50 to
// 890 there).
inline platform::ui::Placement at(float x, float y, float w, float h) {
    return platform::ui::Placement{{0.5f, 0.0f}, {x, y}, {w, h}};
}
}  // namespace scenes::style
