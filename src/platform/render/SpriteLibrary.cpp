#include "platform/render/SpriteLibrary.h"

namespace platform {
namespace {
std::unordered_map<std::string, NamedSprite>& table() {
    static std::unordered_map<std::string, NamedSprite> t;
    return t;
}
}  // namespace

void SpriteLibrary::add(const std::string& name, std::shared_ptr<gfx::Texture> texture, gfx::Rect uv) {
    table()[name] = NamedSprite{std::move(texture), uv};
}

const NamedSprite* SpriteLibrary::find(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

}  // namespace platform
