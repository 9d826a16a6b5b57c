#pragma once
// Turns an overlay toward the village camera every frame, so bars, bubbles and arrows are seen
// face on. The camera is orthographic: every overlay takes the camera's own turn.
#include "platform/core/Component.h"

namespace village_overlays {

class FaceCamera : public platform::Component {
public:
    // Takes the main camera's turn now (nothing without a camera).
    void Face();

protected:
    void Awake() override { Face(); }
    void LateUpdate() override { Face(); }
};

}  // namespace village_overlays
