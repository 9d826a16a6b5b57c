#pragma once
// The plain shapes the overlays draw where they have no picture: the selection arrows, and the
// coin, drop and bubble shapes shown until their pictures exist. Each lies in the unit square
// (0..1 on x and y), a dark outline under a bright face, coloured through its vertices.
#include <glm/vec4.hpp>

#include "platform/gfx/MeshData.h"

namespace village_overlays::shapes {

// Which way a selection arrow points on screen.
enum class Pointing { Up, Down, Left, Right };

// An arrow with its tip toward `way`.
platform::gfx::MeshData Arrow(Pointing way, glm::vec4 face);
// A round disc (a coin, the bubble).
platform::gfx::MeshData Disc(glm::vec4 face);
// A drop: round below, pointed on top (elixir).
platform::gfx::MeshData Drop(glm::vec4 face);
// The whole square crossed corner to corner by two bars of `cross` (a place refused): told from
// the plain square by its shape, not only by its colour.
platform::gfx::MeshData Crossed(glm::vec4 face, glm::vec4 cross);

}  // namespace village_overlays::shapes
