#include "shell/BackKey.h"

#include "platform/input/Input.h"

namespace shell {

void BackKey::press() {
    // (copied: an answer may change the screen and its answers)
    const std::vector<std::function<bool()>> now = answers;
    for (const auto& answer : now) {
        if (answer && answer()) return;
    }
}

void BackKey::Update() {
    if (platform::Input::getKeyDown("escape")) press();
}

}  // namespace shell
