#pragma once
// Pieces the village's window templates share: the window's root, a dialog box in the middle of
// the screen and its close button.
#include <glm/vec2.hpp>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "scenes/menu/MenuStyle.h"
#include "village_ui/WindowScript.h"

namespace scenes::village {

// The size of a main button of the village's windows.
inline constexpr glm::vec2 kButton{360.0f, 110.0f};

// Makes a template's root a full-screen UI element carrying the window component.
template <class Window>
Window* windowRoot(platform::GameObject& root) {
    root.setLayer(5);  // "UI"
    root.addComponent<platform::ui::RectTransform>()->stretch();
    return root.addComponent<Window>();
}

// A dark panel of `size` in the middle of the window (moved by `offset`), catching taps so that
// they stay off the village behind it.
inline platform::GameObject& dialogBox(platform::GameObject& root, const std::string& name, glm::vec2 size,
                                       glm::vec2 offset = glm::vec2(0.0f)) {
    return platform::ui::makeImage(root, name, platform::ui::Placement{{0.5f, 0.5f}, offset, size}, style::panel(), "",
                                   24.0f)
        .gameObject();
}

// A button that closes its window.
inline void closeButton(platform::GameObject& box, const std::string& name, glm::vec2 at, WindowScript* window) {
    const platform::Ref<WindowScript> w(window);
    platform::ui::makeButton(box, name, platform::ui::Placement{{0.5f, 0.5f}, at, kButton}, "Close", style::stone(),
                             [w] {
                                 if (w) w->Close();
                             });
}

}  // namespace scenes::village
