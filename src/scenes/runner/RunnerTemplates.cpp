#include "scenes/runner/RunnerTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "runner/AiEnemySpawner.h"
#include "runner/RunnerNames.h"
#include "scenes/runner/RunnerLook.h"

namespace scenes::runner {

using platform::GameObject;

void buildTile(GameObject& root) {
    // Tiles take the three looks in turn, so the trees along the road do not repeat each tile.
    static int laid = 0;
    GameObject& end = root.scene().createObject("TileEnd", &root.transform());
    end.transform().setLocalPosition({0.0f, 0.0f, kTileLength});
    dressTile(root, laid++ % 3);
}

namespace {

platform::PrefabRef cubeTemplate(const char* name, bool horned) {
    return platform::makePrefab(name, [horned](GameObject& root) {
        // A quarter turn the other way from the runner: the cube's -x is up the road, towards it.
        root.transform().setLocalEulerAngles({0.0f, -90.0f, 0.0f});
        auto* box = root.addComponent<platform::BoxCollider>();
        box->isTrigger = true;
        box->size = {2.0f, 2.0f, 2.0f};
        box->center = {0.0f, 1.0f, 0.0f};
        root.addComponent<::runner::AiEnemieBehavior>();
        dressCube(root, horned);
    });
}

}  // namespace

const RunnerTemplates& runnerTemplates() {
    static const RunnerTemplates made = [] {
        RunnerTemplates t;
        t.tile = platform::makePrefab("RoadTile", buildTile);
        t.cube = cubeTemplate("EnemyCube", false);
        t.hornedCube = cubeTemplate("HornedCube", true);
        t.coin = platform::makePrefab("GoldCoin", [](GameObject& root) {
            root.setTag(::runner::kCoinTag);
            auto* ball = root.addComponent<platform::SphereCollider>();
            ball->isTrigger = true;
            ball->radius = 0.9f;
            ball->center = {0.0f, 1.2f, 0.0f};
            root.addComponent<::runner::CoinRotator>()->speed = 160.0f;
            dressCoin(root);
        });
        t.snake = platform::makePrefab("BigSnake", [](GameObject& root) {
            root.setTag(::runner::kEndOfRoadTag);
            // A wall across the whole road: whichever lane the runner takes, it arrives.
            auto* wall = root.addComponent<platform::BoxCollider>();
            wall->isTrigger = true;
            wall->size = {kRoadWidth + 14.0f, 10.0f, 4.0f};
            wall->center = {0.0f, 5.0f, 0.0f};
            dressSnake(root);
        });
        t.marker = platform::makePrefab("FarMarker", [](GameObject& root) { dressMarker(root); });
        return t;
    }();
    return made;
}

}  // namespace scenes::runner
