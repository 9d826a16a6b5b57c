#pragma once
// The pictures of the item overlays and effects, by asset path ("village/ui/bar_fill.png"),
// read once per run and kept. A picture that is not there is logged once and answered with
// nothing, so what would show it draws a plain shape instead.
#include <string>

#include "platform/gfx/Texture.h"

namespace village_overlays {

// The picture at `path` (repeated across a surface when `repeat`), or nullptr when it is missing.
platform::gfx::TexturePtr OverlayTexture(const std::string& path, bool repeat = false);

}  // namespace village_overlays
