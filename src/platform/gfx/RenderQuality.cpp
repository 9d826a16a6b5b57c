/*
 * Keeps the chosen sample count in PlayerPrefs and turns it back into a quality, accepting only
 * the counts of the three known ones.
 */
#include "platform/gfx/RenderQuality.h"

#include "platform/gfx/GlContext.h"
#include "platform/store/PlayerPrefs.h"

namespace platform::gfx {

RenderQuality storedRenderQuality() {
    switch (PlayerPrefs::GetInt(kRenderQualityKey, samplesOf(kDefaultRenderQuality))) {
        case samplesOf(RenderQuality::Off):
            return RenderQuality::Off;
        case samplesOf(RenderQuality::Two):
            return RenderQuality::Two;
        case samplesOf(RenderQuality::Four):
            return RenderQuality::Four;
        default:
            return kDefaultRenderQuality;
    }
}

bool setRenderQuality(RenderQuality quality) {
    PlayerPrefs::SetInt(kRenderQualityKey, samplesOf(quality));
    // The context is checked first; storing Four while the window has 2 samples gives false.
    return gl::hasContext() && gl::contextSamples() == samplesOf(quality);
}

}  // namespace platform::gfx
