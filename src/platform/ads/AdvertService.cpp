#include "platform/ads/AdvertService.h"

// The account's identifiers come from the build (CMake cache values), never from the code.
#if !defined(BRAMBLEGUARD_AD_APP_ID) || !defined(BRAMBLEGUARD_AD_UNIT_REWARDED) || \
    !defined(BRAMBLEGUARD_AD_UNIT_INTERSTITIAL) || !defined(BRAMBLEGUARD_AD_UNIT_BANNER)
#error "the advertising account's identifiers are settings of the build (see CMakeLists.txt)"
#endif

namespace platform::ads {
namespace {

// Used while no backend is bound: nothing loads, so nothing is ever shown.
class SilentService final : public AdvertService {
public:
    void load(AdvertKind) override {}
    bool loaded(AdvertKind) const override { return false; }
    bool show(AdvertKind) override { return false; }
    bool showing() const override { return false; }
};

SilentService& silent() {
    static SilentService s;
    return s;
}

AdvertService* boundService = nullptr;

}  // namespace

AdvertService& AdvertService::current() { return boundService ? *boundService : silent(); }

void AdvertService::use(AdvertService* service) { boundService = service; }

AdvertUnits advertUnits() {
    return {BRAMBLEGUARD_AD_APP_ID, BRAMBLEGUARD_AD_UNIT_REWARDED, BRAMBLEGUARD_AD_UNIT_INTERSTITIAL,
            BRAMBLEGUARD_AD_UNIT_BANNER};
}

}  // namespace platform::ads
