#include "runner/gameContoller.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace runner {

void gameContoller::Awake() {
    // The viewer's fighter resets the level by name through the object tagged "GameController".
    registerMethod("resetLevel", [this] { resetLevel(); });
}

void gameContoller::Start() {
    if (!darkness) return;
    // The cover starts switched on and fully dark, whatever state it was left in.
    darkness->setEnabled(true);
    darkness->gameObject().setActive(true);
    darkness->color.a = 1.0f;
    startCoroutine(fadeTo(0.0f));
}

platform::Routine gameContoller::fadeTo(float target) {
    // (the screen's own fade: it runs on while the match is paused, so it never hides the pause panel)
    while (darkness && darkness->color.a != target) {
        const float step = platform::Time::unscaledDeltaTime() / kFadeSeconds;
        float& a = darkness->color.a;
        a = target > a ? std::min(target, a + step) : std::max(target, a - step);
        co_await platform::NextFrame{};
    }
    // A clear cover lets taps through to the buttons below.
    if (darkness && target <= 0.0f) darkness->raycastTarget = false;
}

void gameContoller::resetLevel() {
    // A second press during the fade must not start another load.
    if (reloading_) return;
    reloading_ = true;
    if (darkness) darkness->raycastTarget = true;
    startCoroutine(fadeTo(1.0f));
    startCoroutine(reload());
}

platform::Routine gameContoller::reload() {
    // Waits as long as the fade takes, so the load comes when the screen is dark.
    co_await platform::WaitForSeconds(kFadeSeconds);
    platform::SceneManager::LoadScene(scene().name());
}

}  // namespace runner
