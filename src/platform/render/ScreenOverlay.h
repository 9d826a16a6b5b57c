#pragma once
// Something painted on the screen over the 3D picture and under the user interface, in screen
// pixels (bottom-left origin), once per drawn frame: markers that follow things of the world, such
// as health bars over units or an aiming ring on the ground. Headless runs draw nothing, so an
// overlay never takes part in the game's state.
#include "platform/render/Registry.h"

namespace platform {

class Camera;
namespace gfx {
class Painter2D;
}

class ScreenOverlay : public Registered<ScreenOverlay> {
public:
    // Paints what the overlay shows through `camera` (the main camera) onto the 2D layer.
    virtual void paintOverlay(gfx::Painter2D& painter, const Camera& camera) = 0;
};

}  // namespace platform
