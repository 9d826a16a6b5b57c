#pragma once
// The village's shared enumerations. Their values are fixed: sprite lists and several tables are
// indexed by them.

class Common {
public:
    // Home village or raid.
    enum class GameMode { NORMAL = 0, ATTACK = 1 };

    // What an item is doing; picks the sprite list drawn for it.
    enum class State { IDLE = 0, WALK = 1, ATTACK = 2, DESTROYED = 3 };

    // Facing as seen on screen, clockwise from facing the viewer.
    enum class Direction {
        BOTTOM = 0,
        BOTTOM_RIGHT = 1,
        RIGHT = 2,
        TOP_RIGHT = 3,
        TOP = 4,
        TOP_LEFT = 5,
        LEFT = 6,
        BOTTOM_LEFT = 7,
    };

    // Coarse drawing layer of a sprite: ground patches under shadows under pictures.
    enum class RenderingLayer { GROUND = 0, SHADOW = 1, SPRITE = 2 };
};
