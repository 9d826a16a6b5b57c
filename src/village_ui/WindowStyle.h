#pragma once
// The look of the village's windows, in the menu's colours: dark moss panels, gold titles,
// parchment text, rounded buttons. Every colour that carries text is dark enough (or light
// enough) for the text on it to stand out at least 4.5 : 1, and every size is in canvas units of
// a 1080-unit-high screen.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/UiFactory.h"

namespace village_ui::look {

// Backgrounds.
inline glm::vec4 dimmer() { return platform::ui::rgba(0x050A07B0); }    // over the village behind a dialog
inline glm::vec4 panel() { return platform::ui::rgba(0x0E1A14F2); }     // a dialog box
inline glm::vec4 plate() { return platform::ui::rgba(0x0B1410EE); }     // a chip on the village
inline glm::vec4 well() { return platform::ui::rgb(0x1C3326); }         // a sunken area in a dialog
inline glm::vec4 cardFace() { return platform::ui::rgb(0x2A4A37); }     // a card
inline glm::vec4 pictureBack() { return platform::ui::rgb(0xCFE3C4); }  // behind a picture
inline glm::vec4 track() { return platform::ui::rgb(0x06100B); }        // an empty bar
inline glm::vec4 rowLight() { return platform::ui::rgb(0x1F3A2B); }     // alternate rows
inline glm::vec4 resultPanel() { return platform::ui::rgb(0x080C0A); }  // under the red and yellow words

// Buttons: the bright ones carry dark ink, the deep ones parchment.
inline glm::vec4 gold() { return platform::ui::rgb(0xE8B53A); }
inline glm::vec4 leaf() { return platform::ui::rgb(0x2F6B2D); }
inline glm::vec4 ember() { return platform::ui::rgb(0xA8412C); }
inline glm::vec4 sky() { return platform::ui::rgb(0x2B5F96); }
inline glm::vec4 stone() { return platform::ui::rgb(0x4A545C); }

// Text.
inline glm::vec4 parchment() { return platform::ui::rgb(0xF4E9D0); }
inline glm::vec4 ink() { return platform::ui::rgb(0x2B2118); }
inline glm::vec4 title() { return platform::ui::rgb(0xF2C14E); }
inline glm::vec4 warning() { return platform::ui::rgb(0xFF6B5B); }  // a price that cannot be met

// Bar fills of the three stocks.
inline glm::vec4 goldFill() { return platform::ui::rgb(0xF0BE3C); }
inline glm::vec4 elixirFill() { return platform::ui::rgb(0xC25BE0); }
inline glm::vec4 diamondFill() { return platform::ui::rgb(0x4FD6B0); }

// The smallest control and text a thumb and an eye can use on a phone.
inline constexpr float kMinControl = 96.0f;
inline constexpr int kMinFont = 28;
// Space kept free along the screen's edges.
inline constexpr float kMargin = 30.0f;
inline constexpr float kCorner = 22.0f;

}  // namespace village_ui::look
