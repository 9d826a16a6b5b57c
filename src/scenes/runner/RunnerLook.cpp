#include "scenes/runner/RunnerLook.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshData.h"
#include "platform/gfx/Primitives.h"
#include "platform/render/MeshRenderer.h"

namespace scenes::runner {

using platform::GameObject;
namespace gfx = platform::gfx;
namespace prim = gfx::primitives;

namespace {

// The matrices apply from right to left: a piece is scaled in its own axes, pitched about x, yawed
// about y and only then moved to p. Scaling after the turns would skew tilted pieces. A pitch of
// 90 carries +y onto +z, which is how the coin and the shield become discs that face along z.
glm::mat4 at(const glm::vec3& p, const glm::vec3& scale = glm::vec3(1.0f), float yawDegrees = 0.0f,
             float pitchDegrees = 0.0f) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
    m = glm::rotate(m, glm::radians(yawDegrees), {0, 1, 0});
    m = glm::rotate(m, glm::radians(pitchDegrees), {1, 0, 0});
    return glm::scale(m, scale);
}

// A mesh made once per process under a key.
std::shared_ptr<gfx::Mesh> cached(const std::string& key, const std::function<gfx::MeshData()>& make) {
    // The key must name everything the builder depends on, because a hit ignores `make`; that is
    // why the tile's variant and the cube's horns are part of their keys. The map owns a
    // reference, so a mesh outlives the objects that show it.
    static std::map<std::string, std::shared_ptr<gfx::Mesh>> meshes;
    auto& m = meshes[key];
    // An empty slot means not made yet. A builder that throws leaves it empty, and the next
    // request tries again.
    if (!m) m = gfx::Mesh::create(make());
    return m;
}

// One lit white material: the painted vertex colours give every piece its colour.
std::shared_ptr<gfx::Material> painted() {
    // One instance serves the tiles, runner, cubes, coins and snake, so changing its colour in
    // place would tint them all.
    static std::shared_ptr<gfx::Material> m = gfx::Material::lit("RunnerPainted", glm::vec4(1.0f));
    return m;
}

std::shared_ptr<gfx::Material> glow(const glm::vec4& color) {
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<gfx::Material>> made;
    auto& m = made[{color.r, color.g, color.b, color.a}];
    if (!m) m = gfx::Material::additive("RunnerGlow", nullptr, color);
    return m;
}

// Each call adds another renderer, so an object should be dressed once.
void show(GameObject& o, std::shared_ptr<gfx::Mesh> mesh, std::shared_ptr<gfx::Material> material) {
    auto* r = o.addComponent<platform::MeshRenderer>();
    r->mesh = std::move(mesh);
    r->sharedMaterial = std::move(material);
}

// Unpacks 0xRRGGBB with alpha 1: 0xF2C230 gives 242/255, 194/255 and 48/255, about 0.95, 0.76 and
// 0.19.
glm::vec4 hex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

// A small deterministic scatter, so every tile of a variant looks the same in every run.
float scatter(int i, int salt) {
    // Unsigned arithmetic wraps by definition, so overflow here is harmless. The result runs from
    // 0 to 0.9999, never 1, and different salts give one index several unrelated values.
    unsigned h = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h % 10000) / 10000.0f;
}

