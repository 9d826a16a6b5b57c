#pragma once
// The promise every writer of the player's progress keeps (the settings store, the village save
// file): a write that fails is logged once for a run of failures, not once a frame or a change;
// what it held stays in memory and is written again later; and what is still unsaved when the
// game ends gets one last try, whose failure the game reports in its exit status.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The run of one writer's saves: whether the last one failed, and whether any did.
class SaveFailures {
public:
    // Notes one save. A failure after a success (or the first save of all) logs the line that
    // `failure` makes; the first success after failures logs the line that `recovery` makes.
    // Returns `ok`.
    bool note(bool ok, const std::function<std::string()>& failure, const std::function<std::string()>& recovery);
    // True while the last save failed.
    bool failing() const { return failing_; }
    // True once a save failed since the last reset().
    bool anyFailed() const { return anyFailed_; }
    // Takes up a run of failures that an earlier writer of the same data began (its line is
    // logged): the next failure logs nothing, the next success logs the recovery.
    void resumeFailing() { failing_ = anyFailed_ = true; }
    // Forgets every save noted.
    void reset() { failing_ = anyFailed_ = false; }

private:
    bool failing_ = false;
    bool anyFailed_ = false;
};

// The last try at writing what a writer still holds unsaved: an empty text when it is written
// now, or a line that says what is lost.
using LastSave = std::function<std::string()>;

// Keeps the last try of what is unsaved under `name` (a later one under the same name replaces
// it) until it is released or run. A last try must not hold anything again.
void holdUnsaved(const std::string& name, LastSave lastSave);
// Forgets the last try under `name`: what it held is written.
void releaseUnsaved(const std::string& name);
// True while something is held under `name`.
bool holdsUnsaved(const std::string& name);
// Runs every last try held, in the order of their names, forgets them all and returns the lines of
// what is lost (empty when everything is written). The game calls it once, at its end.
std::vector<std::string> runLastSaves();

}  // namespace platform
