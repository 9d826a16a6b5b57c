/*
 * Keeps one screen size for the whole program; setSize ignores a non-positive width or height,
 * each separately.
 */
#include "platform/ui/Screen.h"

namespace platform {
namespace {
int screenWidth = 1200;
int screenHeight = 540;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
void Screen::setSize(int width, int height) {
    if (width > 0) screenWidth = width;
    if (height > 0) screenHeight = height;
}

}  // namespace platform
