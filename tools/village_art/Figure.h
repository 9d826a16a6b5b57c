#pragma once
// The village's walking people, drawn from a few parts (legs, body, arms, head, hat and what they
// hold) placed around the figure in its own frame and turned to its facing: parts nearer the
// viewer are drawn last. Their silhouettes tell them apart: the builder's hard hat and hammer,
// the sword man's plumed helmet, sword and shield, the archer's pointed hood and bow.
#include <glm/vec2.hpp>

#include "Canvas.h"

namespace village_art {

enum class Trade { Builder, SwordMan, Archer };
enum class Action { Idle, Walk, Attack };

// The five drawn facings, as turns away from the viewer: bottom 0°, bottom right 45°, right 90°,
// top right 135°, top 180° (the left-hand facings are these mirrored when drawn).
constexpr float kFacingDegrees[5] = {0.0f, 45.0f, 90.0f, 135.0f, 180.0f};
constexpr const char* kFacingNames[5] = {"bottom", "bottomRight", "right", "topRight", "top"};

struct FigureStyle {
    float scale = 1.0f;  // 1: a figure about 42 pixels tall
};

// Draws the figure standing with its feet at `feet`, in frame `frame` (0..3) of its action.
void drawFigure(Canvas& c, glm::vec2 feet, float facingDegrees, Trade trade, Action action, int frame,
                const FigureStyle& style = {});

// The unit's grave: a headstone over a mound, with its trade's mark.
void drawGrave(Canvas& c, glm::vec2 ground, Trade trade);

}  // namespace village_art
