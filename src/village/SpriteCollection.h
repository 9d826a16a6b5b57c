#pragma once
// The sprite catalogue: every picture layer of the village seen from five facings (the three
// left-hand facings reuse the right-hand pictures, mirrored by the renderer for walking units).
// Authored as the data asset "SpriteCollection" (assets/data/SpriteCollection.json).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "village/Common.h"

class SpriteCollection {
public:
    struct SpriteData;

    // One facing's picture of a sprite.
    struct TextureData {
        SpriteData* parent = nullptr;  // the sprite this record belongs to
        std::string texture;           // asset path of the picture or sheet; empty: no own picture
        float offsetX = 0.0f;          // placement relative to the item's origin
        float offsetY = 0.0f;
        float scale = 100.0f;         // size in percent
        int32_t numberOfColumns = 1;  // layout of the sheet
        int32_t numberOfRows = 1;
        int32_t framesCount = 1;  // frames of the animation in the sheet
        int32_t fps = 1;          // animation frames per second
    };

    // One sprite. Copies keep their texture records pointing at the copy.
    struct SpriteData {
        int32_t id = 0;        // sprite id, unique in the catalogue
        std::string name;      // authoring name
        int32_t gridSize = 4;  // footprint the pictures were drawn for
        Common::RenderingLayer renderingLayer = Common::RenderingLayer::GROUND;
        int32_t renderingOrder = 0;      // order inside the layer
        TextureData bottomTexture;       // facing BOTTOM, and the fallback of every facing
        TextureData bottomRightTexture;  // BOTTOM_RIGHT (and BOTTOM_LEFT)
        TextureData rightTexture;        // RIGHT (and LEFT)
        TextureData topRightTexture;     // TOP_RIGHT (and TOP_LEFT)
        TextureData topTexture;          // TOP

        SpriteData();
        SpriteData(const SpriteData& other);
        SpriteData& operator=(const SpriteData& other);

        // The picture for a facing; the bottom picture when that facing has none of its own.
        // Nothing for a value outside 0..7, which is not a facing.
        const TextureData* GetTextureData(Common::Direction direction) const;

    private:
        void bindParents();
    };

    // The sprites, in authoring order.
    std::vector<SpriteData> list;

    // Appends a sprite named "New Sprite" with an id from 100 up to, not including, 999 that no
    // entry has yet, and returns it. The catalogue must hold fewer than 899 entries.
    SpriteData& AddNewSprite();
    // Removes the entry at list position `id` - 1; nothing happens outside the list.
    void RemoveSprite(int id);
    // The first entry with this id, or nothing.
    const SpriteData* GetSprite(int id) const;

    // Reads a catalogue from its data-asset form. An entry with a value of the wrong kind or out of
    // the range in CatalogueLimits.h is skipped with a log line; nothing (with `error` set) when
    // there is no list or no entry of a non-empty list can be read.
    static std::optional<SpriteCollection> FromJson(const nlohmann::json& doc, std::string* error = nullptr);
    // The data-asset form, with "type": "SpriteCollection".
    nlohmann::json ToJson() const;
};
