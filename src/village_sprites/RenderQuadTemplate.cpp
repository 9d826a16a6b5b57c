/*
 * Builds the objects that show village items. A prefab callback adds the mesh renderer, the quad
 * component and the sheet animation to each quad and points them at one another; a second function
 * does the like for an item and its container. Quads are then instantiated under the core's items'
 * container when there is one, otherwise without a parent.
 */
#include "village_sprites/RenderQuadTemplate.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/Primitives.h"
#include "platform/render/MeshRenderer.h"
#include "village/BaseItemScript.h"
#include "village/VillageCore.h"
#include "village_sprites/BaseItemRendererScript.h"
#include "village_sprites/RenderQuadScript.h"
#include "village_sprites/TextureSheetAnimationScript.h"
#include "village_sprites/VillageView.h"

namespace village_sprites {

// The 0.5 lifts the centred square onto its bottom edge before it is stretched: with a height of
// 1.2, a y of -0.5 becomes 0 and a y of 0.5 becomes 1.2.
platform::gfx::MeshData UnitQuad(float height) {
    platform::gfx::MeshData quad = platform::gfx::primitives::quad();
    for (platform::gfx::Vertex& v : quad.vertices) v.position.y = (v.position.y + 0.5f) * height;
    return quad;
}

platform::PrefabRef MakeRenderQuadTemplate() {
    // The template's mesh, made once from the first scene it is copied into; each copy gets its
    // own clone, so each quad shows its own tile.
    auto shared = std::make_shared<std::shared_ptr<platform::gfx::Mesh>>();
    return platform::makePrefab("RenderQuad", [shared](platform::GameObject& root) {
        // The scene of the first copy fixes the height for all later copies, also those made in
        // other scenes, since the shared mesh is not built again.
        if (!*shared) *shared = platform::gfx::Mesh::create(UnitQuad(ViewFacingOf(root.scene()).artStretch));
        auto* renderer = root.addComponent<platform::MeshRenderer>();
        renderer->mesh = (*shared)->clone();
        auto* quad = root.addComponent<RenderQuadScript>();
        auto* animation = root.addComponent<TextureSheetAnimationScript>();
        quad->MeshFilter = renderer;
        quad->MeshRenderer = renderer;
        quad->Animation = animation;
        animation->RenderQuad = quad;
    });
}

// The item component has to be on the object already; without it nothing is added. An item without
// a container gets its renderer but no placement.
void DressItemRenderer(platform::GameObject& root) {
    auto* item = root.getComponent<BaseItemScript>();
    if (item == nullptr) return;
    auto* renderer = root.addComponent<BaseItemRendererScript>();
    renderer->BaseItem = item;
    renderer->RenderQuadsContainer = item->Container;
    item->Renderer = renderer;
    if (item->Container) {
        const ViewFacing facing = ViewFacingOf(root.scene());
        platform::Transform& t = item->Container->transform();
        t.setLocalRotation(facing.rotation);
        t.setLocalPosition(QuadsAnchor(facing));
    }
}

}  // namespace village_sprites

RenderQuadScript* CreateRenderQuad(platform::Scene& scene, const village::VillageCore* core) {
    static const platform::PrefabRef fallback = village_sprites::MakeRenderQuadTemplate();
    const village::VillageCore* manager = core;
    const platform::PrefabRef& prefab = manager && manager->links.renderQuad ? manager->links.renderQuad : fallback;
    platform::Transform* parent =
        manager && manager->links.itemsContainer ? &manager->links.itemsContainer->transform() : nullptr;
    platform::GameObject* copy = scene.instantiate(prefab, parent);
    if (copy == nullptr) return nullptr;
    copy->setActive(true);
    return copy->getComponent<RenderQuadScript>();
}
