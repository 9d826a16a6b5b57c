#pragma once
// A full-screen cover that fades away when its object is enabled, uncovering the scene; it can
// also fade in to cover the screen and then load another scene.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace shell {

class SceneFader : public platform::Component {
public:
    enum class FadeDirection { kIn = 0, kOut = 1 };

    platform::Ref<platform::ui::Image> fadeOutUIImage;
    // Seconds a whole fade takes.
    float fadeSpeed = 0.8f;

    // One step a frame: the cover's opacity moves from 1 to 0 (Out) or 0 to 1 (In).
    platform::Routine fade(FadeDirection fadeDirection);
    // Runs Fade to its end, then loads the scene at once.
    platform::Routine fadeAndLoadScene(FadeDirection fadeDirection, std::string sceneToLoad);

protected:
    void OnEnable() override;
};

}  // namespace shell
