/*
 * Requests a rewarded advert at Start, using the shared supplier instance when none was assigned.
 */
#include "progression/AdsManager.h"

namespace progression {

void AdsManager::Start() {
    if (!AdsSupplier) AdsSupplier = platform::ads::AdvertComponent::instance;
    if (AdsSupplier) AdsSupplier->RequestRewardedAd();
}

}  // namespace progression
