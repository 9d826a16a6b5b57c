#pragma once
// A headless battle on the simulated clock with a settings store of its own, and short-hands to
// make the battle's objects one by one.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Graphic.h"

namespace battle_test {

// Whether a log line written since the last look holds the text.
inline bool logged(const std::string& text) {
    for (const std::string& line : platform::logsink::takeNew())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class BattleFixture : public ::testing::Test {
protected:
    BattleFixture() {
        platform::logsink::setEchoToStderr(false);
        platform::logsink::takeNew();
        platform::Random::InitState(12345);
    }

    platform::Scene& scene() { return rt.scene(); }

    // An object with a tag.
    platform::GameObject& object(const std::string& name, const std::string& tag = "Untagged",
                                 platform::Transform* parent = nullptr) {
        platform::GameObject& o = rt.scene().createObject(name, parent);
        o.setTag(tag);
        return o;
    }
    // An object with a text label.
    platform::ui::Text& label(const std::string& name) { return *object(name).addComponent<platform::ui::Text>(); }
    // Runs whole seconds of simulated game time.
    void run(double seconds) { rt.runFor(seconds); }

    platform::SettingsStore store;  // memory only
    platform::PlayerPrefs::ScopedUse binding{&store};
    platform::Runtime rt;
};

}  // namespace battle_test
