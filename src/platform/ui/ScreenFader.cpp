#include "platform/ui/ScreenFader.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/UiFactory.h"

namespace platform::ui {
namespace {
Ref<ScreenFader> runningFader;
}

bool ScreenFader::fading() { return static_cast<bool>(runningFader); }

bool ScreenFader::fade(const std::string& sceneName, glm::vec4 color, float speed) {
    if (runningFader) {
        log("Already Fading");
        return false;
    }
    if (!(speed > 0.0f)) speed = 1.0f;  // a fade that never ends would block every later one
    Scene& scene = activeScene();
    Scene::BuildScope build(scene);
    GameObject& canvas = makeCanvas(scene, "ScreenFader", 1000);
    canvas.dontDestroyOnLoad();
    Image& cover = makeImage(canvas, "ScreenFaderCover", Placement{}, glm::vec4(color.r, color.g, color.b, 0.0f));
    cover.getComponent<RectTransform>()->stretch();
    auto* fader = canvas.addComponent<ScreenFader>();
    fader->sceneName = sceneName;
    fader->color = color;
    fader->speed = speed;
    fader->cover_ = &cover;
    runningFader = fader;
    return true;
}

void ScreenFader::Update() {
    if (done_) return;
    // (the screen's own time: a match paused under the clearing cover still sees it clear)
    const float step = speed * Time::unscaledDeltaTime();
    if (!loaded_) {
        alpha_ = std::min(1.0f, alpha_ + step);
        if (alpha_ >= 1.0f) {
            loaded_ = true;
            SceneManager::LoadScene(sceneName);
            // The new scene is playing under the clearing cover: let the player's taps through.
            if (cover_) cover_->raycastTarget = false;
        }
    } else {
        alpha_ = std::max(0.0f, alpha_ - step);
        if (alpha_ <= 0.0f) {
            done_ = true;
            log("Your scene has been loaded , and fading in has just ended");
            Destroy(&gameObject());
        }
    }
    if (cover_) cover_->color = glm::vec4(color.r, color.g, color.b, alpha_ * color.a);
}

void ScreenFader::OnDestroy() {
    if (runningFader.get() == this) runningFader.reset();
}

}  // namespace platform::ui
