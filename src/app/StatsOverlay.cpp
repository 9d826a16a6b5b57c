/*
 * Shows the last frame's counts and times as two lines of text on a dark band. init registers the
 * object with the runtime; afterInput then stores the two lines and render draws what was stored.
 */
#include "app/StatsOverlay.h"

#include <algorithm>

#include "app/FrameReport.h"
#include "platform/gfx/Display.h"
#include "platform/render/SceneView.h"

namespace app {
namespace {
// The type is this tall on a screen 1080 pixels high, and never below the readable floor.
constexpr float kFontPixelsAt1080 = 22.0f;
// The size scales with the screen height: 720 pixels give 14, while 540 would give 11 and is
// raised to 12.
constexpr int kSmallestFont = 12;
// A small alphabet page: the corner uses a few characters at one size.
constexpr int kAtlasPageSize = 512;
}  // namespace

StatsOverlay::StatsOverlay(platform::Runtime& runtime, const platform::SceneView& view, platform::gfx::Display& display)
    : runtime_(runtime), view_(view), display_(display), text_(platform::gfx::FontLibrary::shared(), kAtlasPageSize) {
    if (!runtime_.profiling()) runtime_.setProfiling(true);
}

// The runtime was given this object's address in init, so it is taken out before the object goes.
StatsOverlay::~StatsOverlay() { runtime_.removeSystem(this); }

bool StatsOverlay::init() {
    // The painter comes first, so a failed init leaves nothing registered.
    if (!painter_.init(&ownDrawing_)) return false;
    runtime_.addSystem(this);
    return true;
}

void StatsOverlay::afterInput() {
    const FrameReport report = lastFrameReport(runtime_, &view_.stats());
    counts_ = describeCounts(report);
    times_ = describeTimes(report) + " ms";
}

void StatsOverlay::render() {
    // Nothing is drawn until afterInput has run once.
    if (counts_.empty()) return;
    const glm::ivec2 size = display_.size();
    platform::gfx::TextStyle style;
    style.fontSize =
        std::max(kSmallestFont, static_cast<int>(kFontPixelsAt1080 * static_cast<float>(size.y) / 1080.0f));
    style.color = glm::vec4(0.92f, 0.96f, 0.90f, 1.0f);
    style.richText = false;
    const std::string shown = counts_ + "\n" + times_;
    const glm::vec2 needs = text_.measure(shown, style);
    const float margin = static_cast<float>(style.fontSize) * 0.5f;
    // The margin is half the font size on each side: 11 pixels for size 22.
    const platform::gfx::Rect band{0.0f, static_cast<float>(size.y) - needs.y - 2.0f * margin, needs.x + 2.0f * margin,
                                   needs.y + 2.0f * margin};
    painter_.begin(glm::vec2(size));
    painter_.fillRect(band, glm::vec4(0.0f, 0.0f, 0.0f, 0.62f));
    text_.drawText(painter_, shown, style, {band.x + margin, band.y + margin, needs.x + 1.0f, needs.y});
    painter_.end();
}

}  // namespace app
