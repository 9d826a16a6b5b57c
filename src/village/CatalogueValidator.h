#pragma once
// Checks of the authored village data: the two catalogues, the textures they name and the two
// built-in villages. Each problem is one readable line; no line means the data is sound.
#include <set>
#include <string>
#include <vector>

#include "village/ItemsCollection.h"
#include "village/SceneData.h"
#include "village/SpriteCollection.h"

namespace CatalogueValidator {

// Unique ids in both catalogues, every sprite id of an item resolving, every kind the game names
// present with its name, sizes of at least one cell, health above 0, sheets that hold their
// frames, a wall sheet of four joint frames, and every texture (pictures and thumbs) among
// `knownTextures`.
std::vector<std::string> CheckCatalogues(const ItemsCollection& items, const SpriteCollection& sprites,
                                         const std::set<std::string>& knownTextures);

// Every record of `village` (called `label` in the messages) of a known kind, with a unique
// instance id, a footprint on the 44 x 44 ground and no cell shared with another footprint.
std::vector<std::string> CheckVillage(const std::string& label, const SceneData& village, const ItemsCollection& items);

// The textures listed in the texture manifest asset "VillageTextures"; empty (logged) when missing.
std::set<std::string> LoadTextureManifest();

}  // namespace CatalogueValidator
