// Colour tags in label text: what is styled and what stays literal.
#include "platform/gfx/RichText.h"

#include <gtest/gtest.h>

using platform::gfx::parseColor;
using platform::gfx::parseRichText;
using platform::gfx::TextRun;

namespace {
// W is also the base colour handed to parseRichText, so a run expecting W is one that no colour
// tag has styled.
const glm::vec4 W{1, 1, 1, 1};
const glm::vec4 R{1, 0, 0, 1};
// The green part is byte F8, 248 of 255, as written in the #FFF800FF tag of the nested case.
const glm::vec4 Y{1, 248.0f / 255.0f, 0, 1};
}  // namespace

struct RichCase {
    const char* name;
    const char* text;
    // Expected runs in reading order; an entry without a third value leaves bold at TextRun's
    // default.
    std::vector<TextRun> runs;
};

class RichTextCases : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextCases, Parses) {
    const RichCase& c = GetParam();
    std::vector<TextRun> got = parseRichText(c.text, W);
    // This has to be fatal: the loop below indexes c.runs by the size of got and would read past
    // its end on a mismatch.
    ASSERT_EQ(got.size(), c.runs.size()) << c.text;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, c.runs[i].text) << c.text << " run " << i;
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[i].color[k], c.runs[i].color[k], 1e-6f) << c.text << " run " << i;
        EXPECT_EQ(got[i].bold, c.runs[i].bold) << c.text << " run " << i;
    }
}

// A tag pair styles text only when it closes inside whatever encloses it. In the crossed case the
// colour pair still matches, so the bold tags that straddle it stay as literal characters. In the
// nested case the inner close returns to the outer colour, which gives the third run R again.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextCases,
    ::testing::Values(
        RichCase{"plain", "Gold 120", {{"Gold 120", W}}},
        RichCase{"rgba", "Cost <color=#FF0000FF>200</color> gold", {{"Cost ", W}, {"200", R}, {" gold", W}}},
        RichCase{"rgb", "<color=#ff0000>hot</color>", {{"hot", R}}},
        RichCase{"nested", "<color=#FF0000FF>a<color=#FFF800FF>b</color>c</color>", {{"a", R}, {"b", Y}, {"c", R}}},
        RichCase{"bold", "<b>King</b> wins", {{"King", W, true}, {" wins", W}}},
        RichCase{"bold inside colour", "<color=#FF0000FF><b>x</b></color>", {{"x", R, true}}},
        RichCase{"unclosed", "<color=#FF0000FF>open", {{"<color=#FF0000FF>open", W}}},
        RichCase{"stray close", "a</color>b", {{"a</color>b", W}}},
        RichCase{"bad colour", "<color=#GG0000FF>x</color>", {{"<color=#GG0000FF>x</color>", W}}},
        RichCase{"short colour", "<color=#F00>x</color>", {{"<color=#F00>x</color>", W}}},
        RichCase{"unknown tag", "<size=20>big</size>", {{"<size=20>big</size>", W}}},
        RichCase{"crossed", "<b><color=#FF0000FF>x</b></color>", {{"<b>", W}, {"x</b>", R}}},
        RichCase{"less-than sign", "3 < 5 and 6 > 2", {{"3 < 5 and 6 > 2", W}}}, RichCase{"empty", "", {}},
        RichCase{"upper-case tags", "<COLOR=#FF0000FF>x</COLOR>", {{"x", R}}},
        RichCase{"named colour", "<color=red>x</color>", {{"x", R}}}),
    [](const ::testing::TestParamInfo<RichCase>& i) {
        std::string n = i.param.name;
        // GoogleTest accepts only letters, digits and underscores here, so "less-than sign"
        // becomes less_than_sign. Names must still differ after this replacement.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(RichText, StrippedTextIsWhatThePlayerReads) {
    EXPECT_EQ(platform::gfx::stripRichText("Win <color=#FF0000FF>3</color> times <b>now</b>"), "Win 3 times now");
    EXPECT_EQ(platform::gfx::stripRichText("a</b>"), "a</b>");
}

TEST(RichText, ColoursReadAsFractions) {
    auto c = parseColor("#FF800040");
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->g, 128.0f / 255.0f, 1e-6f);
    EXPECT_NEAR(c->a, 64.0f / 255.0f, 1e-6f);
    // Refused in turn: no leading #, seven digits instead of six or eight, and a word that is not
    // a known colour.
    EXPECT_FALSE(parseColor("FF0000"));
    EXPECT_FALSE(parseColor("#FF00001"));
    EXPECT_FALSE(parseColor("nocolour"));
}
