/*
 * Keeps sprites by id for quick lookup and hands out one material per texture path. LoadSprites
 * reads the data asset and passes it to the overload that fills the table; one of the two must run
 * before GetSprite can find anything. Pointers from GetSprite stop being valid at the next load,
 * while a load leaves the materials alone.
 */
#include "village/Sprites.h"

#include "platform/core/Log.h"
#include "platform/files/Assets.h"

std::unordered_map<int, SpriteCollection::SpriteData> Sprites::sprites;
std::unique_ptr<std::map<std::string, std::unique_ptr<TextureMaterial>>> Sprites::textureMaterialMap;

void Sprites::LoadSprites() {
    sprites.clear();
    auto doc = platform::assets::loadData("SpriteCollection", "SpriteCollection");
    std::optional<SpriteCollection> collection;
    std::string error;
    if (doc) {
        collection = SpriteCollection::FromJson(*doc, &error);
        if (!collection) {
            platform::log("SpriteCollection cannot be read: " + error);
        }
    }
    if (!collection) {
        platform::log("SpriteCollection is missing! please go to 'Windows/Item Editor'");
        return;
    }
    LoadSprites(*collection);
}

void Sprites::LoadSprites(const SpriteCollection& collection) {
    sprites.clear();
    for (const auto& entry : collection.list) {
        if (sprites.count(entry.id) != 0) {
            platform::log("SpriteCollection has the id " + std::to_string(entry.id) + " twice");
        }
        // With a repeated id the last entry wins, whereas SpriteCollection::GetSprite returns the
        // first.
        sprites[entry.id] = entry;
    }
}

const SpriteCollection::SpriteData* Sprites::GetSprite(int spriteId) {
    auto it = sprites.find(spriteId);
    return it == sprites.end() ? nullptr : &it->second;
}

TextureMaterial* Sprites::GetTextureMaterial(const std::string& texture, Common::RenderingLayer layer, int order) {
    if (!textureMaterialMap) {
        textureMaterialMap = std::make_unique<std::map<std::string, std::unique_ptr<TextureMaterial>>>();
    }
    auto& slot = (*textureMaterialMap)[texture];
    if (!slot) {
        slot = std::make_unique<TextureMaterial>();
        slot->mainTexture = texture;
    }
    // Layer 2 with order 5 gives 3205; layer 1 with order 100 gives 3200, level with layer 2 at
    // order 0.
    slot->renderQueue = 3000 + 100 * static_cast<int>(layer) + order;
    return slot.get();
}
