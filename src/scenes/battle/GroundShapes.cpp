/*
 * Builds a flat ring-shaped strip on the ground by placing an inner and an outer corner at each
 * angle and joining neighbouring pairs with two triangles.
 */
#include "scenes/battle/GroundShapes.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace scenes::battle {

void groundBand(platform::gfx::MeshData& mesh, int steps, float height, const std::function<float(int)>& inner,
                const std::function<float(int)>& outer, const glm::vec4& inside, const glm::vec4& outside) {
    // The mesh may already hold other bands, so the new indices count from here.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // The last pair repeats the first angle, so the closing step needs no wrap-around.
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(steps);
        const glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
        for (const auto& [radius, colour] : {std::pair{inner(i), inside}, std::pair{outer(i), outside}}) {
            platform::gfx::Vertex v;
            v.position = dir * radius + up * height;
            v.normal = up;
            v.color = colour;
            mesh.vertices.push_back(v);
        }
    }
    // Counter-clockwise seen from above.
    for (uint32_t i = 0; i < static_cast<uint32_t>(steps); ++i) {
        const uint32_t a = first + 2 * i, b = a + 1, c = a + 2, d = a + 3;
        mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
    }
}

}  // namespace scenes::battle
