#pragma once
// How the village camera looks at the ground, as the sprite quads need it. The camera is
// orthographic and looks down the world diagonal; a quad turned as the camera is faces it, so a
// picture shows on screen as drawn. The pictures are drawn for a 2:1 view (a footprint of n cells
// is a diamond as wide as the picture and half as high); the camera sees a footprint at its own
// elevation, so the quads' unit mesh is stretched upright by 2 sin(elevation) for the diamond of
// the art to cover the footprint exactly (1 for a camera at 30 degrees).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {
class Scene;
}

namespace village_sprites {

struct ViewFacing {
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // the camera's: a quad turned so faces it
    glm::vec3 forward{0.0f, 0.0f, 1.0f};         // where the camera looks
    float artStretch = 1.0f;                     // height of the unit quad, 2 sin(elevation)
};

// The facing of the direction `forward` (world up stays up on screen).
ViewFacing FacingOf(glm::vec3 forward);
// The facing of the scene's camera tagged "MainCamera", else of the village's own view (looking
// along (1, -1, 1)).
ViewFacing ViewFacingOf(const platform::Scene& scene);

// Where an item's quads stand, in the item's own units (its position is the near corner of its
// footprint, its scale the footprint's side): on the view ray through the near corner, so that a
// picture whose footprint diamond sits at its bottom edge lies on the item's cells, and pushed
// along that ray to the depth of the footprint's centre, so that the far-to-near order of the
// drawing is that of the footprints' centres.
glm::vec3 QuadsAnchor(const ViewFacing& facing);

}  // namespace village_sprites
