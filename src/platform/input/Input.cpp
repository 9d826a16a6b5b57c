/*
 * Collects pointer, key, wheel and text events as they arrive and turns them into one steady
 * picture of the input per frame. The inject calls fill queues, beginFrame() empties them into the
 * current state, and the queries read that state, so a press or release edge lasts from one
 * beginFrame() to the next. Axis values skip the queue and count at once. An installed listener
 * sees pointer, key and wheel events first and can keep them from the queue. All of it shares a
 * single state object.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace platform {
namespace {

struct PendingPointer {
    int fingerId;
    Input::PointerEvent event;
    glm::vec2 position;
    bool isMouse;
};

struct State {
    // Waiting for the next frame.
    std::vector<PendingPointer> pending;
    // Kept as an ordered list, not a set, so that a press and a release of the same key in one
    // frame both count.
    std::vector<std::pair<std::string, bool>> pendingKeys;
    float pendingScroll = 0.0f;
    std::string pendingText;
    // This frame.
    std::vector<Touch> touches;
    bool mouseHeld[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    glm::vec2 mousePosition{0.0f};
    std::unordered_set<std::string> held, down, up;
    std::unordered_map<std::string, float> axes;
    float scroll = 0.0f;
    std::string text;
    bool touchScreenReported = false;
    // Set by the first accepted finger event and kept until reset(), so a device that reported no
    // touch screen still counts as having one.
    bool fingerSeen = false;
    Input::Listener listener = nullptr;
    void* listenerContext = nullptr;
};

// Built on first use, so calls made while other static objects are being set up find it ready.
State& st() {
    static State s;
    return s;
}

// The pointer leads into the touch list and is good only until a touch is added or removed.
Touch* findTouch(int fingerId) {
    for (Touch& t : st().touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void pressMouse(State& s, glm::vec2 position) {
    s.mousePosition = position;
    // The edge is set only if the button was up, so a second press without a release gives no
    // second edge. The test must come before `mouseHeld` changes.
    if (!s.mouseHeld[0]) s.mouseDown[0] = true;
    s.mouseHeld[0] = true;
}

void releaseMouse(State& s, glm::vec2 position) {
    s.mousePosition = position;
    // A release without a press before it gives no edge.
    if (s.mouseHeld[0]) s.mouseUp[0] = true;
    s.mouseHeld[0] = false;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(st().touches.size()); }
// A bad index yields a shared default touch, so the returned reference is valid either way. A
// reference to a real touch should not be kept past the next beginFrame(), which edits the list.
const Touch& Input::getTouch(int index) {
    static const Touch kNoTouch{};
    const auto& t = st().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : kNoTouch;
}
const std::vector<Touch>& Input::touches() { return st().touches; }

bool Input::getMouseButton(int b) { return b >= 0 && b < 3 && st().mouseHeld[b]; }
bool Input::getMouseButtonDown(int b) { return b >= 0 && b < 3 && st().mouseDown[b]; }
bool Input::getMouseButtonUp(int b) { return b >= 0 && b < 3 && st().mouseUp[b]; }
glm::vec2 Input::mousePosition() { return st().mousePosition; }

bool Input::getKey(const std::string& name) { return st().held.count(name) > 0; }
bool Input::getKeyDown(const std::string& name) { return st().down.count(name) > 0; }
bool Input::getKeyUp(const std::string& name) { return st().up.count(name) > 0; }

float Input::getAxis(const std::string& name) {
    State& s = st();
    auto it = s.axes.find(name);
    // An injected value wins while it is not zero; at zero the keys decide.
    if (it != s.axes.end() && it->second != 0.0f) return it->second;
    auto key = [&](const char* k) { return s.held.count(k) ? 1.0f : 0.0f; };
    // Opposite keys cancel out, and the clamp keeps doubled keys in range: "right" and "d"
    // together sum to 2 and give 1.
    if (name == "Horizontal") return std::clamp(key("right") + key("d") - key("left") - key("a"), -1.0f, 1.0f);
    if (name == "Vertical") return std::clamp(key("up") + key("w") - key("down") - key("s"), -1.0f, 1.0f);
    if (name == "Mouse ScrollWheel") return s.scroll;
    return 0.0f;
}

bool Input::getButton(const std::string& name) {
    if (name == "Fire1") return st().mouseHeld[0] || getKey("left ctrl");
    if (name == "Jump") return getKey("space");
    return false;
}

bool Input::getButtonDown(const std::string& name) {
    if (name == "Fire1") return st().mouseDown[0] || getKeyDown("left ctrl");
    if (name == "Jump") return getKeyDown("space");
    return false;
}

const std::string& Input::inputString() { return st().text; }

bool Input::touchScreen() { return st().touchScreenReported || st().fingerSeen; }
void Input::reportTouchScreen(bool present) { st().touchScreenReported = present; }

bool Input::isKeyName(std::string_view name) {
    static constexpr std::string_view kNamed[] = {"left",      "right",      "up",         "down",       "space",
                                                  "return",    "escape",     "backspace",  "tab",        "delete",
                                                  "left ctrl", "right ctrl", "left shift", "right shift"};
    // Single-character names are lower-case letters and digits, so "a" passes and "A" does not.
    if (name.size() == 1) return (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9');
    return std::find(std::begin(kNamed), std::end(kNamed), name) != std::end(kNamed);
}

bool Input::isAxisName(std::string_view name) {
    return name == "Horizontal" || name == "Vertical" || name == "Mouse ScrollWheel";
}

void Input::injectPointer(int fingerId, PointerEvent event, glm::vec2 position, bool isMouse) {
    // Finger ids outside 0 to kMaxFingers - 1 are dropped before the listener hears of them; the
    // mouse may use any id.
    if (!isMouse && (fingerId < 0 || fingerId >= kMaxFingers)) return;
    if (State& s = st(); s.listener) {
        Injected told;
        told.fingerId = fingerId;
        told.event = event;
        told.position = position;
        told.isMouse = isMouse;
        // True from the listener means it has taken the event: nothing is queued, and a finger
        // does not count as seen.
        if (s.listener(told, s.listenerContext)) return;
    }
    if (!isMouse) st().fingerSeen = true;
    st().pending.push_back({fingerId, event, position, isMouse});
}
void Input::injectKey(const std::string& name, bool down) {
    if (State& s = st(); s.listener) {
        Injected told;
        told.kind = Injected::Kind::kKey;
        told.key = name;
        told.down = down;
        if (s.listener(told, s.listenerContext)) return;
    }
    st().pendingKeys.emplace_back(name, down);
}

// Hands back the previous listener with its context, so a temporary listener can restore the pair
// when it is done.
std::pair<Input::Listener, void*> Input::setListener(Listener listener, void* context) {
    State& s = st();
    const std::pair<Listener, void*> before{s.listener, s.listenerContext};
    s.listener = listener;
    s.listenerContext = context;
    return before;
}

// The value holds over frames until it is set again or reset() clears it, so a released stick must
// be reported as 0.
void Input::injectAxis(const std::string& name, float value) { st().axes[name] = value; }
void Input::injectScroll(float steps) {
    if (State& s = st(); s.listener) {
        Injected told;
        told.kind = Injected::Kind::kWheel;
        told.steps = steps;
        if (s.listener(told, s.listenerContext)) return;
    }
    // Steps add up until the next frame: 1, 1 and -1 arrive as a scroll of 1.
    st().pendingScroll += steps;
}
void Input::injectText(const std::string& text) { st().pendingText += text; }

void Input::beginFrame() {
    State& s = st();
    // Fingers that lifted last frame are gone; the rest stand still until they move.
    s.touches.erase(
        std::remove_if(s.touches.begin(), s.touches.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
        s.touches.end());
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    for (int b = 0; b < 3; ++b) s.mouseDown[b] = s.mouseUp[b] = false;

    // A finger that goes down and up within one frame lifts in the next frame, so that every
    // press is seen as Began once and as Ended once.
    std::vector<PendingPointer> later;
    for (const PendingPointer& p : s.pending) {
        // Looked up anew for each event, because adding a touch can move the list's storage.
        Touch* t = p.isMouse ? nullptr : findTouch(p.fingerId);
        const bool beganNow = t && t->phase == TouchPhase::Began;
        const bool mouseDownNow = p.isMouse && s.mouseDown[0];
        // Once one event of a pointer is put off, its later ones must wait behind it to keep their
        // order. For Down, Up, Down in one frame, the first Down is applied and the other two
        // wait. Other pointers carry on.
        if (!later.empty() && std::any_of(later.begin(), later.end(), [&](const PendingPointer& l) {
                return l.fingerId == p.fingerId && l.isMouse == p.isMouse;
            })) {
            later.push_back(p);
            continue;
        }
        switch (p.event) {
            case PointerEvent::Down:
                if (p.isMouse) {
                    pressMouse(s, p.position);
                } else {
                    if (!t) {
                        s.touches.push_back(Touch{p.fingerId, p.position, glm::vec2(0.0f), TouchPhase::Began});
                    } else {
                        // A finger that is already listed reuses its entry, so no id appears
                        // twice.
                        t->position = p.position;
                        t->phase = TouchPhase::Began;
                    }
                }
                break;
            case PointerEvent::Move:
                if (p.isMouse) {
                    s.mousePosition = p.position;
                } else if (t) {
                    // Several moves in a frame add up: x going from 10 to 13 and then 18 gives a
                    // delta of 8.
                    t->deltaPosition += p.position - t->position;
                    t->position = p.position;
                    // A finger that lands and moves in the same frame stays Began, or readers
                    // would miss the start of the touch.
                    if (!beganNow) t->phase = TouchPhase::Moved;
                }
                break;
            case PointerEvent::Up:
                if (beganNow || mouseDownNow) {
                    later.push_back(p);
                } else if (p.isMouse) {
                    releaseMouse(s, p.position);
                } else if (t) {
                    // The lift may come at a new place, so its last stretch is counted in the
                    // delta.
                    t->deltaPosition += p.position - t->position;
                    t->position = p.position;
                    t->phase = TouchPhase::Ended;
                }
                break;
        }
    }
    // The events put off become the start of the next frame's queue, ahead of anything injected
    // from now on.
    s.pending.swap(later);

    // Without a mouse, the first finger drives the primary pointer.
    if (!s.touches.empty()) {
        // The front of the list is the finger that has been down longest. When it is removed, the
        // next one takes over the position, and if it is already down, this causes no new press.
        const Touch& first = s.touches.front();
        if (first.phase == TouchPhase::Began)
            pressMouse(s, first.position);
        else if (first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled)
            releaseMouse(s, first.position);
        else
            s.mousePosition = first.position;
    }

    s.down.clear();
    s.up.clear();
    // Replayed in order against `held`: a key tapped within one frame ends up in both `down` and
    // `up` but not in `held`, and a repeated press of a held key adds no new edge.
    for (const auto& [name, isDown] : s.pendingKeys) {
        if (isDown) {
            if (!s.held.count(name)) s.down.insert(name);
            s.held.insert(name);
        } else {
            if (s.held.count(name)) s.up.insert(name);
            s.held.erase(name);
        }
    }
    s.pendingKeys.clear();
    // Replaced rather than added to, so a frame without wheel events reads 0.
    s.scroll = s.pendingScroll;
    s.pendingScroll = 0.0f;
    s.text = std::move(s.pendingText);
    // A moved-from string has no guaranteed contents, so it is cleared before new text is
    // appended.
    s.pendingText.clear();
}

void Input::reset() {
    // Queued events, held keys, touches and axes are all dropped. What the platform reported about
    // the touch screen and the listener survive, since they describe the setup and not the input
    // so far.
    const State kept = std::move(st());
    st() = State{};
    st().touchScreenReported = kept.touchScreenReported;
    st().listener = kept.listener;
    st().listenerContext = kept.listenerContext;
}

}  // namespace platform
