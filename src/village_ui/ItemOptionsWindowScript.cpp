/*
 * Pops the selected item's option buttons in and out one by one and keeps their row near that item
 * on the screen. ShowRoutine and HideRoutine only send triggers; each button's OptionButtonMotion
 * turns them into a scale that moves a little per frame. LateUpdate places the row anew from the
 * item's position, the camera and the rectangles to keep clear. Close merely starts the hiding,
 * and HideRoutine destroys the window object at its end.
 */
#include "village_ui/ItemOptionsWindowScript.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "village/BaseItemScript.h"
#include "village/VillageCore.h"
#include "village_ui/OverlayWindows.h"
#include "village_ui/UIManager.h"
#include "village_ui/WindowStyle.h"

// --- a button's pop -------------------------------------------------------------------------------

void OptionButtonMotion::Awake() { Apply(); }

// Only the target changes here; Update moves the scale from wherever it stands, so a "hide" in the
// middle of a pop shrinks from the current size without a jump. A trigger with another name is
// recorded and has no other effect.
void OptionButtonMotion::SetTrigger(const std::string& trigger) {
    triggers.push_back(trigger);
    if (trigger == "show") target_ = 1.0f;
    if (trigger == "hide") target_ = 0.0f;
}

void OptionButtonMotion::Update() {
    // Comparing floats exactly is enough, because the min and max below end on the target itself.
    if (amount_ == target_) return;
    // With a duration of 0.08 and frames of 0.02 seconds a step is 0.25, so a full pop takes about
    // four frames. A duration of 0 gives a step of 1 and finishes in one frame, without a division
    // by zero.
    const float step = duration > 0.0f ? platform::Time::deltaTime() / duration : 1.0f;
    amount_ = target_ > amount_ ? std::min(target_, amount_ + step) : std::max(target_, amount_ - step);
    Apply();
}

// Awake calls this as well, so a button starts at scale 0, before its first trigger.
void OptionButtonMotion::Apply() { transform().setLocalScale(glm::vec3(amount_, amount_, 1.0f)); }

// --- the window -----------------------------------------------------------------------------------

void ItemOptionsWindowScript::Awake() {
    if (!villageCore()) return;
    // Made from the item's selection: the selected item is known by the first frame's start.
    startCoroutine(ShowRoutine(), "ShowRoutine");
}

namespace {

// The plates of the selected building's name and level labels, on the overlay canvas.
constexpr const char* kNamePlateName = "NameLabelShadowPlate";
constexpr const char* kLevelPlateName = "LevelLabelShadowPlate";

// The comparisons are strict, so rectangles that only touch do not overlap: spans 0 to 10 and 10
// to 20 are apart.
bool overlaps(const platform::ui::Rect& a, const platform::ui::Rect& b) {
    return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x && a.min.y < b.min.y + b.size.y &&
           b.min.y < a.min.y + a.size.y;
}

}  // namespace

// Tries up to ten places and takes the first that fits: the lower height with five sideways
// shifts, then the upper one with the same five. For an item at y 500 and an offset of 210 these
// heights are 290 and 710.
glm::vec2 ItemOptionsWindowScript::RowCentre(glm::vec2 item, glm::vec2 rowSize, glm::vec2 canvas,
                                             const std::vector<platform::ui::Rect>& keepClear, float offset) {
    const float m = village_ui::look::kMargin;
    const glm::vec2 half = rowSize * 0.5f;
    auto fits = [&](glm::vec2 centre) {
        platform::ui::Rect r;
        r.min = centre - half;
        r.size = rowSize;
        // Only the height is tested against the screen; each candidate's x is clamped before it
        // gets here.
        if (r.min.y < m || r.min.y + r.size.y > canvas.y - m) return false;
        for (const platform::ui::Rect& clear : keepClear) {
            if (overlaps(r, clear)) return false;
        }
        return true;
    };
    // std::clamp needs a lower bound no greater than the upper one, and the inner max ensures that
    // on a narrow canvas. A row too wide for the canvas then starts at the left margin.
    const float x = std::clamp(item.x, m + half.x, std::max(m + half.x, canvas.x - m - half.x));
    for (const float y : {item.y - offset, item.y + offset}) {
        // Slid along the screen's edge when the item stands near it.
        for (const float dx : {0.0f, -half.x, half.x, -rowSize.x, rowSize.x}) {
            const glm::vec2 centre{std::clamp(x + dx, m + half.x, std::max(m + half.x, canvas.x - m - half.x)), y};
            if (fits(centre)) return centre;
        }
    }
    return {canvas.x * 0.5f, m + half.y + 40.0f};
}

