#include "village/ItemsCollection.h"

#include <algorithm>

#include "platform/core/Random.h"

using nlohmann::json;

const std::vector<int>& ItemsCollection::ItemData::GetSprites(Common::State state) const {
    switch (state) {
        case Common::State::WALK: return walkSprites;
        case Common::State::ATTACK: return attackSprites;
        case Common::State::DESTROYED: return destroyedSprites;
        default: return idleSprites;
    }
}

ItemsCollection::ItemData& ItemsCollection::AddNewItem() {
    ItemData item;
    item.id = _GetUnusedId();
    item.name = "New Item";
    list.push_back(std::move(item));
    return list.back();
}

void ItemsCollection::RemoveItem(int index) {
    if (index < 1 || index > static_cast<int>(list.size())) {
        return;
    }
    list.erase(list.begin() + (index - 1));
}

int ItemsCollection::_GetUnusedId() const {
    for (;;) {
        int id = platform::Random::Range(1000, 9999);
        bool taken = std::any_of(list.begin(), list.end(), [id](const ItemData& e) { return e.id == id; });
        if (!taken) {
            return id;
        }
    }
}

namespace {

bool fail(std::string* error, const std::string& why) {
    if (error) {
        *error = why;
    }
    return false;
}

bool readConfiguration(const json& j, ItemsCollection::Configuration& c, std::string* error) {
    if (!j.is_object()) {
        return fail(error, "configuration is not an object");
    }
    c.buildTime = j.value("buildTime", 0.0f);
    c.isCharacter = j.value("isCharacter", false);
    c.speed = j.value("speed", 0.0f);
    c.attackRange = j.value("attackRange", 0.0f);
    c.defenceRange = j.value("defenceRange", 0.0f);
    c.healthPoints = j.value("healthPoints", 0.0f);
    c.hitPoints = j.value("hitPoints", 0.0f);
    c.productionRate = j.value("productionRate", 0.0f);
    c.product = j.value("product", std::string());
    return true;
}

json writeConfiguration(const ItemsCollection::Configuration& c) {
    return json{{"buildTime", c.buildTime},         {"isCharacter", c.isCharacter},
                {"speed", c.speed},                 {"attackRange", c.attackRange},
                {"defenceRange", c.defenceRange},   {"healthPoints", c.healthPoints},
                {"hitPoints", c.hitPoints},         {"productionRate", c.productionRate},
                {"product", c.product}};
}

}  // namespace

std::optional<ItemsCollection> ItemsCollection::FromJson(const json& doc, std::string* error) {
    try {
        if (!doc.is_object() || !doc.contains("list") || !doc["list"].is_array()) {
            fail(error, "no \"list\" array");
            return std::nullopt;
        }
        ItemsCollection out;
        for (const json& e : doc["list"]) {
            ItemData item;
            item.id = e.at("id").get<int32_t>();
            item.name = e.value("name", std::string());
            item.thumb = e.value("thumb", std::string());
            item.gridSize = e.value("gridSize", 4);
            if (e.contains("configuration") && !readConfiguration(e["configuration"], item.configuration, error)) {
                return std::nullopt;
            }
            item.idleSprites = e.value("idleSprites", std::vector<int>{});
            item.walkSprites = e.value("walkSprites", std::vector<int>{});
            item.attackSprites = e.value("attackSprites", std::vector<int>{});
            item.destroyedSprites = e.value("destroyedSprites", std::vector<int>{});
            out.list.push_back(std::move(item));
        }
        return out;
    } catch (const json::exception& ex) {
        fail(error, ex.what());
        return std::nullopt;
    }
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
