#pragma once
// The tile of a texture sheet a sprite quad shows: chosen by the animation clock while the sheet
// has two frames or more, or on request (a wall's joint picture). Tiles are counted from the
// top-left tile of the sheet, left to right, then row by row downward.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

class RenderQuadScript;

class TextureSheetAnimationScript : public platform::Component {
public:
    // The quad whose mesh gets the tile's texture coordinates; set in the quad's template.
    platform::Ref<RenderQuadScript> RenderQuad;
    int _tilesX = 0;           // columns of the sheet
    int _tilesY = 0;           // rows of the sheet
    int _framesCount = 0;      // frames of the animation
    float _fps = 0.0f;         // frames per second
    float _currentFrame = -1;  // tile shown now; -1 until the first tile is set
    // Start of the animation clock (game time when the quad was made), so quads made together run
    // in step and a rebuilt quad starts its animation at frame 0.
    float _playStartTime = platform::Time::time();

    // Stores the sheet's layout and shows tile 0.
    void SetTextureSheetData(int tilesX, int tilesY, int frames, float fps);
    // Shows one tile of the sheet (nothing when it is the tile already shown).
    void SetFrame(int frame);

protected:
    void Update() override;
};
