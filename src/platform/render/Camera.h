#pragma once
// A camera in the scene: what it sees follows its object's transform. The math (world to screen,
// screen point to ray) works headless, so game logic that turns taps into the world gives the
// same answers in tests.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/gfx/CameraMath.h"
#include "platform/render/Registry.h"

namespace platform {

class Runtime;

class Camera : public Registered<Camera> {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the visible height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    bool clearColor = true;
    // Cameras draw from the lowest depth up.
    float depth = 0.0f;
    // Drawn after the user interface, over it, inside its viewport: a model shown on a menu
    // screen. Such a camera clears only depth unless clearColor asks for more.
    bool overUi = false;
    // The part of the screen it draws into (x, y, width, height as fractions, from the bottom left).
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};

    // The first enabled camera tagged "MainCamera" (or else the first enabled one), in the order
    // the cameras were made, or nullptr. Answered from the cameras enabled now (each one joins the
    // list when it is enabled and leaves it when disabled or destroyed), not by a look through
    // the scene.
    static Camera* main();

    // Everything the renderer needs, from the current transform.
    gfx::CameraSetup setup() const;
    // A world point in screen pixels (bottom-left origin); z is the distance in front.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The ray from the camera through a screen pixel.
    gfx::Ray ScreenPointToRay(glm::vec2 screen) const;
};

}  // namespace platform
