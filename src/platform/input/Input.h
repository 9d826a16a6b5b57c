#pragma once
// Player input as the game reads it: touches with phase, position and finger id, the mouse as the
// primary pointer, keys by name, named axes and buttons. Positions are screen pixels with the
// origin at the bottom-left corner and y pointing up.
//
// Input arrives through the inject* calls (from SDL events in a window, from the script driver in
// headless runs); Runtime calls beginFrame() once per frame, which turns what was injected since
// the last frame into this frame's state.
#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during this frame.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // --- what the game reads -------------------------------------------------------------------
    static int touchCount();
    static const Touch& getTouch(int index);
    static const std::vector<Touch>& touches();
    // Mouse button 0 is the primary pointer (the first finger when there is no mouse).
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    // Keys by name: "a".."z", "0".."9", "left", "right", "up", "down", "space", "return",
    // "escape", "backspace", "tab", "delete", "left ctrl", "right ctrl", "left shift", "right shift".
    static bool getKey(const std::string& name);
    static bool getKeyDown(const std::string& name);
    static bool getKeyUp(const std::string& name);
    // Named axes: "Horizontal", "Vertical" (arrow keys / WASD, or a value the driver set) and
    // "Mouse ScrollWheel" (wheel steps this frame).
    static float getAxis(const std::string& name);
    // Named buttons: "Fire1" (primary pointer or left ctrl), "Jump" (space).
    static bool getButton(const std::string& name);
    static bool getButtonDown(const std::string& name);
    // Text typed this frame (for the focused input field).
    static const std::string& inputString();
    // Whether the screen takes touches: the platform said so, or a finger has touched it (a
    // platform that cannot tell learns it from the first touch).
    static bool touchScreen();

    // The most fingers followed at once: finger ids run from 0 to kMaxFingers - 1.
    static constexpr int kMaxFingers = 10;
    // Whether a name is one of the key names above.
    static bool isKeyName(std::string_view name);
    // Whether a name is one of the axis names above.
    static bool isAxisName(std::string_view name);

    // --- how input arrives ---------------------------------------------------------------------
    enum class PointerEvent { Down, Move, Up };
    // A finger (or the mouse, as finger 0 with isMouse) going down, moving or lifting; a finger
    // id outside 0..kMaxFingers-1 is ignored.
    static void injectPointer(int fingerId, PointerEvent event, glm::vec2 position, bool isMouse = false);
    static void injectKey(const std::string& name, bool down);
    // Holds an axis at a value until it is set again (0 releases it).
    static void injectAxis(const std::string& name, float value);
    // Adds one frame's worth of wheel movement.
    static void injectScroll(float steps);
    static void injectText(const std::string& text);
    // The platform's word on whether the device has a touch screen (the display says it at start).
    static void reportTouchScreen(bool present);

    // A pointer or key event as it was injected.
    struct Injected {
        enum class Kind { kPointer, kKey, kWheel } kind = Kind::kPointer;
        int fingerId = 0;
        PointerEvent event = PointerEvent::Down;
        glm::vec2 position{0.0f};
        bool isMouse = false;
        std::string key;     // for a key: its name
        bool down = true;    // for a key: pressed, or released
        float steps = 0.0f;  // for the wheel: its steps
    };
    // Told of every pointer, key and wheel event as it is injected, before the game gets it (a
    // match's recorder; a replay watched, which takes the viewer's hand for its own controls so
    // that the match never sees it): true keeps the event from the game. Axes and text are not
    // told: no match reads them from a player's hand but the yard's. (The wheel zooms a raid's
    // camera.)
    using Listener = bool (*)(const Injected& event, void* context);
    // Sets the one listener (null: none) and returns the one it replaces, with its context.
    static std::pair<Listener, void*> setListener(Listener listener, void* context);

    // Turns the injected events into this frame's state; called by the runtime at frame start.
    static void beginFrame();
    // Forgets all input (between tests), but not the platform's word on a touch screen nor the
    // listener.
    static void reset();

private:
};

}  // namespace platform
