#pragma once
// What the camera's taps and drags mean in the village: at home a tap selects a building (or
// collects a ready collector), a tap on the ground clears the selection and a building is
// dragged to a new place; in a raid a tap on the ground deploys the chosen troop.
#include "platform/core/Object.h"
#include "village/CameraEvent.h"
#include "village/Common.h"
#include "village/ItemTable.h"
#include "village/VillageRaid.h"

namespace village {

class VillageSelection {
public:
    VillageSelection(ItemTable& items, VillageRaid& raid, const Common::GameMode& mode)
        : items_(items), raid_(raid), mode_(mode) {}

    // The item selected by a tap, or nullptr.
    BaseItemScript* selected() const;
    // Makes an item the one the options windows act on, without showing its selection.
    void setSelected(BaseItemScript* item);
    // The item being dragged, or empty.
    const platform::Ref<BaseItemScript>& dragged() const { return dragged_; }
    // Lets go of an item that leaves the table (nullptr: of every item).
    void forget(const BaseItemScript* item);

    // --- the camera's events, one handler each (see CameraManager) ------------------------------
    void onItemDragStart(const CameraEvent& evt);
    void onItemDrag(const CameraEvent& evt);
    void onItemDragStop(const CameraEvent& evt);
    void onItemTap(const CameraEvent& evt);
    void onTapGround(const CameraEvent& evt);

private:
    ItemTable& items_;
    VillageRaid& raid_;
    const Common::GameMode& mode_;
    platform::Ref<BaseItemScript> selected_;
    platform::Ref<BaseItemScript> dragged_;
};

}  // namespace village
