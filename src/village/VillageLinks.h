#pragma once
// What the village scene hands its core when it builds it: the item templates, the containers of
// the items and the effects, the grid overlay, the ground, the save file and the presentation.
// The core's parts read these links whenever they act, so a link set after the parts were made
// counts, and a missing one is skipped.
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "village/VillagePresentation.h"

class DataBaseManager;
class GroundManager;

namespace village {

struct VillageLinks {
    platform::PrefabRef itemTemplate;                        // one village item with its companions
    platform::PrefabRef renderQuad;                          // one sprite quad
    platform::Ref<platform::GameObject> design;              // authoring-only content, hidden at start
    platform::Ref<platform::GameObject> itemsContainer;      // parent of every item, at the origin
    platform::Ref<platform::GameObject> particlesContainer;  // parent of the effects
    platform::Ref<platform::GameObject> grid;                // the grid overlay shown while editing
    platform::Ref<GroundManager> ground;                     // the cells of the village
    platform::Ref<DataBaseManager> database;                 // the save file of the home village
    platform::Ref<VillageWindows> windows;
    platform::Ref<VillageSounds> sounds;
    platform::Ref<VillageCameraShake> cameraShake;
};

}  // namespace village
