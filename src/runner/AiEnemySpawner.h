#pragma once
// Sends the enemy cubes and the coins: five seconds after the start, then every one and a half,
// a cube 70 ahead of the runner in a random lane and a coin 90 ahead in the mirrored lane.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

namespace runner {

class AiEnemySpawner : public platform::Component {
public:
    // The runner's object.
    platform::Ref<platform::GameObject> player;
    // Compared with 22: above it nothing is sent.
    int EnemiesOnScreen = 0;
    // The enemy templates (the first two are sent) and the coin template.
    std::vector<platform::PrefabRef> enemiesCubes;
    platform::PrefabRef goldCoin;
    glm::vec3 spawnPosition{0.0f};
    // Seconds to the next cube.
    float time = 5.0f;
    float sequenceAI = 1.0f;

protected:
    void Update() override;
};

// One enemy cube: it comes down the road along its own -x at the match's speed and is gone
// after 45 seconds. Cubes are turned a quarter round the other way (yaw -90), so their -x is the
// world's -z, towards the runner.
class AiEnemieBehavior : public platform::Component {
public:
    // Seconds left to live.
    float time = 45.0f;

protected:
    void Update() override;
};

// One coin: it spins about its own up axis and is gone after 15 seconds.
class CoinRotator : public platform::Component {
public:
    // Degrees per second.
    float speed = 40.0f;
    // Seconds left to live.
    float time = 15.0f;

protected:
    void Update() override;
};

}  // namespace runner
