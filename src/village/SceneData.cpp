#include "village/SceneData.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

using nlohmann::json;
using nlohmann::ordered_json;

void SceneData::AddOrUpdateItem(int instanceId, int itemId, int posX, int posZ) {
    ItemData* record = GetItem(instanceId);
    if (record == nullptr) {
        items.push_back(ItemData{instanceId, itemId, 0, 0});
        record = &items.back();
    }
    record->posX = posX;
    record->posZ = posZ;
}

void SceneData::RemoveItem(int instanceId) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->instanceId == instanceId) {
            items.erase(std::next(it).base());
            return;
        }
    }
}

ItemData* SceneData::GetItem(int instanceId) {
    return const_cast<ItemData*>(std::as_const(*this).GetItem(instanceId));
}

const ItemData* SceneData::GetItem(int instanceId) const {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->instanceId == instanceId) {
            return &*it;
        }
    }
    return nullptr;
}

namespace {

ordered_json sceneJson(const SceneData& scene) {
    ordered_json list = ordered_json::array();
    for (const ItemData& r : scene.items) {
        ordered_json record;
        record["instanceId"] = r.instanceId;
        record["itemId"] = r.itemId;
        record["posX"] = r.posX;
        record["posZ"] = r.posZ;
        list.push_back(std::move(record));
    }
    ordered_json out;
    out["items"] = std::move(list);
    return out;
}

int32_t field(const json& record, const char* key) {
    const json& v = record.at(key);
    if (!v.is_number_integer()) {
        throw std::invalid_argument(std::string("\"") + key + "\" is not a whole number");
    }
    const auto n = v.get<int64_t>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
        throw std::invalid_argument(std::string("\"") + key + "\" is out of range");
    }
    return static_cast<int32_t>(n);
}

SceneData sceneFrom(const json& j) {
    if (!j.is_object() || !j.contains("items") || !j["items"].is_array()) {
        throw std::invalid_argument("no \"items\" array");
    }
    SceneData scene;
    for (const json& r : j["items"]) {
        if (!r.is_object()) {
            throw std::invalid_argument("an item record is not an object");
        }
        scene.items.push_back(ItemData{field(r, "instanceId"), field(r, "itemId"), field(r, "posX"), field(r, "posZ")});
    }
    return scene;
}

template <class T, class Build>
std::optional<T> parseWith(std::string_view text, std::string* error, Build build) {
    try {
        return build(json::parse(text));
    } catch (const std::exception& e) {
        if (error) {
            *error = e.what();
        }
        return std::nullopt;
    }
}

}  // namespace

std::string SceneData::ToJson() const { return sceneJson(*this).dump(); }

std::optional<SceneData> SceneData::FromJson(std::string_view text, std::string* error) {
    return parseWith<SceneData>(text, error, [](const json& j) { return sceneFrom(j); });
}

std::string GameData::ToJson() const {
    ordered_json root;
    root["sceneData"] = sceneJson(sceneData);
    return root.dump();
}

std::optional<GameData> GameData::FromJson(std::string_view text, std::string* error) {
    return parseWith<GameData>(text, error, [](const json& j) {
        if (!j.is_object() || !j.contains("sceneData")) {
            throw std::invalid_argument("no \"sceneData\" object");
        }
        return GameData{sceneFrom(j["sceneData"])};
    });
}
