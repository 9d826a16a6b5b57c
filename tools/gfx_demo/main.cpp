// Draws one frame with most of what the renderer offers — lit procedural parts, a sprite from an
// atlas, particles, a trail, and a 2D layer with buttons, dials, bars and coloured text — and
// writes it to a PNG. Run with SDL_VIDEODRIVER=offscreen to need no display.
#include "platform/core/Log.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/Painter2D.h"
#include "platform/gfx/Primitives.h"
#include "platform/gfx/Renderer.h"
#include "platform/gfx/SpriteAtlas.h"
#include "platform/gfx/TextRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdio>
#include <string>

using namespace platform::gfx;

namespace {
// Builds translation times yaw times scale, so a vertex is scaled first, then turned about the
// vertical axis, then moved. The position is therefore never scaled or rotated: a part placed at
// height 2.1 with scale 0.6 keeps its origin at 2.1.
glm::mat4 place(glm::vec3 p, glm::vec3 s = glm::vec3(1.0f), float yawDegrees = 0.0f) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
    m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return glm::scale(m, s);
}
}  // namespace

// The first argument, if given, is the output path. The exit code is 1 when the display does not
// open, the renderer does not start or the screenshot is not saved, and 0 otherwise, so a script
// can rely on it.
int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "gfx_demo.png";
    DisplayOptions opts;
    opts.vsync = false;
    auto display = Display::open(opts);
    if (!display) return 1;
    Renderer renderer;
    if (!renderer.init()) return 1;
    TextRenderer text;

    auto ground = Mesh::create(primitives::plane(30.0f, 30.0f, 4));
    auto box = Mesh::create(primitives::box());
    auto ball = Mesh::create(primitives::sphere(0.5f, 24, 16));
    auto capsule = Mesh::create(primitives::capsule(0.35f, 1.4f));
    auto cone = Mesh::create(primitives::cone(0.4f, 0.8f));
    auto cylinder = Mesh::create(primitives::cylinder(0.15f, 1.2f));

    auto grass = Material::lit("grass", {0.35f, 0.62f, 0.3f, 1.0f});
    auto blue = Material::lit("blue", {0.25f, 0.45f, 0.95f, 1.0f});
    auto red = Material::lit("red", {0.9f, 0.25f, 0.2f, 1.0f});
    auto skin = Material::lit("skin", {0.96f, 0.8f, 0.65f, 1.0f});
    auto gold = Material::lit("gold", {0.95f, 0.78f, 0.2f, 1.0f});
    auto stone = Material::lit("stone", {0.6f, 0.6f, 0.62f, 1.0f});
    stone->mainTexture = Texture::fromImage("stone", textures::checker(64, 4, {1, 1, 1, 1}, {0.8f, 0.8f, 0.85f, 1}));

    // A sprite atlas of two generated pictures.
    Image flag(64, 96, {0.9f, 0.9f, 0.2f, 1.0f});
    // Paints a disc around the middle of the 64 by 96 picture by comparing squared distances,
    // which needs no square root. The radius is just over 17 pixels: 17 to the side gives 289 and
    // is painted, 18 gives 324 and is not.
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x - 32) * (x - 32) + (y - 48) * (y - 48) < 300) flag.set(x, y, {0.8f, 0.1f, 0.1f, 1.0f});
    // The names given here are the keys for the lookups further down, whose results are
    // dereferenced at once, so renaming "flag" means changing those calls too.
    SpriteAtlas atlas = SpriteAtlas::pack("demo", {{"flag", flag}, {"glow", textures::softCircle(64)}});
    auto spriteMat = Material::sprite("flag", atlas.texture());
    auto flagQuad = Mesh::create(spriteQuad(*atlas.find("flag")));

    auto sparkTex = Texture::fromImage("spark", textures::softCircle(64));
    auto sparkMat = Material::additive("sparks", sparkTex, {1.0f, 0.7f, 0.3f, 1.0f});
    ParticleSettings ps;
    ps.emissionRate = 60.0f;
    ps.startSpeed = {2.0f, 4.0f};
    ps.startLifetime = {0.8f, 1.4f};
    ps.startSize = {0.2f, 0.45f};
    ps.gravityModifier = 0.3f;
    ps.colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 0.2f, 0.1f, 0}}};
    ps.sizeOverLifetime = {1.0f, 0.3f};
    ps.bursts = {{0.0f, 30}};
    ParticleSystem sparks(ps);
    sparks.setTransform({2.5f, 0.2f, 1.0f});
    sparks.play();
    // Only one frame is drawn, so the system is run ahead by 60 steps of 1/60 s. After that
    // simulated second the opening burst is partly faded and steady emission has filled in behind
    // it; without the loop the sparks would be caught at their very start.
    for (int i = 0; i < 60; ++i) sparks.update(1.0f / 60.0f);

    Trail trail({0.8f, 0.25f, 0.0f, {0.4f, 0.8f, 1.0f, 1.0f}, {0.4f, 0.8f, 1.0f, 0.0f}, 0.05f});
    // Feeds 41 points along an arc, 0.02 s apart. x runs from -4 to 2, and the height term t - t *
    // t peaks at 0.25 for t = 0.5, so the arc rises from 1.0 to 1.9 and comes back down.
    for (int i = 0; i <= 40; ++i) {
        float t = static_cast<float>(i) / 40.0f;
        trail.update({-4.0f + 6.0f * t, 1.0f + 12.0f * (t - t * t) * 0.3f, 3.0f}, 0.02f);
    }
    auto trailMat = Material::additive("trail", nullptr, {1, 1, 1, 1});

    CameraSetup cam;
    cam.position = {0.0f, 5.5f, -9.0f};
    // The pitch of 28 degrees tips the view from +z towards the ground; glm expects radians.
    cam.rotation = glm::quat(glm::radians(glm::vec3(28.0f, 0.0f, 0.0f)));
    cam.fieldOfView = 50.0f;

    glm::ivec2 size = display->size();
    display->pollEvents();
    renderer.beginFrame(size);
    Lighting light;
    // Sits 0.8 above the sparks' origin, so the warm light seems to come from them.
    light.pointLights.push_back({{2.5f, 1.0f, 1.0f}, {1.0f, 0.6f, 0.2f}, 1.5f, 5.0f});
    renderer.setLighting(light);
    // World drawing goes between beginCamera and endCamera; the 2D layer follows, still inside the
    // same frame.
    renderer.beginCamera(cam);
    renderer.drawMesh(*ground, *grass, glm::mat4(1.0f));
    // Two little fighters made of parts, facing each other.
    for (int side = 0; side < 2; ++side) {
        float x = side ? 1.2f : -1.2f;
        Material& body = side ? *red : *blue;
        renderer.drawMesh(*capsule, body, place({x, 0.7f, 0.0f}));
        renderer.drawMesh(*ball, *skin, place({x, 1.65f, 0.0f}, glm::vec3(0.55f)));
        renderer.drawMesh(*cone, body, place({x, 2.1f, 0.0f}, glm::vec3(0.6f)));
        // The offset changes sign with the side so that both cylinders point inwards: x is -0.75
        // for the blue fighter and 0.75 for the red one.
        renderer.drawMesh(*cylinder, *stone, place({x + (side ? -0.45f : 0.45f), 0.9f, -0.2f}, glm::vec3(1.0f), 0.0f));
    }
    // A king's tower of stone boxes and a golden ball.
    for (int i = 0; i < 4; ++i)
        renderer.drawMesh(
            *box, *stone,
            place({-4.5f, 0.5f + i, 2.5f}, glm::vec3(1.4f - 0.15f * i, 1.0f, 1.4f - 0.15f * i), 15.0f * i));
    // The scaled radius is 0.5 * 0.8 = 0.4, so the ball's lowest point is at 4.0, half a unit
    // above the centre of the top box at 3.5.
    renderer.drawMesh(*ball, *gold, place({-4.5f, 4.4f, 2.5f}, glm::vec3(0.8f)));
    renderer.drawMesh(*flagQuad, *spriteMat, place({4.5f, 1.2f, 3.0f}, glm::vec3(1.5f)));
    renderer.drawParticles(sparks, *sparkMat);
    renderer.drawTrail(trail, *trailMat);
    renderer.endCamera();

    Painter2D& p = renderer.painter();
    const glm::vec2 screen(size);
    p.drawRoundedRect({20, screen.y - 80, 260, 60}, 14, {0.1f, 0.1f, 0.15f, 0.75f});
    text.drawText(p, "Gold: <color=#FFD700FF>1250</color>  <b>Gems</b>: <color=#66CCFF>12</color>",
                  TextStyle{18, {1, 1, 1, 1}, false, true, {HAlign::kCenter, VAlign::kMiddle}},
                  {20, screen.y - 80, 260, 60});
    // A cooldown dial and a health bar.
    p.drawRoundedRect({screen.x - 140, 20, 120, 120}, 20, {0.15f, 0.15f, 0.2f, 0.8f});
    p.drawFilledImage({screen.x - 130, 30, 100, 100}, nullptr, kFullUv, {0.3f, 0.8f, 1.0f, 0.9f}, FillMethod::Radial360,
                      0.65f);
    p.fillRect({20, 20, 300, 24}, {0.2f, 0.0f, 0.0f, 0.8f});
    // Inset by 2 on each side, so the dark bar behind shows as a frame. At 0.7 the fill covers
    // about 207 of the 296 units.
    p.drawFilledImage({22, 22, 296, 20}, nullptr, kFullUv, {0.2f, 0.9f, 0.3f, 1.0f}, FillMethod::Horizontal, 0.7f);
    // A button.
    Rect button{screen.x * 0.5f - 110, 20, 220, 64};
    // The shadow, the face and the outline are painted in this order because later shapes cover
    // earlier ones.
    p.drawRoundedRect({button.x + 3, button.y - 4, button.width, button.height}, 18, {0, 0, 0, 0.35f});
    p.drawRoundedRect(button, 18, {0.95f, 0.6f, 0.1f, 1.0f});
    p.drawRoundedOutline(button, 18, 3, {1.0f, 0.95f, 0.7f, 1.0f});
    TextStyle label{26, {1, 1, 1, 1}, true, true, {HAlign::kCenter, VAlign::kMiddle}};
    // The same layout is drawn twice: first shifted and half-transparent black as a shadow, then
    // in place on top of it.
    text.draw(p, text.layout("Battle!", label, button), 26, 1.0f, {2, -2}, {0, 0, 0, 0.5f});
    text.draw(p, text.layout("Battle!", label, button), 26);
    // A clipped scroll view of words.
    Rect view{screen.x - 330, screen.y - 200, 300, 170};
    p.fillRect(view, {1, 1, 1, 0.15f});
    // Must be matched by popClip, or the flag picture drawn afterwards would be clipped to this
    // view as well.
    p.pushClip(view);
    TextStyle wrapped{20, {1, 1, 1, 1}, false, true, {HAlign::kLeft, VAlign::kTop, true}};
    text.drawText(p,
                  "A scroll view clips what does not fit. The <color=#FF8080FF>red king</color> waits at the far end "
                  "of the arena while the <color=#8080FFFF>blue fighters</color> march on, and this line is cut.",
                  wrapped, {view.x + 8, view.y - 40, view.width - 16, view.height + 32});
    p.popClip();
    p.drawImage({screen.x * 0.5f - 32, screen.y - 110, 64, 96}, atlas.texture(), atlas.find("flag")->uv(), {1, 1, 1, 1},
                20.0f);
    renderer.endFrame();

    const FrameStats& s = renderer.stats();
    std::printf("draw calls %d (instanced %d, merged %d), triangles %d, objects %d\n", s.drawCalls, s.instancedDraws,
                s.mergedDraws, s.triangles, s.objects);
    // Saved before present, because a back buffer's contents are not guaranteed once it has been
    // swapped.
    bool ok = display->saveScreenshot(out);
    display->present();
    std::printf("%s %s\n", ok ? "wrote" : "could not write", out.c_str());
    return ok ? 0 : 1;
}