gfx::MeshData tileMesh(int variant) {
    gfx::MeshData m;
    const float L = kTileLength;
    const float half = kRoadWidth * 0.5f;
    // Dark asphalt: the runner, the obstacles and the coins are all far lighter, so they stand out
    // from it by their brightness alone, also for a player who tells few colours apart.
    m.append(prim::box({kRoadWidth, 0.5f, L}), at({0, -0.25f, L * 0.5f}), hex(0x2A2725));
    // Lane lines: dashes between the three lanes.
    for (float x : {-1.5f, 1.5f}) {
        for (float z = 2.0f; z < L; z += 8.0f)
            m.append(prim::box({0.18f, 0.04f, 3.2f}), at({x, 0.01f, z}), hex(0xE8E0C8));
    }
    // Kerbs in stripes of two colours, then grass.
    for (float side : {-1.0f, 1.0f}) {
        for (int k = 0; k < static_cast<int>(L / 4.0f); ++k) {
            const glm::vec4 c = k % 2 ? hex(0xC8553D) : hex(0xE8E4DA);
            m.append(prim::box({0.6f, 0.35f, 4.0f}), at({side * (half + 0.3f), 0.0f, 2.0f + 4.0f * k}), c);
        }
        m.append(prim::box({60.0f, 0.5f, L}), at({side * (half + 0.6f + 30.0f), -0.35f, L * 0.5f}),
                 variant == 1 ? hex(0x3F7A3A) : hex(0x467F3C));
    }
    // Trees and rocks on both sides.
    const int trees = 14;
    for (int i = 0; i < trees; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const float x = side * (half + 4.0f + 16.0f * scatter(i, variant * 7 + 1));
        const float z = L * (static_cast<float>(i) + scatter(i, variant * 7 + 2)) / static_cast<float>(trees);
        const float s = 0.8f + 0.8f * scatter(i, variant * 7 + 3);
        m.append(prim::cylinder(0.35f, 2.0f, 8), at({x, 1.0f * s, z}, glm::vec3(s)), hex(0x6B4A2E));
        if ((i + variant) % 3 == 0) {
            // A round broadleaf.
            m.append(prim::sphere(1.8f, 10, 7), at({x, 3.4f * s, z}, glm::vec3(s)), hex(0x2F6B2E));
        } else {
            // A fir of two cones.
            m.append(prim::cone(1.9f, 3.4f, 10), at({x, 1.8f * s, z}, glm::vec3(s)), hex(0x24552C));
            m.append(prim::cone(1.4f, 2.6f, 10), at({x, 3.6f * s, z}, glm::vec3(s)), hex(0x2E6A35));
        }
        if (i % 4 == variant) {
            m.append(prim::sphere(0.9f, 8, 6), at({x * 0.7f + side * 2.0f, 0.2f, z + 3.0f}, {1.4f, 0.7f, 1.0f}),
                     hex(0x8A8780));
        }
    }
    return m;
}

}  // namespace

void dressTile(GameObject& tile, int variant) {
    // The second modulo brings negative variants into range too: -1 % 3 is -1, plus 3 is 2. It
    // also keeps the cache to three tile meshes.
    const int v = ((variant % 3) + 3) % 3;
    show(tile, cached("tile" + std::to_string(v), [v] { return tileMesh(v); }), painted());
}

void dressRunner(GameObject& figure) {
    show(
        figure,
        cached("runner",
               [] {
                   gfx::MeshData m;
                   const glm::vec4 tunic = hex(0x4A8CE8), skin = hex(0xE0B48C), steel = hex(0xB8C0C8),
                                   boot = hex(0x7A4E2E);
                   m.append(prim::capsule(0.42f, 1.3f, 14, 6), at({0, 1.35f, 0}, {1.0f, 1.0f, 0.8f}), tunic);
                   m.append(prim::box({0.95f, 0.16f, 0.8f}), at({0, 1.5f, 0}, glm::vec3(1.0f), 0, 0), hex(0xF4E9D0));
                   m.append(prim::sphere(0.34f, 14, 10), at({0, 2.25f, 0}), skin);
                   m.append(prim::sphere(0.37f, 14, 10), at({0, 2.36f, -0.03f}, {1.0f, 0.7f, 1.0f}), steel);
                   m.append(prim::cone(0.12f, 0.4f, 8), at({0, 2.75f, 0}), hex(0xE8B53A));
                   // Legs mid-stride and swinging arms.
                   m.append(prim::box({0.22f, 0.8f, 0.26f}), at({-0.17f, 0.45f, 0.15f}, glm::vec3(1.0f), 0, -25), boot);
                   m.append(prim::box({0.22f, 0.8f, 0.26f}), at({0.17f, 0.45f, -0.15f}, glm::vec3(1.0f), 0, 25), boot);
                   m.append(prim::box({0.18f, 0.7f, 0.2f}), at({-0.52f, 1.45f, -0.12f}, glm::vec3(1.0f), 0, 30), tunic);
                   m.append(prim::box({0.18f, 0.7f, 0.2f}), at({0.52f, 1.45f, 0.12f}, glm::vec3(1.0f), 0, -30), tunic);
                   // The round shield on the back: a light blue face with a gold rim, a dark blue cross
                   // and a steel boss, so it reads as a shield from behind, where the camera sees it,
                   // and stands out light against the dark road.
                   const glm::vec4 gold = hex(0xE8B53A);
                   m.append(prim::cylinder(0.5f, 0.08f, 20), at({0, 1.45f, -0.44f}, glm::vec3(1.0f), 0, 90), gold);
                   m.append(prim::cylinder(0.42f, 0.1f, 20), at({0, 1.45f, -0.46f}, glm::vec3(1.0f), 0, 90),
                            hex(0x7AB4FF));
                   m.append(prim::box({0.12f, 0.72f, 0.04f}), at({0, 1.45f, -0.52f}), hex(0x1E3C78));
                   m.append(prim::box({0.72f, 0.12f, 0.04f}), at({0, 1.45f, -0.52f}), hex(0x1E3C78));
                   m.append(prim::sphere(0.13f, 10, 8), at({0, 1.45f, -0.53f}, {1.0f, 1.0f, 0.6f}), steel);
                   return m;
               }),
        painted());
}

