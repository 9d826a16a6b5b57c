#pragma once
// Sheets of tiles and the last step of every sprite.
#include <functional>

#include "Art.h"
#include "Canvas.h"

namespace village_art {

// The sprite with its dark outline, as an image.
platform::gfx::Image finishSprite(Canvas& c, float outlineWidth = 1.0f);

// A sheet of the entry's columns × rows tiles, tile i drawn by tile(i, tileWidth, tileHeight),
// counted from the top-left tile, left to right, then row by row downward.
platform::gfx::Image sheet(const Entry& e, const std::function<platform::gfx::Image(int, int, int)>& tile);

}  // namespace village_art
