/*
 * Three behaviours that each run on a countdown fed by frame time. The spawner places a cube and a
 * coin ahead of the runner when its countdown ends, while the cube and coin behaviours move their
 * own object and destroy it when theirs ends. Cubes read the shared moveSpeed every frame, so a
 * speed rise also reaches cubes already on the road.
 */
#include "runner/AiEnemySpawner.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "runner/CubeMatchManager.h"
#include "runner/RunnerNames.h"

namespace runner {

namespace {
constexpr int kMostEnemiesOnScreen = 22;
}

void AiEnemySpawner::Update() {
    time -= platform::Time::deltaTime();
    // Draws of 0, 1 and 2 give x = -3, 0 and 3. The coin takes -x, so a cube at -3 pairs with a
    // coin at 3, and at 0 both share the middle.
    const float x = 3.0f * static_cast<float>(platform::Random::Range(0, 3)) - 3.0f;
    const glm::vec3 at = player ? player->transform().position() : glm::vec3(0.0f);
    spawnPosition = {x, at.y, at.z + 70.0f};
    if (time > 0.0f) return;
    if (EnemiesOnScreen <= kMostEnemiesOnScreen && enemiesCubes.size() >= 2) {
        const platform::PrefabRef& kind = enemiesCubes[static_cast<size_t>(platform::Random::Range(0, 2))];
        if (platform::GameObject* cube = scene().instantiate(kind, nullptr)) {
            cube->transform().setPosition(spawnPosition);
            cube->setTag(kEnemiesTag);
            if (auto* look = cube->getComponent<platform::MeshRenderer>()) look->material().color = {0, 1, 0, 1};
        }
        if (platform::GameObject* coin = scene().instantiate(goldCoin, nullptr))
            coin->transform().setPosition({-x, at.y, at.z + 90.0f});
    }
    // Restarted even when nothing was sent, so a blocked try waits another 1.5 seconds.
    time = 1.5f;
}

void AiEnemieBehavior::Update() {
    const float dt = platform::Time::deltaTime();
    time -= dt;
    transform().translate(transform().rotation() * glm::vec3(-CubeMatchManager::moveSpeed * dt, 0.0f, 0.0f));
    if (time <= 0.0f) platform::Destroy(&gameObject());
}

void CoinRotator::Update() {
    const float dt = platform::Time::deltaTime();
    time -= dt;
    if (time <= 0.0f) platform::Destroy(&gameObject());
    transform().rotate({0.0f, speed * dt, 0.0f});
}

}  // namespace runner
