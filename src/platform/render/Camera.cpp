#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {
glm::vec2 screenSize() { return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())); }
}  // namespace

Camera* Camera::main() {
    Runtime* rt = Runtime::current();
    if (!rt) return nullptr;
    for (GameObject* obj : rt->scene().findGameObjectsWithTag("MainCamera")) {
        if (auto* c = obj->getComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
    }
    return rt->scene().findObjectOfType<Camera>();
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
    return s;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const { return setup().worldToScreenPoint(world, screenSize()); }
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const { return setup().screenToWorldPoint(screen, screenSize()); }
gfx::Ray Camera::ScreenPointToRay(glm::vec2 screen) const { return setup().screenPointToRay(screen, screenSize()); }

}  // namespace platform
