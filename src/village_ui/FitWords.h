#pragma once
// Keeps a label's words whole: a name too wide for its box would be broken between letters
// ("DECORATION" over "S"), so the label's font is made smaller, never below the smallest size a
// player can read, until its widest word fits on one line.
#include "platform/ui/Graphic.h"

namespace village_ui {

// Lowers `label`'s font size step by step, down to look::kMinFont at the least, until every word
// of its text is at most `width` wide; returns the size chosen. Without a font the size stays.
int fitWords(platform::ui::Text& label, float width);

}  // namespace village_ui
