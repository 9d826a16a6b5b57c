/*
 * Moves a quad's texture coordinates to one tile of a sheet. Update turns the time since the
 * clock's start into a tile number, and SetFrame rewrites the four corners when that number
 * changes. The layout has to be set first, because SetFrame does nothing while either tile count
 * is zero.
 */
#include "village_sprites/TextureSheetAnimationScript.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "village_sprites/RenderQuadScript.h"

void TextureSheetAnimationScript::SetTextureSheetData(int tilesX, int tilesY, int frames, float fps) {
    _tilesX = tilesX;
    _tilesY = tilesY;
    _framesCount = frames;
    _fps = fps;
    SetFrame(0);
}

void TextureSheetAnimationScript::SetFrame(int frame) {
    if (static_cast<float>(frame) == _currentFrame) return;
    if (_tilesX <= 0 || _tilesY <= 0) return;  // no sheet yet: no tile to show
    const int column = frame % _tilesX;
    const int row = frame / _tilesX;
    const float width = 1.0f / static_cast<float>(_tilesX);
    const float height = 1.0f / static_cast<float>(_tilesY);
    const float left = static_cast<float>(column) * width;
    // Rows count downward but v grows upward, so the row is flipped: on a 4 x 2 sheet, frame 5 is
    // column 1, row 1, giving left 0.25 and bottom 0.
    const float bottom = static_cast<float>(_tilesY - 1 - row) * height;
    if (RenderQuad && RenderQuad->MeshFilter && RenderQuad->MeshFilter->mesh) {
        platform::gfx::Mesh& mesh = *RenderQuad->MeshFilter->mesh;
        mesh.setUv(0, {left, bottom});
        mesh.setUv(1, {left + width, bottom});
        mesh.setUv(2, {left, bottom + height});
        mesh.setUv(3, {left + width, bottom + height});
    }
    _currentFrame = static_cast<float>(frame);
}

// The animation clock: the frame reached since the clock started, wrapped to the sheet's frames.
void TextureSheetAnimationScript::Update() {
    // This also keeps a frame count of zero away from the modulo below.
    if (!RenderQuad || _framesCount < 2) return;
    const float elapsed = std::max(0.0f, (platform::Time::time() - _playStartTime) * _fps);
    const int frame = static_cast<int>(std::trunc(elapsed)) % _framesCount;
    SetFrame(frame);
}
