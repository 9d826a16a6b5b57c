/*
 * Runs fades as coroutines that change the cover's opacity once a frame, and loads a scene only
 * after its fade has ended.
 */
#include "shell/SceneFader.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace shell {

void SceneFader::OnEnable() { startCoroutine(fade(FadeDirection::kOut)); }

platform::Routine SceneFader::fade(FadeDirection fadeDirection) {
    const bool out = fadeDirection == FadeDirection::kOut;
    float alpha = out ? 1.0f : 0.0f;
    if (!out && fadeOutUIImage) fadeOutUIImage->setEnabled(true);
    while (out ? alpha >= 0.0f : alpha <= 1.0f) {
        if (fadeOutUIImage) fadeOutUIImage->color.a = alpha;
        // (the screen's own time: it clears also over a paused match)
        const float step = fadeSpeed > 0.0f ? platform::Time::unscaledDeltaTime() / fadeSpeed : 1.0f;
        // At fadeSpeed 0.8 a frame of 0.016 s gives a step of 0.02, about 50 frames a fade.
        alpha += out ? -step : step;
        co_await platform::NextFrame{};
    }
    // After fading in, the cover stays enabled to hide the change of scene.
    if (out && fadeOutUIImage) fadeOutUIImage->setEnabled(false);
}

platform::Routine SceneFader::fadeAndLoadScene(FadeDirection fadeDirection, std::string sceneToLoad) {
    co_await fade(fadeDirection);
    platform::SceneManager::LoadScene(sceneToLoad);
}

}  // namespace shell
