#pragma once
// The item catalogue: every kind of thing that can stand on the village ground (buildings, walls,
// trees, walking units), its gameplay values and the sprite lists of each state. Authored as the
// data asset "ItemsCollection" (assets/data/ItemsCollection.json).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "village/Common.h"

class ItemsCollection {
public:
    // Gameplay values of one kind; everything defaults to zero or false.
    struct Configuration {
        float buildTime = 0.0f;       // seconds a builder works on it, or a troop's training time
        bool isCharacter = false;     // a walking unit: occupies no cells, cannot be tapped
        float speed = 0.0f;           // walking speed, cells per second
        float attackRange = 0.0f;     // cells; 0 or less: walk to the target's edge first
        float defenceRange = 0.0f;    // cells; above 0 makes the item shoot at enemy units
        float healthPoints = 0.0f;    // starting and maximum health
        float hitPoints = 0.0f;       // damage of one hit
        float productionRate = 0.0f;  // units per hour; above 0 makes the item a producer
        std::string product;          // what a producer yields: "gold" or "elixir"
    };

    // One kind of item.
    struct ItemData {
        int32_t id = 0;        // catalogue id, unique in the catalogue
        std::string name;      // kind name; some names are tested by the game
        std::string thumb;     // asset path of the picture shown in the info window
        int32_t gridSize = 4;  // side of the square footprint in cells; also its scale
        Configuration configuration;
        std::vector<int> idleSprites;       // sprite ids for IDLE, ground patch first
        std::vector<int> walkSprites;       // sprite ids for WALK
        std::vector<int> attackSprites;     // sprite ids for ATTACK
        std::vector<int> destroyedSprites;  // sprite ids for DESTROYED

        // The sprite list drawn in `state`; IDLE's list for any state without a list of its own.
        const std::vector<int>& GetSprites(Common::State state) const;
    };

    // The kinds, in authoring order.
    std::vector<ItemData> list;

    // Appends a kind named "New Item" with an id no entry has yet and returns it.
    ItemData& AddNewItem();
    // Removes the entry at the one-based position `index`; nothing happens outside 1..size.
    void RemoveItem(int index);
    // A random id from 1000 up to, not including, 9999 that no entry has yet. The catalogue must
    // hold fewer than 8999 entries.
    int _GetUnusedId() const;

    // Reads a catalogue from its data-asset form. An entry with a value of the wrong kind or out of
    // the range in CatalogueLimits.h is skipped with a log line; nothing (with `error` set) when
    // there is no list or no entry of a non-empty list can be read.
    static std::optional<ItemsCollection> FromJson(const nlohmann::json& doc, std::string* error = nullptr);
    // The data-asset form, with "type": "ItemsCollection".
    nlohmann::json ToJson() const;
};
