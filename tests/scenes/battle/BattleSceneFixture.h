#pragma once
// The whole battle scene on the simulated clock, on a fresh profile (deck 1: human_engineer,
// human_cleric, human_archer, angry_warrior, reseructer), with taps through the real pointer path.
#include <string>

#include "battle/AIPlayGame.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/ui/RectTransform.h"
#include "progression/ProfileDefaults.h"
#include "scenes/Scenes.h"
#include "scenes/battle/BattleScene.h"
#include "support/BattleFixture.h"

namespace battle_test {

class BattleSceneFixture : public BattleFixture {
protected:
    BattleSceneFixture() {
        scenes::registerAll();
        registerBattleScene();
        progression::ProfileDefaults::RunFirstRunPass();
    }
    ~BattleSceneFixture() override {
        battle::AIPlayGame::instance.reset();
        platform::Physics::ResetSettings();
    }
    void startBattle() {
        rt.loadSceneNow("Battle Arena2");
        rt.step();
    }
    // The object of that name, active or not.
    platform::GameObject& named(const std::string& name) {
        platform::GameObject* o = scene().findIncludingInactive(name);
        EXPECT_TRUE(o) << name;
        return *o;
    }
    void tapObject(const std::string& name) {
        const glm::vec2 at = named(name).getComponent<platform::ui::RectTransform>()->screenRect().center();
        tapAt(at);
    }
    void tapAt(glm::vec2 at) {
        platform::Input::injectPointer(0, platform::Input::PointerEvent::Down, at);
        rt.step();
        platform::Input::injectPointer(0, platform::Input::PointerEvent::Up, at);
        rt.step();
    }
};

}  // namespace battle_test
