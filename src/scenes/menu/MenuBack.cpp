/*
 * Gives the back key three answers on the menu, from the most specific case to the one that fits
 * whenever the others decline. An answer returns true when it has used the key and false when its
 * case does not apply.
 */
#include "scenes/menu/MenuBack.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/PauseControls.h"
#include "shell/BackKey.h"
#include "shell/ControlNames.h"
#include "shell/SceneManagement.h"
#include "shell/WindowManager.h"

namespace scenes {

using platform::GameObject;
using platform::Ref;

void buildMenuBack(platform::Scene& scene, GameObject& canvas, shell::WindowManager& windows) {
    GameObject& quit = buildQuestion(canvas, shell::kQuitPanelName, {"Quit?", "Your progress is saved."},
                                     {shell::kQuitCancelButtonName, "Stay", {}},
                                     {shell::kQuitConfirmButtonName, "Quit", [] {
                                          if (shell::SceneManagement::instance)
                                              shell::SceneManagement::instance->QuitScene();
                                      }});
    const Ref<GameObject> quitRef(&quit);

    // The answers outlive this call, so they hold Refs and test them before use.
    const Ref<shell::WindowManager> wm(&windows);
    auto& answers = backKeyOf(scene).answers;
    // The question is topmost: the key takes it back.
    answers.push_back([quitRef] {
        if (!quitRef || !quitRef->activeSelf()) return false;
        quitRef->setActive(false);
        return true;
    });
    // Another window than the home one goes back home.
    answers.push_back([wm] {
        if (!wm || wm->currentWindowID == wm->defaultWindowID) return false;
        wm->OpenWindow(wm->defaultWindowID);
        return true;
    });
    // It accepts without a condition, so it must stay last: ahead of the others it would keep the
    // question from closing and windows from going home.
    answers.push_back([quitRef] {
        if (quitRef) quitRef->setActive(true);
        return true;
    });
}

}  // namespace scenes
