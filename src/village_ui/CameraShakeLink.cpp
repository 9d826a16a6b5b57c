/*
 * Finds the camera manager afresh at every request, so the simulation can ask for a shake whether
 * or not a village camera exists.
 */
#include "village_ui/CameraShakeLink.h"

#include "village_ui/CameraManager.h"

void CameraShakeLink::ShakeCamera(float amount, float duration) {
    if (CameraManager::instance) CameraManager::instance->ShakeCamera(amount, duration);
}
