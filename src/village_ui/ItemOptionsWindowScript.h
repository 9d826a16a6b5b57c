#pragma once
// The option buttons around a selected item (info, upgrade, train for a barrack, remove). They
// pop in one after another when the window is made and pop out in the other order when it
// closes; the window is destroyed once the last one is out. Their row follows the item on the
// screen: under it, or over it when there is no room below, and never on the home overlay's
// pieces.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Rect.h"
#include "village_ui/WindowScript.h"

class BaseItemScript;

// A button's pop animation: the trigger "show" grows it to full size, "hide" shrinks it away.
class OptionButtonMotion final : public platform::Component {
public:
    float duration = 0.08f;  // seconds of one pop
    // The triggers received, in order (what a test or a replay reads back).
    std::vector<std::string> triggers;

    // Starts the "show" or "hide" pop.
    void SetTrigger(const std::string& trigger);
    // 0 when hidden, 1 when fully shown.
    float amount() const { return amount_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();
    float amount_ = 0.0f;
    float target_ = 0.0f;
};

class ItemOptionsWindowScript final : public WindowScript {
public:
    platform::Ref<platform::GameObject> InfoButton, UpgradeButton, TrainButton, RemoveButton;
    float _waitTime = 0.08f;  // seconds between one button's pop and the next
    bool haveInfoButton = true;
    bool haveUpgradeButton = true;
    bool haveTrainButton = false;
    bool haveRemoveButton = true;
    // The row holding the buttons, and how far its middle stands from the item's middle.
    platform::Ref<platform::GameObject> OptionsRow;
    float rowOffset = 210.0f;

    // Where the row's middle goes for an item seen at `item` on a canvas of `canvas` size (canvas
    // units): below the item, else above it, kept on the screen and off the rectangles in
    // `keepClear`; at the bottom middle of the screen when neither fits.
    static glm::vec2 RowCentre(glm::vec2 item, glm::vec2 rowSize, glm::vec2 canvas,
                               const std::vector<platform::ui::Rect>& keepClear, float offset);

    // Animates the buttons out, then destroys the window (once, however often it is asked).
    void Close() override;
    void HideOptions() { Close(); }
    // Animates the buttons in again.
    void ShowOptions();
    // Whether the hide routine has begun.
    bool closing() const { return _closing; }

    void OnClickInfoButton();
    void OnClickTrainButton();
    void OnClickRemoveButton();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void PlaceRow();
    platform::Routine ShowRoutine();
    platform::Routine HideRoutine();
    static void Trigger(const platform::Ref<platform::GameObject>& button, const std::string& trigger);
    bool _closing = false;
};
