/*
 * Creates materials with ids drawn from one atomic counter, and offers factories that preset
 * shader, blending, queue and culling for common kinds of surface.
 */
#include "platform/gfx/Material.h"

#include <atomic>

namespace platform::gfx {
namespace {
std::atomic<uint64_t> nextMaterialId{1};
}

Material::Material(std::string n) : name(std::move(n)), id_(nextMaterialId++) {}

std::shared_ptr<Material> Material::clone() const {
    // The copy constructor also copies id_, so a fresh one must be assigned or both would count as
    // the same material. The texture itself stays shared.
    auto m = std::make_shared<Material>(*this);
    m->id_ = nextMaterialId++;
    return m;
}

// The property name is ignored: each name reads and writes the main texture's offset.
void Material::setTextureOffset(const std::string& /*property*/, glm::vec2 offset) { mainTextureOffset = offset; }
glm::vec2 Material::textureOffset(const std::string& /*property*/) const { return mainTextureOffset; }

std::shared_ptr<Material> Material::lit(std::string name, const glm::vec4& color) {
    auto m = std::make_shared<Material>(std::move(name));
    m->color = color;
    return m;
}

std::shared_ptr<Material> Material::sprite(std::string name, std::shared_ptr<Texture> texture, int renderQueue) {
    auto m = std::make_shared<Material>(std::move(name));
    m->shader = ShaderKind::Unlit;
    m->blend = BlendMode::Alpha;
    m->mainTexture = std::move(texture);
    m->renderQueue = renderQueue;
    m->cullBackFaces = false;
    return m;
}

std::shared_ptr<Material> Material::additive(std::string name, std::shared_ptr<Texture> texture,
                                             const glm::vec4& color) {
    auto m = std::make_shared<Material>(std::move(name));
    m->shader = ShaderKind::Unlit;
    m->blend = BlendMode::Additive;
    m->mainTexture = std::move(texture);
    m->color = color;
    // Queue 3000 is above 2500, so sortsBackToFront() is true for these materials.
    m->renderQueue = queue::Transparent;
    m->cullBackFaces = false;
    return m;
}

}  // namespace platform::gfx
