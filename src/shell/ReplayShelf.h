#pragma once
// What the menu's replay list asks of the game around it: the replays kept (newest first) and a
// way to watch one inside the game. The application puts its shelf in place; without one (a
// menu built alone, in tests) the list is empty.
#include <string>
#include <vector>

namespace shell {

// A kept replay as the list shows it.
struct ReplayListing {
    std::string kind;    // "battle", "raid"
    std::string name;    // "Deck 2 against the computer"
    std::string date;    // "2027-01-03 09:00"
    std::string result;  // "Won", "Lost", "Left"
    std::string length;  // "3:12"
    std::string file;
};

class ReplayShelf {
public:
    virtual ~ReplayShelf() = default;
    // The replays kept, newest first.
    virtual std::vector<ReplayListing> listings() = 0;
    // Starts watching the replay (it begins once the frame is over); empty when it starts, else
    // the message the list shows instead (another version's replay, a kind not watched yet).
    virtual std::string watch(const ReplayListing& listing) = 0;

    // The shelf in use (none: nullptr).
    static ReplayShelf* current();
    // Puts a shelf in use (nullptr: none); it must outlive its use.
    static void use(ReplayShelf* shelf);
};

}  // namespace shell
