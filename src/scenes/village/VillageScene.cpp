#include "scenes/village/VillageScene.h"
#include "scenes/PauseControls.h"
#include "shell/BackKey.h"
#include "shell/MatchPause.h"
#include "village_ui/OverlayWindows.h"
#include "village_ui/WindowScript.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/village/VillageWindowTemplates.h"
#include "shell/SceneManagement.h"
#include "shell/SceneNames.h"
#include "village/DataBaseManager.h"
#include "village/GroundManager.h"
#include "village/ItemTemplate.h"
#include "village/Main.h"
#include "village/VillageCore.h"
#include "village_overlays/ItemDressing.h"
#include "village_sprites/RenderQuadTemplate.h"
#include "village_sprites/VillageGround.h"
#include "village_ui/CameraBoundScript.h"
#include "village_ui/CameraManager.h"
#include "village_ui/CameraShakeLink.h"

namespace scenes::village {

using platform::GameObject;
using platform::Scene;

namespace {

constexpr float kGroundSide = 44.0f;
constexpr float kCentre = kGroundSide / 2.0f;
// The side of the ground collider: the grid and the shore around it, wider than anything the
// camera shows at its farthest zoom inside its bound, so that every tap on the screen finds the
// ground (a raid tap on the shore lands on the grid's nearest edge).
constexpr float kGroundColliderSide = 400.0f;

// The one collider over the ground, which the camera's ray casts find tapped points on. Items and
// the ground are static: the physics never needs to test them against each other.
void buildGround(Scene& scene) {
    const auto [itemLayer, groundLayer] = ::village::RegisterVillageLayers();
    platform::Physics::IgnoreLayerCollision(itemLayer, itemLayer);
    platform::Physics::IgnoreLayerCollision(itemLayer, groundLayer);
    GameObject& ground = scene.createObject("GroundCollider");
    ground.setLayer(groundLayer);
    auto* box = ground.addComponent<platform::BoxCollider>();
    box->size = {kGroundColliderSide, 0.1f, kGroundColliderSide};
    box->center = {kCentre, -0.05f, kCentre};
}

// An orthographic camera looking down the world diagonal (the screen's vertical runs along x and
// z together, -z toward the bottom right), under the camera manager's object so that its shake
// moves the view; the bound rectangle lies in the view plane through the village's centre and
// holds the whole ground with a margin.
CameraManager& buildCamera(Scene& scene) {
    GameObject& rig = scene.createObject("CameraManager");
    auto* manager = rig.addComponent<CameraManager>();
    GameObject& camera = scene.createObject("Main Camera", &rig.transform());
    camera.setTag("MainCamera");
    camera.transform().setPosition({kCentre - 40.0f, 40.0f, kCentre - 40.0f});
    camera.transform().lookAt({kCentre, 0.0f, kCentre});
    auto* cam = camera.addComponent<platform::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 12.0f;
    cam->farClipPlane = 200.0f;
    cam->backgroundColor = {0.36f, 0.55f, 0.27f, 1.0f};
    manager->MainCamera = cam;

    GameObject& bound = scene.createObject("CameraBound");
    bound.transform().setPosition({kCentre, 0.0f, kCentre});
    bound.transform().setRotation(camera.transform().rotation());
    manager->bound = bound.addComponent<CameraBoundScript>();
    manager->bound->setBound({0.0f, 0.0f, 80.0f, 50.0f});
    return *manager;
}

// The camera reports taps and drags; the village core decides what they mean.
void connectCameraEvents(CameraManager& camera, ::village::VillageCore& manager) {
    const platform::Ref<::village::VillageCore> sm(&manager);
    camera.OnItemTap.push_back([sm](const CameraEvent& e) {
        if (sm) sm->selection().onItemTap(e);
    });
    camera.OnItemDragStart.push_back([sm](const CameraEvent& e) {
        if (sm) sm->selection().onItemDragStart(e);
    });
    camera.OnItemDrag.push_back([sm](const CameraEvent& e) {
        if (sm) sm->selection().onItemDrag(e);
    });
    camera.OnItemDragStop.push_back([sm](const CameraEvent& e) {
        if (sm) sm->selection().onItemDragStop(e);
    });
    camera.OnTapGround.push_back([sm](const CameraEvent& e) {
        if (sm) sm->selection().onTapGround(e);
    });
}

}  // namespace

// The raid's pause (from the landing of the troops to the result; leaving it goes home with
// nothing taken), and the back key: a raid pauses, a result goes home, an open window closes, the
// home village goes back to the menu.
void buildVillageBack(Scene& scene, ::village::VillageCore& manager, UIManager& ui) {
    const platform::Ref<::village::VillageCore> m(&manager);
    shell::MatchPause& pause = buildPauseControls(scene, platform::ui::Placement{{0, 1}, {40, -40}, {150, 120}, {0, 1}},
                                                  {"Leave the raid?", "Your troops come home; nothing is taken."}, [m] {
                                                      if (m) m->modes().enterHome();
                                                  });
    pause.liveAtStart = false;
    pause.playing = [m] { return m && m->gameMode() == Common::GameMode::ATTACK && !m->raid().ended(); };
    const platform::Ref<UIManager> u(&ui);
    backKeyOf(scene).answers.push_back([u] {
        if (!u) return false;
        const auto& windows = u->windowInstances();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            WindowScript* w = it->get();
            if (!w || !w->gameObject().activeInHierarchy() || w->gameObject().destroyRequested()) continue;
            if (dynamic_cast<GameOverlayWindowScript*>(w) || dynamic_cast<AttackOverlayWindowScript*>(w) ||
                dynamic_cast<SceneEnteringWindowScript*>(w))
                continue;
            if (auto* result = dynamic_cast<ResultWindowScript*>(w))
                result->OnClickReturnHomeButton();
            else
                w->Close();
            return true;
        }
        return false;
    });
    backKeyOf(scene).answers.push_back([m] {
        if (!m || m->gameMode() != Common::GameMode::NORMAL) return false;
        if (shell::SceneManagement::instance) shell::SceneManagement::instance->launchMainMenuScene();
        return true;
    });
}

