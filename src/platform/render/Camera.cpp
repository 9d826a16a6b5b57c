/*
 * Keeps one sorted list of enabled cameras for the whole process and projects points through the
 * current transform. runtime_ is set exactly while a camera is listed, which lets unlist return
 * early for the others. The projection methods build a fresh setup on each call and read the
 * current screen size, so moving the camera or resizing the screen needs no update call.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {
glm::vec2 screenSize() { return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())); }

// The enabled cameras of every runtime, in the order they were made.
std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> list;
    return list;
}
unsigned long long g_madeCameras = 0;
}  // namespace

Camera::Camera() : order_(++g_madeCameras) {}

// The list holds raw pointers, so a camera must leave it before its memory goes.
Camera::~Camera() { unlist(); }

void Camera::OnEnable() {
    // Guards against a double entry if the camera is still listed.
    unlist();
    runtime_ = &scene().runtime();
    auto& list = enabledCameras();
    // Keeps creation order on re-enabling: with cameras 1 and 3 listed, camera 2 goes back in
    // between them.
    const auto at = std::upper_bound(list.begin(), list.end(), order_,
                                     [](unsigned long long order, const Camera* c) { return order < c->order_; });
    list.insert(at, this);
}

void Camera::OnDisable() { unlist(); }

void Camera::unlist() {
    if (!runtime_) return;
    auto& list = enabledCameras();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    runtime_ = nullptr;
}

Camera* Camera::main() {
    const Runtime* rt = Runtime::current();
    if (!rt) return nullptr;
    Camera* firstEnabled = nullptr;
    for (Camera* c : enabledCameras()) {
        if (c->runtime_ != rt) continue;
        if (c->gameObject().tag() == "MainCamera") return c;
        // Only remembered, not returned, because a tagged camera later in the list still wins.
        if (!firstEnabled && !c->gameObject().destroyRequested()) firstEnabled = c;
    }
    return firstEnabled;
}

gfx::CameraSetup Camera::setup() const {
    gfx::CameraSetup s;
    s.position = transform().position();
    s.rotation = transform().rotation();
    s.orthographic = orthographic;
    s.fieldOfView = fieldOfView;
    s.orthographicSize = orthographicSize;
    s.nearClipPlane = nearClipPlane;
    s.farClipPlane = farClipPlane;
    s.rect = rect;
    return s;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return setup().worldToScreenPoint(world, screenSize());
}
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return setup().screenToWorldPoint(screen, screenSize());
}
gfx::Ray Camera::ScreenPointToRay(glm::vec2 screen) const { return setup().screenPointToRay(screen, screenSize()); }

}  // namespace platform
