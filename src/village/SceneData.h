#pragma once
// The records of the village save file: which items stand where. Serialised as compact JSON with
// the field names as keys: {"sceneData":{"items":[{"instanceId":1,"itemId":3635,"posX":37,"posZ":19}]}}.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One placed item: its id in the village, its kind and the cell of its footprint's lower corner.
struct ItemData {
    int32_t instanceId = 0;
    int32_t itemId = 0;
    int32_t posX = 0;
    int32_t posZ = 0;
    friend bool operator==(const ItemData&, const ItemData&) = default;
};

// One village: its placed items in the order they were first added; an instance id occurs once.
class SceneData {
public:
    std::vector<ItemData> items;

    // Moves the record of the placed item's instance id to its cell, appending the record when
    // there is none (a found record keeps its kind).
    void AddOrUpdateItem(const ItemData& placed);
    // Removes the record of `instanceId`; nothing happens when there is none.
    void RemoveItem(int instanceId);
    // The last record with this instance id, or nullptr.
    ItemData* GetItem(int instanceId);
    const ItemData* GetItem(int instanceId) const;

    // The compact JSON text of this village: {"items":[...]}.
    std::string ToJson() const;
    // Parses the text of one village; nothing (with `error` set) when it is not one.
    static std::optional<SceneData> FromJson(std::string_view text, std::string* error = nullptr);
};

// Root of the save file.
struct GameData {
    SceneData sceneData;

    // The compact JSON text of the save file: {"sceneData":{"items":[...]}}.
    std::string ToJson() const;
    // Parses a save file's text; nothing (with `error` set) when it is not one.
    static std::optional<GameData> FromJson(std::string_view text, std::string* error = nullptr);
};
