// What the renderer keeps of a camera pass, which works without a window too.
#include "platform/gfx/Primitives.h"
#include "platform/gfx/Renderer.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

using namespace platform::gfx;

TEST(DrawList, ThingsOutOfViewAreLeftOut) {
    Renderer r;  // never initialised: the pass is only counted
    r.beginFrame({640, 360});
    CameraSetup cam;
    cam.position = {0, 0, -5};
    r.beginCamera(cam);
    auto box = Mesh::create(primitives::box());
    auto mat = Material::lit("m", glm::vec4(1));
    r.drawMesh(*box, *mat, glm::mat4(1.0f));                                    // in front
    r.drawMesh(*box, *mat, glm::translate(glm::mat4(1.0f), {0, 0, -20}));       // behind
    r.drawMesh(*box, *mat, glm::translate(glm::mat4(1.0f), {40, 0, 0}));        // far to the side
    r.drawMesh(*box, *mat, glm::translate(glm::mat4(1.0f), {0, 0, 5000}));      // beyond the far plane
    r.drawMesh(*box, *mat, glm::translate(glm::mat4(1.0f), {1.9f, 0, -3.5f}));  // partly in view at the edge
    r.drawMesh(*box, *mat,
               glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, -8}), glm::vec3(30.0f)));  // big, around us
    r.endCamera();
    EXPECT_EQ(r.stats().objects, 6);
    EXPECT_EQ(r.stats().culled, 3);
    EXPECT_EQ(r.stats().drawCalls, 0);
}
