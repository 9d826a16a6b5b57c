/*
 * Measures production from the time elapsed since the last collection instead of adding units up
 * frame by frame. Setting the item's data starts a period, the frame update raises the
 * notification once, and collecting hides it, restarts the clock and pays out.
 */
#include "village/ProductionScript.h"

#include <cmath>

#include "village/BaseItemScript.h"
#include "village/RealTime.h"
#include "village/VillageCore.h"

void ProductionScript::SetData(BaseItemScript& item) {
    _baseItem = &item;
    _productionRate = item.itemData ? item.itemData->configuration.productionRate : 0.0f;
    _productType = item.itemData ? item.itemData->configuration.product : std::string();
    _lastCollectedTime = village::RealTimeNow();
    readyForCollection = false;
}

int ProductionScript::ProducedUnits() const {
    // At 360 an hour, 25 seconds give 360 * 25 / 3600 = 2.5, floored to 2; a rate of 0 never
    // yields a unit.
    const double produced = _productionRate * (village::RealTimeNow() - _lastCollectedTime) / 3600.0;
    return static_cast<int>(std::floor(produced));
}

void ProductionScript::UpdateProduction() {
    if (readyForCollection || ProducedUnits() <= 0) return;
    readyForCollection = true;
    if (_baseItem && _baseItem->UI) _baseItem->UI->ShowCollectNotificationUI(true, _productType);
}

// Collecting into a full store still starts a new period: the excess is lost.
void ProductionScript::Collect() {
    // Tests the clock and not the ready flag, so a tap just before the next update still counts.
    if (ProducedUnits() <= 0) return;
    if (_baseItem) {
        if (_baseItem->Particles) _baseItem->Particles->ShowCollectionParticle(_productType);
        if (_baseItem->UI) _baseItem->UI->ShowCollectNotificationUI(false, _productType);
    }
    _lastCollectedTime = village::RealTimeNow();
    readyForCollection = false;
    if (village::VillageCore* manager = (_baseItem ? _baseItem->villageCore.get() : nullptr)) {
        if (const auto product = village::resourceNamed(_productType))
            manager->economy().collect(*product, kCollectAmount);
        manager->effects().playSound("Collect");
    }
}
