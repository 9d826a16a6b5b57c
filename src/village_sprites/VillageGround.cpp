#include "village_sprites/VillageGround.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "village/BaseItemScript.h"
#include "village/GroundGrid.h"
#include "village/SceneManagerCBT.h"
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
    const SceneManagerCBT* manager = SceneManagerCBT::instance.get();
    const bool dragging = manager != nullptr && static_cast<bool>(manager->GetDragItem());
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
    const float b = kBorderCells;
    addGroundRect(border, -b, -b, side + b, 0.0f, kGrassTileCells);
    addGroundRect(border, -b, side, side + b, side + b, kGrassTileCells);
    addGroundRect(border, -b, 0.0f, 0.0f, side, kGrassTileCells);
    addGroundRect(border, side, 0.0f, side + b, side, kGrassTileCells);
    addRenderer(edge, std::move(border), groundMaterial("GroundBorder", kBorderTexture, kGroundQueue));

    gfx::MeshData cells;
    addGroundRect(cells, 0.0f, 0.0f, side, side, 1.0f);
    addRenderer(grid, std::move(cells), groundMaterial("Grid", kGridCellTexture, kGridQueue));

    ground.addComponent<GroundGridScript>()->Grid = &grid;
    return ground;
}

}  // namespace village_sprites
