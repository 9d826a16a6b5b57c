/*
 * Puts the runner's level together object by object and connects the components through pointers.
 * The road, spawner and camera are built around the runner, then the match manager's object
 * gathers the gauge, referee, screen updates and lane input. The order matters: the player and
 * managers must exist before the screen is built, and the texts and turbo function that the screen
 * builder returns are needed by the components added last.
 */
#include "scenes/runner/RunnerScene.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "runner/AiEnemySpawner.h"
#include "runner/CubeMatchManager.h"
#include "runner/LaneInput.h"
#include "runner/MainPlayer.h"
#include "runner/RunnerHud.h"
#include "runner/RunnerNames.h"
#include "runner/RunnerReferee.h"
#include "runner/RunnerStride.h"
#include "runner/endlessRoadManager.h"
#include "runner/gameContoller.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/runner/RunnerHudBuilder.h"
#include "scenes/runner/RunnerLook.h"
#include "scenes/runner/RunnerTemplates.h"
#include "shell/SceneManagement.h"
#include "shell/SceneNames.h"

namespace scenes {

using platform::GameObject;
using platform::Scene;
namespace rn = ::runner;

namespace {

// Where the runner starts: off every multiple of 500 and 700, so the road grows only as it runs.
constexpr float kRunnerStartZ = 2.0f;
// The scene's first tile starts a little behind the runner.
constexpr float kFirstTileZ = -20.0f;
// The lanes are as wide as the cubes' lanes are apart.
constexpr float kLaneWidth = 3.0f;

// Gives the source an object of its own and keeps it silent until something plays it.
platform::SoundSource* sound(Scene& scene, const std::string& name, const std::string& clip, float volume = 1.0f) {
    auto* source = scene.createObject(name).addComponent<platform::SoundSource>();
    source->clip = platform::audio::AudioClip::loadAsset(clip);
    source->playOnAwake = false;
    source->volume = volume;
    return source;
}

GameObject& buildRunner(Scene& scene) {
    GameObject& runnerObj = scene.createObject("Runner");
    runnerObj.setTag(rn::kRunnerTag);
    runnerObj.transform().setPosition({0.0f, 0.0f, kRunnerStartZ});
    // A quarter turn: the runner's -x runs down the road (+z), its +z is the right-hand lane (+x).
    runnerObj.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    auto* body = runnerObj.addComponent<platform::Rigidbody>();
    // Forces and gravity leave the runner alone, so its position is up to scripts. The cube, coin
    // and serpent templates add triggers but no body of their own; the one here is the runner's.
    body->isKinematic = true;
    body->useGravity = false;
    auto* box = runnerObj.addComponent<platform::BoxCollider>();
    // Sizes are in the runner's turned axes: 1.6 along the road and 1.0 across it. A cube is 2
    // wide and lanes are 3 apart, so half widths of 0.5 and 1.0 leave a gap of 1.5 to a cube in
    // the next lane. The centre at half the height puts the box on the ground.
    box->size = {1.6f, 2.4f, 1.0f};
    box->center = {0.0f, 1.2f, 0.0f};
    auto* player = runnerObj.addComponent<rn::MainPlayer>();
    player->xz = kLaneWidth;
    // The figure faces down the road.
    GameObject& figure = scene.createObject("RunnerFigure", &runnerObj.transform());
    // Cancels the parent's quarter turn: 90 - 90 = 0, so the mesh, modelled facing +z, looks down
    // the road while the parent keeps its turned axes.
    figure.transform().setLocalEulerAngles({0.0f, -90.0f, 0.0f});
    runner::dressRunner(figure);
    figure.addComponent<rn::RunnerStride>()->player = player;
    return runnerObj;
}

}  // namespace

void buildRunnerScene(Scene& scene) {
    addEventSystem(scene);
    scene.createObject("SceneManagement").addComponent<shell::SceneManagement>();
    // The templates outlive the scene: they are made on the first call, and later builds of this
    // scene use the same ones.
    const runner::RunnerTemplates& templates = runner::runnerTemplates();

    GameObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({45.0f, -35.0f, 0.0f});
    sun.addComponent<platform::Light>()->intensity = 1.05f;

    GameObject& firstTile = scene.createObject("RoadTile");
    firstTile.transform().setPosition({0.0f, 0.0f, kFirstTileZ});
    // Built by the same function as the tile template, so this tile too has its end marker as
    // first child. It covers z = -20 to 84, with the runner at 2.
    runner::buildTile(firstTile);

    GameObject& runnerObj = buildRunner(scene);
    auto* player = runnerObj.getComponent<rn::MainPlayer>();

    GameObject& roadObj = scene.createObject("EndlessRoad");
    auto* road = roadObj.addComponent<rn::endlessRoadManager>();
    // Both slots take the same template; the variety in looks comes from the counter inside
    // buildTile.
    road->topTile = templates.tile;
    road->leftTile = templates.tile;
    road->currentTile = &firstTile;
    road->BigSnake = templates.snake;
    road->projector = templates.marker;
    player->EndlessRoadManager = road;

    GameObject& spawnerObj = scene.createObject("AiEnemySpawner");
    auto* spawner = spawnerObj.addComponent<rn::AiEnemySpawner>();
    spawner->player = &runnerObj;
    spawner->enemiesCubes = {templates.cube, templates.hornedCube};
    spawner->goldCoin = templates.coin;

    GameObject& cameraObj = scene.createObject("Main Camera");
    cameraObj.setTag("MainCamera");
    auto* camera = cameraObj.addComponent<platform::Camera>();
    camera->fieldOfView = 55.0f;
    camera->farClipPlane = 2500.0f;
    camera->backgroundColor = {0.55f, 0.74f, 0.9f, 1.0f};
    auto* follow = cameraObj.addComponent<rn::RunnerCamera>();
    follow->target = &runnerObj;

    GameObject& managerObj = scene.createObject("CubeMatchManager");
    managerObj.setTag(rn::kMatchManagerTag);
    auto* manager = managerObj.addComponent<rn::CubeMatchManager>();
    // The bar component comes from the battle code. It starts part filled, at 40, and the manager
    // reaches it through progressBar.
    auto* gauge = managerObj.addComponent<battle::MagicPBar>();
    gauge->speed = 4.0f;
    gauge->currentAmount = 40.0f;
    manager->progressBar = gauge;

    auto* referee = managerObj.addComponent<rn::RunnerReferee>();
    referee->player = player;
    referee->matchManager = manager;
    referee->spawner = spawner;

    GameObject& controllerObj = scene.createObject("gameContoller");
    controllerObj.setTag(rn::kGameControllerTag);
    auto* controller = controllerObj.addComponent<rn::gameContoller>();

    // The struct carries data both ways: the four fields set here go in, and the texts and the
    // turbo function come back. It lives only until this function returns, so callbacks made by
    // the screen builder must copy what they need from it instead of keeping a reference.
    RunnerHudParts parts;
    parts.controller = controller;
    parts.player = player;
    parts.manager = manager;
    parts.turboSound = sound(scene, "TurboSound", "turbo", 0.8f);
    buildRunnerHud(scene, parts);

    // Added after buildRunnerHud because it copies the text pointers, which are still null before
    // that call.
    auto* hud = managerObj.addComponent<rn::RunnerHud>();
    hud->player = player;
    hud->matchManager = manager;
    hud->distanceTxt = parts.distance;
    hud->speedTxt = parts.speed;
    hud->pauseTitle = parts.pauseTitle;
    hud->coinSound = sound(scene, "CoinSound", "coin", 0.8f);
    hud->hitSound = sound(scene, "HitSound", "bump");
    hud->endSound = sound(scene, "EndSound", "victory");

    auto* lanes = managerObj.addComponent<rn::LaneInput>();
    lanes->player = player;
    lanes->matchManager = manager;
    // The lane input gets a copy of the function the turbo button fires, so a change to the
    // turbo's rules reaches both.
    lanes->onTurbo = parts.turbo;
}

// Has to run before the runner scene is asked for by this key.
void registerRunnerScene() { platform::SceneManager::add(shell::kRunner, buildRunnerScene); }

}  // namespace scenes
