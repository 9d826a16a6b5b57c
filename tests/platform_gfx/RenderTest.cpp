// Real drawing in an offscreen window: the 2D layer, text, 3D passes, batching and screenshots.
#include "OffscreenWindow.h"

#include "platform/gfx/Painter2D.h"
#include "platform/gfx/Primitives.h"
#include "platform/gfx/Shaders.h"
#include "platform/gfx/TextRenderer.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <filesystem>

using namespace platform::gfx;

namespace {
// Alpha is not compared, so a caller that cares about it must check it itself. The tolerance of
// 0.03 is about 7 steps of 255, which absorbs the rounding of 8-bit colours such as 0.5.
bool near(const glm::vec4& a, const glm::vec4& b, float tol = 0.03f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

// A camera at z = -5 looking along +z, showing x to the right and y up.
CameraSetup frontCamera() {
    CameraSetup c;
    c.position = {0, 0, -5};
    return c;
}

// Clears through a camera pass with nothing in it and leaves the frame open, so the caller can go
// on with 2D drawing and must call endFrame itself.
void clearFrame(Renderer& r, glm::ivec2 size, glm::vec4 colour = {0, 0, 0, 1}) {
    r.beginFrame(size);
    r.beginCamera(frontCamera(), ClearOptions{true, true, colour});
    r.endCamera();
}

// The top and right edges are left out, so areas that touch do not count a pixel twice. The area
// has to lie within the image, as nothing here cuts it to size.
int countPixels(const Image& img, const Rect& area, const std::function<bool(glm::vec4)>& pred) {
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.top()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) n += pred(img.at(x, y));
    return n;
}
}  // namespace

TEST(Render, RectanglesLandWhereTheyAreDrawn) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    glm::ivec2 size = win->display->size();
    clearFrame(r, size);
    Painter2D& p = r.painter();
    p.fillRect({100, 100, 50, 50}, {1, 0, 0, 1});
    p.fillRect({300, 200, 80, 40}, {0, 1, 0, 1});
    // Red covers x 100 to 150 and blue 125 to 175. At 140 the half blue mixes with red to (0.5, 0,
    // 0.5); at 165 it lies over black and gives (0, 0, 0.5).
    p.fillRect({125, 100, 50, 50}, {0, 0, 1, 0.5f});  // half over the red one
    r.endFrame();
    Image img = win->display->capture();
    EXPECT_TRUE(near(img.at(110, 125), {1, 0, 0, 1}));
    EXPECT_TRUE(near(img.at(340, 220), {0, 1, 0, 1}));
    EXPECT_TRUE(near(img.at(140, 125), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(near(img.at(165, 125), {0, 0, 0.5f, 1}));
    EXPECT_TRUE(near(img.at(10, 10), {0, 0, 0, 1}));
    // Origin at the bottom-left: row 100 from the bottom is red, row 100 from the top is not.
    EXPECT_FALSE(near(img.at(110, size.y - 125), {1, 0, 0, 1}));
    // This also holds the empty camera pass of clearFrame to adding no draw call of its own.
    EXPECT_EQ(r.stats().drawCalls, 1);  // all plain rectangles in one call
}

TEST(Render, ClipRectanglesCutDrawing) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    clearFrame(r, win->display->size());
    Painter2D& p = r.painter();
    // The two clips must be intersected, and each black sample below tests one of them: x 75 is
    // inside the outer clip but left of the inner, x 250 is inside the inner clip but right of the
    // outer. An inner clip that simply replaced the outer would paint 250 white.
    p.pushClip({0, 0, 200, 360});
    p.pushClip({100, 0, 300, 360});  // narrows to 100..200
    p.fillRect({50, 50, 250, 20}, {1, 1, 1, 1});
    p.popClip();
    p.popClip();
    p.fillRect({50, 100, 20, 20}, {1, 1, 1, 1});
    r.endFrame();
    Image img = win->display->capture();
    EXPECT_TRUE(near(img.at(75, 60), {0, 0, 0, 1}));
    EXPECT_TRUE(near(img.at(150, 60), {1, 1, 1, 1}));
    EXPECT_TRUE(near(img.at(250, 60), {0, 0, 0, 1}));
    EXPECT_TRUE(near(img.at(60, 110), {1, 1, 1, 1}));  // after the clips: drawn everywhere again
}

