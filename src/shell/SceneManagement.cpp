/*
 * Offers scene changes as button targets and keeps one manager alive across them. The menu loads
 * directly, the village loads asynchronously, and other scenes go through the screen fader, with a
 * caption if they have a title.
 */
#include "shell/SceneManagement.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/ScreenFader.h"
#include "shell/FadeCaption.h"
#include "shell/SceneNames.h"

namespace shell {

platform::Ref<SceneManagement> SceneManagement::instance;

void SceneManagement::Awake() {
    // A scene that brings another copy finds instance set, so the newcomer destroys itself and the
    // first one stays.
    if (instance) {
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().dontDestroyOnLoad();
}

void SceneManagement::launchMainMenuScene() { platform::SceneManager::LoadScene(kMainMenu); }

void SceneManagement::LoadScene() {
    platform::log("okk");
    platform::log(std::string("Active?: ") + (gameObject().activeInHierarchy() ? "True" : "False"));
    async = platform::SceneManager::LoadSceneAsync(kVillage);
    if (async) async->allowSceneActivation = true;
}

void SceneManagement::SceneAsyncLoading(const std::string& sceneName) { LoadXScene(sceneName); }

// The fade has to start first, because the caption is put on the fader's object; an untitled scene
// gets none.
void SceneManagement::LoadXScene(const std::string& sceneName) {
    // The long fade shows where it is going, and that it is on its way.
    if (platform::ui::ScreenFader::fade(sceneName, glm::vec4(1.0f), 0.1f)) FadeCaption::addTo(fadeTitleOf(sceneName));
}

void SceneManagement::QuitScene() { platform::Application::Quit(); }

void ApplicationManager::Quit() { platform::Application::Quit(); }

}  // namespace shell
