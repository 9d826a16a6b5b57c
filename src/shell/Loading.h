#pragma once
// The splash at launch: the bar stands still for three seconds, then fills by 10 a frame; when
// it is full (or a battle has ended since the application started) the menu replaces it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

namespace shell {

class Loading : public platform::Component {
public:
    // Set when the splash is done.
    bool trigger = false;
    platform::Ref<platform::GameObject> canvasMenu;
    platform::Ref<platform::GameObject> canvasSplash;
    // The splash progress bar, 0 to 100.
    platform::Ref<platform::ui::Slider> mainSlider;

protected:
    void Start() override;
    void Update() override;

private:
    // One timed step: wait 3 seconds, then add 10 to the bar.
    platform::Routine step();
};

}  // namespace shell