TEST(Render, RadialDialFillsClockwiseFromTheTop) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    clearFrame(r, win->display->size());
    // A quarter of the dial about its middle at (450, 150), with no texture, so the plain colour
    // shows.
    r.painter().drawFilledImage({400, 100, 100, 100}, nullptr, kFullUv, {1, 1, 0, 1}, FillMethod::Radial360, 0.25f);
    r.endFrame();
    Image img = win->display->capture();
    EXPECT_TRUE(near(img.at(475, 175), {1, 1, 0, 1}));  // top-right quarter
    // Filling the other way round would light this top-left quarter; filling more than a quarter
    // clockwise would light the bottom-right one checked next.
    EXPECT_TRUE(near(img.at(425, 175), {0, 0, 0, 1}));
    EXPECT_TRUE(near(img.at(475, 125), {0, 0, 0, 1}));
}

TEST(Render, TextIsDrawnInsideItsBoxInItsColours) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    TextRenderer text;
    clearFrame(r, win->display->size());
    TextStyle style;
    style.fontSize = 32;
    style.layout.horizontal = HAlign::kCenter;
    style.layout.vertical = VAlign::kMiddle;
    Rect white{40, 200, 260, 60}, red{340, 200, 260, 60};
    text.drawText(r.painter(), "Hello", style, white);
    text.drawText(r.painter(), "<color=#FF0000FF>Red</color> king", style, red);
    r.endFrame();
    Image img = win->display->capture();
    // The two tests cannot both hold for a pixel, since one wants green above 0.5 and the other
    // below 0.2. Each skips the dim edge pixels of the letters, so the counts are lower bounds for
    // clearly coloured ones.
    auto bright = [](glm::vec4 c) { return c.r > 0.5f && c.g > 0.5f; };
    auto reddish = [](glm::vec4 c) { return c.r > 0.5f && c.g < 0.2f; };
    EXPECT_GT(countPixels(img, white, bright), 150);
    // The strip counted ends at y 190, ten below the bottom of both boxes, so it catches text that
    // hangs too low.
    EXPECT_EQ(countPixels(img, {0, 0, 640, 190}, bright), 0);  // nothing outside the boxes
    EXPECT_GT(countPixels(img, red, reddish), 80);
    EXPECT_GT(countPixels(img, red, bright), 80);  // "king" in the label's own white
}

TEST(Render, SolidThingsInFrontHideThingsBehindAndRightIsRight) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    glm::ivec2 size = win->display->size();
    auto quad = Mesh::create(primitives::quad());
    auto red = Material::lit("red", {1, 0, 0, 1});
    // Unlit, so the pixels can be compared with the material's own colour with no light in the
    // sum. It is set before the clone is taken so that green gets it too.
    red->shader = ShaderKind::Unlit;
    auto green = red->clone();
    green->color = {0, 1, 0, 1};
    r.beginFrame(size);
    CameraSetup cam = frontCamera();
    r.beginCamera(cam, ClearOptions{true, true, {0, 0, 0, 1}});
    // The red quad is 5 from the camera and the green 7. Red is handed over first, so drawing in
    // that order without a depth test would leave green on top.
    r.drawMesh(*quad, *red, glm::translate(glm::mat4(1.0f), {1.5f, 0.0f, 0.0f}));
    r.drawMesh(*quad, *green,
               glm::translate(glm::mat4(1.0f), {1.5f, 0.0f, 2.0f}) * glm::scale(glm::mat4(1.0f), glm::vec3(3.0f)));
    r.endCamera();
    r.endFrame();
    Image img = win->display->capture();
    glm::vec3 s = cam.worldToScreenPoint({1.5f, 0.0f, 0.0f}, glm::vec2(size));
    EXPECT_GT(s.x, size.x * 0.5f);
    EXPECT_TRUE(near(img.at(static_cast<int>(s.x), static_cast<int>(s.y)), {1, 0, 0, 1}));
    // One unit above the centre the point is past the red quad's edge on the screen but still on
    // the green one, which is three times as large. It proves that green was drawn and is hidden
    // only where red covers it.
    glm::vec3 g = cam.worldToScreenPoint({1.5f, 1.0f, 2.0f}, glm::vec2(size));
    EXPECT_TRUE(near(img.at(static_cast<int>(g.x), static_cast<int>(g.y)), {0, 1, 0, 1}));
    // The mirror point on the left stays empty.
    EXPECT_TRUE(near(img.at(size.x - static_cast<int>(s.x), static_cast<int>(s.y)), {0, 0, 0, 1}));
}

