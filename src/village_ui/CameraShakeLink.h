#pragma once
// Hands the village simulation's shake requests (a building falling in a raid) to the camera.
#include "platform/core/Object.h"
#include "village/VillagePresentation.h"

class CameraManager;

class CameraShakeLink : public VillageCameraShake {
public:
    // The camera that shakes; set by the scene.
    platform::Ref<CameraManager> camera;

    // Shakes the village camera by `amount` for `duration` seconds; nothing without a camera.
    void ShakeCamera(float amount, float duration) override;
};
