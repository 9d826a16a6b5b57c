#pragma once
// What the village simulation asks of its presentation: the windows, the sounds and the camera
// shake. The presentation implements these components and the scene hands them to the scene
// manager; where one is missing the simulation goes on without it and logs what it would have
// shown, so a raid runs headless with the same results as on screen.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "village/Resource.h"

class BaseItemScript;

// The village's window manager.
class VillageWindows : public platform::Component {
public:
    // Closes every open window.
    virtual void CloseAllWindows() = 0;
    // Plays the scene-entering transition and calls `onMiddle` once, in its middle.
    virtual void ShowSceneEnteringWindow(std::function<void()> onMiddle) = 0;
    // The home village's overlay (resources, shop and attack buttons).
    virtual void ShowGameOverlayWindow() = 0;
    // The raid's overlay (unit choice, counters, home and next buttons), and closing it.
    virtual void ShowAttackOverlayWindow() = 0;
    virtual void CloseAttackOverlayWindow() = 0;
    // Sets the text of one of the raid overlay's counters ("SwordManCounter", "ArcherCounter").
    virtual void SetAttackCounter(const std::string& counterName, const std::string& text) = 0;
    // The raid's result, with the units of each type sent.
    virtual void ShowResultWindow(bool victory, int swordMenSent, int archersSent) = 0;
    // Tells the player that every builder is at work.
    virtual void ShowBuildersBusyWindow() = 0;
    // The options of the selected item, and closing them.
    virtual void ShowItemOptions(BaseItemScript& item) = 0;
    virtual void HideItemOptions() = 0;
    // A resource's new total, for the home overlay's panels and the training window's.
    virtual void RefreshResource(village::Resource resource, int total) = 0;
};

// The village's sound player.
class VillageSounds : public platform::Component {
public:
    // Plays a named clip once ("TapOnItem", "Tap1", "Yeah", ...).
    virtual void PlaySound(const std::string& clip) = 0;
    // Starts the named music, looping.
    virtual void PlayMusic(const std::string& clip) = 0;
    // Stops every sound and the music.
    virtual void StopAllSounds() = 0;
};

// The village camera's shake, asked for when a building falls in a raid.
class VillageCameraShake : public platform::Component {
public:
    // Shakes the view by `amount` for `duration` seconds.
    virtual void ShakeCamera(float amount, float duration) = 0;
};
