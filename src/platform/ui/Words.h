#pragma once
// Names as a player reads them: a name the game keeps in one word ("GoldStorage", "HumanWarrior",
// "Level1") gets its spaces back ("Gold Storage", "Human Warrior", "Level 1").
#include <cctype>
#include <string>
#include <string_view>

namespace platform::ui {

// A space before each capital that follows a small letter or a digit, and before each first digit
// that follows a letter; everything else as it is.
inline std::string spacedWords(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 4);
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (i > 0) {
            const auto before = static_cast<unsigned char>(name[i - 1]);
            const bool wordStarts = std::isupper(c) && (std::islower(before) || std::isdigit(before));
            const bool numberStarts = std::isdigit(c) && std::isalpha(before);
            if (wordStarts || numberStarts) out += ' ';
        }
        out += static_cast<char>(c);
    }
    return out;
}

}  // namespace platform::ui
