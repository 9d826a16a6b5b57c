#include "app/ScriptDriver.h"

#include <chrono>
#include <cstdio>
#include <istream>
#include <ostream>

#include "app/FrameReport.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/StateHash.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"

namespace app {
namespace {

using platform::Input;
using Kind = ScriptCommand::Kind;

// Line breaks inside a label are shown as \n so that every answer stays one line.
std::string oneLine(const std::string& s) {
    // A carriage return is dropped, so a Windows line break comes out as a single \n mark.
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

// Walks from hit up through its parents. An object counts as inside itself, and a null hit gives
// false.
bool isInside(platform::GameObject* hit, platform::GameObject* target) {
    for (platform::GameObject* at = hit; at;
         at = at->transform().parent() ? &at->transform().parent()->gameObject() : nullptr) {
        if (at == target) return true;
    }
    return false;
}

}  // namespace

ScriptDriver::ScriptDriver(platform::Runtime& runtime, std::ostream& out, Hooks hooks)
    : runtime_(runtime), out_(out), hooks_(std::move(hooks)) {
    if (!runtime_.profiling()) runtime_.setProfiling(true);
}

ScriptDriver::ScriptDriver(platform::Runtime& runtime, std::ostream& out) : ScriptDriver(runtime, out, Hooks{}) {}

void ScriptDriver::step() {
    if (hooks_.stepFrame) {
        hooks_.stepFrame();
    } else {
        const int frames = runtime_.beginDisplayFrame();
        for (int i = 0; i < frames; ++i) runtime_.step(i + 1 == frames);
    }
    if (runtime_.quitRequested()) finished_ = true;
}

// Game time; while the game is paused (time scale 0) game time stands still, and the wait ends
// after the same span of unscaled time instead. While no frames run at all (a replay watched and
// held), it ends after the span's display frames.
void ScriptDriver::stepFor(double seconds) {
    const platform::Time::State& t = platform::Time::state();
    const double end = t.time + seconds - 1e-9;
    const double unscaledEnd = t.unscaledTime + seconds - 1e-9;
    const double heldFrames = seconds * runtime_.frameRate();
    long held = 0;
    while (t.time < end && !finished_) {
        if (t.timeScale == 0.0 && t.unscaledTime >= unscaledEnd) break;
        const long long before = t.frameCount;
        step();
        held = t.frameCount == before ? held + 1 : 0;
        if (held > 0 && static_cast<double>(held) >= heldFrames) break;
    }
}

// Flushed at once so that a program reading the answers through a pipe is not left waiting. An
// empty value, such as a label without text, gives a bare "ok".
bool ScriptDriver::answer(const std::string& okValue) {
    out_ << (okValue.empty() ? "ok" : "ok " + okValue) << '\n';
    out_.flush();
    return true;
}

bool ScriptDriver::fail(const std::string& reason) {
    out_ << "error: " << reason << '\n';
    out_.flush();
    return false;
}

LineRead readScriptLine(std::istream& in, std::string& line, std::size_t limit) {
    // Room for one byte past the limit, so that a line over it shows without reading it all.
    line.resize(limit + 2);
    in.getline(line.data(), static_cast<std::streamsize>(line.size()));
    const std::streamsize taken = in.gcount();
    const bool brokeLine = !in.eof() && !in.fail();  // the line break was taken too
    // A full buffer without the line break sets failbit: clear it so the caller sees only the end.
    if (in.fail() && !in.eof() && !in.bad()) in.clear();
    line.resize(static_cast<std::size_t>(taken) - (brokeLine ? 1 : 0));
    if (taken == 0) return LineRead::End;
    return line.size() > limit ? LineRead::TooLong : LineRead::Line;
}

bool ScriptDriver::run(std::istream& in) {
    bool allOk = true;
    std::string line;
    // Every line is read and answered, those after the end of the game too.
    for (long number = 1;; ++number) {
        if (hooks_.endRequested && hooks_.endRequested()) {
            finished_ = true;
            break;
        }
        const LineRead got = readScriptLine(in, line);
        if (got == LineRead::End) break;
        if (got == LineRead::TooLong) {
            readError_ =
                "line " + std::to_string(number) + " is longer than " + std::to_string(kMaxScriptLineBytes) + " bytes";
            break;
        }
        allOk = execute(line) && allOk;
    }
    return allOk && readError_.empty();
}

// Script coordinates are screen pixels from the top-left corner, as on a screenshot.
glm::vec2 ScriptDriver::screenPoint(double x, double y) {
    // Flips y: on a screen 1080 pixels high, a script y of 100 becomes 980.
    return {static_cast<float>(x), static_cast<float>(platform::Screen::height() - y)};
}

// Each event gets its own frame, so a down, a move and an up sent by a script are never merged
// into one.
bool ScriptDriver::pointer(int finger, Input::PointerEvent event, glm::vec2 at) {
    Input::injectPointer(finger, event, at);
    step();
    return answer("");
}

// Takes the first match in scene order; an object of the same name that is inactive or has no
// RectTransform is passed over. The tap goes to the centre of its rectangle.
bool ScriptDriver::press(const std::string& name) {
    platform::GameObject* target = nullptr;
    for (const auto& obj : runtime_.scene().objects()) {
        if (obj->name() == name && obj->activeInHierarchy() && obj->getComponent<platform::ui::RectTransform>()) {
            target = obj.get();
            break;
        }
    }
    if (!target) return fail("no active control named '" + name + "'");
    const glm::vec2 c = target->getComponent<platform::ui::RectTransform>()->screenRect().center();
    if (auto* es = platform::ui::EventSystem::current()) {
        platform::GameObject* hit = es->raycast(c);
        // A hit on a child, such as a button's caption, or on a parent still counts as the target.
        // Only an object outside that line blocks the press; with no hit or no event system the
        // tap goes ahead.
        if (hit && !isInside(hit, target) && !isInside(target, hit)) {
            return fail("'" + name + "' is covered by '" + hit->name() + "'");
        }
    }
    tapAt(c);
    return answer("");
}

// A finger down in one frame and up in the next, at a screen point (origin bottom-left).
void ScriptDriver::tapAt(glm::vec2 at) {
    // The frame between the two events lets the game handle the press before the release arrives.
    Input::injectPointer(0, Input::PointerEvent::Down, at);
    step();
    Input::injectPointer(0, Input::PointerEvent::Up, at);
    step();
}

// Where a world point shows through the main camera, in script coordinates (pixels from the
// top-left corner), so that a script can tap what stands there.
bool ScriptDriver::screenPosition(const glm::vec3& world) {
    platform::Camera* camera = platform::Camera::main();
    // A camera without the MainCamera tag is treated as no camera.
    if (!camera || camera->gameObject().tag() != "MainCamera") return fail("there is no main camera");
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    char buf[64];
    // The reverse of the flip in screenPoint: at height 1080, a screen y of 980 is printed as
    // 100.00.
    std::snprintf(buf, sizeof buf, "%.2f %.2f", static_cast<double>(screen.x),
                  static_cast<double>(platform::Screen::height()) - static_cast<double>(screen.y));
    return answer(buf);
}

bool ScriptDriver::execute(const std::string& line) {
    const ParsedLine parsed = parseScriptLine(line);
    // Blank lines and comments are let through first, so they stay silent even after the game has
    // ended. The check for the end comes before the parse error, so a malformed line then gets
    // "the game has ended".
    if (parsed.error.empty() && parsed.command.kind == Kind::None) return true;
    if (finished_) return fail("the game has ended");
    if (!parsed.error.empty()) return fail(parsed.error);
    return perform(parsed.command);
}

namespace {

// The component T of the object with that name: of an active one when there is one, else of the
// first inactive one; nullptr when no object of that name has it.
template <class T>
T* componentNamed(const platform::Scene& scene, const std::string& name) {
    T* found = nullptr;
    for (const auto& obj : scene.objects()) {
        if (obj->name() != name) continue;
        if (auto* t = obj->getComponent<T>()) {
            // An active match replaces an inactive one, while a second inactive one does not: with
            // inactive A, inactive B and active C, found goes A, A, C.
            if (!found || obj->activeInHierarchy()) found = t;
            if (obj->activeInHierarchy()) break;
        }
    }
    return found;
}
Input::PointerEvent eventOf(ScriptCommand::Pointer p) {
    switch (p) {
        case ScriptCommand::Pointer::Move:
            return Input::PointerEvent::Move;
        case ScriptCommand::Pointer::Up:
            return Input::PointerEvent::Up;
        default:
            return Input::PointerEvent::Down;
    }
}
}  // namespace

bool ScriptDriver::perform(const ScriptCommand& c) {
    switch (c.kind) {
        case Kind::None:
            return true;
        case Kind::Wait:
            stepFor(c.seconds);
            return answer("");
        case Kind::Frames:
            for (long long i = 0; i < c.frames && !finished_; ++i) step();
            return answer("");
        case Kind::Press:
            return press(c.name);
        case Kind::Tap:
            tapAt(screenPoint(c.x, c.y));
            return answer("");
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Touch:
            return pointer(c.finger, eventOf(c.pointer), screenPoint(c.x, c.y));
        case Kind::Type: {
            platform::GameObject* sel = platform::ui::EventSystem::currentSelected();
            auto* field = sel ? sel->getComponent<platform::ui::InputField>() : nullptr;
            if (!field || !field->isFocused()) return fail("no input field has the focus");
            Input::injectText(c.name);
            step();
            return answer("");
        }
        case Kind::Key:
            Input::injectKey(c.name, true);
            step();
            Input::injectKey(c.name, false);
            step();
            return answer("");
        case Kind::Axis:
            Input::injectAxis(c.name, static_cast<float>(c.value));
            return answer("");
        case Kind::Set: {
            // As a finger dragged to that value would leave it (within the slider's range).
            auto* slider = componentNamed<platform::ui::Slider>(runtime_.scene(), c.name);
            if (!slider || !slider->gameObject().activeInHierarchy())
                return fail("no active slider named '" + c.name + "'");
            slider->setValue(static_cast<float>(c.value));
            step();
            return answer("");
        }
        case Kind::Scene:
            return answer(runtime_.activeSceneName());
        case Kind::Prefs: {
            const platform::SettingsStore& store = platform::PlayerPrefs::store();
            if (auto i = store.findInt(c.name)) return answer("int " + std::to_string(*i));
            if (const std::string* s = store.findString(c.name)) return answer("string " + oneLine(*s));
            return answer("absent");
        }
        case Kind::Text: {
            auto* found = componentNamed<platform::ui::Text>(runtime_.scene(), c.name);
            if (!found) return fail("no label named '" + c.name + "'");
            return answer(oneLine(found->text()));
        }
        case Kind::Picture: {
            auto* found = componentNamed<platform::ui::Image>(runtime_.scene(), c.name);
            if (!found) return fail("no image named '" + c.name + "'");
            return answer(oneLine(found->activeSprite()));
        }
        case Kind::Active: {
            platform::GameObject* any = nullptr;
            for (const auto& obj : runtime_.scene().objects()) {
                if (obj->name() != c.name) continue;
                if (obj->activeInHierarchy()) return answer("true");
                any = obj.get();
            }
            return answer(any ? "false" : "missing");
        }
        case Kind::Hash: {
            char buf[17];
            std::snprintf(buf, sizeof buf, "%016llx",
                          static_cast<unsigned long long>(platform::stateHash(runtime_.scene())));
            return answer(buf);
        }
        case Kind::Log:
            for (const std::string& l : platform::logsink::takeNew()) out_ << "| " << l << '\n';
            return answer("");
        case Kind::Screenshot: {
            if (!hooks_.screenshot) return fail("screenshots need a window (run without --headless)");
            const std::string err = hooks_.screenshot(c.name);
            if (!err.empty()) return fail(err);
            return answer("");
        }
        case Kind::ScreenPos:
            return screenPosition(glm::vec3(c.worldX, c.worldY, c.worldZ));
        case Kind::Clock: {
            platform::SimulatedClock* clock = runtime_.simulatedClock();
            if (!clock) return fail("the calendar moves only on the simulated clock");
            clock->jumpDate(std::chrono::seconds(c.clockJump));
            return answer("");
        }
        case Kind::Background:
            platform::Application::enterBackground();
            step();
            return answer("");
        case Kind::Stats:
            return answer(describe(lastFrameReport(runtime_, hooks_.drawing)));
        case Kind::Quit:
            finished_ = true;
            return answer("");
    }
    return fail("unknown command");
}

}  // namespace app
