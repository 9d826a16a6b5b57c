/*
 * Turns texture paths into drawable materials and keeps the results in one process-wide state. The
 * first request for a sprite's material packs the catalogue's pictures into pages, then fills the
 * materials that were queued until then; later requests are answered from the maps. Pictures
 * loaded on their own take a separate path with its own map, but both paths share the record of
 * failed files, so a failure in one also counts in the other. Sizes are looked up without loading
 * a picture.
 */
#include "village_sprites/SpriteMaterials.h"

#include <map>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "platform/core/Log.h"
#include "platform/files/Assets.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Rect.h"
#include "platform/gfx/SpriteAtlas.h"

namespace gfx = platform::gfx;

namespace {

// Where a picture lives: its own texture, or a rectangle of an atlas page.
struct Picture {
    gfx::TexturePtr texture;
    // The default covers the whole texture, which is what a picture with a texture of its own
    // needs.
    gfx::Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
};

struct State {
    bool atlasBuilt = false;
    std::vector<gfx::TexturePtr> pages;
    std::map<std::string, Picture> pictures;
    // Keyed by texture path. An entry can be null: a request whose picture failed leaves its empty
    // slot behind.
    std::map<std::string, gfx::MaterialPtr> materials;
    std::map<std::string, gfx::TexturePtr> standalone;
    // Failed paths, looked up before a load so that a file is not tried again; the vector beside
    // it keeps the order of failure, which the sorted set loses.
    std::set<std::string> missing;
    std::vector<std::string> missingInOrder;
    struct Waiting {
        // Weak, so that waiting does not keep a material alive that its owner has dropped; such an
        // entry is skipped when the textures are handed out.
        std::weak_ptr<gfx::Material> material;
        std::string path;
        gfx::TextureOptions options;
    };
    std::vector<Waiting> waiting;
    bool manifestRead = false;
    std::map<std::string, SpriteMaterials::PictureSize> sizes;
};

State& state() {
    static State s;
    return s;
}

void noteMissing(State& s, const std::string& path) {
    if (!s.missing.insert(path).second) return;
    s.missingInOrder.push_back(path);
    platform::log("Village texture missing: " + (path.empty() ? std::string("(no name)") : path) +
                  "; what shows it is not drawn");
}

std::optional<gfx::Image> loadPicture(const std::string& path) {
    if (path.empty() || !platform::assets::exists(path)) return std::nullopt;
    auto full = platform::assets::path(path);
    if (!full) return std::nullopt;
    return gfx::Image::load(full->string());
}

void giveWaitingTextures(State& s) {
    // The list is taken out of the state first, so each entry is served once; the clear is needed
    // because a moved-from vector has no guaranteed content.
    auto waiting = std::move(s.waiting);
    s.waiting.clear();
    for (const State::Waiting& w : waiting) {
        if (auto material = w.material.lock()) {
            material->mainTexture = SpriteMaterials::LoadTexture(w.path, w.options);
            // Alpha was set to 0 when the material was queued; it goes to 1 only with a texture,
            // so a missing picture stays invisible instead of showing as a plain surface.
            material->color.a = material->mainTexture ? 1.0f : 0.0f;
        }
    }
}

// Packs the pictures page after page, as many on each as fit; what fits on no page stays in
// `images`. The same pictures in the same order always give the same pages.
std::vector<gfx::SpriteAtlas> packPages(std::vector<std::pair<std::string, gfx::Image>>& images) {
    std::vector<gfx::SpriteAtlas> pages;
    while (!images.empty()) {
        const std::string name = "village atlas " + std::to_string(pages.size() + 1);
        gfx::SpriteAtlas atlas = gfx::SpriteAtlas::pack(name, images, 2, SpriteMaterials::kPageSize);
        std::vector<std::pair<std::string, gfx::Image>> rest;
        for (auto& entry : images) {
            if (!atlas.find(entry.first)) rest.push_back(std::move(entry));
        }
        if (rest.size() == images.size()) break;  // too large for any page
        pages.push_back(std::move(atlas));
        images = std::move(rest);
    }
    return pages;
}

// Every picture named by the sprite catalogue, packed page after page (each page packed again
// from the files when a new drawing context needs its pixels); then the pictures that wait for
// them.
void buildAtlas(State& s) {
    s.atlasBuilt = true;
    // A set, so a texture shared by several sprites or facings is packed once, and in sorted
    // order, which does not depend on the order of the catalogue.
    std::set<std::string> paths;
    for (const auto& [id, sprite] : Sprites::sprites) {
        for (const SpriteCollection::TextureData* record :
             {&sprite.bottomTexture, &sprite.bottomRightTexture, &sprite.rightTexture, &sprite.topRightTexture,
              &sprite.topTexture}) {
            if (!record->texture.empty()) paths.insert(record->texture);
        }
    }
    std::vector<std::pair<std::string, gfx::Image>> images;
    // The paths are kept apart from the images because packing empties that list, while the lookup
    // below and the pixel sources still need the names.
    std::vector<std::string> packed;
    for (const std::string& path : paths) {
        if (s.pictures.count(path) != 0 || s.missing.count(path) != 0) continue;
        auto image = loadPicture(path);
        if (!image) {
            noteMissing(s, path);
            continue;
        }
        images.emplace_back(path, std::move(*image));
        packed.push_back(path);
    }
    std::vector<gfx::SpriteAtlas> pages = packPages(images);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const gfx::SpriteAtlas& atlas = pages[page];
        for (const std::string& path : packed) {
            // Every page is asked for every path; find gives nullptr for a picture that lies on
            // another page.
            if (const gfx::Sprite* placed = atlas.find(path)) s.pictures[path] = Picture{atlas.texture(), placed->uv()};
        }
        // Captures the paths and the page number by value, not the state, so it also works after a
        // Reset. It reads and packs all the pictures again to return one page; the rectangles
        // already given to materials stay right only while the files yield the same layout.
        atlas.texture()->setPixelSource([packed, page]() -> std::optional<gfx::Image> {
            std::vector<std::pair<std::string, gfx::Image>> again;
            for (const std::string& path : packed) {
                if (auto image = loadPicture(path)) again.emplace_back(path, std::move(*image));
            }
            std::vector<gfx::SpriteAtlas> made = packPages(again);
            if (page >= made.size()) return std::nullopt;
            return made[page].texture()->image();
        });
        s.pages.push_back(atlas.texture());
    }
    // Too large for any page: each stands alone.
    for (auto& entry : images)
        s.pictures[entry.first] = Picture{gfx::Texture::fromImage(entry.first, std::move(entry.second))};
    giveWaitingTextures(s);
}

