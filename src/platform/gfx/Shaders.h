#pragma once
// The GLSL ES 3.00 programs of the renderer and where their inputs live.
#include <cstdint>

namespace platform::gfx {

// Vertex attribute slots shared by every 3D mesh.
namespace attrib {
inline constexpr unsigned kPosition = 0;
inline constexpr unsigned kNormal = 1;
inline constexpr unsigned kColor = 2;
inline constexpr unsigned kUv = 3;
inline constexpr unsigned kModel = 4;      // four columns: 4..7, one per instance
inline constexpr unsigned kNormalMat = 8;  // three columns: 8..10, one per instance
inline constexpr unsigned kPart = 11;      // the posed part a vertex follows
}  // namespace attrib

// The most posed parts one draw can place (every instance's parts together): the uniform block
// of their model and normal matrices fills the 16 KB every OpenGL ES 3.0 device offers.
inline constexpr unsigned kMaxDrawnParts = 128;
// The binding point of that block.
inline constexpr unsigned kPartsBinding = 0;

// A built 3D program and its uniform locations.
struct MeshProgram {
    uint32_t id = 0;
    int viewProj = -1, uvTransform = -1, tex = -1, color = -1, alphaCutoff = -1, emission = -1;
    int ambient = -1, sunDir = -1, sunColor = -1, pointCount = -1, pointPos = -1, pointColor = -1;
    int partsPerInstance = -1;
    bool build(bool lit);
};

// How many textures one 2D draw can show (each vertex names one): plain colours, text and a few
// pictures share a draw.
inline constexpr int kTexturesPer2DDraw = 4;

// The 2D program: screen-pixel positions, texture coordinates, colours, which texture.
struct Program2D {
    uint32_t id = 0;
    int screen = -1, tex = -1;  // tex: the first of kTexturesPer2DDraw samplers
    bool build();
};

}  // namespace platform::gfx
