#pragma once
// The player's gold, elixir and diamonds. Gold and elixir fill storages of a fixed capacity;
// diamonds have no bound. Every change is written at once to the settings store under the
// village's own keys (a collection is one store write), and the windows are told the new total.
#include <array>
#include <climits>

#include "platform/core/Object.h"
#include "village/Resource.h"
#include "village/VillagePresentation.h"

namespace village {

class VillageEconomy {
public:
    // What a new player starts with, and the capacity of the gold and the elixir storages.
    static constexpr int kStartGold = 200;
    static constexpr int kStartElixir = 150;
    static constexpr int kStartDiamonds = 300;
    static constexpr int kStorageCapacity = 500;

    // `windows` is read at every change; it may be empty.
    explicit VillageEconomy(const platform::Ref<VillageWindows>& windows) : windows_(windows) {}

    // The totals as the settings store holds them, each within its bounds.
    void load();
    // Back to the start values, stored.
    void resetToStart();

    // The total of a resource now.
    int amount(Resource resource) const { return amounts_[index(resource)]; }
    // How much of a resource the storages hold at most (diamonds: INT_MAX).
    int capacity(Resource resource) const;
    // Adds within the capacity (a negative amount takes away, never below 0), stores it.
    void collect(Resource resource, int amount);
    // Pays `count`; false, with nothing changed, when there is not enough.
    bool consume(Resource resource, int count);
    // Sets a total without storing it or telling the windows (a test's starting point).
    void setAmount(Resource resource, int amount) { amounts_[index(resource)] = amount; }
    // Tells the windows the total of a resource.
    void refresh(Resource resource) const;

private:
    static constexpr std::size_t index(Resource resource) { return static_cast<std::size_t>(resource); }
    void store(Resource resource) const;

    const platform::Ref<VillageWindows>& windows_;
    std::array<int, 3> amounts_{kStartGold, kStartElixir, kStartDiamonds};
};

}  // namespace village
