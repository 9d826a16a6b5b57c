/*
 * Routes camera events to the item they concern and keeps two separate references, the selected
 * item and the dragged one. The mode is read through a reference at each event, so a mode change
 * takes effect at once. A drag runs start, move, stop: the later two steps act on the item stored
 * by the first, not on the one in their own event.
 */
#include "village/VillageSelection.h"

#include "village/BaseItemScript.h"
#include "village/VillageNames.h"

namespace village {

using GameMode = Common::GameMode;

BaseItemScript* VillageSelection::selected() const { return selected_.get(); }

void VillageSelection::setSelected(BaseItemScript* item) { selected_ = item; }

void VillageSelection::forget(const BaseItemScript* item) {
    // Each reference is tested on its own, since one item can be both selected and dragged.
    if (item == nullptr || selected_.get() == item) selected_.reset();
    if (item == nullptr || dragged_.get() == item) dragged_.reset();
}

void VillageSelection::onItemDragStart(const CameraEvent& evt) {
    if (mode_ == GameMode::ATTACK || !evt.baseItem) return;
    dragged_ = evt.baseItem;
    dragged_->OnItemDragStart(evt);
    if (dragged_->kindName() == kWallKind) items_.updateWalls();
}

void VillageSelection::onItemDrag(const CameraEvent& evt) {
    if (mode_ == GameMode::ATTACK || !dragged_) return;
    dragged_->OnItemDrag(evt);
}

void VillageSelection::onItemDragStop(const CameraEvent& evt) {
    if (mode_ == GameMode::ATTACK || !dragged_) return;
    dragged_->OnItemDragStop(&evt);
    // Tested again after the call, because forget() may have emptied dragged_ while the item
    // handled the stop.
    if (dragged_ && dragged_->kindName() == kWallKind) items_.updateWalls();
    dragged_.reset();
}

// A ready collector pays out; anything else becomes the selected item.
void VillageSelection::onItemTap(const CameraEvent& evt) {
    if (mode_ == GameMode::ATTACK || !evt.baseItem) return;
    BaseItemScript* tapped = evt.baseItem.get();
    if (tapped->Production && tapped->Production->readyForCollection) {
        tapped->Production->Collect();
        return;
    }
    // A second tap on the selected item sends it false and then true, so it ends up selected.
    if (BaseItemScript* previous = selected_.get()) previous->SetSelected(false);
    selected_ = tapped;
    tapped->SetSelected(true);
}

void VillageSelection::onTapGround(const CameraEvent& evt) {
    if (mode_ == GameMode::NORMAL) {
        if (BaseItemScript* previous = selected_.get()) {
            selected_.reset();
            previous->SetSelected(false);
        }
    } else if (mode_ == GameMode::ATTACK) {
        raid_.deploy(raid_.chosenUnit, evt.point);
    }
}

}  // namespace village
