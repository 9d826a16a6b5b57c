#pragma once
// A small village under the camera on a 1920 x 1080 screen: a ground collider on
// "GroundCollider", two items (a house and a tree) and a rock without an item component on
// "BaseItemCollider", an orthographic camera looking down the world diagonal at 45 degrees from a
// rig that carries the camera manager, the bound rectangle, and a UI canvas with a button. Every
// event the manager raises is written down in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiFactory.h"
#include "village/BaseItemScript.h"
#include "village_ui/CameraBoundScript.h"
#include "village_ui/CameraManager.h"

namespace village_ui_test {

using platform::Input;
using Pointer = platform::Input::PointerEvent;

class CameraFixture : public ::testing::Test {
protected:
    // Where the camera looks, the middle of the 44 x 44 village.
    static constexpr glm::vec3 kCentre{22.0f, 0.0f, 22.0f};

    void SetUp() override {
        platform::logsink::setEchoToStderr(false);
        Input::reset();
        platform::Random::InitState(7);
        platform::Screen::setSize(1920, 1080);
        platform::Scene& scene = rt.scene();

        scene.createObject("EventSystem").addComponent<platform::ui::EventSystem>();
        canvas = &platform::ui::makeCanvas(scene, "Canvas");

        platform::GameObject& ground = scene.createObject("Ground");
        ground.setLayer(platform::LayerMask::Register("GroundCollider"));
        ground.transform().setPosition({22.0f, -0.5f, 22.0f});
        ground.addComponent<platform::BoxCollider>()->size = {400.0f, 1.0f, 400.0f};

        house = makeItem("House", {16.0f, 0.0f, 20.0f}, true);
        tree = makeItem("Tree", {26.0f, 0.0f, 16.0f}, true);
        makeItem("Rock", {18.0f, 0.0f, 26.0f}, false);

        platform::GameObject& rig = scene.createObject("CameraRig");
        manager = rig.addComponent<CameraManager>();
        platform::GameObject& camObject = scene.createObject("Main Camera", &rig.transform());
        camObject.setTag("MainCamera");
        camObject.transform().setEulerAngles({45.0f, 45.0f, 0.0f});
        camObject.transform().setPosition(kCentre - camObject.transform().forward() * 100.0f);
        camera = camObject.addComponent<platform::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10.0f;
        manager->MainCamera = camera;

        // The bound lies in the camera's view plane through the centre, so its corners show as
        // the corners of a screen-aligned rectangle.
        platform::GameObject& boundObject = scene.createObject("CameraBound");
        boundObject.transform().setPosition(kCentre);
        boundObject.transform().setRotation(camObject.transform().rotation());
        bound = boundObject.addComponent<CameraBoundScript>();
        bound->setBound({0.0f, 0.0f, 240.0f, 140.0f});
        manager->bound = bound;

        listen(manager->OnItemTap, "tap");
        listen(manager->OnItemDragStart, "dragStart");
        listen(manager->OnItemDrag, "drag");
        listen(manager->OnItemDragStop, "dragStop");
        listen(manager->OnTapGround, "ground");
        rt.step();
    }

    void TearDown() override {
        Input::reset();
        platform::Screen::setSize(1200, 540);
    }

    // An item object with its collider on a child, as the village builds them.
    BaseItemScript* makeItem(const std::string& name, glm::vec3 at, bool withScript) {
        platform::GameObject& object = rt.scene().createObject(name);
        object.transform().setPosition(at);
        platform::GameObject& collider = rt.scene().createObject(name + "Collider", &object.transform());
        collider.setLayer(platform::LayerMask::Register("BaseItemCollider"));
        auto* box = collider.addComponent<platform::BoxCollider>();
        box->center = {1.0f, 0.5f, 1.0f};
        box->size = {2.0f, 1.0f, 2.0f};
        return withScript ? object.addComponent<BaseItemScript>() : nullptr;
    }

    void listen(CameraManager::Event& event, const std::string& what) {
        event.push_back([this, what](const CameraEvent& e) {
            events.push_back(e.baseItem ? what + " " + e.baseItem->name() : what);
            records.push_back(e);
        });
    }

    // The middle of an item's footprint on the ground, and where it shows on the screen.
    static glm::vec3 footprintCentre(const BaseItemScript* item) {
        return item->transform().position() + glm::vec3(1.0f, 0.0f, 1.0f);
    }
    glm::vec2 screenOf(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    // The ground direction of the screen's right.
    glm::vec3 groundRight() const {
        glm::vec3 r = camera->transform().right();
        r.y = 0.0f;
        return glm::normalize(r);
    }

    // One finger (or the mouse) event, then one frame.
    void pointer(Pointer event, glm::vec2 at, int finger = 0) {
        Input::injectPointer(finger, event, at, useMouse);
        rt.step();
    }
    void tap(glm::vec2 at) {
        pointer(Pointer::Down, at);
        pointer(Pointer::Up, at);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.step();
    }
    glm::vec3 cameraPosition() const { return camera->transform().localPosition(); }

    // A button of the UI with its middle at a screen point (the canvas is in screen pixels).
    void buttonAt(const std::string& name, glm::vec2 at) {
        platform::ui::Placement place;
        place.anchor = {0.0f, 0.0f};
        place.position = at;
        place.size = {240.0f, 240.0f};
        platform::ui::makeButton(*canvas, name, place, name, platform::ui::rgb(0x336699));
    }

    platform::Runtime rt;
    platform::GameObject* canvas = nullptr;
    CameraManager* manager = nullptr;
    CameraBoundScript* bound = nullptr;
    platform::Camera* camera = nullptr;
    BaseItemScript* house = nullptr;
    BaseItemScript* tree = nullptr;
    bool useMouse = false;
    std::vector<std::string> events;
    std::vector<CameraEvent> records;
};

}  // namespace village_ui_test
