/*
 * Opens an SDL window with an OpenGL ES 3.0 context, turns SDL events into Input and Application
 * calls, and shows or reads back drawn frames. open() tries the wanted multisampling and then
 * none, checks the context, and registers it and its frame pacer with the gl layer; the destructor
 * takes these down in reverse order. pollEvents() passes events to handle(), which maps SDL
 * fingers to small ids and gives positions in drawable pixels with y pointing up. present() saves
 * a requested screenshot before it swaps the buffers.
 */
#include "platform/gfx/Display.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/gfx/FramePacer.h"
#include "platform/gfx/GlContext.h"
#include "platform/input/Input.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform::gfx {
namespace {

// Mesa's EGL and drivers lose track of some blocks when a window and its context are made and,
// after drawing, destroyed; they are not the game's leaks. So that the leak checker of the
// sanitizer builds reports only ours, those builds ignore what is allocated while a window is
// made, and keep a closed window's context alive (hidden, unused) until the process ends.
struct DriverAllocations {
    // Tied to a scope, so that every return path of open() and of the destructor switches leak
    // checking on again.
    DriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~DriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    // Not copyable: a copy would call enable once more than disable was called, and the two must
    // balance.
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepClosedContexts = true;
#else
constexpr bool kKeepClosedContexts = false;
#endif

struct ClosedWindow {
    SDL_Window* window;
    SDL_GLContext context;
};
std::vector<ClosedWindow>& closedWindows() {
    // The vector is never freed, so a Display destroyed late in the exit can still add to it.
    static std::vector<ClosedWindow>* kept = new std::vector<ClosedWindow>();  // reachable until exit
    return *kept;
}

// SDL reads these when it creates a window and context, so they must be set before each attempt.
// The reset clears what the attempt before asked for; 4 samples gives one multisample buffer with
// 4 samples, 0 gives neither.
void setContextAttributes(int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}

std::string glText(GLenum what) {
    const auto* s = reinterpret_cast<const char*>(glGetString(what));
    // glGetString returns null on an error or without a current context, and a std::string must
    // not be built from null.
    return s ? s : "?";
}
}  // namespace

std::string keyName(int code) {
    // SDL's letter and digit keycodes run in character order, so the distance from the first one
    // gives the name: SDLK_c is 2 past SDLK_a and becomes "c".
    if (code >= SDLK_a && code <= SDLK_z) return std::string(1, static_cast<char>('a' + (code - SDLK_a)));
    if (code >= SDLK_0 && code <= SDLK_9) return std::string(1, static_cast<char>('0' + (code - SDLK_0)));
    switch (code) {
        case SDLK_LEFT:
            return "left";
        case SDLK_RIGHT:
            return "right";
        case SDLK_UP:
            return "up";
        case SDLK_DOWN:
            return "down";
        case SDLK_SPACE:
            return "space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "return";
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return "escape";  // the phone's back button
        case SDLK_BACKSPACE:
            return "backspace";
        case SDLK_TAB:
            return "tab";
        case SDLK_DELETE:
            return "delete";
        case SDLK_LCTRL:
            return "left ctrl";
        case SDLK_RCTRL:
            return "right ctrl";
        case SDLK_LSHIFT:
            return "left shift";
        case SDLK_RSHIFT:
            return "right shift";
        default:
            return "";
    }
}

namespace {

// Whether the device has a touch screen, as far as the platform can tell (a browser by its
// reported touch points; elsewhere SDL's touch devices).
bool hasTouchScreen() {
#if defined(__EMSCRIPTEN__)
    return EM_ASM_INT({ return navigator.maxTouchPoints > 0 ? 1 : 0; }) != 0;
#else
    return SDL_GetNumTouchDevices() > 0;
#endif
}

}  // namespace

std::unique_ptr<Display> Display::open(const DisplayOptions& options) {
    // Touches stay touches; the mouse events SDL makes up from touches are ignored below.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_VIDEO_EXTERNAL_CONTEXT, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        platform::log(std::string("display: cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    DriverAllocations quiet;
    // The constructor is private, which make_unique could not reach.
    std::unique_ptr<Display> d(new Display());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A zero or negative size from the options becomes 1.
    int w = std::max(1, options.width), h = std::max(1, options.height);
    std::string why;
    // With 4 samples asked for, the rounds are 4 and then 0. With 0 asked for, the first round is
    // already the last, and the breaks on 0 keep it from being tried twice.
    for (int samples : {options.msaaSamples, 0}) {
        setContextAttributes(samples);
        d->window_ =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!d->window_) {
            why = std::string("cannot create the window: ") + SDL_GetError();
            if (samples == 0) break;
            continue;
        }
        d->context_ = SDL_GL_CreateContext(d->window_);
        if (d->context_) break;
        why = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        // The pixel format belongs to the window, so the next round needs a new window and not
        // just a new context.
        SDL_DestroyWindow(d->window_);
        d->window_ = nullptr;
        if (samples == 0) break;
    }
    if (!d->context_) {
        platform::log("display: " + why);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The version checks and GL calls below need a current context.
    SDL_GL_MakeCurrent(d->window_, d->context_);
    Input::reportTouchScreen(hasTouchScreen());
    // epoxy gives the version as 10 times major plus minor, so 30 is 3.0 and a newer ES such as
    // 3.2 (32) passes as well.
    if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
        platform::log("display: the driver gave " + glText(GL_VERSION) + ", not OpenGL ES 3.0");
        SDL_GL_DeleteContext(d->context_);
        SDL_DestroyWindow(d->window_);
        // Cleared because the destructor runs on this return and would otherwise delete both a
        // second time.
        d->context_ = nullptr;
        d->window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    gl::contextStarted();
    d->pacer_ = std::make_unique<FramePacer>(glFences());
    gl::setFramePacer(d->pacer_.get());
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // The driver may grant another sample count than was asked for, and the fallback round has
    // none, so the real number is read back.
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    gl::setContextSamples(samples);
    glm::ivec2 px = d->size();
    platform::log("display: " + std::to_string(px.x) + "x" + std::to_string(px.y) + " " + glText(GL_VERSION) + " on " +
                  glText(GL_RENDERER) + " (" + d->driverName() + "), " + std::to_string(samples) + " samples a pixel");
    return d;
}

Display::~Display() {
    DriverAllocations quiet;
    // Takes out only its own pacer, as another Display may have registered a different one since.
    // It happens before the reset below, so that gl is not left with a pointer to a freed pacer.
    if (gl::framePacer() == pacer_.get()) gl::setFramePacer(nullptr);
    pacer_.reset();
    // Told while the context still exists; it is deleted, or set aside, only below.
    gl::contextEnded();
    if (kKeepClosedContexts && window_) {
        SDL_HideWindow(window_);
        // Detaches the context from this thread, so that later GL calls cannot reach the closed
        // window.
        SDL_GL_MakeCurrent(window_, nullptr);
        closedWindows().push_back({window_, context_});
        return;
    }
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

std::string Display::driverName() const {
    const char* n = SDL_GetCurrentVideoDriver();
    return n ? n : "none";
}

glm::ivec2 Display::size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Display::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Display::setTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Scales window points to drawable pixels and turns y upwards. In a 600x270 window with a 1200x540
// surface both scales are 2, so the point (10, 0) at the top becomes (20, 538) and y = 269 at the
// bottom becomes 0. A window side of 0 gives scale 1 instead of a division by zero.
glm::vec2 Display::mouseToPixels(int x, int y) const {
    glm::ivec2 win = windowSize(), px = size();
    float sx = win.x > 0 ? static_cast<float>(px.x) / static_cast<float>(win.x) : 1.0f;
    float sy = win.y > 0 ? static_cast<float>(px.y) / static_cast<float>(win.y) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(win.y - 1 - y) * sy};
}

// Finds or assigns the small id of an SDL finger. If 0 and 1 are down and 0 lifts, the next finger
// gets 0 again while the other keeps 1. The key holds the touch device too, so equal finger ids on
// two devices stay apart.
int Display::fingerSlot(int64_t touchId, int64_t sdlFinger, bool allocate) {
    auto key = std::make_pair(touchId, sdlFinger);
    auto it = fingers_.find(key);
    if (it != fingers_.end()) return it->second;
    // Only a press may allocate: moves and lifts of a finger that was not followed give -1, and
    // handle() drops them.
    if (!allocate) return -1;
    // The lowest id not held by another finger, as players' fingers are numbered; fingers past
    // the input layer's range are not followed.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
    if (id >= Input::kMaxFingers) return -1;
    fingers_[key] = id;
    return id;
}

void Display::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
            // Losing the focus counts as leaving the game, even with the window still visible. One
            // switch away can send both events, so enterBackground() may be called twice in a row.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                Application::enterBackground();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Application::enterBackground();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            bool down = e.type == SDL_FINGERDOWN;
            int id = fingerSlot(e.tfinger.touchId, e.tfinger.fingerId, down);
            if (id < 0) break;
            // SDL gives touches as fractions of the window with y down. On a 1200x540 surface
            // (0.25, 0.1) becomes (300, 486).
            glm::ivec2 px = size();
            glm::vec2 pos{e.tfinger.x * static_cast<float>(px.x), (1.0f - e.tfinger.y) * static_cast<float>(px.y)};
            auto ev = down                     ? Input::PointerEvent::Down
                      : e.type == SDL_FINGERUP ? Input::PointerEvent::Up
                                               : Input::PointerEvent::Move;
            Input::injectPointer(id, ev, pos, false);
            // The id is freed only after the Up event went out under it.
            if (e.type == SDL_FINGERUP) fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The mouse reports as pointer 0, the id the first finger also gets, so it is ignored
            // while a followed finger is down. Without this the two would mix in one pointer.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !fingers_.empty()) break;
            Input::injectPointer(0, e.type == SDL_MOUSEBUTTONDOWN ? Input::PointerEvent::Down : Input::PointerEvent::Up,
                                 mouseToPixels(e.button.x, e.button.y), true);
            break;
        case SDL_MOUSEMOTION:
            // Moves are sent whether or not a button is held, so Input also learns where the mouse
            // hovers.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !fingers_.empty()) break;
            Input::injectPointer(0, Input::PointerEvent::Move, mouseToPixels(e.motion.x, e.motion.y), true);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // preciseY keeps the fractions of smooth scrolling, and a flipped direction is turned
            // back: 0.5 flipped is sent as -0.5. A purely sideways scroll gives 0 and is not sent.
            float steps = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            if (steps != 0.0f) Input::injectScroll(steps);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key gives one press and one release.
            if (e.key.repeat) break;
            std::string name = keyName(e.key.keysym.sym);
            if (!name.empty()) Input::injectKey(name, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_TEXTINPUT:
            Input::injectText(e.text.text);
            break;
        default:
            break;
    }
}

// Empties the whole queue even after a close request. The request sticks: each later call returns
// false too, until cancelClose().
bool Display::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    return !closeRequested_;
}

Image Display::capture() const {
    glm::ivec2 px = size();
    Image img(px.x, px.y);
    // A surface without pixels or a missing context returns the image as constructed, with no GL
    // call made.
    if (img.empty() || !gl::hasContext()) return img;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL delivers the bottom row first, and the rows stay in that order here.
    glReadPixels(0, 0, px.x, px.y, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    gl::checkError("screen read-back");
    // The screen is opaque whatever the drawing left in its alpha channel.
    for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    return img;
}

bool Display::saveScreenshot(const std::string& path) const { return capture().savePng(path); }

void Display::present() {
    // Must come before the swap, after which the back buffer's contents are undefined. The request
    // is cleared even when saving failed, so it is tried once, and a second request made before
    // this point replaces the first.
    if (pendingShot_) {
        lastShotOk_ = saveScreenshot(*pendingShot_);
        pendingShot_.reset();
    }
    SDL_GL_SwapWindow(window_);
}

}  // namespace platform::gfx
