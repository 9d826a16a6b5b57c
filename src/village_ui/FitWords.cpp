/*
 * Shrinks a label's font by whole sizes until its widest single word fits, measuring each word
 * alone because line breaks between words are harmless.
 */
#include "village_ui/FitWords.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/RichText.h"
#include "village_ui/WindowStyle.h"

namespace village_ui {

namespace {

// Measures words as plain runs in the label's weight, since bold glyphs may be wider. An empty
// list gives 0, so a label without words keeps its size for any width of 0 or more.
float widestWord(const std::vector<std::string>& words, const platform::gfx::GlyphMetrics& metrics, bool bold) {
    float widest = 0.0f;
    for (const std::string& word : words) {
        widest = std::max(widest,
                          platform::gfx::measureText(platform::gfx::plainRun(word, glm::vec4(1.0f), bold), metrics).x);
    }
    return widest;
}

}  // namespace

int fitWords(platform::ui::Text& label, float width) {
    std::vector<std::string> words;
    std::istringstream in(label.text());
    for (std::string word; in >> word;) words.push_back(word);
    auto& fonts = platform::gfx::FontLibrary::shared();
    // Starting at 24 with a word that first fits at 21, this tries 24, 23, 22 and 21. If nothing
    // fits, the label ends at kMinFont; a label already below that is left alone.
    for (int size = label.fontSize; size >= look::kMinFont; --size) {
        const platform::gfx::FontSet* metrics = fonts.fonts(size);
        // A size without metrics ends the search, leaving the last size that could be measured.
        if (metrics == nullptr) break;
        label.fontSize = size;
        if (widestWord(words, *metrics, label.bold) <= width) break;
    }
    return label.fontSize;
}

}  // namespace village_ui