void buildVillageScene(Scene& scene) {
    addEventSystem(scene);
    scene.createObject("SceneManagement").addComponent<shell::SceneManagement>();
    buildGround(scene);
    CameraManager& camera = buildCamera(scene);

    // The catalogues and the save file are ready before the village core adds the first item.
    GameObject& village = scene.createObject("Village");
    village.addComponent<Main>();
    auto* database = village.addComponent<DataBaseManager>();
    auto* ground = village.addComponent<GroundManager>();

    UIManager& ui = buildVillageUi(scene);
    GameObject& design = scene.createObject("Design");
    GameObject& grid = scene.createObject("Grid");
    grid.setActive(false);
    village_sprites::BuildVillageGround(scene, grid);
    GameObject& items = scene.createObject("ItemsContainer");
    GameObject& particles = scene.createObject("ParticlesContainer");

    auto* manager = scene.createObject("SceneManager").addComponent<::village::VillageCore>();
    // Each item wears its sprites and then its overlays and effects.
    platform::PrefabRef itemTemplate = ::village::MakeBaseItemTemplate([](GameObject& item) {
        village_sprites::DressItemRenderer(item);
        village_overlays::DressItem(item);
    });
    platform::PrefabRef renderQuad = village_sprites::MakeRenderQuadTemplate();
    VillageSounds& sounds = village_overlays::BuildSoundManager(scene);
    auto* shake = camera.gameObject().addComponent<CameraShakeLink>();
    shake->camera = &camera;
    // Everything the village core acts through, handed over at once before its first frame.
    manager->links = {.itemTemplate = std::move(itemTemplate),
                      .renderQuad = std::move(renderQuad),
                      .design = &design,
                      .itemsContainer = &items,
                      .particlesContainer = &particles,
                      .grid = &grid,
                      .ground = ground,
                      .database = database,
                      .windows = &ui,
                      .sounds = &sounds,
                      .cameraShake = shake};
    connectCameraEvents(camera, *manager);
    buildVillageBack(scene, *manager, ui);
}

}  // namespace scenes::village

void registerVillageScene() { platform::SceneManager::add(shell::kVillage, scenes::village::buildVillageScene); }
