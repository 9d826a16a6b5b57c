/*
 * Holds the sprite catalogue in memory, looks pictures up by facing, and converts the catalogue to
 * and from JSON. Reading goes from FromJson through readSprite, which fills one sprite and calls
 * readTexture for its five pictures; ToJson walks the list back into the same keys. Each texture
 * record points at the sprite that owns it, so construction, copying and assignment all end in
 * bindParents, including the copies a growing list makes. Pointers and references to entries
 * should not be kept across changes to the list.
 */
#include "village/SpriteCollection.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "village/CatalogueLimits.h"

using nlohmann::json;

SpriteCollection::SpriteData::SpriteData() { bindParents(); }

// The copied texture records arrive with parent still pointing at the other sprite, so bindParents
// has to run after the member copies. A new field must be added here and in operator= as well, or
// copies lose it.
SpriteCollection::SpriteData::SpriteData(const SpriteData& other)
    : id(other.id),
      name(other.name),
      gridSize(other.gridSize),
      renderingLayer(other.renderingLayer),
      renderingOrder(other.renderingOrder),
      bottomTexture(other.bottomTexture),
      bottomRightTexture(other.bottomRightTexture),
      rightTexture(other.rightTexture),
      topRightTexture(other.topRightTexture),
      topTexture(other.topTexture) {
    bindParents();
}

SpriteCollection::SpriteData& SpriteCollection::SpriteData::operator=(const SpriteData& other) {
    if (this != &other) {
        id = other.id;
        name = other.name;
        gridSize = other.gridSize;
        renderingLayer = other.renderingLayer;
        renderingOrder = other.renderingOrder;
        bottomTexture = other.bottomTexture;
        bottomRightTexture = other.bottomRightTexture;
        rightTexture = other.rightTexture;
        topRightTexture = other.topRightTexture;
        topTexture = other.topTexture;
        bindParents();
    }
    return *this;
}

void SpriteCollection::SpriteData::bindParents() {
    for (TextureData* t : {&bottomTexture, &bottomRightTexture, &rightTexture, &topRightTexture, &topTexture}) {
        t->parent = this;
    }
}

const SpriteCollection::TextureData* SpriteCollection::SpriteData::GetTextureData(Common::Direction direction) const {
    const TextureData* chosen = nullptr;
    switch (direction) {
        case Common::Direction::BOTTOM:
            chosen = &bottomTexture;
            break;
        case Common::Direction::BOTTOM_RIGHT:
        case Common::Direction::BOTTOM_LEFT:
            chosen = &bottomRightTexture;
            break;
        case Common::Direction::RIGHT:
        case Common::Direction::LEFT:
            chosen = &rightTexture;
            break;
        case Common::Direction::TOP_RIGHT:
        case Common::Direction::TOP_LEFT:
            chosen = &topRightTexture;
            break;
        case Common::Direction::TOP:
            chosen = &topTexture;
            break;
        default:
            return nullptr;
    }
    // A facing without its own picture falls back to the bottom one: LEFT picks rightTexture, and
    // if its path is empty, bottomTexture is returned. That record may itself have an empty path,
    // so a non-null result does not promise a picture.
    return chosen->texture.empty() ? &bottomTexture : chosen;
}

SpriteCollection::SpriteData& SpriteCollection::AddNewSprite() {
    int id = 0;
    // Draws until an id is free, which is why the catalogue must not use up all 899 ids from 100
    // to 998: the loop would then never end.
    do {
        id = platform::Random::Range(100, 999);
    } while (GetSprite(id) != nullptr);
    SpriteData sprite;
    sprite.id = id;
    sprite.name = "New Sprite";
    list.push_back(sprite);
    return list.back();
}

void SpriteCollection::RemoveSprite(int id) {
    if (id < 1 || id > static_cast<int>(list.size())) {
        return;
    }
    // Positions count from 1, so 3 removes list[2]. Later entries move down by assignment, which
    // keeps their parent pointers right.
    list.erase(list.begin() + (id - 1));
}

const SpriteCollection::SpriteData* SpriteCollection::GetSprite(int id) const {
    auto it = std::find_if(list.begin(), list.end(), [id](const SpriteData& s) { return s.id == id; });
    return it == list.end() ? nullptr : &*it;
}

