#pragma once
// The procedural look of the arena's figures and effects: simple meshes and colours, added to
// object trees that the unit builders made. Only looks live here; nothing the battle's logic
// reads.
#include <glm/vec4.hpp>
#include <string>

#include "progression/CardCatalogue.h"
#include "scenes/battle/FigureKit.h"

namespace platform {
class GameObject;
}

namespace scenes::battle {

// A fighter's figure (FighterFigures) on its body, head and limbs, with the side marks that it
// shows once its side is known (SideMarks). Expects the children "Body", "ArmR", "LegL" and "LegR".
void dressFighter(platform::GameObject& root, const progression::FighterLook& look,
                  FigureDetail detail = FigureDetail::Battle);
// A king: a large crowned and robed figure in the side's colour and marks. Expects "Body" and
// "KickLeg".
void dressKing(platform::GameObject& root, bool red);
// A missile (arrow, bolt, magic orb or bomb) by the word in its name.
void dressMissile(platform::GameObject& root, const std::string& word);
// A glowing effect of a colour and size (spells, hits, rewards).
void dressEffect(platform::GameObject& root, const glm::vec4& color, float size);
// The arena floor and the two castles.
void dressArena(platform::GameObject& ground, float width, float depth);
void dressCastle(platform::GameObject& castle, bool red);

}  // namespace scenes::battle
