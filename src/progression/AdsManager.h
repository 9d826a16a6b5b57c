#pragma once
// Makes sure a rewarded advert is on its way when the menu opens, so that the offers have one to
// show.
#include "platform/ads/AdvertComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace progression {

class AdsManager : public platform::Component {
public:
    platform::Ref<platform::ads::AdvertComponent> AdsSupplier;
    bool readyToClaim = false;

protected:
    void Start() override;
};

}  // namespace progression
