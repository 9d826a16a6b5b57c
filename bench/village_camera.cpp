// The village camera's frame: a village of 60 items with colliders on "BaseItemCollider", a ground
// on "GroundCollider", the camera manager and its bound. Each iteration is one whole frame of the
// runtime while a finger pans, while two fingers pinch, and with nothing down (the glide and the
// elastic band only), so the figure is what the camera's ray casts and clamping add to a frame.
#include <benchmark/benchmark.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"
#include "village/BaseItemScript.h"
#include "village_ui/CameraBoundScript.h"
#include "village_ui/CameraManager.h"

namespace {

using platform::Input;
using Pointer = platform::Input::PointerEvent;

struct Village {
    platform::Runtime rt;
    CameraManager* manager = nullptr;

    Village() {
        platform::logsink::setEchoToStderr(false);
        Input::reset();
        platform::Screen::setSize(1920, 1080);
        platform::Scene& scene = rt.scene();
        platform::GameObject& ground = scene.createObject("Ground");
        ground.setLayer(platform::LayerMask::Register(CameraManager::kGroundLayer));
        ground.transform().setPosition({22.0f, -0.5f, 22.0f});
        ground.addComponent<platform::BoxCollider>()->size = {400.0f, 1.0f, 400.0f};
        for (int i = 0; i < 60; ++i) {
            platform::GameObject& item = scene.createObject("Item");
            item.transform().setPosition({static_cast<float>(i % 8) * 5.0f, 0.0f, static_cast<float>(i / 8) * 5.0f});
            item.addComponent<BaseItemScript>();
            platform::GameObject& collider = scene.createObject("ItemCollider", &item.transform());
            collider.setLayer(platform::LayerMask::Register(CameraManager::kBaseItemLayer));
            auto* box = collider.addComponent<platform::BoxCollider>();
            box->center = {1.5f, 0.5f, 1.5f};
            box->size = {3.0f, 1.0f, 3.0f};
        }
        platform::GameObject& rig = scene.createObject("CameraRig");
        manager = rig.addComponent<CameraManager>();
        platform::GameObject& cam = scene.createObject("Main Camera", &rig.transform());
        cam.setTag("MainCamera");
        cam.transform().setEulerAngles({45.0f, 45.0f, 0.0f});
        cam.transform().setPosition(glm::vec3(22.0f, 0.0f, 22.0f) - cam.transform().forward() * 100.0f);
        auto* camera = cam.addComponent<platform::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0f;
        manager->MainCamera = camera;
        platform::GameObject& boundObject = scene.createObject("CameraBound");
        boundObject.transform().setPosition({22.0f, 0.0f, 22.0f});
        boundObject.transform().setRotation(cam.transform().rotation());
        manager->bound = boundObject.addComponent<CameraBoundScript>();
        manager->bound->setBound({0.0f, 0.0f, 240.0f, 140.0f});
        rt.step();
    }
    ~Village() { Input::reset(); }
};

// A finger going back and forth over the village: the pan's ground ray and the clamp every frame.
void BM_PanFrame(benchmark::State& state) {
    Village v;
    Input::injectPointer(0, Pointer::Down, {960.0f, 540.0f});
    v.rt.step();
    int frame = 0;
    for (auto _ : state) {
        const float x = 960.0f + 300.0f * static_cast<float>((frame++ % 40) - 20) / 20.0f;
        Input::injectPointer(0, Pointer::Move, {x, 540.0f});
        v.rt.step();
    }
    benchmark::DoNotOptimize(v.manager->panVelocity());
}
BENCHMARK(BM_PanFrame);

// Two fingers opening and closing: two ground rays for the pinch and one for the pan each frame.
void BM_PinchFrame(benchmark::State& state) {
    Village v;
    Input::injectPointer(0, Pointer::Down, {760.0f, 540.0f});
    Input::injectPointer(1, Pointer::Down, {1160.0f, 540.0f});
    v.rt.step();
    int frame = 0;
    for (auto _ : state) {
        const float spread = 200.0f + 100.0f * static_cast<float>(frame++ % 30) / 30.0f;
        Input::injectPointer(0, Pointer::Move, {960.0f - spread, 540.0f});
        Input::injectPointer(1, Pointer::Move, {960.0f + spread, 540.0f});
        v.rt.step();
    }
    benchmark::DoNotOptimize(v.manager->isZoomingStarted());
}
BENCHMARK(BM_PinchFrame);

// Nothing down: the frame of a village at rest.
void BM_IdleFrame(benchmark::State& state) {
    Village v;
    for (auto _ : state) v.rt.step();
    benchmark::DoNotOptimize(v.manager->panVelocity());
}
BENCHMARK(BM_IdleFrame);

}  // namespace
