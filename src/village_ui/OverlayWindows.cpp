/*
 * Shows the village's stocks, the raid's choices and its result, and passes the player's taps on
 * to the village core. Most handlers go through withManager, which does nothing in a scene without
 * a core. The home overlay reads the stocks once in Start and later follows CollectResource, while
 * the raid overlay compares itself with the core in each Update. The transition window runs by its
 * own coroutine: callbacks for the covered moment must be in OnIntermediate before the cover is
 * complete.
 */
#include "village_ui/OverlayWindows.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "village/BaseItemScript.h"
#include "village/VillageCore.h"
#include "village_ui/BuilderCount.h"
#include "village_ui/UIManager.h"
#include "village_ui/WindowPictures.h"
#include "village_ui/WindowStyle.h"

namespace {

// Runs an operation of the window's village core when its scene has one.
template <class Fn>
void withManager(const WindowScript& window, Fn fn) {
    if (village::VillageCore* manager = window.villageCore()) fn(*manager);
}

void fill(const platform::Ref<platform::ui::ValuePanel>& panel, bool withMax, int max, int value) {
    if (!panel) return;
    panel->SetMaxEnabled(withMax);
    panel->SetMax(static_cast<float>(max));
    panel->SetValue(static_cast<float>(value));
    // Called last, so the panel is refreshed once, with the maximum and the value of the same
    // call.
    panel->Refresh();
}

}  // namespace

// --- home overlay ---------------------------------------------------------------------------------

void GameOverlayWindowScript::Start() {
    withManager(*this, [this](village::VillageCore& m) {
        fill(GoldInfo, true, m.economy().capacity(village::Resource::Gold),
             m.economy().amount(village::Resource::Gold));
        fill(ElixirInfo, true, m.economy().capacity(village::Resource::Elixir),
             m.economy().amount(village::Resource::Elixir));
        // Diamonds are shown without a maximum; the 0 only fills the parameter.
        fill(DiamondInfo, false, 0, m.economy().amount(village::Resource::Diamond));
    });
}

void GameOverlayWindowScript::Update() { village_ui::ShowBuilders(BuildersText.get(), villageCore()); }

std::vector<platform::ui::Rect> GameOverlayWindowScript::KeepClearRects() const {
    std::vector<platform::ui::Rect> rects;
    for (const platform::Ref<platform::GameObject>& piece : KeepClear) {
        // Hidden pieces are left out, so the room they would take is free for the item options'
        // row, which asks for these rectangles each time it is placed.
        if (!piece || !piece->activeInHierarchy()) continue;
        if (auto* rt = piece->getComponent<platform::ui::RectTransform>()) rects.push_back(rt->rect());
    }
    return rects;
}

// The value is the new total, not the gain: with 500 in stock and 30 collected, the caller passes
// 530. A resource other than gold and elixir goes to the diamond panel.
void GameOverlayWindowScript::CollectResource(village::Resource resource, int value) {
    const platform::Ref<platform::ui::ValuePanel>& panel = resource == village::Resource::Gold     ? GoldInfo
                                                           : resource == village::Resource::Elixir ? ElixirInfo
                                                                                                   : DiamondInfo;
    if (panel) panel->CountTo(static_cast<float>(value));
}

void GameOverlayWindowScript::OnClickShopButton() {
    if (windowManager) windowManager->ShowShopWidow();
}

void GameOverlayWindowScript::OnClickAttackButton() {
    withManager(*this, [](village::VillageCore& m) { m.modes().enterRaid(); });
}

// --- raid overlay ---------------------------------------------------------------------------------

// The chosen unit's card is lit gold and ticked; the other stays plain.
void AttackOverlayWindowScript::Update() {
    const village::VillageCore* manager = villageCore();
    // Without a core the swordman counts as chosen, so one card is still lit.
    const village::RaidUnit chosen = manager ? manager->raid().chosenUnit : village::RaidUnit::SwordMan;
    auto light = [](const platform::Ref<platform::ui::Image>& frame, const platform::Ref<platform::GameObject>& tick,
                    bool on) {
        if (frame) frame->color = on ? village_ui::look::gold() : village_ui::look::stone();
        // The tick is switched only when its state differs, which spares a setActive call per
        // frame.
        if (tick && tick->activeSelf() != on) tick->setActive(on);
    };
    light(SwordManFrame, SwordManTick, chosen == village::RaidUnit::SwordMan);
    light(ArcherFrame, ArcherTick, chosen == village::RaidUnit::Archer);
    // One archer left is enough to keep the hint, even with no swordman; it goes when both counts
    // reach 0. Without a core the hint shows.
    const bool troopsLeft = !manager || manager->raid().left(village::RaidUnit::SwordMan) > 0 ||
                            manager->raid().left(village::RaidUnit::Archer) > 0;
    if (Hint && Hint->activeSelf() != troopsLeft) Hint->setActive(troopsLeft);
}

