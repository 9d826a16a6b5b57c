/*
 * Plain string tests on the battle's names; the comparisons are case-sensitive, so a caller that
 * wants to ignore case lowers the text first.
 */
#include "battle/BattleNames.h"

#include <algorithm>

namespace battle {

std::string toLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return out;
}

// An empty fragment is found in every text.
bool contains(std::string_view text, std::string_view fragment) {
    return text.find(fragment) != std::string_view::npos;
}

// An empty list gives false.
bool containsAny(std::string_view text, std::initializer_list<std::string_view> fragments) {
    return std::any_of(fragments.begin(), fragments.end(), [&](std::string_view f) { return contains(text, f); });
}

bool isSpellName(std::string_view name) {
    return std::find(std::begin(kSpellNames), std::end(kSpellNames), name) != std::end(kSpellNames);
}

}  // namespace battle
