#pragma once
// The village's modes and the changes between them: the home village (NORMAL), loaded from the
// save file with the army strolling around the camps and edited by the player, and a raid on the
// enemy village (ATTACK). A change closes the windows and plays the transition; the mode changes
// in its middle, and until then the old mode holds. A raid never writes the home village's save
// file.
#include <functional>

#include "platform/core/Component.h"
#include "village/Common.h"
#include "village/ItemTable.h"
#include "village/VillageBuilders.h"
#include "village/VillageEconomy.h"
#include "village/VillageLinks.h"
#include "village/VillageRaid.h"

namespace village {

class VillageModes {
public:
    // The transitions' callbacks check that `host` still stands.
    VillageModes(platform::Component& host, ItemTable& items, VillageBuilders& builders, VillageRaid& raid,
                 VillageEconomy& economy, const VillageLinks& links, Common::GameMode& mode)
        : host_(host), items_(items), builders_(builders), raid_(raid), economy_(economy), links_(links), mode_(mode) {}

    // Home village or raid.
    Common::GameMode mode() const { return mode_; }
    // Changes the mode at once, with nothing loaded (a test's set-up).
    void setMode(Common::GameMode mode) { mode_ = mode; }

    // Enters the home village and resets the resources to their start values.
    void init();
    // Closes the windows, plays the transition and loads the home village in its middle.
    void enterHome();
    // The same for a raid on the enemy village with the army of the last raid.
    void enterRaid();
    // The home village from the save file, with the army strolling around the camps.
    void loadHome();

    // A building bought in the home village: placed with a builder and recorded in the save file.
    BaseItemScript* placeNewItem(int kindId);
    // The player removes a building of the home village: forgotten in the save file, then removed.
    void demolish(BaseItemScript& item);

private:
    void enterThroughTransition(const std::function<void()>& enter);

    platform::Component& host_;
    ItemTable& items_;
    VillageBuilders& builders_;
    VillageRaid& raid_;
    VillageEconomy& economy_;
    const VillageLinks& links_;
    Common::GameMode& mode_;
};

}  // namespace village
