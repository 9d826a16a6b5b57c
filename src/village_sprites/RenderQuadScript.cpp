/*
 * Picks the material for a quad's picture by texture, rendering layer and order, remembers it and
 * hands it to the renderer if there is one.
 */
#include "village_sprites/RenderQuadScript.h"

#include "village_sprites/SpriteMaterials.h"

void RenderQuadScript::SetData(const SpriteCollection::TextureData& textureData, int /*layer*/) {
    const SpriteCollection::SpriteData* sprite = textureData.parent;
    // A record without a sprite uses layer SPRITE and order 0.
    const Common::RenderingLayer renderingLayer = sprite ? sprite->renderingLayer : Common::RenderingLayer::SPRITE;
    const int renderingOrder = sprite ? sprite->renderingOrder : 0;
    _textureMaterial = Sprites::GetTextureMaterial(textureData.texture, renderingLayer, renderingOrder);
    if (MeshRenderer) MeshRenderer->sharedMaterial = SpriteMaterials::MaterialOf(*_textureMaterial);
}
