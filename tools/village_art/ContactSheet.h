#pragma once
// Every picture laid out on one page, on the colour of the village's ground, for looking at the
// whole set at once.
#include <vector>

#include "platform/gfx/Image.h"

namespace village_art {

platform::gfx::Image contactSheet(const std::vector<platform::gfx::Image>& pictures, int pageWidth);

}  // namespace village_art