TEST(Render, BackFacesAreCulledOnlyWhenAsked) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    glm::ivec2 size = win->display->size();
    auto quad = Mesh::create(primitives::quad());
    auto mat = Material::lit("white", {1, 1, 1, 1});
    mat->shader = ShaderKind::Unlit;
    auto twoSided = mat->clone();
    twoSided->cullBackFaces = false;
    // A grid big enough to be drawn on its own rather than merged.
    auto grid = Mesh::create(primitives::plane(1.0f, 1.0f, 20));
    // Half a turn about the upright axis shows the camera the quad's back.
    glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(0, 1, 0));
    // The camera looks along +z, so a face is seen when its normal points to -z. Turning by -90
    // degrees about x takes an upward normal to -z, and +90 takes it to +z, away from the camera.
    glm::mat4 gridToUs = glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), glm::vec3(1, 0, 0));
    glm::mat4 gridAway = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
    // A negative scale reverses the order in which a triangle's corners run on the screen. Culling
    // that ignored this would drop mirrored things that still face the camera.
    glm::mat4 mirror = glm::scale(glm::mat4(1.0f), {-1, 1, 1});
    // The pointers do not own anything; the meshes and materials above live until the end of the
    // test.
    struct Case {
        Mesh* mesh;
        Material* m;
        glm::mat4 model;
        bool visible;
    };
    // The quad and the grid go through different drawing paths, so facing, turned away and
    // mirrored are tried on both.
    const Case cases[] = {{quad.get(), mat.get(), glm::mat4(1.0f), true},
                          {quad.get(), mat.get(), turned, false},
                          {quad.get(), twoSided.get(), turned, true},
                          {quad.get(), mat.get(), mirror, true},  // mirrored, still facing us
                          {grid.get(), mat.get(), gridToUs, true},
                          {grid.get(), mat.get(), gridAway, false},
                          {grid.get(), mat.get(), mirror * gridToUs, true}};
    for (const Case& c : cases) {
        // Each case gets a cleared frame of its own; otherwise a white centre left by the case
        // before would hide a culled one.
        r.beginFrame(size);
        r.beginCamera(frontCamera(), ClearOptions{true, true, {0, 0, 0, 1}});
        r.drawMesh(*c.mesh, *c.m, c.model);
        r.endCamera();
        r.endFrame();
        Image img = win->display->capture();
        // The centre is either white or the black of the clear, so one comparison serves both
        // outcomes. The pointer difference prints the row's index.
        EXPECT_EQ(near(img.at(size.x / 2, size.y / 2), {1, 1, 1, 1}), c.visible) << &c - cases;
    }
}

