#pragma once
// Camera math that needs no GPU: projection matrices, the view matrix, and the conversions between
// world points, viewport points and screen pixels. The world is left-handed as the game's scenes
// are laid out: x right, y up, z forward; a camera looks along its own +z. Screen points are
// pixels with the origin at the bottom-left corner and y pointing up; viewport points run from 0
// to 1 across the camera's rectangle. The same answers come out in tests and in a window.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform::gfx {

// A half-line in world space; `direction` has unit length.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    // The point `distance` units along the ray.
    glm::vec3 getPoint(float distance) const { return origin + direction * distance; }
};

// Everything that decides what a camera sees.
struct CameraSetup {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees (perspective)
    float orthographicSize = 5.0f;  // half the visible height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport (x, y, width, height) as fractions of the screen
    float aspectOverride = 0.0f;             // when above 0, replaces the viewport's width / height

    // The viewport in screen pixels (x, y, width, height).
    glm::vec4 pixelRect(glm::vec2 screenSize) const;
    // Width over height of what the camera shows.
    float aspect(glm::vec2 screenSize) const;

    glm::vec3 forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 up() const { return rotation * glm::vec3(0.0f, 1.0f, 0.0f); }
    glm::vec3 right() const { return rotation * glm::vec3(1.0f, 0.0f, 0.0f); }

    // World space to camera space (camera space keeps +z forward).
    glm::mat4 viewMatrix() const;
    // Camera space to clip space (depth -1..1 as OpenGL ES wants it).
    glm::mat4 projectionMatrix(glm::vec2 screenSize) const;
    glm::mat4 viewProjection(glm::vec2 screenSize) const { return projectionMatrix(screenSize) * viewMatrix(); }

    // A world point as (x, y) viewport fractions and z = its distance in front of the camera.
    glm::vec3 worldToViewportPoint(const glm::vec3& world, glm::vec2 screenSize) const;
    // A world point as (x, y) screen pixels and z = its distance in front of the camera.
    glm::vec3 worldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;
    // The world point under viewport point (x, y) at distance z in front of the camera.
    glm::vec3 viewportToWorldPoint(const glm::vec3& viewport, glm::vec2 screenSize) const;
    // The world point under screen pixel (x, y) at distance z in front of the camera.
    glm::vec3 screenToWorldPoint(const glm::vec3& screen, glm::vec2 screenSize) const;
    glm::vec2 screenToViewportPoint(glm::vec2 screen, glm::vec2 screenSize) const;
    glm::vec2 viewportToScreenPoint(glm::vec2 viewport, glm::vec2 screenSize) const;
    // The ray from the near plane through a screen pixel (for picking what was tapped).
    Ray screenPointToRay(glm::vec2 screen, glm::vec2 screenSize) const;
    Ray viewportPointToRay(glm::vec2 viewport, glm::vec2 screenSize) const;
};

}  // namespace platform::gfx