// The pointer stays valid while other pictures are added, since map nodes do not move, but not
// across a Reset. A path outside the atlas is loaded here on first request and kept.
const Picture* pictureOf(State& s, const std::string& path) {
    if (!s.atlasBuilt) buildAtlas(s);
    auto it = s.pictures.find(path);
    if (it != s.pictures.end()) return &it->second;
    if (s.missing.count(path) != 0) return nullptr;
    auto image = loadPicture(path);
    if (!image) {
        noteMissing(s, path);
        return nullptr;
    }
    return &(s.pictures[path] = Picture{gfx::Texture::fromImage(path, std::move(*image))});
}

}  // namespace

const gfx::Material& SpriteMaterials::RenderQuadMaterial() {
    // Lives outside the shared state, so Reset leaves it alone; callers get it const and clone it
    // before changing anything.
    static const gfx::MaterialPtr base = [] {
        gfx::MaterialPtr m = gfx::Material::sprite("RenderQuadMaterial", nullptr);
        m->shader = gfx::ShaderKind::Unlit;
        m->blend = gfx::BlendMode::Alpha;
        m->cullBackFaces = false;
        return m;
    }();
    return *base;
}

gfx::MaterialPtr SpriteMaterials::MaterialOf(const TextureMaterial& material) {
    State& s = state();
    gfx::MaterialPtr& slot = s.materials[material.mainTexture];
    if (!slot) {
        const Picture* picture = pictureOf(s, material.mainTexture);
        if (picture == nullptr) return nullptr;
        slot = RenderQuadMaterial().clone();
        slot->name = material.mainTexture;
        slot->mainTexture = picture->texture;
        // Maps the quad's 0 to 1 coordinates onto the picture's part of the page: with an offset
        // of 0.5 and a scale of 0.25, a coordinate of 0.5 lands at 0.625.
        slot->mainTextureOffset = {picture->uv.x, picture->uv.y};
        slot->mainTextureScale = {picture->uv.width, picture->uv.height};
    }
    slot->renderQueue = material.renderQueue;
    return slot;
}