// The row's size is what its layout makes of the buttons showing now.
void ItemOptionsWindowScript::PlaceRow() {
    const village::VillageCore* manager = villageCore();
    const BaseItemScript* item = manager ? manager->selection().selected() : nullptr;
    auto* row = OptionsRow ? OptionsRow->getComponent<platform::ui::RectTransform>() : nullptr;
    const platform::Camera* camera = platform::Camera::main();
    if (!row || !item || !camera) return;
    const platform::ui::Canvas* canvas = row->canvas();
    if (!canvas) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(item->GetCenterPosition());
    // Screen pixels become canvas units, the measure of the rectangles below: with a scale factor
    // of 2, pixel 800 is unit 400.
    const glm::vec2 at = glm::vec2(screen) / canvas->scaleFactor();
    std::vector<platform::ui::Rect> keepClear;
    if (const auto* overlay = windowManager ? windowManager->openWindow<GameOverlayWindowScript>() : nullptr)
        keepClear = overlay->KeepClearRects();
    // The selected building's name and level, on their plates over it, stay in sight.
    for (const auto& obj : scene().objects()) {
        if (!obj->activeInHierarchy()) continue;
        // The plates are found by name alone, so the two constants must match the names the plate
        // objects carry, or the row could cover them.
        if (obj->name() != kNamePlateName && obj->name() != kLevelPlateName) continue;
        if (const auto* plate = obj->getComponent<platform::ui::RectTransform>()) keepClear.push_back(plate->rect());
    }
    // Has to run before sizeDelta is read, or the row would be measured as it was before a button
    // was switched on or off.
    if (auto* layout = OptionsRow->getComponent<platform::ui::LayoutGroup>()) layout->layout();
    // The captions hang under the buttons and stand out a little at the row's ends.
    const glm::vec2 withCaptions = row->sizeDelta + glm::vec2(60.0f, 110.0f);
    const glm::vec2 centre = RowCentre(at, withCaptions, canvas->rect().size, keepClear, rowOffset);
    // With the anchors at the lower left corner and the pivot in the middle, anchoredPosition is
    // the row's centre counted from that corner, which is what RowCentre returns.
    row->anchorMin = row->anchorMax = glm::vec2(0.0f);
    row->pivot = glm::vec2(0.5f);
    row->anchoredPosition = centre;
}

void ItemOptionsWindowScript::LateUpdate() { PlaceRow(); }

void ItemOptionsWindowScript::Trigger(const platform::Ref<platform::GameObject>& button, const std::string& trigger) {
    if (!button) return;
    if (auto* motion = button->getComponent<OptionButtonMotion>()) motion->SetTrigger(trigger);
}

void ItemOptionsWindowScript::ShowOptions() { startCoroutine(ShowRoutine(), "ShowRoutine"); }

platform::Routine ItemOptionsWindowScript::ShowRoutine() {
    const village::VillageCore* manager = villageCore();
    const BaseItemScript* item = manager ? manager->selection().selected() : nullptr;
    // For other kinds the flag keeps its value, false by default, and the train button then takes
    // neither a trigger nor a wait.
    if (item != nullptr && item->kindName() == "Barrack") haveTrainButton = true;
    haveInfoButton = true;
    haveUpgradeButton = true;
    haveRemoveButton = true;
    if (InfoButton) InfoButton->setActive(true);
    if (UpgradeButton) UpgradeButton->setActive(haveUpgradeButton);
    if (TrainButton) TrainButton->setActive(haveTrainButton);
    if (RemoveButton) RemoveButton->setActive(haveRemoveButton);

    // The order is the reverse of HideRoutine's. At 0.08 seconds a wait, a barrack's four buttons
    // take about 0.32 seconds and the three of another item about 0.24.
    Trigger(RemoveButton, "show");
    co_await platform::WaitForSeconds(_waitTime);
    if (haveTrainButton) {
        Trigger(TrainButton, "show");
        co_await platform::WaitForSeconds(_waitTime);
    }
    Trigger(UpgradeButton, "show");
    co_await platform::WaitForSeconds(_waitTime);
    Trigger(InfoButton, "show");
    co_await platform::WaitForSeconds(_waitTime);
}

// The show routine, if still running, goes on; the window is gone after the last "hide" wait.
void ItemOptionsWindowScript::Close() {
    // _closing is never reset, so a window starts its HideRoutine at most once, however many
    // callers ask.
    if (_closing || gameObject().destroyRequested()) return;
    _closing = true;
    startCoroutine(HideRoutine(), "HideRoutine");
}

platform::Routine ItemOptionsWindowScript::HideRoutine() {
    // The table lives in the coroutine's frame and so outlasts the waits. The flags are copied
    // into it when hiding begins; changing one later does not alter which buttons are hidden.
    const std::pair<const platform::Ref<platform::GameObject>*, bool> order[] = {
        {&InfoButton, haveInfoButton},
        {&UpgradeButton, haveUpgradeButton},
        {&TrainButton, haveTrainButton},
        {&RemoveButton, haveRemoveButton},
    };
    for (const auto& [button, have] : order) {
        if (!have) continue;
        Trigger(*button, "hide");
        co_await platform::WaitForSeconds(_waitTime);
    }
    // One wait has passed since the last trigger, which gives that button time to shrink. A
    // _waitTime shorter than the button's duration would cut its pop short.
    scene().destroy(gameObject());
}

void ItemOptionsWindowScript::OnClickInfoButton() {
    if (windowManager) windowManager->ShowInfoWindow();
}

void ItemOptionsWindowScript::OnClickTrainButton() {
    if (windowManager) windowManager->ShowTrainTroopsWindow();
}

// Drops the selected building from the save file and the village (the village core does both).
void ItemOptionsWindowScript::OnClickRemoveButton() {
    if (windowManager) windowManager->HideItemOptions();
    village::VillageCore* manager = villageCore();
    if (manager == nullptr) return;
    // The selection is read after the options were told to hide; whatever is selected at this
    // point is demolished, and with nothing selected the village stays as it is.
    if (BaseItemScript* item = manager->selection().selected()) manager->modes().demolish(*item);
}
