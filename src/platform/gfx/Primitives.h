#pragma once
// Procedural meshes with normals, texture coordinates and white vertex colours: the parts fighters,
// kings, arenas and village sprites are built from. All are centred on the origin unless noted.
#include "platform/gfx/MeshData.h"

namespace platform::gfx::primitives {

// A 1 x 1 quad in the x-y plane facing -z (toward a camera that looks along +z). Its four
// vertices come in the order bottom-left, bottom-right, top-left, top-right with texture
// coordinates (0,0), (1,0), (0,1), (1,1).
MeshData quad();
// A flat ground rectangle in the x-z plane facing up, split into `divisions` x `divisions` cells.
MeshData plane(float width = 10.0f, float depth = 10.0f, int divisions = 1);
// A box with the given edge lengths; each face has its own vertices and the full texture.
MeshData box(const glm::vec3& size = glm::vec3(1.0f));
// A sphere of latitude rings and longitude segments.
MeshData sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// An upright cylinder (along y) with closed ends.
MeshData cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
// An upright capsule: `height` is the total height including both round ends.
MeshData capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
// An upright cone with its base at y = -height/2 and its tip at y = +height/2.
MeshData cone(float radius = 0.5f, float height = 1.0f, int segments = 24);

// Swaps corners of any triangle whose front faces away from its vertex normals. The generators
// use it; it is public for hand-made meshes.
void orientTriangles(MeshData& mesh);

}  // namespace platform::gfx::primitives
