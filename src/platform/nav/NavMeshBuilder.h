#pragma once
// Bakes walkable ground and obstacles into Detour navigation mesh data with Recast.
#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <vector>

namespace platform::nav {

// What to bake, in world space.
struct BakeInput {
    // Walkable faces as triangles (three corners each, counter-clockwise seen from above or not:
    // the builder faces them up).
    std::vector<std::array<glm::vec3, 3>> walkable;
    // Obstacles as footprints (convex, corners in order) with the height range they block.
    struct Obstacle {
        std::vector<glm::vec3> footprint;
        float minY = 0.0f, maxY = 0.0f;
        friend bool operator==(const Obstacle&, const Obstacle&) = default;
    };
    std::vector<Obstacle> obstacles;
    float agentRadius = 0.5f, agentHeight = 2.0f, agentMaxClimb = 0.4f, agentMaxSlope = 45.0f;
    float cellSize = 0.15f, cellHeight = 0.1f;
    // The same ground, obstacles and settings (the same mesh comes out).
    friend bool operator==(const BakeInput&, const BakeInput&) = default;
};

struct BakeResult {
    unsigned char* data = nullptr;  // allocated with dtAlloc; the caller owns it
    int size = 0;
    int polygons = 0;
    std::string error;  // why nothing was made
};

BakeResult bake(const BakeInput& input);

}  // namespace platform::nav