TEST(Render, SeeThroughQueuesAreDrawnAfterSolidOnes) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    glm::ivec2 size = win->display->size();
    auto quad = Mesh::create(primitives::quad());
    auto solid = Material::lit("solid", {1, 0, 0, 1});
    solid->shader = ShaderKind::Unlit;
    auto glass = Material::sprite("glass", nullptr);
    glass->color = {0, 1, 0, 0.5f};
    r.beginFrame(size);
    r.beginCamera(frontCamera(), ClearOptions{true, true, {0, 0, 0, 1}});
    // The result tells the order apart. Solid first and glass over it gives (0.5, 0.5, 0). In the
    // order of the calls, the centre would be either glass over black, (0, 0.5, 0), or plain red.
    r.drawMesh(*quad, *glass, glm::translate(glm::mat4(1.0f), {0, 0, 1}));  // in front, handed over first
    r.drawMesh(*quad, *solid,
               glm::translate(glm::mat4(1.0f), {0, 0, 2}) * glm::scale(glm::mat4(1.0f), glm::vec3(2.0f)));
    r.endCamera();
    r.endFrame();
    Image img = win->display->capture();
    EXPECT_TRUE(near(img.at(size.x / 2, size.y / 2), {0.5f, 0.5f, 0, 1}, 0.05f));
}

TEST(Render, ThingsSharingAMaterialAreDrawnTogether) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    glm::ivec2 size = win->display->size();
    // Each box has its own small mesh (as sprite quads showing their own tiles do): merged.
    std::vector<MeshPtr> boxes;
    // Forty separate meshes, so instancing, which repeats a single mesh, cannot join them; their
    // corners have to be gathered into one.
    for (int i = 0; i < 40; ++i) boxes.push_back(Mesh::create(primitives::box(glm::vec3(0.1f))));
    auto ball = Mesh::create(primitives::sphere(0.1f, 24, 16));  // too big to merge: instanced
    auto blue = Material::lit("blue", {0, 0, 1, 1});
    auto gold = Material::lit("gold", {1, 0.8f, 0, 1});
    r.beginFrame(size);
    r.beginCamera(frontCamera());
    // Boxes and balls are handed over in turn, so the material changes at every call. Drawing in
    // the order of the calls would cost 80 draws; the objects have to be grouped by material
    // first.
    for (int i = 0; i < 40; ++i) {
        glm::mat4 m = glm::translate(glm::mat4(1.0f),
                                     {static_cast<float>(i % 8) * 0.3f - 1.0f, static_cast<float>(i / 8) * 0.3f, 0});
        r.drawMesh(*boxes[static_cast<size_t>(i)], *blue, m);
        r.drawMesh(*ball, *gold, glm::translate(m, {0, 0, 1}));
    }
    r.endCamera();
    // Read after endCamera and before endFrame: the pass has to be drawn by the time the camera
    // ends. Forty boxes make one merged draw and forty balls one instanced draw, while objects
    // still counts all 80.
    EXPECT_EQ(r.stats().drawCalls, 2);
    EXPECT_EQ(r.stats().mergedDraws, 1);
    EXPECT_EQ(r.stats().instancedDraws, 1);
    EXPECT_EQ(r.stats().objects, 80);
    r.endFrame();
}

TEST(Render, ScreenshotFileHoldsTheFrameTheRightWayUp) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    glm::ivec2 size = win->display->size();
    clearFrame(r, size, {0.2f, 0.2f, 0.2f, 1});
    // A mark in one corner shows a picture that was flipped, which an even frame would not.
    r.painter().fillRect({0, 0, 40, 40}, {1, 0, 0, 1});  // bottom-left corner
    r.endFrame();
    auto path = std::filesystem::temp_directory_path() / "bramble_gfx_test_shot.png";
    ASSERT_TRUE(win->display->saveScreenshot(path.string()));
    auto loaded = Image::load(path.string());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, size.x);
    EXPECT_EQ(loaded->height, size.y);
    // Row 0 of a loaded image is the bottom one, as in a capture, so the red corner is at (5, 5)
    // and the top-left is the grey of the clear.
    EXPECT_TRUE(near(loaded->at(5, 5), {1, 0, 0, 1}));
    EXPECT_TRUE(near(loaded->at(5, size.y - 5), {0.2f, 0.2f, 0.2f, 1}));
    // near() leaves alpha out, so the file's opacity is checked here, and exactly.
    EXPECT_EQ(loaded->at(100, 100).a, 1.0f);
    std::filesystem::remove(path);
    // A requested screenshot is written when the frame is shown.
    auto later = std::filesystem::temp_directory_path() / "bramble_gfx_test_shot2.png";
    // The request alone is not enough: present has to follow before the result and the file can be
    // looked at.
    win->display->requestScreenshot(later.string());
    win->display->present();
    // Compared with an optional that holds true, so both a failed write and no result at all count
    // as failures.
    EXPECT_EQ(win->display->lastScreenshotResult(), std::optional<bool>(true));
    EXPECT_TRUE(std::filesystem::exists(later));
    std::filesystem::remove(later);
}