gfx::TexturePtr SpriteMaterials::LoadTexture(const std::string& path, gfx::TextureOptions options) {
    State& s = state();
    if (s.missing.count(path) != 0) return nullptr;
    // Cached by path alone, so the options are no part of the key: a later call with other options
    // changes them for everyone who holds this texture.
    gfx::TexturePtr& slot = s.standalone[path];
    if (!slot) {
        auto image = loadPicture(path);
        if (!image) {
            // The lookup above has already created an empty entry; it is removed so that the map
            // holds loaded textures only. The slot reference must not be used after this.
            s.standalone.erase(path);
            noteMissing(s, path);
            return nullptr;
        }
        slot = gfx::Texture::fromImage(path, std::move(*image), options);
    }
    slot->options() = options;
    return slot;
}

// The material must not be null. It is queued even when the atlas exists, so both cases go through
// the same hand-out.
void SpriteMaterials::LoadTextureWithSprites(const gfx::MaterialPtr& material, const std::string& path,
                                             gfx::TextureOptions options) {
    State& s = state();
    material->color.a = 0.0f;  // nothing shows until the picture is there
    s.waiting.push_back(State::Waiting{material, path, options});
    if (s.atlasBuilt) giveWaitingTextures(s);
}

SpriteMaterials::PictureSize SpriteMaterials::PictureSizeOf(const std::string& path) {
    State& s = state();
    if (!s.manifestRead) {
        // Set before reading, so an absent manifest is not looked for again on each call.
        s.manifestRead = true;
        if (auto doc = platform::assets::loadData("VillageTextures", "VillageTextures")) {
            const nlohmann::json& list = (*doc)["textures"];
            for (const nlohmann::json& entry : list.is_array() ? list : nlohmann::json::array()) {
                if (!entry.is_object() || !entry.value("path", nlohmann::json()).is_string()) continue;
                const auto side = [&entry](const char* key) {
                    const auto it = entry.find(key);
                    return it != entry.end() && it->is_number_integer() ? it->get<int>() : 0;
                };
                const int w = side("width"), h = side("height");
                // Sides that are absent or not integers count as 0 and drop the entry. An existing
                // size is kept, so one set by SetPictureSize before this read wins, as does the
                // first of two entries for a path.
                if (w > 0 && h > 0) s.sizes.try_emplace(entry["path"].get<std::string>(), PictureSize{w, h});
            }
        }
    }
    if (auto it = s.sizes.find(path); it != s.sizes.end()) return it->second;
    if (auto it = s.pictures.find(path); it != s.pictures.end() && it->second.texture) {
        const gfx::Rect& uv = it->second.uv;
        // The rectangle is a fraction of the page, so 0.125 of 2048 gives 256; adding 0.5 rounds
        // to the nearest pixel, where a product of 255.99 would otherwise be cut to 255.
        return {static_cast<int>(uv.width * static_cast<float>(it->second.texture->width()) + 0.5f),
                static_cast<int>(uv.height * static_cast<float>(it->second.texture->height()) + 0.5f)};
    }
    return {};
}

void SpriteMaterials::SetPictureSize(const std::string& path, int width, int height) {
    state().sizes[path] = PictureSize{width, height};
}

const std::vector<std::string>& SpriteMaterials::MissingTextures() { return state().missingInOrder; }

std::size_t SpriteMaterials::AtlasPageCount() { return state().pages.size(); }

// Also drops sizes set by hand and materials still waiting for a picture. Materials and textures
// held elsewhere live on through their shared pointers, but later requests make new ones.
void SpriteMaterials::Reset() { state() = State{}; }
