#include "scenes/village/VillageScene.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/village/VillageScreen.h"
#include "shell/SceneManagement.h"
#include "shell/SceneNames.h"
#include "village/DataBaseManager.h"
#include "village/GroundManager.h"
#include "village/ItemTemplate.h"
#include "village/Main.h"
#include "village/SceneManagerCBT.h"

namespace scenes::village {

using platform::GameObject;
using platform::Scene;

namespace {

constexpr float kGroundSide = 44.0f;
constexpr float kCentre = kGroundSide / 2.0f;

// The one collider over the ground, which the camera's ray casts find tapped points on. Items and
// the ground are static: the physics never needs to test them against each other.
void buildGround(Scene& scene) {
    const auto [itemLayer, groundLayer] = ::village::RegisterVillageLayers();
    platform::Physics::IgnoreLayerCollision(itemLayer, itemLayer);
    platform::Physics::IgnoreLayerCollision(itemLayer, groundLayer);
    GameObject& ground = scene.createObject("GroundCollider");
    ground.setLayer(groundLayer);
    auto* box = ground.addComponent<platform::BoxCollider>();
    box->size = {kGroundSide, 0.1f, kGroundSide};
    box->center = {kCentre, -0.05f, kCentre};
}

// An orthographic camera looking down the world diagonal: the screen's vertical runs along x and
// z together, -z toward the bottom right.
void buildCamera(Scene& scene) {
    GameObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({kCentre - 40.0f, 40.0f, kCentre - 40.0f});
    camera.transform().lookAt({kCentre, 0.0f, kCentre});
    auto* cam = camera.addComponent<platform::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 12.0f;
    cam->farClipPlane = 200.0f;
    cam->backgroundColor = {0.36f, 0.55f, 0.27f, 1.0f};
}

}  // namespace

void buildVillageScene(Scene& scene) {
    addEventSystem(scene);
    scene.createObject("SceneManagement").addComponent<shell::SceneManagement>();
    buildGround(scene);
    buildCamera(scene);

    // The catalogues and the save file are ready before the scene manager adds the first item.
    GameObject& village = scene.createObject("Village");
    village.addComponent<Main>();
    village.addComponent<DataBaseManager>();
    village.addComponent<GroundManager>();

    VillageScreen& screen = buildVillageScreen(scene);
    GameObject& design = scene.createObject("Design");
    GameObject& grid = scene.createObject("Grid");
    grid.setActive(false);
    GameObject& items = scene.createObject("ItemsContainer");
    GameObject& particles = scene.createObject("ParticlesContainer");

    auto* manager = scene.createObject("SceneManager").addComponent<SceneManagerCBT>();
    manager->BaseItem = ::village::MakeBaseItemTemplate();
    manager->Design = &design;
    manager->Grid = &grid;
    manager->ItemsContainer = &items;
    manager->ParticlesContainer = &particles;
    manager->uiManager = &screen;
}

}  // namespace scenes::village

void registerVillageScene() { platform::SceneManager::add(shell::kVillage, scenes::village::buildVillageScene); }
