/*
 * Picks the main camera from the enabled ones and converts between world and screen. Each
 * conversion takes a fresh setup and the current screen size, so nothing is cached and a moved
 * camera or resized screen counts at once.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {
glm::vec2 screenSize() { return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())); }
}  // namespace

Camera* Camera::main() {
    const Runtime* rt = Runtime::current();
    if (!rt) return nullptr;
    Camera *tagged = nullptr, *firstEnabled = nullptr;
    // One pass finds both candidates. Each pointer is set once, so the earliest match wins: with
    // an untagged camera made first and two tagged ones later, the first tagged one is returned.
    visit(*rt, [&](Camera& c) {
        if (!tagged && c.gameObject().tag() == "MainCamera") tagged = &c;
        if (!firstEnabled && !c.gameObject().destroyRequested()) firstEnabled = &c;
    });
    return tagged ? tagged : firstEnabled;
}

// A snapshot by value: later changes to the camera do not reach a setup already taken.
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
