#pragma once
// Whether adverts the player did not ask for show: the advert schedule's banner, interstitials
// and rewarded videos, and the battle's game-over adverts. Adverts the player asks for (the
// menu's offers) always show.
namespace progression {

struct AdvertSettings {
    // Set from the command line when the game starts (off with --no-adverts, and in runs on the
    // simulated clock unless --adverts asks for them).
    static inline bool allowedByRun = true;
    // Allowed by the run and the player has not bought the game ("noAdverts").
    static bool unaskedAdverts();
};

}  // namespace progression
