#pragma once
// The templates of the four item overlays and the pictures they show. Sizes are in world units
// (one unit is one cell): every overlay divides its containers' scale by the item's size, so
// they come out the same for every footprint.
#include "platform/core/Prefab.h"

namespace village_overlays {

inline constexpr const char* kGridGreenPicture = "village/ui/grid_green.png";
inline constexpr const char* kGridRedPicture = "village/ui/grid_red.png";
inline constexpr const char* kBarFramePicture = "village/ui/bar_frame.png";
inline constexpr const char* kBarFillPicture = "village/ui/bar_fill.png";
inline constexpr const char* kBubblePicture = "village/ui/bubble.png";
inline constexpr const char* kGoldIconPicture = "village/icons/gold.png";
inline constexpr const char* kElixirIconPicture = "village/icons/elixir.png";

// "BaseItemSelectionUI": arrows at the four corners of the footprint as seen on screen, the name
// and level above the top one, the grid over the footprint.
platform::PrefabRef SelectionUITemplate();
// "BaseItemProgressUI": a bar over the item's centre with the seconds left above it.
platform::PrefabRef ProgressUITemplate();
// "BaseItemEnergyBarUI": a bar over the item's centre.
platform::PrefabRef EnergyBarUITemplate();
// "BaseItemCollectNotificationUI": a bubble over the item's centre with the product's icon.
platform::PrefabRef CollectNotificationUITemplate();

}  // namespace village_overlays
