#pragma once
// Labels may colour parts of their text with tags: <color=#RRGGBBAA>…</color> (also #RRGGBB and
// a few colour names such as red or white), <b>…</b> for bold and <i>…</i> (accepted, drawn
// upright). A tag counts only when it is well formed and properly closed; anything else — an
// unknown tag, a bad colour, a closing tag without its opening, tags that cross — stays in the
// text literally, so the player sees what was written.
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::gfx {

// A piece of text drawn in one style.
struct TextRun {
    std::string text;  // UTF-8
    glm::vec4 color{1.0f};
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

// Splits `text` into styled runs. Text outside any tag gets `baseColor` and `baseBold`.
// Neighbouring runs of the same style are merged; empty runs are dropped.
std::vector<TextRun> parseRichText(std::string_view text, const glm::vec4& baseColor = glm::vec4(1.0f),
                                   bool baseBold = false);
// One run of the whole text, tags and all (for labels that do not read tags).
std::vector<TextRun> plainRun(std::string_view text, const glm::vec4& color = glm::vec4(1.0f), bool bold = false);
// The text the player sees, without the tags that count.
std::string stripRichText(std::string_view text);
// "#RRGGBB", "#RRGGBBAA" (any case) or a colour name, as 0..1 components; nothing when unknown.
std::optional<glm::vec4> parseColor(std::string_view value);

}  // namespace platform::gfx
