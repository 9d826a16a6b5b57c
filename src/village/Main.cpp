#include "village/Main.h"

#include "village/Items.h"
#include "village/Sprites.h"

Main* Main::instance = nullptr;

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