void AttackOverlayWindowScript::OnClickNextButton() {
    // The same call as the home overlay's attack button, made here from within a raid.
    withManager(*this, [](village::VillageCore& m) { m.modes().enterRaid(); });
}

void AttackOverlayWindowScript::OnClickHomeGoButton() {
    withManager(*this, [](village::VillageCore& m) { m.modes().enterHome(); });
}

void AttackOverlayWindowScript::OnClickSwordManButton() {
    // Only the choice is stored. Update reads it back and lights the card, so the cards follow the
    // core even when something else changes the choice.
    withManager(*this, [](village::VillageCore& m) { m.raid().chosenUnit = village::RaidUnit::SwordMan; });
}

void AttackOverlayWindowScript::OnClickArcherButton() {
    withManager(*this, [](village::VillageCore& m) { m.raid().chosenUnit = village::RaidUnit::Archer; });
}

// --- result ---------------------------------------------------------------------------------------

void ResultWindowScript::SetData(bool victory, int swordManExpended, int archerExpended) {
    if (ResultText)
        ResultText->setText(victory ? "<color=#FFF800FF>Victory</color>" : "<color=#FF0000FF>Defeat</color>");
    if (SwordManCounter) SwordManCounter->setText(std::to_string(swordManExpended));
    if (ArcherCounter) ArcherCounter->setText(std::to_string(archerExpended));
    // The counts come from the caller, but the percentage is read from the core at this moment, so
    // SetData has to run while the core still holds this raid's figures. Without a core it reads
    // "0% destroyed".
    if (DestroyedText) DestroyedText->setText(std::to_string(DestroyedPercent()) + "% destroyed");
    // A victory keeps the stars as the template has them. Nothing here restores stars that a
    // defeat has blackened, so one window serves one result.
    if (victory) return;
    for (const platform::Ref<platform::ui::Image>* star : {&StarLeft, &StarCentre, &StarRight}) {
        if (!*star) continue;
        (*star)->color = {0.0f, 0.0f, 0.0f, 1.0f};
        (*star)->overrideSprite = village_ui::pictures::use(village_ui::pictures::kStarEmpty);
    }
}

int ResultWindowScript::DestroyedPercent() const {
    const village::VillageCore* manager = villageCore();
    return manager ? manager->raid().destroyedPercent() : 0;
}

void ResultWindowScript::OnClickReturnHomeButton() {
    withManager(*this, [](village::VillageCore& m) { m.modes().enterHome(); });
}

// --- transition -----------------------------------------------------------------------------------

void SceneEnteringWindowScript::IntermediateAction() {
    std::vector<std::function<void()>> callbacks;
    // The list is emptied before any callback runs. A callback may therefore add to OnIntermediate
    // without disturbing this loop; what it adds waits for another call.
    callbacks.swap(OnIntermediate);
    for (const std::function<void()>& callback : callbacks) {
        // Calling an empty std::function would throw, so such entries are passed over.
        if (callback) callback();
    }
}

void SceneEnteringWindowScript::Start() {
    SetCover(0.0f);
    startCoroutine(Animate(), "Animate");
}

void SceneEnteringWindowScript::SetCover(float alpha) {
    if (Cover) Cover->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

// Fades the cover in, changes the village under it, fades it out and closes the window.
platform::Routine SceneEnteringWindowScript::Animate() {
    // The time is added after the wait, so it is the length of the new frame. With coverTime 0.3
    // and frames of 0.15 seconds the cover goes 0, 0.5, then 1 from the line after the loop. A
    // coverTime of 0 skips the loop and with it the division.
    for (float t = 0.0f; t < coverTime; t += platform::Time::deltaTime()) {
        SetCover(t / coverTime);
        co_await platform::NextFrame{};
    }
    // The loop ends short of full cover, so 1 is set here before the village changes; otherwise
    // the change could show through.
    SetCover(1.0f);
    IntermediateAction();
    // The first pass sets the cover to 1 again and waits a frame, so uncovering starts only on the
    // frame after the callbacks ran.
    for (float t = 0.0f; t < revealTime; t += platform::Time::deltaTime()) {
        SetCover(1.0f - t / revealTime);
        co_await platform::NextFrame{};
    }
    SetCover(0.0f);
    Close();
}

// --- glow -----------------------------------------------------------------------------------------

void RotateGlowScript::Update() { transform().rotate({0.0f, 0.0f, -10.0f * platform::Time::deltaTime()}); }
