#pragma once
// The ranges every number read from the village catalogues and the save file must lie in. They
// come from the game's own data and rules; a value outside them is not something the game can show
// or simulate, so the entry holding it is skipped (catalogues) or the record dropped (save file).
#include <algorithm>
#include <cstdint>
#include <limits>

#include "village/CheckedJson.h"
#include "village/GroundGrid.h"

namespace CatalogueLimits {

using CheckedJson::FloatRange;
using CheckedJson::IntRange;

// Item kinds: the item editor draws new ids from 1000 up to, not including, 9999.
inline constexpr IntRange kItemId{1000, 9998};
// Sprites: the item editor draws new ids from 100 up to, not including, 999.
inline constexpr IntRange kSpriteId{100, 998};
// A footprint side: one cell at least, the whole 44-cell ground at most, so a footprint's far edge
// (cell + side) never leaves the range of an int.
inline constexpr IntRange kGridSize{1, std::min(GroundGrid::nodeWidth, GroundGrid::nodeHeight)};

// Seconds a builder works on a building (or a troop trains): a week at most (the data has 2 minutes).
inline constexpr FloatRange kBuildTime{0.0f, 7.0f * 24.0f * 3600.0f};
// Walking speed in cells per second: crossing the whole ground in one second at most.
inline constexpr FloatRange kSpeed{0.0f, 44.0f};
// Attack and defence reach in cells, either way (0 or less has its own meaning): the ground's
// diagonal (62.2 cells) at most.
inline constexpr FloatRange kRange{-64.0f, 64.0f};
// Health and the damage of one hit: a million at most (the data has 1500 and 20).
inline constexpr FloatRange kPoints{0.0f, 1.0e6f};
// Units produced per hour: a million at most (the data has 60).
inline constexpr FloatRange kProductionRate{0.0f, 1.0e6f};

// Rendering layer by number: GROUND, SHADOW or SPRITE.
inline constexpr IntRange kRenderingLayer{0, 2};
// Order inside a layer: layers are 100 drawing queues apart, so an order stays below 100.
inline constexpr IntRange kRenderingOrder{0, 99};
// Placement of a picture relative to its item, either way: far beyond any picture, still finite.
inline constexpr FloatRange kOffset{-1000.0f, 1000.0f};
// Picture size in percent: up to ten times the drawn size (the data has 100).
inline constexpr FloatRange kScale{0.0f, 1000.0f};
// Columns or rows of a sheet: 64 at most (the data has 4 x 1), so frame counts and sheet cell
// arithmetic stay small.
inline constexpr IntRange kSheetSide{1, 64};
// Frames of one animation: at most a full 64 x 64 sheet.
inline constexpr IntRange kFramesCount{1, 64 * 64};
// Animation frames per second: the display's 60 at most (the data has 8).
inline constexpr IntRange kFps{1, 60};

// Save-file numbers: any int the file can hold; the placement check drops records off the ground.
inline constexpr IntRange kAnyInt{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
// The first instance id a placed item may have: the ground marks a free cell with -1.
inline constexpr int32_t kFirstInstanceId = 0;

}  // namespace CatalogueLimits
