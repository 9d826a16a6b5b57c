/*
 * Copies the main camera's rotation onto the object, replacing whatever turn it had from its
 * parents.
 */
#include "village_overlays/FaceCamera.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace village_overlays {

void FaceCamera::Face() {
    if (const platform::Camera* camera = platform::Camera::main())
        transform().setRotation(camera->transform().rotation());
}

}  // namespace village_overlays
