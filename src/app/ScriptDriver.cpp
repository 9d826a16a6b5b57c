#include "app/ScriptDriver.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/StateHash.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"

namespace app {
namespace {

using platform::Input;

std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

bool toDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool toLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Line breaks inside a label are shown as \n so that every answer stays one line.
std::string oneLine(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c != '\r') out += c;
    }
    return out;
}

bool isInside(platform::GameObject* hit, platform::GameObject* target) {
    for (platform::GameObject* at = hit; at;
         at = at->transform().parent() ? &at->transform().parent()->gameObject() : nullptr) {
        if (at == target) return true;
    }
    return false;
}

}  // namespace

ScriptDriver::ScriptDriver(platform::Runtime& runtime, std::ostream& out, Hooks hooks)
    : runtime_(runtime), out_(out), hooks_(std::move(hooks)) {}

void ScriptDriver::step() {
    if (hooks_.stepFrame) hooks_.stepFrame();
    else runtime_.step();
    if (runtime_.quitRequested()) finished_ = true;
}

void ScriptDriver::stepFor(double seconds) {
    const double end = platform::Time::state().time + seconds - 1e-9;
    while (platform::Time::state().time < end && !finished_) step();
}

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

bool ScriptDriver::run(std::istream& in) {
    bool allOk = true;
    for (std::string line; !finished_ && std::getline(in, line);) allOk = execute(line) && allOk;
    return allOk;
}

// Script coordinates are screen pixels from the top-left corner, as on a screenshot.
bool ScriptDriver::pointer(int finger, int event, double x, double y) {
    const glm::vec2 at(static_cast<float>(x), static_cast<float>(platform::Screen::height() - y));
    Input::injectPointer(finger, static_cast<Input::PointerEvent>(event), at);
    step();
    return answer("");
}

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
        if (hit && !isInside(hit, target) && !isInside(target, hit)) {
            return fail("'" + name + "' is covered by '" + hit->name() + "'");
        }
    }
    tapAt(c);
    return answer("");
}

// A finger down in one frame and up in the next, at a screen point (origin bottom-left).
void ScriptDriver::tapAt(glm::vec2 at) {
    Input::injectPointer(0, Input::PointerEvent::Down, at);
    step();
    Input::injectPointer(0, Input::PointerEvent::Up, at);
    step();
}

bool ScriptDriver::execute(const std::string& rawLine) {
    const std::string line = trim(rawLine);
    if (line.empty() || line[0] == '#') return true;
    const size_t space = line.find(' ');
    const std::string cmd = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : trim(line.substr(space + 1));
    const std::vector<std::string> args = words(rest);

    if (finished_) return fail("the game has ended");

    if (cmd == "wait") {
        double s = 0;
        if (args.size() != 1 || !toDouble(args[0], s) || s < 0) return fail("wait needs a number of seconds");
        stepFor(s);
        return answer("");
    }
    if (cmd == "frames") {
        long n = 0;
        if (args.size() != 1 || !toLong(args[0], n) || n < 0) return fail("frames needs a whole number");
        for (long i = 0; i < n && !finished_; ++i) step();
        return answer("");
    }
    if (cmd == "press") {
        if (rest.empty()) return fail("press needs a control name");
        return press(rest);
    }
    if (cmd == "tap" || cmd == "down" || cmd == "move" || cmd == "up") {
        double x = 0, y = 0;
        if (args.size() != 2 || !toDouble(args[0], x) || !toDouble(args[1], y)) return fail(cmd + " needs X Y");
        if (cmd == "down") return pointer(0, static_cast<int>(Input::PointerEvent::Down), x, y);
        if (cmd == "move") return pointer(0, static_cast<int>(Input::PointerEvent::Move), x, y);
        if (cmd == "up") return pointer(0, static_cast<int>(Input::PointerEvent::Up), x, y);
        tapAt(glm::vec2(static_cast<float>(x), static_cast<float>(platform::Screen::height() - y)));
        return answer("");
    }
    if (cmd == "touch") {
        long id = 0;
        double x = 0, y = 0;
        if (args.size() != 4 || !toLong(args[0], id) || !toDouble(args[2], x) || !toDouble(args[3], y)) {
            return fail("touch needs ID down|move|up X Y");
        }
        int event;
        if (args[1] == "down") event = static_cast<int>(Input::PointerEvent::Down);
        else if (args[1] == "move") event = static_cast<int>(Input::PointerEvent::Move);
        else if (args[1] == "up") event = static_cast<int>(Input::PointerEvent::Up);
        else return fail("touch needs ID down|move|up X Y");
        return pointer(static_cast<int>(id), event, x, y);
    }
    if (cmd == "type") {
        auto* es = platform::ui::EventSystem::current();
        platform::GameObject* sel = es ? es->currentSelectedGameObject() : nullptr;
        auto* field = sel ? sel->getComponent<platform::ui::InputField>() : nullptr;
        if (!field || !field->isFocused()) return fail("no input field has the focus");
        Input::injectText(rest);
        step();
        return answer("");
    }
    if (cmd == "key") {
        if (args.size() != 1) return fail("key needs a key name");
        Input::injectKey(args[0], true);
        step();
        Input::injectKey(args[0], false);
        step();
        return answer("");
    }
    if (cmd == "axis") {
        const size_t last = rest.find_last_of(' ');
        double v = 0;
        if (last == std::string::npos || !toDouble(rest.substr(last + 1), v)) return fail("axis needs NAME VALUE");
        Input::injectAxis(trim(rest.substr(0, last)), static_cast<float>(v));
        return answer("");
    }
    if (cmd == "scene") return answer(runtime_.activeSceneName());
    if (cmd == "prefs") {
        if (rest.empty()) return fail("prefs needs a key");
        const platform::SettingsStore& store = platform::PlayerPrefs::store();
        if (auto i = store.findInt(rest)) return answer("int " + std::to_string(*i));
        if (const std::string* s = store.findString(rest)) return answer("string " + oneLine(*s));
        return answer("absent");
    }
    if (cmd == "text") {
        if (rest.empty()) return fail("text needs a label name");
        platform::ui::Text* found = nullptr;
        for (const auto& obj : runtime_.scene().objects()) {
            if (obj->name() != rest) continue;
            if (auto* t = obj->getComponent<platform::ui::Text>()) {
                if (!found || obj->activeInHierarchy()) found = t;
                if (obj->activeInHierarchy()) break;
            }
        }
        if (!found) return fail("no label named '" + rest + "'");
        return answer(oneLine(found->text()));
    }
    if (cmd == "active") {
        if (rest.empty()) return fail("active needs an object name");
        platform::GameObject* any = nullptr;
        for (const auto& obj : runtime_.scene().objects()) {
            if (obj->name() != rest) continue;
            if (obj->activeInHierarchy()) return answer("true");
            any = obj.get();
        }
        return answer(any ? "false" : "missing");
    }
    if (cmd == "hash") {
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(platform::stateHash(runtime_.scene())));
        return answer(buf);
    }
    if (cmd == "log") {
        for (const std::string& l : platform::logsink::takeNew()) out_ << "| " << l << '\n';
        return answer("");
    }
    if (cmd == "screenshot") {
        if (rest.empty()) return fail("screenshot needs a file name");
        if (!hooks_.screenshot) return fail("screenshots need a window (run without --headless)");
        const std::string err = hooks_.screenshot(rest);
        if (!err.empty()) return fail(err);
        return answer("");
    }
    if (cmd == "quit") {
        finished_ = true;
        return answer("");
    }
    return fail("unknown command '" + cmd + "'");
}

}  // namespace app
