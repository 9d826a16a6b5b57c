#pragma once
// The card portraits, shared by the menu's deck screens and the battle's card bar, painted at run
// time: a framed card in its race's colour (human blue, undead violet, dwarf copper) with an
// emblem drawn from simple shapes, one per card id, plus the empty
// slot "unknownCard", the not-yet-chosen placeholder "btn@2x" and the deck slot's frame ring.
// Names are left to the UI's labels (a band at the bottom of each card keeps them readable).
// The same name always gives the same pixels.
#include <cstddef>
#include <string_view>

#include "platform/gfx/Image.h"

namespace scenes {

// Pixel size of a card portrait (the cards' 8 : 11 shape).
inline constexpr int kCardArtWidth = 256;
inline constexpr int kCardArtHeight = 352;
// The share of the card's height, from the bottom, kept for the name label.
inline constexpr float kCardNameBand = 0.24f;

// The sprite name of the deck slot's frame ring (white, to be tinted by the slot's colour).
inline constexpr const char* kSlotFrameSprite = "cardSlotFrame";

// Paints the portrait of a card id, or of "unknownCard" / "btn@2x" (any other name paints the
// empty-slot picture).
platform::gfx::Image paintCardArt(std::string_view name);
// Paints the deck slot's frame: a white rounded ring around a card-shaped hole.
platform::gfx::Image paintSlotFrame();

// Registers every card portrait in the sprite library under its card id, with "unknownCard",
// the slot frame, and "btn@2x" unless a picture of that name is already there. The menu and the
// battle's card bar both read them from there. Each picture is painted the first time something
// draws it and kept for the rest of the run; registering again does nothing.
void registerCardArt();
// How many times the picture of that name was painted for the sprite library since the start
// of the run (tests: at most once).
size_t cardArtPaintCount(std::string_view name);

}  // namespace scenes
