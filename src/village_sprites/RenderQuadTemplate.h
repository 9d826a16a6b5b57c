#pragma once
// The scene content of the village's sprites: the template of one quad (a unit quad of its own
// mesh, its renderer, the quad and sheet-animation components wired together), the way the
// renderer makes a quad from it, and the renderer added to every copy of the item template.
#include "platform/core/Prefab.h"
#include "platform/gfx/MeshData.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

class RenderQuadScript;
namespace village {
class VillageCore;
}

namespace village_sprites {

// The quad's mesh: vertices bottom-left, bottom-right, top-left, top-right, one unit wide and
// `height` high, standing on the middle of its bottom edge and facing -z.
platform::gfx::MeshData UnitQuad(float height = 1.0f);

// The template "RenderQuad". Its mesh is as high as the village view's art stretch (VillageView.h),
// read from the scene's camera when the first copy is made.
platform::PrefabRef MakeRenderQuadTemplate();

// Gives a copy of the item template its renderer, wired to the item and to its "Container",
// which is turned to face the camera and set where the item's pictures stand.
void DressItemRenderer(platform::GameObject& root);

}  // namespace village_sprites

// A copy of the village core's quad template (a template of our own without a core or without
// its template) under its items' container, active; its quad component, or nullptr.
RenderQuadScript* CreateRenderQuad(platform::Scene& scene, const village::VillageCore* core = nullptr);
