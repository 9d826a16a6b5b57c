/*
 * Publishes the running starter through a static reference and fills the item and sprite
 * catalogues as it awakes.
 */
#include "village/Main.h"

#include "village/Items.h"
#include "village/Sprites.h"

platform::Ref<Main> Main::instance;

Main::~Main() {
    if (instance == this) {
        instance = nullptr;
    }
}

void Main::Awake() {
    instance = this;
    Items::LoadItems();
    Sprites::LoadSprites();
}

void Main::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}
