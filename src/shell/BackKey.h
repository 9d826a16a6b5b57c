#pragma once
// The back key (Escape on a keyboard, the phone's back button): each press goes to the first of
// the screen's answers that takes it, the topmost window first (a panel closes, a match pauses or
// resumes, the menu asks "Quit?").
#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace shell {

class BackKey final : public platform::Component {
public:
    // The screen's answers, topmost first; each returns whether it took the press.
    std::vector<std::function<bool()>> answers;

    // One press of the back key (what the key does; also for tests).
    void press();

protected:
    void Update() override;
};

}  // namespace shell
