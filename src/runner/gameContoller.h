#pragma once
// The runner scene's cover: it fades away when the match starts, and a restart darkens the
// screen for half a second and then loads the scene again.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace runner {

class gameContoller : public platform::Component {
public:
    // Seconds each fade takes.
    static constexpr float kFadeSeconds = 0.5f;

    // The full-screen picture of the fades.
    platform::Ref<platform::ui::Image> darkness;

    // The restart button: fade to dark, then load the scene again.
    void resetLevel();

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Routine fadeTo(float target);
    platform::Routine reload();
    bool reloading_ = false;
};

}  // namespace runner
