/*
 * Shows one window of a list at a time by switching the windows' objects on and off. Windows close
 * themselves on Awake; OpenWindow then opens the chosen one, which also takes the input focus, and
 * closes the others.
 */
#include "shell/WindowManager.h"

#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"

namespace shell {

void GenericWindow::Awake() { Close(); }

void GenericWindow::OnFocus() {
    platform::GameObject* esObj = scene().find("EventSystem");
    if (!esObj) return;
    if (auto* es = esObj->getComponent<platform::ui::EventSystem>()) es->SetSelectedGameObject(firstSelected.get());
}

void GenericWindow::Display(bool value) { gameObject().setActive(value); }

void GenericWindow::Open() {
    Display(true);
    OnFocus();
}

void GenericWindow::Close() { Display(false); }

void StartWindow::Start() { Open(); }

void StartWindow::Open() {
    if (continueButton) continueButton->setActive(false);
    GenericWindow::Open();
}

GenericWindow* WindowManager::OpenWindow(int windowId) {
    // A bad id returns null and leaves the current window as it is.
    if (windowId < 0 || windowId >= static_cast<int>(windows.size())) return nullptr;
    currentWindowID = windowId;
    ToggleWindowVisability(windowId);
    return windows[static_cast<size_t>(windowId)].get();
}

// An id that matches no slot closes every active window.
void WindowManager::ToggleWindowVisability(int windowId) {
    for (size_t i = 0; i < windows.size(); ++i) {
        GenericWindow* w = windows[i].get();
        if (!w) continue;
        // The chosen window is opened even when it is already active, which sets its focus again.
        if (static_cast<int>(i) == windowId)
            w->Open();
        else if (w->gameObject().activeSelf())
            w->Close();
    }
}

GenericWindow* WindowManager::GetWindow(int value) {
    if (value < 0 || value >= static_cast<int>(windows.size())) return nullptr;
    return windows[static_cast<size_t>(value)].get();
}

}  // namespace shell
