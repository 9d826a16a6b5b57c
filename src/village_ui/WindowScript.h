#pragma once
// The base of every village window: a component on the window's root object that the window
// manager keeps in its list of open windows. Closing a window destroys its object if it still
// exists; a window may animate out first (the item options do).
#include "platform/core/Component.h"
#include "village/CoreLink.h"

class UIManager;

class WindowScript : public platform::Component {
public:
    // The window manager that made this window; empty for a window made otherwise.
    platform::Ref<UIManager> windowManager;

    // Destroys the window's object (once it is gone, closing again does nothing).
    virtual void Close();
    // The village core the window acts on, or nullptr in a scene without one.
    village::VillageCore* villageCore() const { return core_.of(*this); }

private:
    mutable village::CoreLink core_;
};
