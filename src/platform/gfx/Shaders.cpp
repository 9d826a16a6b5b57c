/*
 * Holds the GLSL sources for the 3D meshes and the 2D layer, builds programs from them and looks
 * up where their uniforms live. One mesh source serves both the lit and the unlit program; a
 * define placed in front of it switches the lighting code on. The build methods need a current GL
 * context and return false when no program results.
 */
#include "platform/gfx/Shaders.h"

#include "platform/gfx/GlContext.h"

#include <epoxy/gl.h>

#include <string>

namespace platform::gfx {
namespace {

// The input locations must agree with the attrib constants; a mat4 takes four slots and a mat3
// three. Parts of all instances lie in one array: with 6 parts per instance, part 3 of instance 2
// reads entry 2 * 6 + 3 = 15. Adding 0.5 before the cast rounds the float attribute to the nearest
// index.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMat;
layout(location = 11) in float aPart;
uniform mat4 uViewProj;
uniform vec4 uUvTransform;  // scale in xy, offset in zw
// Posed figures: each instance's parts, one after another (0 parts: the instance's own matrices).
uniform int uPartsPerInstance;
layout(std140) uniform Parts {
    mat4 uPartModel[MAX_PARTS];
    mat4 uPartNormal[MAX_PARTS];
};
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    mat4 model = aModel;
    mat3 normalMat = aNormalMat;
    if (uPartsPerInstance > 0) {
        int part = gl_InstanceID * uPartsPerInstance + int(aPart + 0.5);
        model = uPartModel[part];
        normalMat = mat3(uPartNormal[part]);
    }
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalMat * aNormal;
    vColor = aColor;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uViewProj * world;
}
)";

// Light scales only the colour, never alpha, and emission is added afterwards so it shows in the
// dark. The normal is flipped on back faces so both sides are lit. uSunDir points the way the
// light travels, hence the minus. Point light fades with the square of the remaining range: at
// distance 5 with range 10, `fall` is 0.5 and the factor 0.25. The small minimums prevent division
// by zero.
const char* kMeshFragment = R"(
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform float uAlphaCutoff;
uniform vec3 uEmission;
#ifdef LIT
uniform vec3 uAmbient;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec4 uPointPos[4];   // xyz position, w range
uniform vec3 uPointColor[4];
#endif
out vec4 fragColor;
void main() {
    vec4 c = texture(uTex, vUv) * uColor * vColor;
    if (c.a < uAlphaCutoff) discard;
#ifdef LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = uAmbient + uSunColor * max(dot(n, -uSunDir), 0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPos[i].xyz - vWorld;
        float dist = length(d);
        float fall = clamp(1.0 - dist / max(uPointPos[i].w, 0.001), 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, d / max(dist, 0.0001)), 0.0) * fall * fall;
    }
    c.rgb *= light;
#endif
    c.rgb += uEmission;
    fragColor = c;
}
)";

// Maps pixels to clip space with y upwards: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 -
// 1 = -0.5. The texture number is passed flat, since integers cannot be interpolated.
const char* k2DVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aTexture;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out int vTexture;
void main() {
    vUv = aUv;
    vColor = aColor;
    vTexture = int(aTexture + 0.5);
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// GLSL ES 3.00 allows only constant indices into a sampler array, so the choice is a chain of ifs.
// The array size and the branches must follow kTexturesPer2DDraw.
const char* k2DFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
flat in int vTexture;
uniform sampler2D uTex[4];
out vec4 fragColor;
void main() {
    // The slopes are taken before the choice, so each texture is filtered as if sampled alone.
    vec2 dx = dFdx(vUv), dy = dFdy(vUv);
    vec4 t;
    if (vTexture == 0) t = textureGrad(uTex[0], vUv, dx, dy);
    else if (vTexture == 1) t = textureGrad(uTex[1], vUv, dx, dy);
    else if (vTexture == 2) t = textureGrad(uTex[2], vUv, dx, dy);
    else t = textureGrad(uTex[3], vUv, dx, dy);
    fragColor = t * vColor;
}
)";

// The version directive has to be the very first line of a shader, so the defines come after it
// and the body last. MAX_PARTS is taken from the C++ constant, which keeps the block's arrays and
// the renderer's limit equal.
std::string withHeader(const char* body, bool lit) {
    std::string s = "#version 300 es\n#define MAX_PARTS " + std::to_string(kMaxDrawnParts) + "\n";
    if (lit) s += "#define LIT 1\n";
    return s + body;
}
}  // namespace

bool MeshProgram::build(bool lit) {
    std::string vs = withHeader(kMeshVertex, lit), fs = withHeader(kMeshFragment, lit);
    id = gl::buildProgram(vs.c_str(), fs.c_str(), lit ? "lit" : "unlit");
    if (!id) return false;
    // A uniform the program does not use gets location -1, which glUniform calls ignore; the unlit
    // program therefore has -1 for the sun, ambient and point light inputs.
    viewProj = glGetUniformLocation(id, "uViewProj");
    uvTransform = glGetUniformLocation(id, "uUvTransform");
    tex = glGetUniformLocation(id, "uTex");
    color = glGetUniformLocation(id, "uColor");
    alphaCutoff = glGetUniformLocation(id, "uAlphaCutoff");
    emission = glGetUniformLocation(id, "uEmission");
    ambient = glGetUniformLocation(id, "uAmbient");
    sunDir = glGetUniformLocation(id, "uSunDir");
    sunColor = glGetUniformLocation(id, "uSunColor");
    pointCount = glGetUniformLocation(id, "uPointCount");
    pointPos = glGetUniformLocation(id, "uPointPos");
    pointColor = glGetUniformLocation(id, "uPointColor");
    partsPerInstance = glGetUniformLocation(id, "uPartsPerInstance");
    // GLSL ES 3.00 cannot state a binding point in the shader, so the block is tied to
    // kPartsBinding here, once per program.
    const GLuint parts = glGetUniformBlockIndex(id, "Parts");
    if (parts != GL_INVALID_INDEX) glUniformBlockBinding(id, parts, kPartsBinding);
    return true;
}

bool Program2D::build() {
    std::string vs = withHeader(k2DVertex, false), fs = withHeader(k2DFragment, false);
    id = gl::buildProgram(vs.c_str(), fs.c_str(), "2d");
    if (!id) return false;
    screen = glGetUniformLocation(id, "uScreen");
    // The location of the first array element; a single glUniform1iv call from there can set all
    // the samplers.
    tex = glGetUniformLocation(id, "uTex[0]");
    return true;
}

}  // namespace platform::gfx
