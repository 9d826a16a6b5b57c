/*
 * When the component wakes, loads the items first, then the sprites.
 */
#include "village/Main.h"

#include "village/Items.h"
#include "village/Sprites.h"

void Main::Awake() {
    Items::LoadItems();
    Sprites::LoadSprites();
}
