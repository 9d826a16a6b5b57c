#pragma once
// The card battle's scene, "Battle Arena2": the arena with its two castles and kings, the battle
// controller and clock, card deployment, the spell caster and its effects, the computer opponent,
// and the battle's screen.
namespace platform {
class Scene;
}

namespace scenes::battle {
// Builds the battle scene into an empty scene.
void buildBattleScene(platform::Scene& scene);
}  // namespace scenes::battle

// Makes "Battle Arena2" known to the scene manager.
void registerBattleScene();
