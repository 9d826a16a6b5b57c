/*
 * Converts points between world, viewport and screen pixels for one camera, and builds its
 * matrices and picking rays. The pixel conversions go through viewport fractions, and those go
 * through camera space, using the half extents of the view. The viewport rectangle and aspect are
 * worked out anew on each call, so nothing needs refreshing after a field changes.
 */
#include "platform/gfx/CameraMath.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace platform::gfx {
namespace {
// Holds no scale, so a camera-space z is a true world distance; normalizing keeps a drifted
// quaternion from adding one.
glm::mat4 cameraToWorld(const CameraSetup& c) {
    return glm::translate(glm::mat4(1.0f), c.position) * glm::mat4_cast(glm::normalize(c.rotation));
}

// Half extents of the view volume at distance 1 (perspective) or at any distance (orthographic).
glm::vec2 halfExtent(const CameraSetup& c, float aspect) {
    if (c.orthographic) return {c.orthographicSize * aspect, c.orthographicSize};
    // For a field of view of 60 and an aspect of 2, t is tan(30°) = 0.577, giving half extents of
    // about 1.155 by 0.577.
    float t = std::tan(glm::radians(c.fieldOfView) * 0.5f);
    return {t * aspect, t};
}
}  // namespace

glm::vec4 CameraSetup::pixelRect(glm::vec2 screenSize) const {
    // Edges are clamped rather than the size, so an overhanging rectangle is cut. With x = -0.5
    // and width 1 on a 1000-pixel screen, the edges are 0 and 0.5 and the result is 500 pixels
    // wide.
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.z, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.w, 0.0f, 1.0f);
    return {x0 * screenSize.x, y0 * screenSize.y, (x1 - x0) * screenSize.x, (y1 - y0) * screenSize.y};
}

float CameraSetup::aspect(glm::vec2 screenSize) const {
    if (aspectOverride > 0.0f) return aspectOverride;
    glm::vec4 r = pixelRect(screenSize);
    // An empty viewport has no ratio; 1 avoids dividing by zero here and in the callers.
    if (r.z <= 0.0f || r.w <= 0.0f) return 1.0f;
    return r.z / r.w;
}

glm::mat4 CameraSetup::viewMatrix() const { return glm::inverse(cameraToWorld(*this)); }

glm::mat4 CameraSetup::projectionMatrix(glm::vec2 screenSize) const {
    float a = aspect(screenSize);
    // The projection divides by f - n, so a far plane at or before the near one is moved just
    // beyond it.
    float n = nearClipPlane, f = std::max(farClipPlane, nearClipPlane + 1e-4f);
    if (orthographic) {
        glm::vec2 h = halfExtent(*this, a);
        return glm::orthoLH_NO(-h.x, h.x, -h.y, h.y, n, f);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, n, f);
}

glm::vec3 CameraSetup::worldToViewportPoint(const glm::vec3& world, glm::vec2 screenSize) const {
    glm::vec3 local = glm::vec3(viewMatrix() * glm::vec4(world, 1.0f));
    glm::vec2 h = halfExtent(*this, aspect(screenSize));
    glm::vec2 ndc;
    if (orthographic) {
        ndc = glm::vec2(local) / h;
    } else {
        // A point in the camera's own plane has no projection; keep the sign and avoid dividing by 0.
        float z = std::fabs(local.z) < 1e-7f ? std::copysign(1e-7f, local.z == 0.0f ? 1.0f : local.z) : local.z;
        ndc = glm::vec2(local) / (h * z);
    }
    // z stays a signed distance. Behind a perspective camera it is negative and x and y come out
    // mirrored, so check z before using them.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

glm::vec3 CameraSetup::worldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
    glm::vec3 v = worldToViewportPoint(world, screenSize);
    return {viewportToScreenPoint(glm::vec2(v), screenSize), v.z};
}

glm::vec3 CameraSetup::viewportToWorldPoint(const glm::vec3& viewport, glm::vec2 screenSize) const {
    glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    glm::vec2 h = halfExtent(*this, aspect(screenSize));
    // A perspective view widens with distance: at 90 degrees and aspect 1, viewport (1, 0.5) at z
    // = 10 gives the camera-space offset (10, 0). Orthographic offsets ignore z.
    glm::vec2 xy = orthographic ? ndc * h : ndc * h * viewport.z;
    return glm::vec3(cameraToWorld(*this) * glm::vec4(xy, viewport.z, 1.0f));
}

glm::vec3 CameraSetup::screenToWorldPoint(const glm::vec3& screen, glm::vec2 screenSize) const {
    return viewportToWorldPoint({screenToViewportPoint(glm::vec2(screen), screenSize), screen.z}, screenSize);
}

glm::vec2 CameraSetup::screenToViewportPoint(glm::vec2 screen, glm::vec2 screenSize) const {
    glm::vec4 r = pixelRect(screenSize);
    return {r.z > 0.0f ? (screen.x - r.x) / r.z : 0.0f, r.w > 0.0f ? (screen.y - r.y) / r.w : 0.0f};
}

glm::vec2 CameraSetup::viewportToScreenPoint(glm::vec2 viewport, glm::vec2 screenSize) const {
    glm::vec4 r = pixelRect(screenSize);
    return {r.x + viewport.x * r.z, r.y + viewport.y * r.w};
}

Ray CameraSetup::viewportPointToRay(glm::vec2 viewport, glm::vec2 screenSize) const {
    Ray ray;
    ray.origin = viewportToWorldPoint({viewport, nearClipPlane}, screenSize);
    if (orthographic) {
        ray.direction = glm::normalize(forward());
    } else {
        glm::vec3 d = ray.origin - position;
        // With a near plane of 0 the origin is the camera position itself and gives no direction,
        // so the view axis is used.
        ray.direction = glm::length(d) > 0.0f ? glm::normalize(d) : glm::normalize(forward());
    }
    return ray;
}

Ray CameraSetup::screenPointToRay(glm::vec2 screen, glm::vec2 screenSize) const {
    return viewportPointToRay(screenToViewportPoint(screen, screenSize), screenSize);
}

}  // namespace platform::gfx
