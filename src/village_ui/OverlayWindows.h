#pragma once
// The village's overlays and notices: the home overlay with its three counting stocks, the raid
// overlay with its troop counters, the raid's result, the transition shown while the village
// changes between home and raid, the builders-busy notice, and the slowly turning glow.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ValuePanel.h"
#include "village/Resource.h"
#include "village_ui/WindowScript.h"

// The home village's overlay: gold, elixir and diamonds, the builders at rest out of all, the
// shop and attack buttons.
class GameOverlayWindowScript final : public WindowScript {
public:
    platform::Ref<platform::ui::ValuePanel> GoldInfo, ElixirInfo, DiamondInfo;
    platform::Ref<platform::ui::Text> BuildersText;  // "1/2": builders free, of all builders
    // The overlay's own pieces, which other windows keep clear of (in canvas units).
    std::vector<platform::Ref<platform::GameObject>> KeepClear;

    // The rectangles of the pieces in KeepClear that show now.
    std::vector<platform::ui::Rect> KeepClearRects() const;

    // Counts the panel of a resource toward a new total.
    void CollectResource(village::Resource resource, int value);
    void OnClickShopButton();
    void OnClickAttackButton();

protected:
    // Fills the panels from the village core's stocks and capacities (the maxima are read only here).
    void Start() override;
    // Keeps the builders' count up to date.
    void Update() override;
};

// The raid's overlay: the unit choice, the troops left of each kind, the home and next buttons.
// The unit that a tap on the ground sends is lit and ticked.
class AttackOverlayWindowScript final : public WindowScript {
public:
    platform::Ref<platform::ui::Text> SwordManCounter, ArcherCounter;
    platform::Ref<platform::ui::Image> SwordManFrame, ArcherFrame;  // lit while chosen
    platform::Ref<platform::GameObject> SwordManTick, ArcherTick;   // shown while chosen
    // The hint to tap the ground, shown while a troop is left to send.
    platform::Ref<platform::GameObject> Hint;

    void OnClickNextButton();
    void OnClickHomeGoButton();
    void OnClickSwordManButton();
    void OnClickArcherButton();

protected:
    void Update() override;
};

// The raid's result: the word, the troops sent, and three stars that turn black and empty on a
// defeat.
class ResultWindowScript final : public WindowScript {
public:
    platform::Ref<platform::ui::Text> ResultText;
    platform::Ref<platform::ui::Image> StarLeft, StarCentre, StarRight;
    platform::Ref<platform::ui::Text> SwordManCounter, ArcherCounter;
    // How much of the village fell, as "65% destroyed".
    platform::Ref<platform::ui::Text> DestroyedText;

    void SetData(bool victory, int swordManExpended, int archerExpended);
    // The share of the village's buildings fallen, 0 to 100.
    int DestroyedPercent() const;
    void OnClickReturnHomeButton();
};

// The cover drawn while the village changes. Its animation darkens the screen, calls
// IntermediateAction once while the screen is covered, clears it again and closes the window.
class SceneEnteringWindowScript final : public WindowScript {
public:
    std::vector<std::function<void()>> OnIntermediate;
    platform::Ref<platform::ui::Image> Cover;  // the full-screen picture that fades in and out
    float coverTime = 0.3f;                    // seconds to cover the screen, and to uncover it
    float revealTime = 0.3f;

    // Runs the callbacks; they run once, a second call finds none.
    void IntermediateAction();

protected:
    void Start() override;

private:
    platform::Routine Animate();
    void SetCover(float alpha);
};

// Tells the player that every builder is at work; its close button closes it.
class BuildersBusyWindowScript final : public WindowScript {};

// Turns its object about its forward axis, -10 degrees per second (a glow picture's slow spin).
class RotateGlowScript final : public platform::Component {
protected:
    void Update() override;
};
