#pragma once
// One flat picture of a village item: a quad with a mesh of its own (so that each quad shows its
// own tile of a sheet) drawn with the one material of its texture.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"
#include "village/SpriteCollection.h"
#include "village/Sprites.h"

class TextureSheetAnimationScript;

class RenderQuadScript : public platform::Component {
public:
    // The holder of the quad's mesh and its renderer; the engine keeps both in one MeshRenderer,
    // so the two fields name the same component. Set in the quad's template.
    platform::Ref<platform::MeshRenderer> MeshFilter;
    platform::Ref<platform::MeshRenderer> MeshRenderer;
    // The quad's sheet animation; set in the quad's template.
    platform::Ref<TextureSheetAnimationScript> Animation;

    // Gives the renderer the material of the record's texture (shared by every quad showing it,
    // drawn in the queue of the sprite's rendering layer and order). A texture whose picture
    // cannot be loaded leaves the quad without a material: it draws nothing.
    void SetData(const SpriteCollection::TextureData& textureData, int layer);
    // The texture's material given by the last SetData, or nullptr.
    TextureMaterial* GetTextureMaterial() const { return _textureMaterial; }

private:
    TextureMaterial* _textureMaterial = nullptr;
};
