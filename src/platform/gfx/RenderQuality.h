#pragma once
// The rendering quality the player (or the battery mode) chooses: how many samples a pixel of the
// window's picture has, smoothing the edges of what is drawn. Off costs the least fill; four
// samples, the default, about twice as much on a phone. The choice is kept in the settings store
// and read when the window opens; a window's samples are fixed for its life (on a phone, in the
// browser and on the desktop alike), so a new choice shows from the next start.
#include <string_view>

namespace platform::gfx {

enum class RenderQuality {
    Off = 0,   // one sample a pixel
    Two = 2,   // 2x multisampling
    Four = 4,  // 4x multisampling
};

// The quality of a fresh install.
inline constexpr RenderQuality kDefaultRenderQuality = RenderQuality::Four;
// The settings-store key holding the choice, as the int 0, 2 or 4.
inline constexpr std::string_view kRenderQualityKey = "renderQuality";

// Samples per pixel of a quality (0 for Off).
constexpr int samplesOf(RenderQuality quality) { return static_cast<int>(quality); }

// The stored choice; the default when none is stored or the stored value is not 0, 2 or 4.
RenderQuality storedRenderQuality();
// Stores the choice (one settings write). True when the open window already draws at this
// quality, false when it shows from the next start (or there is no window).
bool setRenderQuality(RenderQuality quality);

}  // namespace platform::gfx
