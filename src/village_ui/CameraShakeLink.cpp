/*
 * Forwards shakes to the manager, which displaces its own object.
 */
#include "village_ui/CameraShakeLink.h"

#include "village_ui/CameraManager.h"

void CameraShakeLink::ShakeCamera(float amount, float duration) {
    if (camera) camera->ShakeCamera(amount, duration);
}
