/*
 * Fills a static table from the item catalogue asset and answers id lookups from it. Loading
 * empties the table first, so a missing or unreadable asset leaves it empty rather than stale.
 * Lookups hand out pointers into the table, which hold only until the next load.
 */
#include "village/Items.h"

#include "platform/core/Log.h"
#include "platform/files/Assets.h"

std::unordered_map<int, ItemsCollection::ItemData> Items::items;

void Items::LoadItems() {
    items.clear();
    auto doc = platform::assets::loadData("ItemsCollection", "ItemsCollection");
    std::optional<ItemsCollection> collection;
    std::string error;
    if (doc) {
        collection = ItemsCollection::FromJson(*doc, &error);
        // An unreadable catalogue logs its cause here and the general message below too.
        if (!collection) {
            platform::log("ItemsCollection cannot be read: " + error);
        }
    }
    if (!collection) {
        platform::log("ItemsCollection is missing! please go to 'Windows/Item Editor'");
        return;
    }
    LoadItems(*collection);
}

void Items::LoadItems(const ItemsCollection& collection) {
    items.clear();
    // The negated test below also skips a NaN health, which `<= 0` would let through.
    for (const auto& entry : collection.list) {
        // Health is what a strike takes away; a kind without any could never fall in a raid.
        if (!(entry.configuration.healthPoints > 0.0f)) {
            platform::log("ItemsCollection item " + std::to_string(entry.id) + " (" + entry.name +
                          ") has no health above 0; skipped");
            continue;
        }
        if (items.count(entry.id) != 0) {
            platform::log("ItemsCollection has the id " + std::to_string(entry.id) + " twice");
        }
        items[entry.id] = entry;
    }
}

const ItemsCollection::ItemData* Items::GetItem(int itemId) {
    auto it = items.find(itemId);
    return it == items.end() ? nullptr : &it->second;
}
