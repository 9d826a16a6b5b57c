#pragma once
// The village scene with its home village loaded and its entering transition over, and the steps
// the window tests take in it: select an item, open a shop category, end a raid.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Graphic.h"
#include "shell/SceneNames.h"
#include "support/HeadlessGame.h"
#include "village/BaseItemScript.h"
#include "village/CameraEvent.h"
#include "village/VillageCore.h"
#include "village_ui/ShopWindowScript.h"
#include "village_ui/UIManager.h"

namespace testing_support {

struct VillageWindows {
    HeadlessGame game{shell::kVillage};
    ::village::VillageCore* manager = nullptr;
    VillageWindows() {
        game.runtime->runFor(1.0);
        manager = game.runtime->scene().findObjectOfType<::village::VillageCore>();
    }
    // The village's window manager.
    UIManager& windows() { return *game.scene().findObjectOfType<UIManager>(); }
    // The open window of a kind, or nullptr (see UIManager::openWindow).
    template <class Window>
    Window* open() {
        return windows().openWindow<Window>();
    }
    // A label's text, or "(missing)".
    std::string text(const std::string& name) {
        platform::GameObject* o = game.scene().find(name);
        return o ? o->getComponent<platform::ui::Text>()->text() : "(missing)";
    }
    BaseItemScript* first(const std::string& kind) {
        for (BaseItemScript* item : manager->items().all()) {
            if (item->kindName() == kind) return item;
        }
        return nullptr;
    }
    // Taps the first item of a kind and waits until every option has popped in.
    void select(const std::string& kind) {
        BaseItemScript* item = first(kind);
        ASSERT_NE(item, nullptr) << kind;
        manager->selection().onItemTap(CameraEvent{item->GetCenterPosition(), item});
        game.runtime->runFor(0.5);
    }
    void shopKinds(ShopWindowScript::Category category) {
        game.press("ShopButton");
        game.runtime->step();
        game.scene().findObjectOfType<ShopWindowScript>()->RenderSubCategories(category);
        game.runtime->step();
    }
    // A raid ended at once with 4 sword men and 2 archers sent.
    void raidResult(bool victory) {
        game.press("AttackButton");
        game.runtime->runFor(1.0);
        windows().CloseAttackOverlayWindow();
        windows().ShowResultWindow(victory, 4, 2);
        game.runtime->step();
    }
};

}  // namespace testing_support
