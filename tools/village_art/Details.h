#pragma once
// Small pieces the buildings share: doors, windows, flags, coins and glass.
#include <glm/vec3.hpp>

#include "Canvas.h"
#include "Iso.h"

namespace village_art {

// A door on a box face (see isoFaceRect), with its frame and a round top.
void door(Canvas& c, const Iso& iso, bool leftFace, float plane, float u, float width, float y0, float height);
// A small window with a light pane and a dark frame.
void window(Canvas& c, const Iso& iso, bool leftFace, float plane, float u, float y, float size);
// A pole standing on `base` (cells) `height` cells tall with a flag of `colour` flying to the right;
// `emblem` draws on the flag between the two given picture points (its top-left and bottom-right).
void flag(Canvas& c, const Iso& iso, glm::vec3 base, float height, const glm::vec4& colour, bool crossedSwords = false);
// A gold coin seen from above at a picture point.
void coin(Canvas& c, glm::vec2 centre, float radius);
// Upright glass with `colour` inside: the light side, a highlight strip.
void glassHighlight(Canvas& c, glm::vec2 top, glm::vec2 bottom, float width);

}  // namespace village_art
