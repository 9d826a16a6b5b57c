/*
 * Looks the picture up once; if it is missing, the renderer stays unchanged.
 */
#include "shell/SpritePackerLoader.h"

namespace shell {

void SpritePackerLoader::Start() {
    if (!atlas || !renderer) return;
    if (const platform::gfx::Sprite* s = atlas->find("diamond")) renderer->setSprite(*s);
}

}  // namespace shell
