#pragma once
// The menu's windows: one shows at a time. GenericWindow is the base of every menu window.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace shell {

class GenericWindow : public platform::Component {
public:
    // The control that gets the focus when the window opens.
    platform::Ref<platform::GameObject> firstSelected;

    // Makes firstSelected the selected control of the event system on the object "EventSystem".
    virtual void OnFocus();
    // Shows or hides the window's own object.
    virtual void Display(bool value);
    virtual void Open();
    virtual void Close();

protected:
    // Every window closes itself when created.
    void Awake() override;
};

// The first window: opens itself before its first frame, hiding its continue button.
class StartWindow : public GenericWindow {
public:
    platform::Ref<platform::GameObject> continueButton;
    void Open() override;

protected:
    // Leaves the window as the scene set it.
    void Awake() override {}
    void Start() override;
};

class WindowManager : public platform::Component {
public:
    std::vector<platform::Ref<GenericWindow>> windows;
    std::vector<platform::Ref<GenericWindow>> windowsCanvasMenu;     // kept for the scene; not read
    std::vector<platform::Ref<GenericWindow>> windowsCanvasUpgrade;  // kept for the scene; not read
    int currentWindowID = 0;
    int defaultWindowID = 0;

    // Opens window windowId and closes the others; nothing (and no change) outside the list.
    GenericWindow* OpenWindow(int windowId);
    // Opens the window at windowId and closes every other one that is active.
    void ToggleWindowVisability(int windowId);
    void CheckWindowVisability(int windowId) { ToggleWindowVisability(windowId); }
    GenericWindow* GetWindow(int value);
    // A button target: opens the default window.
    void start() { OpenWindow(defaultWindowID); }
};

}  // namespace shell
