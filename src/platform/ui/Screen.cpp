/*
 * Keeps one process-wide pixel size; setSize replaces each side separately, and only with a
 * positive number.
 */
#include "platform/ui/Screen.h"

namespace platform {
namespace {
int g_width = 1200;
int g_height = 540;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::setSize(int width, int height) {
    if (width > 0) g_width = width;
    if (height > 0) g_height = height;
}

}  // namespace platform