TEST(Render, ParticlesAndTrailsAreDrawn) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    glm::ivec2 size = win->display->size();
    ParticleSettings s;
    // With no emission of its own the system holds just the particle emitted by hand. Zero speed
    // and a point shape keep it exactly at the place set before emit, where the pixel is read.
    s.emissionRate = 0.0f;
    s.startSpeed = {0.0f, 0.0f};
    s.startSize = {1.0f, 1.0f};
    s.startLifetime = {5.0f, 5.0f};
    s.shape = EmitShape::Point;
    ParticleSystem ps(s);
    ps.setTransform({-1.5f, 0, 0});
    ps.emit(1);
    // Both ends have the same width and colour, so the ribbon is as wide and white in its middle
    // as at its ends.
    Trail trail({5.0f, 0.5f, 0.5f, glm::vec4(1), glm::vec4(1), 0.01f});
    // The two positions give a ribbon from y -1 to y 1 at x 1. The sample below is taken halfway,
    // at (1, 0), where no point was added, so it needs the ribbon to be filled in between.
    trail.update({1.0f, -1.0f, 0}, 0.1f);
    trail.update({1.0f, 1.0f, 0}, 0.1f);
    auto mat = Material::additive("glow", nullptr, {1, 1, 1, 1});
    r.beginFrame(size);
    CameraSetup cam = frontCamera();
    r.beginCamera(cam, ClearOptions{true, true, {0, 0, 0, 1}});
    r.drawParticles(ps, *mat);
    r.drawTrail(trail, *mat);
    r.endCamera();
    r.endFrame();
    EXPECT_EQ(r.stats().drawCalls, 1);  // same material: merged
    Image img = win->display->capture();
    // Added to black, the white material gives plain white. The world points are turned into
    // pixels by the same camera that drew them.
    for (glm::vec3 w : {glm::vec3(-1.5f, 0, 0), glm::vec3(1.0f, 0.0f, 0)}) {
        glm::vec3 px = cam.worldToScreenPoint(w, glm::vec2(size));
        EXPECT_TRUE(near(img.at(static_cast<int>(px.x), static_cast<int>(px.y)), {1, 1, 1, 1})) << w.x;
    }
}

TEST(Render, PicturesAndPlainColoursShareA2DDrawUpToItsTextures) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    glm::ivec2 size = win->display->size();
    // One-pixel pictures of five colours, drawn in turn with plain rectangles between them.
    const glm::vec4 colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const glm::vec4& c : colours) {
        Image one(1, 1);
        one.set(0, 0, c);
        pictures.push_back(Texture::fromImage("one colour", one));
    }
    // texture pictures drawn, draw calls (the plain colour is one of a draw's textures)
    const std::pair<int, int> cases[] = {{1, 1}, {3, 1}, {4, 2}, {5, 2}};
    for (const auto& [count, calls] : cases) {
        clearFrame(r, size);
        // Taken after the clear, so the difference counts the 2D drawing alone.
        const int before = r.stats().drawCalls;
        Painter2D& p = r.painter();
        // Picture and plain rectangle alternate, so a painter that split at each change of texture
        // would need far more draws than the table allows.
        for (int i = 0; i < count; ++i) {
            const float x = 20.0f + 60.0f * static_cast<float>(i);
            p.drawImage({x, 100, 40, 40}, pictures[static_cast<size_t>(i)]);
            p.fillRect({x, 200, 40, 40}, {1, 1, 1, 1});
        }
        r.endFrame();
        // Four textures fit in a draw, and the plain colour takes one of them. Three pictures and
        // the plain colour fill one draw; the fourth picture opens a second, which needs the plain
        // colour again and still has room for the fifth.
        EXPECT_EQ(r.stats().drawCalls - before, calls) << count << " pictures";
        Image img = win->display->capture();
        for (int i = 0; i < count; ++i) {
            // Each square starts at 20 + 60 * i and is 40 wide, so this is its middle.
            const int x = 40 + 60 * i;
            EXPECT_TRUE(near(img.at(x, 120), colours[i])) << "picture " << i << " of " << count;
            // The white rectangles are checked too, since one that read a picture's texture by
            // mistake would take on its colour.
            EXPECT_TRUE(near(img.at(x, 220), {1, 1, 1, 1})) << "plain rectangle " << i << " of " << count;
        }
    }
}

