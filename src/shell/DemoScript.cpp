/*
 * Leaves both the fade and the scene load to the static ScreenFader.
 */
#include "shell/DemoScript.h"

#include "platform/ui/ScreenFader.h"

namespace shell {

void DemoScript::goFade() { platform::ui::ScreenFader::fade(scene, loadToColor, 1.0f); }

}  // namespace shell
