#include "village_overlays/OverlayQuad.h"

#include <map>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Primitives.h"
#include "village_overlays/OverlayTextures.h"

namespace village_overlays {

using platform::gfx::MeshData;

namespace {

// Pieces that look alike share one material, so the renderer draws them together: every health
// bar's frame, the fills of one colour, the grids of one size. Textures live for the whole run
// (OverlayTexture keeps them), so their addresses name them.
std::shared_ptr<platform::gfx::Material> sharedLook(const platform::gfx::TexturePtr& texture, glm::vec4 color,
                                                    glm::vec2 tiles, int queue) {
    using Key = std::tuple<const void*, float, float, float, float, float, float, int>;
    static std::map<Key, std::shared_ptr<platform::gfx::Material>> looks;
    const Key key{texture.get(), color.r, color.g, color.b, color.a, tiles.x, tiles.y, queue};
    auto [it, added] = looks.try_emplace(key);
    if (added) {
        it->second = platform::gfx::Material::sprite("ItemOverlay", texture, queue);
        it->second->mainTextureScale = tiles;
        it->second->color = color;
    }
    return it->second;
}

// The unit square as two triangles, bottom-left first, texture coordinates over the whole square.
MeshData unitSquare() {
    MeshData square = platform::gfx::primitives::quad();
    for (auto& v : square.vertices) v.position += glm::vec3(0.5f, 0.5f, 0.0f);
    return square;
}

}  // namespace

void OverlayQuad::Awake() {
    auto* mr = gameObject().getComponent<platform::MeshRenderer>();
    if (!mr) mr = gameObject().addComponent<platform::MeshRenderer>();
    _renderer = mr;
    mr->mesh = platform::gfx::Mesh::create(MeshData{});
    RefreshMaterial();
    RebuildMesh();
}

void OverlayQuad::SetSize(glm::vec2 newSize) {
    size = newSize;
    RebuildMesh();
}

void OverlayQuad::SetColor(glm::vec4 tint) {
    color = tint;
    RefreshMaterial();
}

void OverlayQuad::SetPicture(const std::string& path, glm::vec4 plain, std::optional<MeshData> shape) {
    picture = path;
    plainColor = plain;
    plainShape = std::move(shape);
    RefreshMaterial();
    RebuildMesh();
}

void OverlayQuad::SetTiles(glm::vec2 repeat) {
    tiles = repeat;
    RefreshMaterial();
}

// The outline in the unit square, moved to the pivot and stretched to the size, in the object's
// x-y plane or on the ground.
void OverlayQuad::RebuildMesh() {
    platform::MeshRenderer* mr = _renderer.get();
    if (!mr || !mr->mesh) return;
    MeshData& data = mr->mesh->edit();
    data = (!_hasPicture && plainShape) ? *plainShape : unitSquare();
    for (auto& v : data.vertices) {
        const glm::vec2 p = (glm::vec2(v.position) - pivot) * size;
        v.position = flat ? glm::vec3(p.x, 0.0f, p.y) : glm::vec3(p, 0.0f);
        v.normal = flat ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f, 0.0f, -1.0f);
    }
}

void OverlayQuad::RefreshMaterial() {
    platform::MeshRenderer* mr = _renderer.get();
    if (!mr) return;
    const bool repeat = tiles != glm::vec2(1.0f);
    platform::gfx::TexturePtr texture = picture.empty() ? nullptr : OverlayTexture(picture, repeat);
    const bool hadPicture = _hasPicture;
    _hasPicture = texture != nullptr;
    if (hadPicture != _hasPicture && plainShape) RebuildMesh();
    mr->sharedMaterial =
        sharedLook(texture, _hasPicture ? color : color * plainColor, tiles, platform::gfx::queue::Overlay + order);
}

}  // namespace village_overlays