namespace {

// The part of an obstacle that grows: the spawner tints the obstacle's first material, so this
// mesh is painted in greys that the tint turns into dark leaves and thorns.
gfx::MeshData brambleMesh(bool rock) {
    gfx::MeshData m;
    const glm::vec4 leaf = hex(0x807870), thorn = hex(0x505050), light = hex(0x989090);
    if (rock) {
        // Moss over the top of the stone, and two thorny shoots rising from it.
        m.append(prim::sphere(0.9f, 10, 7), at({0.1f, 1.85f, 0.1f}, {1.0f, 0.35f, 1.0f}), leaf);
        for (float z : {-0.55f, 0.55f}) {
            m.append(prim::cone(0.22f, 1.0f, 8), at({0, 2.3f, z}, glm::vec3(1.0f), 0, z * 30.0f), thorn);
            m.append(prim::sphere(0.22f, 8, 6), at({-0.1f, 2.0f, z * 1.2f}), light);
        }
        return m;
    }
    // A tangle of bramble over the lid of the crate: leaf clumps and thorns.
    for (int i = 0; i < 6; ++i) {
        const float x = -0.7f + 0.28f * static_cast<float>(i);
        const float z = 0.6f * std::sin(static_cast<float>(i) * 2.1f);
        m.append(prim::sphere(0.38f, 8, 6), at({x, 2.05f, z}, {1.0f, 0.55f, 1.0f}), i % 2 ? leaf : light);
        m.append(prim::cone(0.09f, 0.45f, 6), at({x, 2.3f, -z}, glm::vec3(1.0f), 0, 0), thorn);
    }
    return m;
}

// The part of an obstacle that keeps its own colours: a wooden crate bound in iron, or a stone.
gfx::MeshData obstacleMesh(bool rock) {
    gfx::MeshData m;
    if (rock) {
        const glm::vec4 stone = hex(0x8C8A86), dark = hex(0x66625E), lichen = hex(0xB8B090);
        m.append(prim::sphere(1.15f, 14, 10), at({0, 0.95f, 0}, {0.95f, 0.85f, 1.0f}), stone);
        m.append(prim::sphere(0.7f, 10, 8), at({-0.35f, 0.55f, 0.65f}, {1.0f, 0.8f, 1.0f}), dark);
        m.append(prim::sphere(0.6f, 10, 8), at({-0.4f, 0.5f, -0.7f}, {1.0f, 0.8f, 1.0f}), dark);
        m.append(prim::sphere(0.25f, 8, 6), at({-1.0f, 1.2f, 0.3f}, {0.4f, 1.0f, 1.0f}), lichen);
        return m;
    }
    const glm::vec4 plank = hex(0xD8A468), edge = hex(0x5E3C1E), iron = hex(0x3E4248), rivet = hex(0xC8C0B0);
    m.append(prim::box({1.9f, 1.9f, 1.9f}), at({0, 0.95f, 0}), plank);
    // Dark seams between the planks on the side facing the runner and on the sides.
    for (float y : {0.5f, 1.0f, 1.5f}) {
        m.append(prim::box({0.04f, 0.05f, 1.92f}), at({-0.96f, y, 0}), edge);
        m.append(prim::box({1.92f, 0.05f, 0.04f}), at({0, y, -0.96f}), edge);
        m.append(prim::box({1.92f, 0.05f, 0.04f}), at({0, y, 0.96f}), edge);
    }
    // Corner posts, iron bands and the diagonal brace of a crate.
    for (float x : {-0.95f, 0.95f}) {
        for (float z : {-0.95f, 0.95f}) m.append(prim::box({0.22f, 2.0f, 0.22f}), at({x, 1.0f, z}), edge);
    }
    for (float y : {0.25f, 1.7f}) m.append(prim::box({2.02f, 0.16f, 2.02f}), at({0, y, 0}), iron);
    m.append(prim::box({0.06f, 2.2f, 0.2f}), at({-0.98f, 0.95f, 0}, glm::vec3(1.0f), 0, 42), edge);
    for (float z : {-0.7f, 0.7f}) m.append(prim::sphere(0.07f, 6, 4), at({-1.02f, 1.7f, z}), rivet);
    return m;
}

}  // namespace

