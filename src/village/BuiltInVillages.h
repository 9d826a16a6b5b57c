#pragma once
// The two villages the game carries with it, as the compact JSON text of one village each: the
// default village a new (or emptied) save starts from, 117 items, and the fixed enemy village of
// every raid, 44 items.
#include <string_view>

namespace BuiltInVillages {

// The default village: 1 builder hut, 1 town centre, 3 army camps, 4 towers, 2 cannons, 1 gold
// mine, 1 elixir collector, 1 gold storage, 1 barrack, 66 walls and 36 trees.
extern const char* const kDefaultVillage;

// The enemy village: the default village's items 2 to 45 (no builder hut) at other cells.
extern const char* const kEnemyVillage;

// The text of the village of this id (village::kDefaultVillageId, village::kEnemyVillageId), or
// nullptr when the game carries none of that id.
const char* textOf(std::string_view villageId);

}  // namespace BuiltInVillages
