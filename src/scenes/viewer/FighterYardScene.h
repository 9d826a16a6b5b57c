#pragma once
// The fighter yard: a place off the card screen to watch the fighters move and fight. The player
// walks one fighter of the cards round the yard (and switches between them), lane walkers fight
// it out on two lanes, a walker marches to its banner, and the overview camera swings slowly
// round while nobody is steering.
namespace platform {
class Scene;
}

namespace scenes {
inline constexpr const char* kFighterYard = "Fighter Yard";
void buildFighterYardScene(platform::Scene& scene);
void registerFighterYardScene();
}  // namespace scenes
