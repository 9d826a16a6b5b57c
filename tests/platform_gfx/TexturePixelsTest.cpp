// A texture whose pixels can be made again gives them up once they are on the GPU and still
// draws them; a texture without such a source, or one whose pixels were replaced, keeps them.
// Asked for its pixels afterwards, it makes the same ones again.
#include "OffscreenWindow.h"

#include "platform/gfx/Painter2D.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace platform::gfx;

namespace {

Image filled(const glm::vec4& colour) { return Image(4, 4, colour); }

TEST(TexturePixels, APictureThatCanBeMadeAgainGivesItsPixelsUpOnceUploadedAndStillDraws) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    const glm::ivec2 size = win->display->size();
    const glm::vec4 green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        std::string what;
        bool source;    // made again by a function
        bool replaced;  // its pixels replaced (blue) after the source was given
        bool held;      // pixels held after the upload
        glm::vec4 shown;
    };
    const Case cases[] = {
        {"painted again on demand", true, false, false, green},
        {"without a source", false, false, true, green},
        {"replaced after its source was given", true, true, true, blue},
    };
    for (const Case& c : cases) {
        auto texture = Texture::fromImage("picture", filled(green));
        if (c.source) texture->setPixelSource([green]() -> std::optional<Image> { return filled(green); });
        if (c.replaced) texture->setImage(filled(blue));
        for (int frame = 0; frame < 2; ++frame) {  // drawn again from the GPU copy alone
            r.beginFrame(size);
            r.painter().drawImage({100, 100, 60, 60}, texture);
            r.endFrame();
            const glm::vec4 seen = win->display->capture().at(130, 130);
            EXPECT_NEAR(seen.g, c.shown.g, 0.03f) << c.what << ", frame " << frame;
            EXPECT_NEAR(seen.b, c.shown.b, 0.03f) << c.what << ", frame " << frame;
        }
        EXPECT_EQ(texture->holdsPixels(), c.held) << c.what;
        EXPECT_EQ(texture->image().pixels, filled(c.shown).pixels) << c.what << ": the same pixels when asked";
    }
}

}  // namespace
