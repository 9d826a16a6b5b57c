#pragma once
// The process-wide table of sprites by id, filled once when the village scene starts, and the
// drawing material shared by every quad that shows the same texture.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "village/SpriteCollection.h"

// The drawing material made for one texture: a copy of the village's base quad material showing
// that texture, drawn in queue 3000 + 100 x rendering layer + rendering order.
struct TextureMaterial {
    std::string mainTexture;  // asset path of the texture shown
    int renderQueue = 3000;   // drawing order; set by the latest request for this texture
};

class Sprites {
public:
    // Every sprite by its id.
    static std::unordered_map<int, SpriteCollection::SpriteData> sprites;
    // The material of each texture, made on first use; lives for the whole process.
    static std::unique_ptr<std::map<std::string, std::unique_ptr<TextureMaterial>>> textureMaterialMap;

    // Replaces the table with the data asset "SpriteCollection". When the asset is missing or is
    // not a sprite catalogue the error "SpriteCollection is missing! please go to 'Windows/Item
    // Editor'" is logged and the table stays empty.
    static void LoadSprites();
    // Replaces the table with the entries of `collection`, in list order.
    static void LoadSprites(const SpriteCollection& collection);

    // The sprite with this id, or nullptr.
    static const SpriteCollection::SpriteData* GetSprite(int spriteId);

    // The one material of `texture`, its render queue set to 3000 + 100 x layer + order. Every
    // quad showing the texture shares it, so the latest call's queue holds for all of them.
    static TextureMaterial* GetTextureMaterial(const std::string& texture, Common::RenderingLayer layer, int order);
};
