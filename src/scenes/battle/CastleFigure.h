#pragma once
// The side's marks on a castle, the same ones its fighters wear, so the two castles differ in
// shape and not in colour alone: the player's castle shows round shields with a bright rim (the
// bright ring of its fighters) on its banner, its keep and on poles over its towers; the
// computer's grows bone horns from its towers and keep and flies pennants from its towers.
#include "scenes/battle/FigureKit.h"

namespace scenes::battle {

// A castle's marks, laid out around the castle's own origin (the keep stands centred on it, the
// towers at z = +5 and -5, the banner at the keep's top); `red` is the computer's side. The
// bright parts go to Layer::BlueMark, the rest to Layer::Fixed, all on Limb::Root.
FigureKit castleMarks(bool red);

}  // namespace scenes::battle