TEST(Render, PicturesOfOneAtlasMergeAcrossQueuesAndKeepTheirOwnPart) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    glm::ivec2 size = win->display->size();
    // A two-pixel page: red on the left, green on the right; one material shows each half.
    Image page(2, 1);
    page.set(0, 0, {1, 0, 0, 1});
    page.set(1, 0, {0, 1, 0, 1});
    TextureOptions nearest;
    // With only two pixels in the page, smooth filtering would mix red and green across much of
    // each half.
    nearest.filter = TextureFilter::kNearest;
    auto atlas = Texture::fromImage("page", page, nearest);
    auto red = Material::sprite("red half", atlas, queue::Transparent);
    // The scale squeezes the quad's 0 to 1 into 0 to 0.5, the red half. Green uses the same scale
    // and adds an offset of 0.5, which gives 0.5 to 1.
    red->mainTextureScale = {0.5f, 1.0f};
    auto green = Material::sprite("green half", atlas, queue::Transparent + 1);
    green->mainTextureScale = {0.5f, 1.0f};
    green->mainTextureOffset = {0.5f, 0.0f};
    auto other = Material::sprite("own texture", Texture::white(), queue::Transparent + 1);
    std::vector<MeshPtr> quads;
    for (int i = 0; i < 4; ++i) quads.push_back(Mesh::create(primitives::quad()));
    const float xs[4] = {-1.5f, -0.5f, 0.5f, 1.5f};
    // Leaves the frame open after the camera ends, so that the caller can read the stats first;
    // each call has to be followed by endFrame.
    auto drawAll = [&](bool withOther) {
        r.beginFrame(size);
        r.beginCamera(frontCamera(), ClearOptions{true, true, {0, 0, 0, 1}});
        for (size_t i = 0; i < 4; ++i) {
            Material& m = i % 2 == 0 ? *red : *green;
            // Materials and queues alternate while the depth grows by one each time. To share a
            // draw, the quads must carry their own part of the page with them, because the
            // material's scale and offset differ within it.
            r.drawMesh(*quads[i], m, glm::translate(glm::mat4(1.0f), {xs[i], 0, static_cast<float>(i)}));
        }
        // Depth 1.5 puts the white quad between the green ones at 1 and 3, in the same queue.
        // See-through things have to keep their depth order, so the run becomes page, white, page:
        // three draws.
        if (withOther) r.drawMesh(*quads[0], *other, glm::translate(glm::mat4(1.0f), {0, 2, 1.5f}));
        r.endCamera();
    };
    drawAll(false);
    EXPECT_EQ(r.stats().drawCalls, 1) << "two queues, one texture: one draw";
    r.endFrame();
    Image img = win->display->capture();
    for (size_t i = 0; i < 4; ++i) {
        glm::vec3 px = frontCamera().worldToScreenPoint({xs[i], 0, static_cast<float>(i)}, glm::vec2(size));
        EXPECT_TRUE(near(img.at(static_cast<int>(px.x), static_cast<int>(px.y)),
                         i % 2 == 0 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 1, 0, 1)))
            << i;
    }
    // A picture of another texture between them in depth splits the run.
    drawAll(true);
    EXPECT_EQ(r.stats().drawCalls, 3);
    r.endFrame();
}

