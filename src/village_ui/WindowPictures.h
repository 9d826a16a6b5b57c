#pragma once
// The pictures the village's windows show: the icons (gold, elixir, diamond, builder, the two
// stars, shield, clock) and the kinds' thumbs, all 128 x 128 files of the game's assets. Each
// is read from its file the first time a window draws it; a file that is missing or broken is
// reported once in the log and a plain shape in the icon's colour stands in, so a window never
// lacks a picture.
#include <string>

namespace village_ui::pictures {

inline constexpr const char* kGold = "village/icons/gold.png";
inline constexpr const char* kElixir = "village/icons/elixir.png";
inline constexpr const char* kDiamond = "village/icons/diamond.png";
inline constexpr const char* kBuilder = "village/icons/builder.png";
inline constexpr const char* kStar = "village/icons/star.png";
inline constexpr const char* kStarEmpty = "village/icons/star_empty.png";
inline constexpr const char* kShield = "village/icons/shield.png";
inline constexpr const char* kClock = "village/icons/clock.png";

// Makes the picture at `path` known to the UI under that same name (an asset path such as
// "village/thumbs/barrack.png") and returns the name; a picture already known is left as it is.
const std::string& use(const std::string& path);

// Makes the picture at `path` known under another name as well (a template's own name for it).
void alias(const std::string& name, const std::string& path);

// The thumb of a catalogue item (its record's picture), or "" for an unknown id.
std::string thumbOf(int itemId);

}  // namespace village_ui::pictures
