// Frames shown in a real offscreen window: a picture that queued frames still read is never
// changed under them, and text whose glyphs are known sends nothing to the GPU.
#include "OffscreenWindow.h"

#include "platform/gfx/FramePacer.h"
#include "platform/gfx/Painter2D.h"
#include "platform/gfx/TextRenderer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform::gfx;

namespace {

std::vector<uint8_t> coverage(int w, int h, uint8_t value) {
    return std::vector<uint8_t>(static_cast<size_t>(w * h), value);
}

void showFrame(testgfx::Window& win) {
    win.renderer->endFrame();
    win.display->present();
}

}  // namespace

TEST(FramesInFlight, APictureChangedInTheFrameThatDrewItGetsANewCopyAndBothShow) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    auto picture = std::make_shared<Texture>("mark", 8, 8, TextureFormat::kAlpha8);
    picture->writeAlpha(0, 0, 8, 8, coverage(8, 8, 255).data());
    r.beginFrame(win->display->size());
    r.painter().fillRect({0, 0, 640, 360}, {0, 0, 0, 1});
    r.painter().drawImage({20, 20, 40, 40}, picture);
    r.painter().flush();
    const uint32_t drawn = picture->gpuName();
    picture->writeAlpha(0, 0, 8, 8, coverage(8, 8, 0).data());  // now empty
    r.painter().drawImage({100, 20, 40, 40}, picture);
    r.endFrame();
    EXPECT_NE(picture->gpuName(), drawn) << "the copy the frame's first drawing reads is left alone";
    Image img = win->display->capture();
    EXPECT_GT(img.at(40, 40).r, 0.9f) << "drawn before the change";
    EXPECT_LT(img.at(120, 40).r, 0.1f) << "drawn after it";
    win->display->present();
}

TEST(FramesInFlight, APictureIsChangedInPlaceOnceTheFramesThatReadItAreDone) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    auto picture = std::make_shared<Texture>("mark", 8, 8, TextureFormat::kAlpha8);
    r.beginFrame(win->display->size());
    r.painter().drawImage({20, 20, 40, 40}, picture);
    showFrame(*win);
    const uint64_t drewIt = win->display->pacer().drawingFrame() - 1;
    // Two more frames: the second waits, as it starts, for the one that drew the picture.
    for (int i = 0; i < 2; ++i) {
        r.beginFrame(win->display->size());
        showFrame(*win);
    }
    r.beginFrame(win->display->size());
    ASSERT_FALSE(win->display->pacer().inFlight(drewIt));
    EXPECT_LT(win->display->pacer().framesInFlight(), FramePacer::kMaxFramesInFlight);
    const uint32_t before = picture->gpuName();
    picture->writeAlpha(0, 0, 4, 4, coverage(4, 4, 255).data());
    r.painter().drawImage({20, 20, 40, 40}, picture);
    showFrame(*win);
    EXPECT_EQ(picture->gpuName(), before);
}

TEST(FramesInFlight, KnownGlyphsSendNothingAndALateOneOnlyItsOwnPage) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    TextRenderer text;
    TextStyle style;
    style.fontSize = 28;
    const Rect box{20, 200, 600, 60};
    r.beginFrame(win->display->size());
    text.drawText(r.painter(), "Next prize in 02:00:00", style, box);
    showFrame(*win);
    EXPECT_GE(r.stats().textureUploads, 1);
    const uint32_t alphabetPage = text.atlas().pageTexture(0)->gpuName();
    // The countdown ticks and the gold counts up: every glyph is known.
    for (const char* shown : {"Next prize in 01:59:59", "Next prize in 01:59:58", "1234 Gold", "Aria wins!"}) {
        r.beginFrame(win->display->size());
        text.drawText(r.painter(), shown, style, box);
        showFrame(*win);
        EXPECT_EQ(r.stats().textureUploads, 0) << shown;
    }
    // A name with a letter outside the alphabet: one upload, of the late page.
    r.beginFrame(win->display->size());
    text.drawText(r.painter(), "Zo\u00e9", style, box);
    showFrame(*win);
    EXPECT_EQ(r.stats().textureUploads, 1);
    EXPECT_EQ(text.atlas().pageCount(), 2u);
    EXPECT_EQ(text.atlas().pageTexture(0)->gpuName(), alphabetPage);
}
