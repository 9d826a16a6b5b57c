#include "platform/render/SpriteLibrary.h"

namespace platform {
namespace {
// A registered picture; `paint` is set until a picture painted on first use has been made.
struct Entry {
    NamedSprite sprite;
    SpritePainter paint;
};

std::unordered_map<std::string, Entry>& table() {
    static std::unordered_map<std::string, Entry> t;
    return t;
}
}  // namespace

void SpriteLibrary::add(const std::string& name, std::shared_ptr<gfx::Texture> texture, gfx::Rect uv) {
    table()[name] = Entry{NamedSprite{std::move(texture), uv}, nullptr};
}

void SpriteLibrary::addPainted(const std::string& name, SpritePainter paint, gfx::Rect uv) {
    table()[name] = Entry{NamedSprite{nullptr, uv}, std::move(paint)};
}

const NamedSprite* SpriteLibrary::find(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = table().find(name);
    if (it == table().end()) return nullptr;
    Entry& e = it->second;
    if (e.paint) {
        // Taken out first: the painter may look other pictures up (and so rehash the table).
        SpritePainter paint = std::move(e.paint);
        e.paint = nullptr;
        std::shared_ptr<gfx::Texture> texture = paint();
        it = table().find(name);
        if (it == table().end()) return nullptr;
        it->second.sprite.texture = std::move(texture);
    }
    return &it->second.sprite;
}

bool SpriteLibrary::has(const std::string& name) { return !name.empty() && table().count(name) > 0; }

}  // namespace platform
