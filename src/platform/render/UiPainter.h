#pragma once
// Draws the UI trees of the scene (every visible graphic, in the event system's drawing order)
// on the 2D layer: images with their sprite, colour, rounded corners and fill; labels with their
// rich text, alignment and wrapping; buttons darker while pressed and greyed when disabled;
// input fields with a caret while focused.
namespace platform {
class Scene;
namespace gfx {
class Painter2D;
class TextRenderer;
}  // namespace gfx

void paintUi(Scene& scene, gfx::Painter2D& painter, gfx::TextRenderer& text);
}  // namespace platform