TEST(Render, PosedFiguresFollowTheirPartsAndShareInstancedDraws) {
    REQUIRE_WINDOW();
    Renderer& r = *win->renderer;
    glm::ivec2 size = win->display->size();
    // A figure of two quads: a red one on part 0 and a green one on part 1, both at rest at the
    // origin of their part.
    MeshData figure;
    // The part number in each corner picks the matrix that moves it, so one mesh can hold both
    // quads although they lie on the same spot at rest. Scaled to 0.2, they stay clear of each
    // other once they are moved apart.
    for (int part = 0; part < 2; ++part) {
        MeshData q = primitives::quad();
        for (Vertex& v : q.vertices) {
            v.part = static_cast<float>(part);
            v.color = part == 0 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 1, 0, 1);
        }
        figure.append(q, glm::scale(glm::mat4(1.0f), glm::vec3(0.2f)));
    }
    auto mesh = Mesh::create(figure);
    auto paint = Material::lit("paint", {1, 1, 1, 1});
    paint->shader = ShaderKind::Unlit;
    const Bounds bounds{glm::vec3(-2.0f), glm::vec3(2.0f)};
    // More figures than one draw's parts can hold: two draws. Each figure's green part stands
    // 0.5 above its red one; the last figure's stands to its right instead.
    const int figures = static_cast<int>(kMaxDrawnParts) / 2 + 6;
    const CameraSetup cam = frontCamera();
    r.beginFrame(size);
    r.beginCamera(cam, ClearOptions{true, true, {0, 0, 0, 1}});
    for (int i = 0; i < figures; ++i) {
        const glm::vec3 at{static_cast<float>(i % 10) * 0.45f - 2.0f, static_cast<float>(i / 10) * 0.7f - 2.3f, 0.0f};
        const glm::mat4 root = glm::translate(glm::mat4(1.0f), at);
        // The shift is 0.45 up for all figures but the last, whose green part goes 0.25 to the
        // right. A draw that gave every figure the same pose would put that one in the wrong
        // place.
        const glm::vec3 second = i + 1 == figures ? glm::vec3(0.25f, 0.0f, 0.0f) : glm::vec3(0.0f, 0.45f, 0.0f);
        // The matrices stand in the order of the part numbers and already include the root, so
        // each takes its part straight to its place in the world.
        r.drawPosedMesh(*mesh, *paint, root, bounds, {root, glm::translate(root, second)});
    }
    r.endCamera();
    EXPECT_EQ(r.stats().drawCalls, 2);
    EXPECT_EQ(r.stats().instancedDraws, 2);
    r.endFrame();
    Image img = win->display->capture();
    const auto colourAt = [&](const glm::vec3& world) {
        const glm::vec3 s = cam.worldToScreenPoint(world, glm::vec2(size));
        return img.at(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_TRUE(near(colourAt({-2.0f, -2.3f, 0.0f}), {1, 0, 0, 1}));   // the first figure's red part
    EXPECT_TRUE(near(colourAt({-2.0f, -1.85f, 0.0f}), {0, 1, 0, 1}));  // and its green one above
    // The last figure falls in the second draw, so its samples show that this draw reads its own
    // matrices and not those of the first.
    const int last = figures - 1;
    const glm::vec3 lastAt{static_cast<float>(last % 10) * 0.45f - 2.0f, static_cast<float>(last / 10) * 0.7f - 2.3f,
                           0.0f};
    EXPECT_TRUE(near(colourAt(lastAt + glm::vec3(0.25f, 0.0f, 0.0f)), {0, 1, 0, 1}));  // moved to the right
    EXPECT_TRUE(near(colourAt(lastAt + glm::vec3(0.0f, 0.45f, 0.0f)), {0, 0, 0, 1}));  // not above
}
