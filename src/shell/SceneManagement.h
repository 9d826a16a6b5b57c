#pragma once
// Moves between scenes: straight to the menu, into the village in the background, and behind a
// white screen fade to any scene. One instance lives for the whole run.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"

namespace shell {

class SceneManagement : public platform::Component {
public:
    static platform::Ref<SceneManagement> instance;
    // The pending background load.
    std::shared_ptr<platform::AsyncOperation> async;

    // Loads "Main Menu" at once, without a fade.
    void launchMainMenuScene();
    // Starts loading the village in the background; it replaces this scene when ready.
    void LoadScene();
    // Fades the screen to white (speed 0.1) and loads the named scene.
    void SceneAsyncLoading(const std::string& sceneName);
    static void LoadXScene(const std::string& sceneName);
    // Ends the application.
    void QuitScene();

protected:
    void Awake() override;
};

// Ends the application (a button target of its own).
class ApplicationManager : public platform::Component {
public:
    void Quit();
};

}  // namespace shell
