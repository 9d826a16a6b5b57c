#pragma once
// The process-wide table of item kinds by catalogue id, filled once when the village scene starts.
#include <string>
#include <unordered_map>

#include "village/ItemsCollection.h"

class Items {
public:
    // Every kind by its id.
    static std::unordered_map<int, ItemsCollection::ItemData> items;

    // Replaces the table with the data asset "ItemsCollection". When the asset is missing or is
    // not an item catalogue the error "ItemsCollection is missing! please go to 'Windows/Item
    // Editor'" is logged and the table stays empty.
    static void LoadItems();
    // Replaces the table with the entries of `collection`, in list order (a repeated id keeps the
    // later entry and is logged). An entry whose healthPoints is not above 0 is left out, with a
    // log line.
    static void LoadItems(const ItemsCollection& collection);

    // The kind with this id, or nullptr when no kind has it.
    static const ItemsCollection::ItemData* GetItem(int itemId);
};
