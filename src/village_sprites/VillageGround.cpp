#include "village_sprites/VillageGround.h"

#include <cmath>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "village/BaseItemScript.h"
#include "village/GroundGrid.h"
#include "village/VillageCore.h"
#include "village_sprites/SpriteMaterials.h"

namespace village_sprites {

namespace gfx = platform::gfx;

namespace {

// A rectangle flat on the ground from (x0, z0) to (x1, z1), facing up, its texture repeated every
// `tile` units from the world origin.
void addGroundRect(gfx::MeshData& mesh, float x0, float z0, float x1, float z1, float tile) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    for (const glm::vec2 corner : {glm::vec2(x0, z0), glm::vec2(x1, z0), glm::vec2(x0, z1), glm::vec2(x1, z1)}) {
        mesh.vertices.push_back({{corner.x, 0.0f, corner.y}, up, glm::vec4(1.0f), corner / tile});
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
}

// One side of the edge around the ground: a trapezoid from the ground's side out to the open
// water, its ends cut at 45 degrees so the four sides meet like a picture frame. The picture runs
// along the side (repeated every kBorderRepeatCells from the world origin) with the land at the
// ground's side and the water outside. `from` and `to` are the ends of the ground's side, `out`
// the unit step away from the ground, `along` the unit step from `from` to `to`.
void addEdgeSide(gfx::MeshData& mesh, glm::vec2 from, glm::vec2 to, glm::vec2 out, glm::vec2 along) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const float b = kBorderCells;
    // The coordinate along the side (x for the sides along x, z for the others).
    auto u = [along](glm::vec2 p) { return (std::abs(along.x) > 0.5f ? p.x : p.y) / kBorderRepeatCells; };
    const glm::vec2 corners[] = {from, to, from + out * b - along * b, to + out * b + along * b};
    const float v[] = {1.0f, 1.0f, 0.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 p = corners[i];
        mesh.vertices.push_back({{p.x, 0.0f, p.y}, up, glm::vec4(1.0f), glm::vec2(u(p), v[i])});
    }
    // Turned the same way as the ground's rectangles.
    const glm::vec2 a = corners[2] - corners[0], c = corners[1] - corners[0];
    if (a.x * c.y - a.y * c.x < 0.0f) {
        mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
    } else {
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
}

gfx::MaterialPtr groundMaterial(const std::string& name, const char* texture, int queue) {
    gfx::TextureOptions options;
    options.wrap = gfx::TextureWrap::Repeat;
    options.mipmaps = true;
    gfx::MaterialPtr material = SpriteMaterials::RenderQuadMaterial().clone();
    material->name = name;
    material->renderQueue = queue;
    SpriteMaterials::LoadTextureWithSprites(material, texture, options);
    return material;
}

void addRenderer(platform::GameObject& object, gfx::MeshData mesh, gfx::MaterialPtr material) {
    auto* renderer = object.addComponent<platform::MeshRenderer>();
    renderer->mesh = gfx::Mesh::create(std::move(mesh));
    renderer->sharedMaterial = std::move(material);
}

}  // namespace

void GroundGridScript::LateUpdate() {
    const village::VillageCore* manager = core_.of(*this);
    const bool dragging = manager != nullptr && static_cast<bool>(manager->selection().dragged());
    if (dragging == _shownForDrag) return;
    _shownForDrag = dragging;
    if (Grid) Grid->setActive(dragging);
}

platform::GameObject& BuildVillageGround(platform::Scene& scene, platform::GameObject& grid) {
    const auto side = static_cast<float>(GroundGrid::nodeWidth);
    platform::GameObject& ground = scene.createObject("Ground");

    gfx::MeshData grass;
    addGroundRect(grass, 0.0f, 0.0f, side, side, kGrassTileCells);
    addRenderer(ground, std::move(grass), groundMaterial("Grass", kGrassTexture, kGroundQueue));

    platform::GameObject& edge = scene.createObject("GroundBorder", &ground.transform());
    gfx::MeshData border;
    addEdgeSide(border, {0.0f, 0.0f}, {side, 0.0f}, {0.0f, -1.0f}, {1.0f, 0.0f});
    addEdgeSide(border, {side, side}, {0.0f, side}, {0.0f, 1.0f}, {-1.0f, 0.0f});
    addEdgeSide(border, {0.0f, side}, {0.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f});
    addEdgeSide(border, {side, 0.0f}, {side, side}, {1.0f, 0.0f}, {0.0f, 1.0f});
    addRenderer(edge, std::move(border), groundMaterial("GroundBorder", kBorderTexture, kGroundQueue));

    gfx::MeshData cells;
    addGroundRect(cells, 0.0f, 0.0f, side, side, 1.0f);
    addRenderer(grid, std::move(cells), groundMaterial("Grid", kGridCellTexture, kGridQueue));

    ground.addComponent<GroundGridScript>()->Grid = &grid;
    return ground;
}

}  // namespace village_sprites
