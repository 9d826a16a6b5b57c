#pragma once
// The road: tiles laid one after another, each starting where the last one's first child marks
// its end; after sixteen tiles the end creature closes the road. Far markers are laid ahead of
// the runner as it advances.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

namespace runner {

class MainPlayer;

class endlessRoadManager : public platform::Component {
public:
    // The most tiles one road has.
    static constexpr int kMaxTiles = 16;
    // Tiles laid before the first frame.
    static constexpr int kTilesAtStart = 5;

    // Not used by the road.
    platform::PrefabRef leftTile;
    // The road tile; its first child marks where the next tile starts.
    platform::PrefabRef topTile;
    // The last tile laid (the scene's first tile until then).
    platform::Ref<platform::GameObject> currentTile;
    // The end creature, and the far marker.
    platform::PrefabRef BigSnake;
    platform::PrefabRef projector;
    int tilesConstructed = 0;
    std::vector<platform::Ref<platform::GameObject>> tilesConstructedObjects;
    platform::Ref<MainPlayer> player;
    // The end creature once placed.
    platform::Ref<platform::GameObject> Snake;

    // Lays the next tile, or the end creature once sixteen tiles are down.
    void spawnTile();
    // Lays three far markers 700, 1400 and 2100 ahead of the runner.
    void spawnProjector();

protected:
    void Start() override;
};

}  // namespace runner
