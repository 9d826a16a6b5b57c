// A picture that is not there is reported once and its overlay piece drawn as a plain shape.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "village_overlays/OverlayQuad.h"
#include "village_overlays/OverlayShapes.h"
#include "village_overlays/OverlayTextures.h"

namespace {

// Counts the lines that contain the part, so a line naming it twice still counts once.
long countLines(const std::vector<std::string>& lines, const std::string& part) {
    return std::count_if(lines.begin(), lines.end(),
                         [&part](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(MissingPicture, IsLoggedOnceAndAnsweredWithNothing) {
    // Throws away what was logged before, so the count at the end covers only the three requests
    // below.
    platform::logsink::takeNew();
    const std::string path = "village/ui/not_drawn_yet.png";
    EXPECT_EQ(village_overlays::OverlayTexture(path), nullptr);
    EXPECT_EQ(village_overlays::OverlayTexture(path), nullptr);
    // Asking with the flag set must not report the same path again: the report is tied to the
    // path, not to the way it is requested.
    EXPECT_EQ(village_overlays::OverlayTexture(path, true), nullptr);
    EXPECT_EQ(countLines(platform::logsink::takeNew(), path), 1);
}

TEST(MissingPicture, LeavesThePieceItsPlainShapeInItsPlainColour) {
    platform::Runtime runtime;
    platform::GameObject& obj = runtime.scene().createObject("GoldIcon");
    auto* piece = obj.addComponent<village_overlays::OverlayQuad>();
    const glm::vec4 plain{1.0f, 0.8f, 0.2f, 1.0f};
    // The piece's own tint is half transparent, to show that it is multiplied with the plain
    // colour and not replaced by it. The result is (1, 0.8, 0.2, 0.5).
    piece->color = {1.0f, 1.0f, 1.0f, 0.5f};
    piece->SetPicture("village/icons/not_drawn_yet.png", plain, village_overlays::shapes::Disc(glm::vec4(1.0f)));
    EXPECT_FALSE(piece->hasPicture());
    const platform::MeshRenderer* mr = piece->renderer();
    ASSERT_NE(mr, nullptr);
    EXPECT_EQ(mr->sharedMaterial->mainTexture, nullptr);
    EXPECT_EQ(mr->sharedMaterial->color, piece->color * plain);
    // A quad has 4 vertices, so a higher count shows that the shape passed in is used.
    EXPECT_GT(mr->mesh->vertexCount(), 4u);  // the disc, not the quad
}

}  // namespace
