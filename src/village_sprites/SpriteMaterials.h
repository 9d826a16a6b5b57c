#pragma once
// The drawing side of the village's texture materials. Each texture's material (Sprites::
// GetTextureMaterial, one per texture) gets one real material: a copy of the village's quad
// material (unlit, see-through by alpha, both faces) showing that texture and drawn in its queue.
//
// So that the whole village draws in a few calls, the pictures of every sprite of the catalogue
// are packed, the first time a material is asked for, into atlas pages of at most 2048 x 2048
// pixels (once per process); a material then shows its page with the texture offset and scale of
// its picture, and quads of different textures merge into one draw. A texture asked for later
// that is not in the atlas is loaded on its own. A texture whose picture is missing or broken is
// logged once and gets no material: its quads draw nothing.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Material.h"
#include "platform/gfx/Texture.h"
#include "village/Sprites.h"

class SpriteMaterials {
public:
    // The largest side of an atlas page, in pixels.
    static constexpr int kPageSize = 2048;

    // The base material every texture's material is copied from.
    static const platform::gfx::Material& RenderQuadMaterial();
    // The drawing material of a texture's material, shared by every quad of the texture; its queue
    // is set to the texture material's, so the latest request holds for all of them. nullptr when
    // the picture cannot be loaded.
    static std::shared_ptr<platform::gfx::Material> MaterialOf(const TextureMaterial& material);
    // A picture of the village that is not one of the sprites' (the ground's), loaded on its own
    // with these options; nullptr (logged once) when missing.
    static std::shared_ptr<platform::gfx::Texture> LoadTexture(const std::string& path,
                                                               platform::gfx::TextureOptions options = {});
    // A picture's size in pixels; zero when unknown.
    struct PictureSize {
        int width = 0;
        int height = 0;
    };
    // The size of the picture at `path`: as the texture manifest ("VillageTextures") gives it, so
    // that quads have their shape before (or without) their pictures, else the loaded picture's.
    static PictureSize PictureSizeOf(const std::string& path);
    // Makes a picture's size known without a manifest entry.
    static void SetPictureSize(const std::string& path, int width, int height);
    // Gives `material` the picture at `path` (loaded on its own with these options) once the
    // village's pictures are loaded, that is when the first sprite's material is asked for (at
    // once when that has happened), so that the pictures of a village are read together.
    static void LoadTextureWithSprites(const std::shared_ptr<platform::gfx::Material>& material,
                                       const std::string& path, platform::gfx::TextureOptions options = {});
    // The textures that could not be loaded, in the order they were first asked for.
    static const std::vector<std::string>& MissingTextures();
    // The atlas pages built so far.
    static std::size_t AtlasPageCount();
    // Forgets every material, picture and page (tests start from nothing).
    static void Reset();
};
