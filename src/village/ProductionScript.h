#pragma once
// A collector's production: a kind with a productionRate above 0 (the gold mine, the elixir
// collector) produces that many units an hour on the real-time clock. Once one whole unit is made
// the collector is ready and shows its collect notification; a tap pays out 100 of its product,
// however long it waited, and starts the next period.
#include <string>

#include "platform/core/Component.h"

class BaseItemScript;

class ProductionScript : public platform::Component {
public:
    // A collection is waiting; the collect notification is shown.
    bool readyForCollection = false;
    // What one tap pays out.
    static constexpr int kCollectAmount = 100;

    // Takes the rate and product of the item's kind and starts a period now.
    virtual void SetData(BaseItemScript& item);
    // Turns the collector ready once a whole unit is made; run every frame in the home village.
    virtual void UpdateProduction();
    // Pays out a waiting collection; ignored while less than one whole unit is made.
    virtual void Collect();

    // Whole units made since the period started.
    int ProducedUnits() const;
    const std::string& productType() const { return _productType; }
    // Start of the current period, in seconds of the real-time clock.
    double lastCollectedTime() const { return _lastCollectedTime; }

private:
    platform::Ref<BaseItemScript> _baseItem;
    float _productionRate = 0.0f;  // units an hour
    std::string _productType;      // "gold" or "elixir"
    double _lastCollectedTime = 0.0;
};
