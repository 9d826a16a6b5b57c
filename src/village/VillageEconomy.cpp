/*
 * Keeps the totals in an array indexed by the enum and mirrors them to the settings store through
 * the name table below. Until load runs, the array holds a new player's totals, not the stored
 * ones. Afterwards collect and consume change the array first, then store the total, then tell the
 * windows, so both are given the new value.
 */
#include "village/VillageEconomy.h"

#include <algorithm>

#include "platform/core/Saturating.h"
#include "platform/store/PlayerPrefs.h"
#include "village/VillageNames.h"

namespace village {

namespace {

struct ResourceNames {
    std::string_view name;      // the product's and the windows' name
    std::string_view storeKey;  // the settings store's key
    int start;                  // a new player's total
};

// A row is found by the enum's numeric value, so the rows must stay in that order.
constexpr std::array<ResourceNames, 3> kNames{{
    {kGoldName, kGoldKey, VillageEconomy::kStartGold},
    {kElixirName, kElixirKey, VillageEconomy::kStartElixir},
    {kDiamondName, kDiamondKey, VillageEconomy::kStartDiamonds},
}};

const ResourceNames& namesOf(Resource resource) { return kNames[static_cast<std::size_t>(resource)]; }

}  // namespace

std::string_view resourceName(Resource resource) { return namesOf(resource).name; }

std::optional<Resource> resourceNamed(std::string_view name) {
    for (Resource resource : kResources) {
        if (resourceName(resource) == name) return resource;
    }
    return std::nullopt;
}

int VillageEconomy::capacity(Resource resource) const {
    return resource == Resource::Diamond ? INT_MAX : kStorageCapacity;
}

// What the player collected stays collected: the totals come back from the settings store.
void VillageEconomy::load() {
    for (Resource resource : kResources) {
        const ResourceNames& names = namesOf(resource);
        // A missing key gives the start value, and a stored gold total of 900 loads as 500.
        amounts_[index(resource)] =
            std::clamp(platform::PlayerPrefs::GetInt(names.storeKey, names.start), 0, capacity(resource));
    }
}

void VillageEconomy::resetToStart() {
    for (Resource resource : kResources) {
        amounts_[index(resource)] = namesOf(resource).start;
        store(resource);
    }
}

void VillageEconomy::collect(Resource resource, int amount) {
    int& total = amounts_[index(resource)];
    // The sum saturates before it is clamped, so a huge amount cannot wrap to a negative total.
    // Gold at 480 plus 50 gives 530, held at 500.
    total = platform::saturatingAdd(total, amount);
    // Diamonds have no storage: only gold and elixir are held within their bounds.
    if (resource != Resource::Diamond) total = std::clamp(total, 0, capacity(resource));
    store(resource);
    refresh(resource);
}

bool VillageEconomy::consume(Resource resource, int count) {
    int& total = amounts_[index(resource)];
    // The exact price is enough: 200 gold pays 200 and leaves 0, while a price of 201 changes and
    // stores nothing.
    if (total < count) return false;
    total -= count;
    store(resource);
    refresh(resource);
    return true;
}

void VillageEconomy::refresh(Resource resource) const {
    if (windows_) windows_->RefreshResource(resource, amount(resource));
}

void VillageEconomy::store(Resource resource) const {
    platform::PlayerPrefs::SetInt(namesOf(resource).storeKey, amount(resource));
}

}  // namespace village
