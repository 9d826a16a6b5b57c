#pragma once
// The light of a scene: an ambient fill, one directional light (the sun) and a few point lights
// (spell flashes that fade). Lit materials use all of it; unlit ones ignore it.
#include <glm/vec3.hpp>

#include <vector>

namespace platform::gfx {

struct DirectionalLight {
    glm::vec3 direction{0.3f, -1.0f, 0.5f};  // the way the light travels (world space)
    glm::vec3 color{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;
};

struct PointLight {
    glm::vec3 position{0.0f};
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;  // no light beyond this distance
};

struct Lighting {
    // Most point lights a lit surface takes into account (the brightest are kept).
    static constexpr int kMaxPointLights = 4;

    glm::vec3 ambient{0.35f, 0.37f, 0.42f};
    DirectionalLight sun;
    std::vector<PointLight> pointLights;
};

}  // namespace platform::gfx
