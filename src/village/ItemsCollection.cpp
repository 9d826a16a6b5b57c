/*
 * Edits the catalogue's list and converts it between JSON and memory. For reading, FromJson hands
 * readItem to the shared catalogue reader as the builder of one entry, and readItem checks each
 * number against its range in CatalogueLimits. Writing uses the same keys, so what ToJson produces
 * has the shape FromJson expects.
 */
#include "village/ItemsCollection.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "village/CatalogueLimits.h"

using nlohmann::json;

const std::vector<int>& ItemsCollection::ItemData::GetSprites(Common::State state) const {
    switch (state) {
        case Common::State::WALK:
            return walkSprites;
        case Common::State::ATTACK:
            return attackSprites;
        case Common::State::DESTROYED:
            return destroyedSprites;
        default:
            return idleSprites;
    }
}

ItemsCollection::ItemData& ItemsCollection::AddNewItem() {
    ItemData item;
    item.id = _GetUnusedId();
    item.name = "New Item";
    list.push_back(std::move(item));
    // The reference points into the vector: a later append or removal can invalidate it, so finish
    // editing the new entry first.
    return list.back();
}

void ItemsCollection::RemoveItem(int index) {
    if (index < 1 || index > static_cast<int>(list.size())) {
        return;
    }
    // Position 1 erases the first entry and position list.size() the last, which is why the check
    // above lets the size itself through.
    list.erase(list.begin() + (index - 1));
}

int ItemsCollection::_GetUnusedId() const {
    // Draws until an id is free, scanning the whole list for each draw. Without a free id in the
    // range the loop would not end.
    for (;;) {
        int id = platform::Random::Range(1000, 9999);
        bool taken = std::any_of(list.begin(), list.end(), [id](const ItemData& e) { return e.id == id; });
        if (!taken) {
            return id;
        }
    }
}

namespace {

using namespace CheckedJson;
namespace limits = CatalogueLimits;

ItemsCollection::Configuration readConfiguration(const json& j) {
    if (!j.is_object()) {
        // The exception also leaves readItem, so a malformed configuration costs the whole entry
        // and not just these values.
        throw BadValue("configuration is not an object");
    }
    ItemsCollection::Configuration c;
    c.buildTime = optionalFloat(j, "buildTime", 0.0f, limits::kBuildTime);
    c.isCharacter = optionalBool(j, "isCharacter");
    c.speed = optionalFloat(j, "speed", 0.0f, limits::kSpeed);
    c.attackRange = optionalFloat(j, "attackRange", 0.0f, limits::kRange);
    c.defenceRange = optionalFloat(j, "defenceRange", 0.0f, limits::kRange);
    c.healthPoints = optionalFloat(j, "healthPoints", 0.0f, limits::kPoints);
    c.hitPoints = optionalFloat(j, "hitPoints", 0.0f, limits::kPoints);
    c.productionRate = optionalFloat(j, "productionRate", 0.0f, limits::kProductionRate);
    c.product = optionalString(j, "product");
    return c;
}

ItemsCollection::ItemData readItem(const json& e) {
    ItemsCollection::ItemData item;
    // The id is the one field an entry must have; the others fall back to a default when their key
    // is absent.
    item.id = requiredInt(e, "id", limits::kItemId);
    item.name = optionalString(e, "name");
    item.thumb = optionalString(e, "thumb");
    item.gridSize = optionalInt(e, "gridSize", 4, limits::kGridSize);
    // The key is tested first because operator[] on a const json object must not be used with a
    // missing key. Without it the item keeps a Configuration of zeros and false.
    if (e.contains("configuration")) {
        item.configuration = readConfiguration(e["configuration"]);
    }
    item.idleSprites = optionalIntList(e, "idleSprites", limits::kSpriteId);
    item.walkSprites = optionalIntList(e, "walkSprites", limits::kSpriteId);
    item.attackSprites = optionalIntList(e, "attackSprites", limits::kSpriteId);
    item.destroyedSprites = optionalIntList(e, "destroyedSprites", limits::kSpriteId);
    return item;
}

json writeConfiguration(const ItemsCollection::Configuration& c) {
    // These keys must match the ones in readConfiguration. A key renamed on one side only would be
    // read back as its default.
    return json{{"buildTime", c.buildTime},     {"isCharacter", c.isCharacter},       {"speed", c.speed},
                {"attackRange", c.attackRange}, {"defenceRange", c.defenceRange},     {"healthPoints", c.healthPoints},
                {"hitPoints", c.hitPoints},     {"productionRate", c.productionRate}, {"product", c.product}};
}

}  // namespace

std::optional<ItemsCollection> ItemsCollection::FromJson(const json& doc, std::string* error) {
    return CheckedJson::readCatalogue<ItemsCollection>(doc, "ItemsCollection", error, readItem);
}

json ItemsCollection::ToJson() const {
    json items = json::array();
    for (const ItemData& item : list) {
        items.push_back(json{{"id", item.id},
                             {"name", item.name},
                             {"thumb", item.thumb},
                             {"gridSize", item.gridSize},
                             {"configuration", writeConfiguration(item.configuration)},
                             {"idleSprites", item.idleSprites},
                             {"walkSprites", item.walkSprites},
                             {"attackSprites", item.attackSprites},
                             {"destroyedSprites", item.destroyedSprites}});
    }
    return json{{"type", "ItemsCollection"}, {"list", items}};
}
