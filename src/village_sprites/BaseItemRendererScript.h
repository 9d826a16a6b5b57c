#pragma once
// Draws one village item as a stack of flat textured quads, one per sprite layer of its current
// state, in a container under the item. The quads are rebuilt whenever the item's state or facing
// changes; the first layer is the item's ground patch, which a drag hides. Walking units are
// mirrored for the three left-hand facings and stand a little off their point at random, so that
// troops on one cell do not cover each other exactly.
#include <vector>

#include "platform/core/Object.h"
#include "village/Common.h"
#include "village/ItemCompanions.h"
#include "village/SpriteCollection.h"

class BaseItemScript;
class RenderQuadScript;

class BaseItemRendererScript : public ItemRendererLink {
public:
    // The item drawn; set in the item's template.
    platform::Ref<BaseItemScript> BaseItem;
    // Parent of the quads; carries the mirror scale and the random offset.
    platform::Ref<platform::GameObject> RenderQuadsContainer;
    // The quads now shown, in sprite-layer order.
    std::vector<platform::Ref<RenderQuadScript>> _renderQuads;
    // What Refresh last rebuilt the quads for.
    Common::Direction _oldDirection = Common::Direction::BOTTOM;
    Common::State _oldState = Common::State::IDLE;
    // The quad of sprite layer 0, shown or hidden on request.
    platform::Ref<RenderQuadScript> _groundPatch;

    // Builds the quads for the item's state and facing; a walking unit also gets its offset.
    void Init();
    // Rebuilds the quads when the item's facing or state differs from the last rebuild's.
    void Refresh();
    // Destroys every quad and starts an empty list.
    void Clear();
    // One quad per sprite layer of the current state and facing; mirrors walking units.
    void UpdateRenderQuads();
    // Moves the container by up to 0.3 on the ground's x and z, at random.
    void RandomizeRenderQuadsContainerPosition();
    // Shows or hides the ground patch, when it still exists.
    void ShowGroundPatch(bool isTrue) override;
    const std::vector<platform::Ref<RenderQuadScript>>& GetRenderQuads() const { return _renderQuads; }
    // Makes, places and dresses one quad for a picture; nothing for a missing record or picture.
    void AddRenderQuad(const SpriteCollection::TextureData* textureData, int layer);
    // The picture of each sprite of the current state for the current facing (index: the sprite
    // layer; an entry is nullptr where there is none); empty when there is nothing to draw.
    std::vector<const SpriteCollection::TextureData*> _GetCurrentImageLayers() const;
    // Mirrors the container horizontally, or not.
    void _FlipRenderers(bool isTrue);

    // --- what the item calls ---------------------------------------------------------------------
    void Init(BaseItemScript& item) override;
    void UpdateRenderers() override { Refresh(); }
    // Shows a tile of the first quad's sheet (a wall's joints).
    void SetFrame(int frame) override;
};
