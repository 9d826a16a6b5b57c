/*
 * Draws a caption on the running fade's cover and drives its opacity each frame. addTo builds the
 * graphics and adds the component to the fader's own object, so Update can read the fader's alpha
 * there. From it Update works out one shared opacity, gives it to the words and scales it for each
 * dot.
 */
#include "shell/FadeCaption.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/ScreenFader.h"
#include "platform/ui/UiFactory.h"
#include "shell/SceneNames.h"

namespace shell {

using namespace platform::ui;

std::string fadeTitleOf(const std::string& sceneName) { return sceneName == kRunner ? "Lane Runner" : ""; }

void FadeCaption::addTo(const std::string& title) {
    platform::GameObject* cover = platform::activeScene().find("ScreenFader");
    if (!cover || title.empty()) return;
    const glm::vec4 ink = rgb(0x2B2118);
    platform::Scene::BuildScope build(platform::activeScene());
    auto* caption = cover->addComponent<FadeCaption>();
    Image& card =
        makeImage(*cover, "FadeCard", Placement{{0.5f, 0.5f}, {0, -20}, {1200, 560}}, rgb(0xF4E9D0), "", 40.0f);
    card.raycastTarget = false;
    caption->words.emplace_back(&card);
    caption->words.emplace_back(
        &makeText(*cover, "FadeTitle", Placement{{0.5f, 0.5f}, {0, 110}, {1600, 180}}, title, 120, ink));
    caption->words.emplace_back(
        &makeText(*cover, "FadeHint", Placement{{0.5f, 0.5f}, {0, 10}, {1200, 70}}, "Getting the road ready", 44, ink));
    constexpr float kRadius = 70.0f;
    for (int i = 0; i < kDots; ++i) {
        // Sine for x and cosine for y put dot 0 at the top and run clockwise: dot 2 of 8 has a
        // quarter turn and sits 70 to the right.
        const float a = 6.2831853f * static_cast<float>(i) / kDots;
        Image& dot =
            makeImage(*cover, "FadeDot" + std::to_string(i),
                      Placement{{0.5f, 0.5f}, {kRadius * std::sin(a), -180.0f + kRadius * std::cos(a)}, {34, 34}},
                      rgb(0x2E64A0), "", 17.0f);
        dot.raycastTarget = false;
        caption->dots.emplace_back(&dot);
    }
    // Sets the opacities at once, so the new graphics don't wait for the first regular update with
    // their full colours.
    caption->Update();
}

void FadeCaption::Update() {
    auto* fader = getComponent<ScreenFader>();
    const float coverAlpha = fader ? fader->alpha() : 0.0f;
    // The card comes at once, so the screen says what is happening from the first moment; once
    // the new scene is loaded it goes before the cover has half cleared.
    if (coverAlpha < lastCover_) leaving_ = true;
    lastCover_ = coverAlpha;
    // Rises to 1 in 0.3 seconds of unscaled time, so a changed time scale doesn't slow it.
    shown_ = std::min(1.0f, shown_ + platform::Time::unscaledDeltaTime() / 0.3f);
    // On the way out the words are full down to a cover of 0.8 and gone at 0.5; a cover of 0.65
    // gives half.
    const float cover = leaving_ ? std::clamp((coverAlpha - 0.5f) / 0.3f, 0.0f, 1.0f) : shown_;
    turn_ = std::fmod(turn_ + kTurnsPerSecond * platform::Time::unscaledDeltaTime(), 1.0f);
    for (auto& w : words)
        if (w) w->color.a = cover;
    // The lit dot runs clockwise; the ones behind it fade out.
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        if (!dots[static_cast<size_t>(i)]) continue;
        // With turn_ at 0.25 the light is at dot 2. Dot 1 is 1 behind and gets 0.8 of the opacity;
        // dot 3 gives -1, wraps to 7 and gets the floor of 0.2.
        float behind = turn_ * kDots - static_cast<float>(i);
        behind = std::fmod(behind + kDots, static_cast<float>(kDots));
        dots[static_cast<size_t>(i)]->color.a = cover * (0.2f + 0.8f * std::max(0.0f, 1.0f - behind / 4.0f));
    }
}

}  // namespace shell
