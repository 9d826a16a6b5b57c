#pragma once
// Shows which side a figure fights for in two ways at once: its cloth wears the side's colour, and
// it wears the side's marks, a bright ring in a round blue base on the ground under the player's
// figures, horns, a pennant and a base of a red star under the computer's. The side is read from the figure's tag when
// it first runs (a tag with "red" in it is the computer's), since the same template serves both sides.
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"

namespace scenes::battle {

class SideMarks final : public platform::Component {
public:
    // The figure, and its look on each side (the player's, the computer's): the cloth in the
    // side's colour, the side's base on the ground (FigureOutline), and on the computer's its
    // horns and pennant.
    platform::Ref<platform::PosedMeshRenderer> figure;
    std::array<std::shared_ptr<platform::gfx::Mesh>, 2> looks;
    // The player's marks (drawn apart, as they glow), shown only on the player's side.
    std::vector<platform::Ref<platform::PosedMeshRenderer>> blueMarks;
    // The dark edge round the figure, for each side's look.
    platform::Ref<platform::PosedMeshRenderer> outline;
    std::array<std::shared_ptr<platform::gfx::Mesh>, 2> outlines;

    // Dresses the figure for a side: its look and its marks.
    void dress(bool red);
    // Whether it was dressed, and for which side.
    bool dressed() const { return dressed_; }
    bool red() const { return red_; }

    // The colour of each side's cloth.
    static glm::vec4 clothColour(bool red);

protected:
    void Start() override;

private:
    bool dressed_ = false;
    bool red_ = false;
};

// Whether an object's tag names the computer's side ("RedWarriors", "RedKing").
bool isRedTag(const std::string& tag);

}  // namespace scenes::battle
