#pragma once
// Words on the screen fader's cover while a long fade runs: the title of the scene on its way and
// a ring of dots whose light runs round, so the screen never looks stuck. They show and go with
// the cover's opacity.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace shell {

class FadeCaption : public platform::Component {
public:
    // Dots in the loading ring, and turns of the light round it per second.
    static constexpr int kDots = 8;
    static constexpr float kTurnsPerSecond = 0.8f;

    // Puts the title and the ring on the running fade's cover; nothing when no fade runs.
    static void addTo(const std::string& title);

    // The card, the title and hint labels, and the dots in order round the ring.
    std::vector<platform::Ref<platform::ui::Graphic>> words;
    std::vector<platform::Ref<platform::ui::Graphic>> dots;

protected:
    void Update() override;

private:
    float turn_ = 0.0f;
    float shown_ = 0.0f;
    float lastCover_ = 0.0f;
    bool leaving_ = false;
};

// The title the fade shows for a scene, or "" for none.
std::string fadeTitleOf(const std::string& sceneName);

}  // namespace shell
