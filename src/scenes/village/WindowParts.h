#pragma once
// Pieces the village's window templates share: the window's root, a dialog box in the middle of
// the screen and its close button.
#include <glm/vec2.hpp>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "village_ui/WindowPictures.h"
#include "village_ui/WindowScript.h"
#include "village_ui/WindowStyle.h"
#include "village_ui/WindowWidgets.h"

namespace scenes::village {

// The village's look and its pieces, as every template names them.
namespace look = village_ui::look;
namespace pic = village_ui::pictures;
using village_ui::widgets::chip;
using village_ui::widgets::iconButton;
using village_ui::widgets::label;
using village_ui::widgets::picture;
using village_ui::widgets::plate;
using village_ui::widgets::span;

// The size of a main button of the village's windows.
inline constexpr glm::vec2 kButton{320.0f, 110.0f};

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
    return village_ui::widgets::plate(root, name, platform::ui::Placement{{0.5f, 0.5f}, offset, size},
                                      village_ui::look::panel(), 30.0f)
        .gameObject();
}

// A button that closes its window.
inline void closeButton(platform::GameObject& box, const std::string& name, glm::vec2 at, WindowScript* window) {
    const platform::Ref<WindowScript> w(window);
    village_ui::widgets::iconButton(box, name, platform::ui::Placement{{0.5f, 0.5f}, at, kButton}, "Close", "",
                                    village_ui::look::stone(), village_ui::look::parchment(), [w] {
                                        if (w) w->Close();
                                    });
}

}  // namespace scenes::village
