#include "shell/Loading.h"

#include "platform/core/Engine.h"
#include "progression/WarGameManager.h"

namespace shell {

void Loading::Start() { startCoroutine(step()); }

void Loading::Update() {
    if (trigger) {
        if (canvasSplash) canvasSplash->setActive(false);
        if (canvasMenu) canvasMenu->setActive(true);
        platform::Destroy(&gameObject());
        return;
    }
    // A step is started every frame, so after the first three seconds the bar moves every frame.
    startCoroutine(step());
}

platform::Routine Loading::step() {
    co_await platform::WaitForSeconds(3.0f);
    if (mainSlider) {
        mainSlider->setValue(mainSlider->value() + 10.0f);
        if (mainSlider->value() >= 100.0f) trigger = true;
    }
    if (progression::WarGameManager::matchEstablished) trigger = true;
}

}  // namespace shell
