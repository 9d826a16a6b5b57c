#pragma once
// The pause controls every real-time match shares, in the menu's look: the pause button, the
// pause panel ("Paused": Resume, Settings, Leave) over a veil that keeps every touch from the
// match, and the question before leaving. The back key pauses, resumes and closes them.
#include <functional>
#include <string>

#include "platform/ui/UiFactory.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform
namespace shell {
class MatchPause;
class BackKey;
}  // namespace shell

namespace scenes {

// The words of a question to the player.
struct QuestionWords {
    std::string title;  // "Leave the battle?", "Quit?"
    std::string hint;   // what the answer costs or pays
};

// A full-screen veil on `canvas` that takes every touch, with a box in the menu's look in the
// middle (its child name + "Box"); hidden at first.
platform::GameObject& veiledPanel(platform::GameObject& canvas, const std::string& name, glm::vec2 size);

// One of a question's two answers: its button's name, caption and action.
struct Answer {
    std::string name;
    std::string caption;
    std::function<void()> act;
};

// A question on `canvas` over a veil that takes every touch: the title, a line under it, and two
// answers (the safe one on the left in stone, the one that acts on the right in ember). Hidden
// at first; a safe answer without an action just closes the question.
platform::GameObject& buildQuestion(platform::GameObject& canvas, const std::string& name, const QuestionWords& words,
                                    Answer stay, Answer act);

// Builds the pause canvas over the match's screen, with the pause button at `buttonAt`, and the
// back key's answers (the settings screen, then the pause). `leave` is what leaving does.
shell::MatchPause& buildPauseControls(platform::Scene& scene, const platform::ui::Placement& buttonAt,
                                      const QuestionWords& question, std::function<void()> leave);

// After the match (at its result) the back key goes the way leaving goes (a match that is over
// from its start on, like the home village, has no use for it).
void backAtResultLeaves(platform::Scene& scene, shell::MatchPause& pause);

// The screen's back key (made on first use, one per scene).
shell::BackKey& backKeyOf(platform::Scene& scene);

}  // namespace scenes