void dressCube(GameObject& cube, bool horned) {
    // The bramble first: it is the material the spawner colours.
    show(cube, cached(horned ? "bramble1" : "bramble0", [horned] { return brambleMesh(horned); }), painted());
    show(cube, cached(horned ? "cube1" : "cube0", [horned] { return obstacleMesh(horned); }), painted());
}

void dressCoin(GameObject& coin) {
    show(coin,
         cached("coin",
                [] {
                    gfx::MeshData m;
                    // The centre height of 1.2 is also that of the coin's trigger sphere in the
                    // templates; move both together.
                    m.append(prim::cylinder(0.7f, 0.16f, 20), at({0, 1.2f, 0}, glm::vec3(1.0f), 0, 90), hex(0xF2C230));
                    m.append(prim::box({0.3f, 0.5f, 0.2f}), at({0, 1.2f, 0}), hex(0xFFE680));
                    return m;
                }),
         painted());
}

void dressSnake(GameObject& snake) {
    show(snake,
         cached(
             "snake",
             [] {
                 gfx::MeshData m;
                 const glm::vec4 scales = hex(0x5E8C2E), belly = hex(0xD9C27A);
                 // Coils across the road, rising to the head in the middle.
                 for (int i = 0; i < 9; ++i) {
                     // Nine coils from x = -12 to 12. Their radius of 1.9 is more than half of the
                     // distance between neighbours, even with the sway in y and z, so the body has
                     // no gaps.
                     const float x = -12.0f + 3.0f * static_cast<float>(i);
                     const float y = 1.6f + 0.6f * std::sin(static_cast<float>(i));
                     m.append(prim::sphere(1.9f, 14, 10), at({x, y, 2.0f + 1.2f * std::cos(i * 1.3f)}), scales);
                     // The belly spheres are smaller but sit lower and 1.5 nearer to -z, so they
                     // show through on the side the runner comes from.
                     m.append(prim::sphere(1.2f, 10, 8), at({x, y - 0.7f, 0.5f + 1.2f * std::cos(i * 1.3f)}), belly);
                 }
                 m.append(prim::capsule(2.0f, 9.0f, 16, 6), at({0, 6.0f, 2.5f}), scales);
                 m.append(prim::sphere(3.0f, 16, 12), at({0, 11.0f, 1.5f}, {1.2f, 0.9f, 1.4f}), scales);
                 for (float x : {-1.4f, 1.4f}) {
                     // The face looks towards -z, back along the road; the pupils lie further out
                     // at -2.2 so the eyeballs do not hide them.
                     m.append(prim::sphere(0.7f, 10, 8), at({x, 12.0f, -1.6f}), hex(0xF4E040));
                     m.append(prim::sphere(0.3f, 8, 6), at({x, 12.0f, -2.2f}, {0.5f, 1.6f, 0.5f}), hex(0x101010));
                 }
                 // Fangs and the forked tongue.
                 for (float x : {-0.8f, 0.8f})
                     m.append(prim::cone(0.25f, 1.0f, 8), at({x, 9.6f, -2.2f}, glm::vec3(1.0f), 0, 180), hex(0xFFFFFF));
                 m.append(prim::box({0.2f, 0.1f, 2.0f}), at({0, 9.9f, -3.2f}), hex(0xC8303A));
                 return m;
             }),
         painted());
}

void dressMarker(GameObject& marker) {
    show(marker,
         cached("marker",
                [] {
                    gfx::MeshData m;
                    // No colour is passed for the pieces here; the gold tint comes from the glow
                    // material.
                    m.append(prim::cylinder(2.0f, 160.0f, 12), at({0, 80.0f, 0}));
                    m.append(prim::sphere(6.0f, 12, 8), at({0, 85.0f, 0}));
                    return m;
                }),
         glow({0.9f, 0.75f, 0.35f, 0.35f}));
}

}  // namespace scenes::runner
