#include "progression/GoldCounter.h"

#include "platform/store/PlayerPrefs.h"
#include "progression/ProfileKeys.h"

namespace progression {

void GoldCounter::Start() { Update(); }

// The first amount the profile holds shows at once (on a first launch it is written in the
// menu's first frame); every later change counts.
void GoldCounter::Update() {
    if (!platform::PlayerPrefs::HasKey(kGoldKey)) return;
    const int gold = platform::PlayerPrefs::GetInt(kGoldKey);
    if (known_ && gold == shown_) return;
    shown_ = gold;
    if (!panel) return;
    if (known_) {
        panel->CountTo(static_cast<float>(gold));
    } else {
        panel->SetValue(static_cast<float>(gold));
        panel->Refresh();
    }
    known_ = true;
}

}  // namespace progression
