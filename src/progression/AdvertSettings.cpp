/*
 * Permits unasked adverts only if allowedByRun holds and the stored kNoAdvertsKey preference is
 * not 1.
 */
#include "progression/AdvertSettings.h"

#include "platform/store/PlayerPrefs.h"
#include "progression/ProfileKeys.h"

namespace progression {

bool AdvertSettings::unaskedAdverts() { return allowedByRun && platform::PlayerPrefs::GetInt(kNoAdvertsKey) != 1; }

}  // namespace progression
