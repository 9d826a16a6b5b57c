#pragma once
// Shows which side a figure fights for in two ways at once: its cloth wears the side's colour, and
// it wears the side's mark, a bright ring on the ground under the player's figures, horns and a
// pennant on the computer's. The side is read from the figure's tag when it first runs (a tag with
// "red" in it is the computer's), since the same template serves both sides.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"

namespace scenes::battle {

class SideMarks final : public platform::Component {
public:
    // The parts that take the side's colour, and the marks of each side.
    std::vector<platform::Ref<platform::MeshRenderer>> cloth;
    std::vector<platform::Ref<platform::MeshRenderer>> blueMarks;
    std::vector<platform::Ref<platform::MeshRenderer>> redMarks;

    // Dresses the figure for a side: its cloth colour and its marks.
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
