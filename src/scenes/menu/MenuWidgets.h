#pragma once
// Small pieces the menu's screens share: a gold balance that counts toward the stored value, a
// statistic shown as a bar with its number, a round coin, a sound, a gold button.
#include <functional>
#include <string>
#include <string_view>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

// Shows a stored number, counting up or down toward it when it changes (about a third of a
// second for any change).
class CountingNumber : public platform::Component {
public:
    std::string key;  // the store entry shown
    platform::Ref<platform::ui::Text> label;
    // The number now shown.
    int shown() const { return shown_; }

protected:
    void Start() override;
    void Update() override;

private:
    int shown_ = 0;
    float shownExact_ = 0.0f;
    float speed_ = 0.0f;
    int target_ = 0;
};

// A button on the menu's gold with its caption in dark ink (gold carries white words badly).
platform::ui::Button& makeGoldButton(platform::GameObject& parent, const std::string& name,
                                     const platform::ui::Placement& at, const std::string& caption,
                                     std::function<void()> onClick, int fontSize);

// A sound source under `parent` playing the named clip when asked.
platform::SoundSource* makeSound(platform::GameObject& parent, const std::string& name, const std::string& clip);

// A coin drawn from circles, as wide as `at` says.
platform::GameObject& makeCoin(platform::GameObject& parent, const std::string& name,
                               const platform::ui::Placement& at);

// A labelled bar: caption, bar, and number, in one row `at` (height about 60).
struct StatRow {
    platform::ui::Image* fill = nullptr;
    platform::ui::Text* number = nullptr;
    float fullWidth = 0.0f;
    // Sets the number and the bar's share of `top`.
    void show(int value, int top) const;
    // Sets only the bar.
    void showBar(int value, int top) const;
};
StatRow makeStatRow(platform::GameObject& parent, const std::string& name, const platform::ui::Placement& at,
                    std::string_view caption, glm::vec4 colour);

}  // namespace scenes
