#include "app/ReplayWindow.h"

#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/gfx/Display.h"
#include "platform/input/Input.h"
#include "platform/render/SceneView.h"

namespace app {
namespace {

constexpr auto kIdleWait = std::chrono::milliseconds(15);
constexpr std::string_view kPauseKey = "space";
constexpr std::string_view kRestartKey = "r";

}  // namespace

ReplayWindow::ReplayWindow() = default;
ReplayWindow::~ReplayWindow() = default;

bool ReplayWindow::open(int width, int height) {
    platform::gfx::DisplayOptions options;
    options.width = width;
    options.height = height;
    options.resizable = false;  // the recorded taps land on the match laid out at this size
    options.vsync = false;      // the replay keeps its own pace
    options.title = "Brambleguard replay (1-5: speed, space: pause, r: restart)";
    display_ = platform::gfx::Display::open(options);
    return display_ != nullptr;
}

bool ReplayWindow::begin(platform::Runtime& runtime) {
    view_ = std::make_unique<platform::SceneView>(runtime, *display_);
    if (!view_->init()) {
        view_.reset();
        return false;
    }
    nextFrame_ = std::chrono::steady_clock::now();
    return true;
}

namespace {

// Takes the viewer's hand while the window's events are read: the keys pressed are noted, and no
// event (tap, click, key) goes on to the match, so that only the replay's own events reach it.
bool viewerHand(const platform::Input::Injected& event, void* keys) {
    if (event.kind == platform::Input::Injected::Kind::kKey && event.down)
        static_cast<std::vector<std::string>*>(keys)->push_back(event.key);
    return true;
}

}  // namespace

bool ReplayWindow::readViewer() {
    std::vector<std::string> pressed;
    const auto before = platform::Input::setListener(&viewerHand, &pressed);
    const bool open = display_->pollEvents();
    platform::Input::setListener(before.first, before.second);
    if (!open) {
        closedEarly_ = true;
        return false;
    }
    for (const std::string& key : pressed) {
        for (size_t i = 0; i < std::size(kReplaySpeeds); ++i)
            if (key == std::to_string(i + 1)) speed_ = kReplaySpeeds[i];
        if (key == kPauseKey) paused_ = !paused_;
        if (key == kRestartKey) {
            restart_ = true;
            return false;
        }
    }
    return true;
}

bool ReplayWindow::afterFrame(long) {
    display_->present();
    if (!readViewer()) return false;
    while (paused_) {
        std::this_thread::sleep_for(kIdleWait);
        if (!readViewer()) return false;
        nextFrame_ = std::chrono::steady_clock::now();
    }
    nextFrame_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / (frameRate_ * speed_)));
    const auto now = std::chrono::steady_clock::now();
    if (nextFrame_ > now)
        std::this_thread::sleep_until(nextFrame_);
    else
        nextFrame_ = now;  // a slow frame is not made up for by a rush
    return true;
}

void ReplayWindow::end(const BattleOutcome&) {
    // The result stays on screen until the window is closed or the replay restarted.
    if (!closedEarly_ && !restart_) {
        while (readViewer()) std::this_thread::sleep_for(kIdleWait);
        closedEarly_ = false;  // closing after the result is the ordinary end
    }
    view_.reset();  // before the battle's runtime goes
}

}  // namespace app
