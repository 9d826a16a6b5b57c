#pragma once
// The object templates of the runner's road: the tile, the two enemy cubes, the coin, the end
// creature and the far marker, laid out on the road's axes (down the road is +z, lanes along x).
#include "platform/core/Prefab.h"

namespace scenes::runner {

struct RunnerTemplates {
    platform::PrefabRef tile;
    platform::PrefabRef cube;
    platform::PrefabRef hornedCube;
    platform::PrefabRef coin;
    platform::PrefabRef snake;
    platform::PrefabRef marker;
};

// Made once per process and shared.
const RunnerTemplates& runnerTemplates();
// Builds one road tile into root: the first child marks where the next tile starts.
void buildTile(platform::GameObject& root);

}  // namespace scenes::runner
