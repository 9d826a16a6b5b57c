#pragma once
// Hands the village simulation's shake requests (a building falling in a raid) to the camera.
#include "village/VillagePresentation.h"

class CameraShakeLink : public VillageCameraShake {
public:
    // Shakes the village camera by `amount` for `duration` seconds; nothing without a camera.
    void ShakeCamera(float amount, float duration) override;
};
