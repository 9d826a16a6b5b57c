/*
 * Turns authored village data into lists of readable problem lines and changes none of it.
 * CheckCatalogues indexes the sprites by id first and the items second, so that sprite references,
 * required kinds and the wall's sheet can then be looked up in those maps. CheckVillage indexes
 * the item kinds the same way and enters building footprints into a map of taken cells.
 * LoadTextureManifest yields a set of paths in the form CheckCatalogues takes as its known
 * textures. A problem does not end a run, so one call can report several.
 */
#include "village/CatalogueValidator.h"

#include <cstdint>
#include <map>

#include "platform/files/Assets.h"
#include "village/GroundGrid.h"

namespace CatalogueValidator {
namespace {

// The kinds the game and the built-in villages refer to, with the name the game compares
// (empty: the name is not tested).
struct RequiredKind {
    int id;
    const char* name;
};
constexpr RequiredKind kRequired[] = {
    {7666, "Wall"},     {3635, "BuilderHut"}, {3823, "Builder"}, {2728, "ArmyCamp"}, {4764, "Tower"}, {1502, ""},
    {6704, "SwordMan"}, {5492, "Archer"},     {8833, "Barrack"}, {2496, ""},         {3265, ""},      {4856, ""},
    {9074, ""},         {2090, ""},           {1712, ""},        {2949, ""},         {1251, ""},      {5341, ""},
    {6871, ""},         {3336, ""},           {6677, ""},
};

// An empty texture name passes without a line, because a sprite may leave a facing out;
// CheckCatalogues itself insists on the bottom picture.
void checkTexture(std::vector<std::string>& out, const std::string& where, const SpriteCollection::TextureData& t,
                  const std::set<std::string>& known) {
    if (t.texture.empty()) {
        return;
    }
    if (known.count(t.texture) == 0) {
        out.push_back(where + " names the unknown texture \"" + t.texture + "\"");
    }
    // A 4 x 1 sheet has room for 4 frames, so a count of 5 is reported, while a count below the
    // number of cells is accepted.
    if (t.numberOfColumns < 1 || t.numberOfRows < 1 || t.framesCount < 1 ||
        t.framesCount > int64_t{t.numberOfColumns} * t.numberOfRows) {  // 64 bits: no overflow
        out.push_back(where + " has a sheet layout that cannot hold its frames");
    }
}

}  // namespace

std::vector<std::string> CheckCatalogues(const ItemsCollection& items, const SpriteCollection& sprites,
                                         const std::set<std::string>& knownTextures) {
    std::vector<std::string> out;
    // The map holds pointers into sprites.list, so it is valid only while that list stays
    // unchanged, as it does during this call.
    std::map<int, const SpriteCollection::SpriteData*> spriteById;
    for (const auto& s : sprites.list) {
        const std::string where = "sprite " + std::to_string(s.id) + " (" + s.name + ")";
        // emplace keeps the first sprite of a repeated id. Later look-ups see that one, but the
        // repeated entry still goes through the checks below.
        if (!spriteById.emplace(s.id, &s).second) {
            out.push_back("sprite id " + std::to_string(s.id) + " is used twice");
        }
        if (s.gridSize < 1) {
            out.push_back(where + " has a grid size below 1");
        }
        if (s.bottomTexture.texture.empty()) {
            out.push_back(where + " has no bottom picture, which every facing falls back to");
        }
        checkTexture(out, where + " bottom", s.bottomTexture, knownTextures);
        checkTexture(out, where + " bottom right", s.bottomRightTexture, knownTextures);
        checkTexture(out, where + " right", s.rightTexture, knownTextures);
        checkTexture(out, where + " top right", s.topRightTexture, knownTextures);
        checkTexture(out, where + " top", s.topTexture, knownTextures);
    }
    std::map<int, const ItemsCollection::ItemData*> itemById;
    for (const auto& item : items.list) {
        const std::string where = "item " + std::to_string(item.id) + " (" + item.name + ")";
        if (!itemById.emplace(item.id, &item).second) {
            out.push_back("item id " + std::to_string(item.id) + " is used twice");
        }
        if (item.gridSize < 1) {
            out.push_back(where + " has a grid size below 1");
        }
        // Written as a negated comparison so that a NaN, which compares false with everything, is
        // reported too.
        if (!(item.configuration.healthPoints > 0.0f)) {
            out.push_back(where + " has no health above 0, so the game leaves it out");
        }
        if (!item.thumb.empty() && knownTextures.count(item.thumb) == 0) {
            out.push_back(where + " names the unknown thumb \"" + item.thumb + "\"");
        }
        // Needs the sprite map complete, which is why the items are checked after the sprites.
        for (const auto* list : {&item.idleSprites, &item.walkSprites, &item.attackSprites, &item.destroyedSprites}) {
            for (int id : *list) {
                if (spriteById.count(id) == 0) {
                    out.push_back(where + " lists the unknown sprite " + std::to_string(id));
                }
            }
        }
        if (item.idleSprites.empty()) {
            out.push_back(where + " has no idle sprite");
        }
    }
    for (const RequiredKind& k : kRequired) {
        auto it = itemById.find(k.id);
        if (it == itemById.end()) {
            // The name is compared only when the table gives one, so {1502, ""} asks for nothing
            // but the id.
            out.push_back("the catalogue has no item " + std::to_string(k.id));
        } else if (*k.name != '\0' && it->second->name != k.name) {
            out.push_back("item " + std::to_string(k.id) + " must be named \"" + k.name + "\", not \"" +
                          it->second->name + "\"");
        }
    }
    // A missing wall needs no line here, since the loop over kRequired has already reported it.
    if (auto it = itemById.find(7666); it != itemById.end()) {
        const auto& wall = *it->second;
        if (wall.gridSize != 1) {
            out.push_back("the wall must be one cell wide");
        }
        if (!wall.idleSprites.empty()) {
            // Only the first idle sprite is examined. An unknown id leaves the sheet null and
            // skips both tests, as the item loop has already reported it.
            auto s = spriteById.find(wall.idleSprites.front());
            // The wall picks its joint tile itself; a sheet the clock stepped through would
            // cycle the joints.
            const SpriteCollection::TextureData* sheet = s != spriteById.end() ? &s->second->bottomTexture : nullptr;
            if (sheet && sheet->numberOfColumns * sheet->numberOfRows < 4) {
                out.push_back("the wall's first idle sprite must be a sheet of the four joint frames");
            }
            // A 4 x 1 sheet with a framesCount of 1 passes both tests; with 4 it fits its frames
            // but is reported here.
            if (sheet && sheet->framesCount >= 2) {
                out.push_back("the wall's joint sheet must not be animated (framesCount below 2)");
            }
        }
    }
    return out;
}

std::vector<std::string> CheckVillage(const std::string& label, const SceneData& village,
                                      const ItemsCollection& items) {
    std::vector<std::string> out;
    std::map<int, const ItemsCollection::ItemData*> kinds;
    for (const auto& item : items.list) {
        kinds.emplace(item.id, &item);
    }
    std::map<int, int> instances;
    std::map<std::pair<int, int>, int> cells;
    for (const ItemData& r : village.items) {
        const std::string where = label + " record " + std::to_string(r.instanceId);
        // A repeated id is reported, yet the record's kind and footprint are still checked.
        if (!instances.emplace(r.instanceId, r.itemId).second) {
            out.push_back(where + " repeats its instance id");
        }
        auto kind = kinds.find(r.itemId);
        if (kind == kinds.end()) {
            out.push_back(where + " has the unknown item id " + std::to_string(r.itemId));
            // Without a kind there is no footprint size, so the cell checks cannot go on.
            continue;
        }
        if (kind->second->configuration.isCharacter) {
            continue;  // units take no cells
        }
        // In 64 bits, so a record near the int limits cannot overflow its far edge; a footprint
        // that starts off the ground is reported once, not cell by cell.
        const int64_t n = kind->second->gridSize;
        if (!GroundGrid::Inside(r.posX, r.posZ) && n > 0) {
            out.push_back(where + " reaches outside the ground at (" + std::to_string(r.posX) + ", " +
                          std::to_string(r.posZ) + ")");
            continue;
        }
        // The record's position is the lowest corner. A side of 3 at (42, 10) covers x 42 to 44,
        // so the three cells at x 44 get a line each and the other six are still marked taken.
        for (int64_t x = r.posX; x < r.posX + n; ++x) {
            for (int64_t z = r.posZ; z < r.posZ + n; ++z) {
                if (!GroundGrid::Inside(static_cast<int>(x), static_cast<int>(z))) {
                    out.push_back(where + " reaches outside the ground at (" + std::to_string(x) + ", " +
                                  std::to_string(z) + ")");
                    continue;
                }
                // The first record keeps a shared cell, so a third one there is also reported
                // against the first. Two footprints sharing four cells give four lines.
                auto [it, fresh] = cells.emplace(std::make_pair(x, z), r.instanceId);
                if (!fresh) {
                    out.push_back(where + " overlaps record " + std::to_string(it->second) + " at (" +
                                  std::to_string(x) + ", " + std::to_string(z) + ")");
                }
            }
        }
    }
    return out;
}

std::set<std::string> LoadTextureManifest() {
    std::set<std::string> out;
    auto doc = platform::assets::loadData("VillageTextures", "VillageTextures");
    // A missing or misshapen manifest gives an empty set, with which CheckCatalogues reports every
    // texture named as unknown.
    if (!doc || !doc->contains("textures") || !(*doc)["textures"].is_array()) {
        return out;
    }
    for (const auto& t : (*doc)["textures"]) {
        // Entries without a text path are passed over, and repeated paths merge in the set.
        if (t.is_object() && t.contains("path") && t["path"].is_string()) {
            out.insert(t["path"].get<std::string>());
        }
    }
    return out;
}

}  // namespace CatalogueValidator
