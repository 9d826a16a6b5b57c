/*
 * Loads overlay pictures on first request and answers later requests from a map that lives for the
 * whole run. Misses are remembered as well as hits.
 */
#include "village_overlays/OverlayTextures.h"

#include <map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/files/Assets.h"

namespace village_overlays {

platform::gfx::TexturePtr OverlayTexture(const std::string& path, bool repeat) {
    static std::map<std::pair<std::string, bool>, platform::gfx::TexturePtr> known;
    // Wrapping is fixed when a texture is loaded, so one path can have two entries, one per
    // wrapping.
    const auto key = std::make_pair(path, repeat);
    if (auto it = known.find(key); it != known.end()) return it->second;

    platform::gfx::TexturePtr texture;
    if (platform::assets::exists(path)) {
        platform::gfx::TextureOptions options;
        options.wrap = repeat ? platform::gfx::TextureWrap::Repeat : platform::gfx::TextureWrap::Clamp;
        options.mipmaps = true;
        if (auto file = platform::assets::path(path))
            texture = platform::gfx::Texture::fromFile(file->string(), options);
    }
    // Asked again with the other wrapping, a missing picture is not reported twice.
    const bool reported = known.count({path, !repeat}) > 0 && !known[{path, !repeat}];
    if (!texture && !reported) platform::log("Picture " + path + " is missing: its overlay is drawn as a plain shape");
    // A null texture is stored too, so a missing picture is not looked for again, even if its file
    // appears during the run.
    known.emplace(key, texture);
    return texture;
}

}  // namespace village_overlays
