#pragma once
// The pause controls every real-time match shares, in the menu's look: the pause button, the
// pause panel ("Paused": Resume, Settings, Leave) over a veil that keeps every touch from the
// match, and the question before leaving. The back key pauses, resumes and closes them.
#include <functional>
#include <string>

#include "platform/ui/UiFactory.h"

namespace platform {
class Scene;
}
namespace shell {
class MatchPause;
class BackKey;
}  // namespace shell

namespace scenes {

// The words of one match's question before leaving.
struct LeaveQuestion {
    std::string title;  // "Leave the battle?"
    std::string hint;   // what leaving costs or pays
};

// Builds the pause canvas over the match's screen, with the pause button at `buttonAt`, and the
// back key's answers (the settings screen, then the pause). `leave` is what leaving does.
shell::MatchPause& buildPauseControls(platform::Scene& scene, const platform::ui::Placement& buttonAt,
                                      const LeaveQuestion& question, std::function<void()> leave);

// The screen's back key (made on first use, one per scene).
shell::BackKey& backKeyOf(platform::Scene& scene);

}  // namespace scenes