namespace {

// Indexed by the numeric value of RenderingLayer, both when reading and when writing; the order
// must match the enum, and the loop bound in readLayer must match the length.
constexpr const char* kLayerNames[] = {"GROUND", "SHADOW", "SPRITE"};

using namespace CheckedJson;
namespace limits = CatalogueLimits;

// Accepts a layer as a name or as a number within limits::kRenderingLayer: "SHADOW" gives the
// layer with value 1. An unknown name throws BadValue, which also ends readSprite, so no half-read
// sprite is returned.
Common::RenderingLayer readLayer(const json& j) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        for (int i = 0; i < 3; ++i) {
            if (s == kLayerNames[i]) {
                return static_cast<Common::RenderingLayer>(i);
            }
        }
        throw BadValue("unknown renderingLayer \"" + s + "\"");
    }
    return static_cast<Common::RenderingLayer>(toInt(j, "renderingLayer", limits::kRenderingLayer));
}

void readTexture(const json& parent, const char* key, SpriteCollection::TextureData& t) {
    // A missing key leaves the record at its defaults, with an empty path, so that facing falls
    // back to the bottom picture.
    if (!parent.contains(key)) {
        return;
    }
    const json& j = parent[key];
    t.texture = optionalString(j, "texture");
    t.offsetX = optionalFloat(j, "offsetX", 0.0f, limits::kOffset);
    t.offsetY = optionalFloat(j, "offsetY", 0.0f, limits::kOffset);
    t.scale = optionalFloat(j, "scale", 100.0f, limits::kScale);
    t.numberOfColumns = optionalInt(j, "numberOfColumns", 1, limits::kSheetSide);
    t.numberOfRows = optionalInt(j, "numberOfRows", 1, limits::kSheetSide);
    t.framesCount = optionalInt(j, "framesCount", 1, limits::kFramesCount);
    t.fps = optionalInt(j, "fps", 1, limits::kFps);
}

SpriteCollection::SpriteData readSprite(const json& e) {
    SpriteCollection::SpriteData s;
    // The id is the one value that must be present; the others fall back to the defaults
    // SpriteData declares.
    s.id = requiredInt(e, "id", limits::kSpriteId);
    s.name = optionalString(e, "name");
    s.gridSize = optionalInt(e, "gridSize", 4, limits::kGridSize);
    if (e.contains("renderingLayer")) {
        s.renderingLayer = readLayer(e["renderingLayer"]);
    }
    s.renderingOrder = optionalInt(e, "renderingOrder", 0, limits::kRenderingOrder);
    readTexture(e, "bottomTexture", s.bottomTexture);
    readTexture(e, "bottomRightTexture", s.bottomRightTexture);
    readTexture(e, "rightTexture", s.rightTexture);
    readTexture(e, "topRightTexture", s.topRightTexture);
    readTexture(e, "topTexture", s.topTexture);
    return s;
}

json writeTexture(const SpriteCollection::TextureData& t) {
    return json{{"texture", t.texture},
                {"offsetX", t.offsetX},
                {"offsetY", t.offsetY},
                {"scale", t.scale},
                {"numberOfColumns", t.numberOfColumns},
                {"numberOfRows", t.numberOfRows},
                {"framesCount", t.framesCount},
                {"fps", t.fps}};
}

}  // namespace

std::optional<SpriteCollection> SpriteCollection::FromJson(const json& doc, std::string* error) {
    return CheckedJson::readCatalogue<SpriteCollection>(doc, "SpriteCollection", error, readSprite);
}

// Writes the layer by name, which readLayer turns back into the same value. The parent pointers
// are left out, as the constructors restore them on reading.
json SpriteCollection::ToJson() const {
    json sprites = json::array();
    for (const SpriteData& s : list) {
        sprites.push_back(json{{"id", s.id},
                               {"name", s.name},
                               {"gridSize", s.gridSize},
                               {"renderingLayer", kLayerNames[static_cast<int>(s.renderingLayer)]},
                               {"renderingOrder", s.renderingOrder},
                               {"bottomTexture", writeTexture(s.bottomTexture)},
                               {"bottomRightTexture", writeTexture(s.bottomRightTexture)},
                               {"rightTexture", writeTexture(s.rightTexture)},
                               {"topRightTexture", writeTexture(s.topRightTexture)},
                               {"topTexture", writeTexture(s.topTexture)}});
    }
    return json{{"type", "SpriteCollection"}, {"list", sprites}};
}
