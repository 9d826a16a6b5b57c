/*
 * Keeps the village's placement records and turns them to and from JSON text. Writing uses one
 * record builder for both the single village and the save-file root; reading uses one validator,
 * which throws on bad structure. A shared wrapper turns such exceptions into an empty result with
 * the error text, so callers never see a partly read village. Lookup and removal both search from
 * the back, so they act on the same record.
 */
#include "village/SceneData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "village/CatalogueLimits.h"

using nlohmann::json;
using nlohmann::ordered_json;

void SceneData::AddOrUpdateItem(const ItemData& placed) {
    ItemData* record = GetItem(placed.instanceId);
    if (record == nullptr) {
        // The coordinates start at 0 here and are set below, on the same path a found record
        // takes; itemId is written only here.
        items.push_back(ItemData{.instanceId = placed.instanceId, .itemId = placed.itemId});
        record = &items.back();
    }
    record->posX = placed.posX;
    record->posZ = placed.posZ;
}

void SceneData::RemoveItem(int instanceId) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->instanceId == instanceId) {
            // A reverse iterator's base() is one element further on, so it takes the next one's
            // base() to point at the match itself.
            items.erase(std::next(it).base());
            return;
        }
    }
}

ItemData* SceneData::GetItem(int instanceId) { return const_cast<ItemData*>(std::as_const(*this).GetItem(instanceId)); }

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

// A field of a record: a whole number the save file's int32 can hold. Anything else means the
// file is not one of ours (it is then kept aside whole); whether the value makes sense on the
// ground is judged per record later, when the catalogue is known.
int32_t field(const json& record, const char* key) {
    return CheckedJson::requiredInt(record, key, CatalogueLimits::kAnyInt);
}

SceneData sceneFrom(const json& j) {
    // The array may be empty, which gives a village without items; further keys are ignored.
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
    // Malformed text throws in json::parse and wrong structure in build; both end in the catch
    // below. On success `error` is left untouched.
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
        // Only the presence of the key is checked here; sceneFrom rejects a value that is not a
        // village.
        if (!j.is_object() || !j.contains("sceneData")) {
            throw std::invalid_argument("no \"sceneData\" object");
        }
        return GameData{sceneFrom(j["sceneData"])};
    });
}
