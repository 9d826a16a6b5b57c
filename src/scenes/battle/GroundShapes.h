#pragma once
// Flat shapes lying on the ground round a middle point (a figure's base, a spell's ring or
// scorch), built by hand into a mesh.
#include <functional>
#include <glm/vec4.hpp>

#include "platform/gfx/MeshData.h"

namespace scenes::battle {

// Adds a flat band round the middle at `height`, facing up, between an inner and an outer
// outline given as the radius at each of `steps` + 1 angles (the last the same angle as the
// first), painted from `inside` at the inner edge to `outside` at the outer one.
void groundBand(platform::gfx::MeshData& mesh, int steps, float height, const std::function<float(int)>& inner,
                const std::function<float(int)>& outer, const glm::vec4& inside, const glm::vec4& outside);

}  // namespace scenes::battle
