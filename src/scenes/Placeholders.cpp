/*
 * Registers a scene made of a title and a back button. The building steps are handed to
 * SceneManager as a function, and are not run by the registering call itself.
 */
#include "scenes/Placeholders.h"

#include "platform/core/SceneManager.h"
#include "platform/ui/UiFactory.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/MenuStyle.h"
#include "shell/SceneManagement.h"

namespace scenes {

using namespace platform;
using namespace platform::ui;

void registerPlaceholderScene(const std::string& name, const std::string& title) {
    // The title is captured by copy, so the builder does not depend on the caller's string still
    // existing when it runs.
    SceneManager::add(name, [title](Scene& scene) {
        addEventSystem(scene);
        scene.createObject("SceneManagement").addComponent<shell::SceneManagement>();
        GameObject& canvas = makeCanvas(scene, "Canvas");
        makeImage(canvas, "Background", Placement{}, style::night()).getComponent<RectTransform>()->stretch();
        makeText(canvas, "Title", Placement{{0.5f, 0.6f}, {0, 0}, {1600, 160}}, title, 96, style::gold());
        makeButton(canvas, "BackButton", Placement{{0.5f, 0.35f}, {0, 0}, {480, style::kButtonHeight}}, "Back to menu",
                   style::stone(), [] {
                       // The instance is looked up at the press, not while building; without one
                       // the press does nothing.
                       if (shell::SceneManagement::instance) shell::SceneManagement::instance->launchMainMenuScene();
                   });
    });
}

}  // namespace scenes
