#pragma once
// The village's scene, "mainScene v3_0 landScape": the catalogues, the save file, the ground with
// its collider, the village core with the item template, the village camera and the screen.
namespace platform {
class Scene;
}

namespace scenes::village {
// Builds the village scene into an empty scene; the home village loads from the save file.
void buildVillageScene(platform::Scene& scene);
}  // namespace scenes::village

// Makes "mainScene v3_0 landScape" known to the scene manager.
void registerVillageScene();
