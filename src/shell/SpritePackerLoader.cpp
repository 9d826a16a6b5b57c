/*
 * Looks up one sprite at start; without it the renderer stays unchanged.
 */
#include "shell/SpritePackerLoader.h"

namespace shell {

void SpritePackerLoader::Start() {
    if (!m_atlas || !m_rederer) return;
    if (const platform::gfx::Sprite* s = m_atlas->find("diamond")) m_rederer->setSprite(*s);
}

}  // namespace shell
