#include "village_sprites/BaseItemRendererScript.h"

#include <cmath>
#include <random>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "village/BaseItemScript.h"
#include "village/Sprites.h"
#include "village/VillageCore.h"
#include "village_sprites/RenderQuadScript.h"
#include "village_sprites/RenderQuadTemplate.h"
#include "village_sprites/SpriteMaterials.h"
#include "village_sprites/TextureSheetAnimationScript.h"

namespace {
// Sizes and offsets of the pictures are authored for a footprint of 5.656 units across 1024
// pixels; this is that ratio in single precision.
constexpr float kPixelToUnit = 0.0055234376f;
// A picture at scale 100 is as wide as the diagonal of a 4-cell footprint, 4 x sqrt(2).
constexpr float kFootprintDiagonal = 5.6568f;
// Troops are drawn this much larger than their pictures are authored, so a soldier stands well
// over 60 pixels tall on a phone's 1080-pixel-high screen at the raid's view.
constexpr float kTroopScale = 1.45f;
// Troops stand up to this far off their point, spread over a disc, so a squad sent on one spot
// lands as a crowd rather than one stack.
constexpr float kSpreadRadius = 1.1f;

// The offsets come from a generator of the drawing's own, so that the simulation's random sequence
// (and with it every walk and placement) is the same whether the items are drawn or not.
float unitDraw() {
    static std::mt19937 generator(20261224u);
    return static_cast<float>(generator() - std::mt19937::min()) /
           static_cast<float>(std::mt19937::max() - std::mt19937::min());
}

bool mirroredFacing(Common::Direction d) {
    return d == Common::Direction::TOP_LEFT || d == Common::Direction::LEFT || d == Common::Direction::BOTTOM_LEFT;
}
}  // namespace

void BaseItemRendererScript::Init(BaseItemScript& item) {
    BaseItem = &item;
    Init();
}

void BaseItemRendererScript::Init() {
    // UpdateRenderQuads only adds quads, so the list has to be emptied first.
    Clear();
    UpdateRenderQuads();
    // Done here and not in Refresh, so a unit does not jump aside at each turn.
    if (BaseItem && BaseItem->isCharacter()) RandomizeRenderQuadsContainerPosition();
}

void BaseItemRendererScript::Refresh() {
    if (!BaseItem) return;
    if (BaseItem->direction == _oldDirection && BaseItem->state == _oldState) return;
    Clear();
    UpdateRenderQuads();
    _oldDirection = BaseItem->direction;
    _oldState = BaseItem->state;
}

void BaseItemRendererScript::Clear() {
    for (const auto& quad : _renderQuads) {
        if (quad) scene().destroy(quad->gameObject());
    }
    _renderQuads.clear();
}

void BaseItemRendererScript::UpdateRenderQuads() {
    const std::vector<const SpriteCollection::TextureData*> layers = _GetCurrentImageLayers();
    for (size_t layer = 0; layer < layers.size(); ++layer) AddRenderQuad(layers[layer], static_cast<int>(layer));
    const bool character = BaseItem && BaseItem->isCharacter();
    _FlipRenderers(character && mirroredFacing(BaseItem->direction));
}

void BaseItemRendererScript::RandomizeRenderQuadsContainerPosition() {
    if (!RenderQuadsContainer) return;
    // Even over the disc: the radius grows with the square root of a uniform draw.
    const float radius = kSpreadRadius * std::sqrt(unitDraw());
    const float angle = 6.2831853f * unitDraw();
    const float x = radius * std::cos(angle);
    const float z = radius * std::sin(angle);
    platform::Transform& t = RenderQuadsContainer->transform();
    t.setLocalPosition(t.localPosition() + glm::vec3(x, 0.0f, z));
}

void BaseItemRendererScript::ShowGroundPatch(bool isTrue) {
    if (_groundPatch) _groundPatch->gameObject().setActive(isTrue);
}

void BaseItemRendererScript::AddRenderQuad(const SpriteCollection::TextureData* textureData, int layer) {
    if (textureData == nullptr || textureData->texture.empty()) return;
    RenderQuadScript* quad = CreateRenderQuad(scene(), BaseItem ? BaseItem->villageCore.get() : nullptr);
    if (quad == nullptr) return;
    if (RenderQuadsContainer) quad->transform().setParent(&RenderQuadsContainer->transform(), false);

    const SpriteCollection::SpriteData* sprite = textureData->parent;
    const float g = static_cast<float>(sprite ? sprite->gridSize : 4);
    float aspect = 1.0f;
    if (const SpriteMaterials::PictureSize size = SpriteMaterials::PictureSizeOf(textureData->texture);
        size.width > 0 && size.height > 0) {
        aspect = static_cast<float>(size.height) / static_cast<float>(size.width);
    }
    const float columnsPerRow = textureData->numberOfRows != 0 ? static_cast<float>(textureData->numberOfColumns) /
                                                                     static_cast<float>(textureData->numberOfRows)
                                                               : 1.0f;
    const float grow = BaseItem && BaseItem->isCharacter() ? kTroopScale : 1.0f;
    platform::Transform& t = quad->transform();
    t.setLocalPosition({textureData->offsetX * kPixelToUnit * 4.0f / g * grow,
                        textureData->offsetY * kPixelToUnit * 4.0f / g * grow, 0.0f});
    t.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const float s = textureData->scale * kFootprintDiagonal / 100.0f / g * grow;
    t.setLocalScale({s, s * aspect * columnsPerRow, 1.0f});

    quad->SetData(*textureData, layer);
    if (quad->Animation) {
        quad->Animation->_tilesX = textureData->numberOfColumns;
        quad->Animation->_tilesY = textureData->numberOfRows;
        quad->Animation->_framesCount = textureData->framesCount;
        quad->Animation->_fps = static_cast<float>(textureData->fps);
        quad->Animation->SetFrame(0);
    }
    _renderQuads.emplace_back(quad);
    if (layer == 0) _groundPatch = quad;
}

std::vector<const SpriteCollection::TextureData*> BaseItemRendererScript::_GetCurrentImageLayers() const {
    std::vector<const SpriteCollection::TextureData*> layers;
    if (!BaseItem || BaseItem->itemData == nullptr) return layers;
    const std::vector<int32_t>& spriteIds = BaseItem->itemData->GetSprites(BaseItem->state);
    layers.reserve(spriteIds.size());
    for (int32_t id : spriteIds) {
        const SpriteCollection::SpriteData* sprite = Sprites::GetSprite(id);
        layers.push_back(sprite ? sprite->GetTextureData(BaseItem->direction) : nullptr);
    }
    return layers;
}

void BaseItemRendererScript::_FlipRenderers(bool isTrue) {
    if (RenderQuadsContainer) RenderQuadsContainer->transform().setLocalScale({isTrue ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void BaseItemRendererScript::SetFrame(int frame) {
    // The first quad made is used, which is layer 0 only if that layer has a picture; without
    // quads the call does nothing.
    if (_renderQuads.empty() || !_renderQuads.front() || !_renderQuads.front()->Animation) return;
    _renderQuads.front()->Animation->SetFrame(frame);
}
