#pragma once
// The advertising service the game talks to: rewarded videos, interstitials and banners, each
// loaded in the background and shown when loaded. The backend behind it is chosen by the
// executable (a house-advert stand-in on the desktop and in tests); with none bound, nothing ever
// loads and nothing shows.
#include <functional>

namespace platform::ads {

// The three kinds of advert.
enum class AdvertKind { Rewarded, Interstitial, Banner };

class AdvertService {
public:
    virtual ~AdvertService() = default;

    // Starts loading an advert of that kind in the background (nothing when one is loaded or on
    // its way).
    virtual void load(AdvertKind kind) = 0;
    // Whether an advert of that kind is loaded and waiting to be shown.
    virtual bool loaded(AdvertKind kind) const = 0;
    // Shows the loaded advert of that kind and returns true; when none is loaded it starts loading
    // one instead, shows nothing and returns false.
    virtual bool show(AdvertKind kind) = 0;
    // Whether a full-screen advert is on the screen now.
    virtual bool showing() const = 0;

    // Called once for each rewarded advert watched to its end (never for one closed early).
    std::function<void()> onRewardEarned;

    // The service the game uses now.
    static AdvertService& current();
    // Binds the service every later call uses; null binds the silent one again. The bound
    // service must outlive its binding.
    static void use(AdvertService* service);

protected:
    // Tells the game that a rewarded advert was watched to its end.
    void rewardEarned() {
        if (onRewardEarned) onRewardEarned();
    }
};

// The identifiers of this game's advertising account, set when the game is built.
struct AdvertUnits {
    const char* applicationId;
    const char* rewarded;
    const char* interstitial;
    const char* banner;
};
// The units of this build.
AdvertUnits advertUnits();

}  // namespace platform::ads
