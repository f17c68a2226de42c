#include "support/HostFixture.h"

#include "host/content/Resources.h"
#include "host/ui/Font.h"
#include "host/ui/Text.h"

namespace HostTests {
namespace {

class FontTest : public TempContentTest {};

TEST_F(FontTest, AdvancesComeFromTheTablesByStyleOrTheDefault) {
    Write("fonts/Narrow.asset", R"({"type": "Font", "fields": {"Characters": "aü ", "Advances": [0.5, 0.75, 0.25],
      "BoldAdvances": [0.6, 0.8, 0.3]}})");
    const auto* font = engine.resources().Load<Host::Font>("fonts/Narrow");
    ASSERT_NE(font, nullptr);
    const struct {
        char32_t Character;
        Host::FontStyle Style;
        std::optional<float> Advance;
    } cases[] = {
        {U'a', Host::FontStyle::Normal, 10.0f},
        {U'\u00fc', Host::FontStyle::Italic, 15.0f},
        {U' ', Host::FontStyle::Normal, 5.0f},
        {U'a', Host::FontStyle::Bold, 12.0f},
        {U'\u00fc', Host::FontStyle::BoldAndItalic, 16.0f},
        {U'z', Host::FontStyle::Normal, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(font->GetCharacterAdvance(c.Character, 20, c.Style), c.Advance) << static_cast<int>(c.Character);

    // Without a bold table the bold styles take the plain one; the built-in font reports every character.
    Write("fonts/Plain.asset", R"({"type": "Font", "fields": {"Characters": "a", "Advances": [0.5], "DefaultAdvance": 1}})");
    const auto* plain = engine.resources().Load<Host::Font>("fonts/Plain");
    EXPECT_EQ(plain->GetCharacterAdvance(U'a', 10, Host::FontStyle::Bold), 5.0f);
    EXPECT_EQ(plain->GetCharacterAdvance(U'q', 10, Host::FontStyle::Normal), 10.0f);
    EXPECT_EQ(Host::Font::Default().GetCharacterAdvance(U'\u4e2d', 30, Host::FontStyle::Normal), 15.0f);
    EXPECT_FLOAT_EQ(*Host::Font::Default().GetCharacterAdvance(U'x', 20, Host::FontStyle::Bold), 11.0f);

    Host::Text text;
    EXPECT_EQ(&Host::Font::Of(text), &Host::Font::Default());
    text.fontAsset = font;
    EXPECT_EQ(&Host::Font::Of(text), font);
}

// A text asks for its widest line at its font and size, and a line of its font size per line; characters the
// font does not report take no room.
TEST_F(FontTest, ATextsPreferredSizeIsItsWidestLineAndItsLines) {
    Write("fonts/Narrow.asset", R"({"type": "Font", "fields": {"Characters": "aü ", "Advances": [0.5, 0.75, 0.25]}})");
    const auto* font = engine.resources().Load<Host::Font>("fonts/Narrow");
    ASSERT_NE(font, nullptr);
    const struct {
        const char* Text;
        float Width;
        float Height;
    } cases[] = {
        {"", 0.0f, 0.0f},
        {"aa", 20.0f, 20.0f},
        {"a\xc3\xbc a", 10.0f + 15.0f + 5.0f + 10.0f, 20.0f},
        {"a\naaa\na", 30.0f, 60.0f},
        {"azz", 10.0f, 20.0f},
        {"aa\n", 20.0f, 40.0f},
    };
    Host::Text text;
    text.fontAsset = font;
    text.fontSize = 20;
    for (const auto& c : cases) {
        text.text = c.Text;
        EXPECT_FLOAT_EQ(text.preferredWidth(), c.Width) << c.Text;
        EXPECT_FLOAT_EQ(text.preferredHeight(), c.Height) << c.Text;
    }
    text.fontAsset = nullptr;
    text.text = "abcd";
    EXPECT_FLOAT_EQ(text.preferredWidth(), 40.0f) << "the built-in font: half the size per character";
}

// The default font at size 10 makes every character 5 wide: a width of 12 holds two of them.
TEST_F(FontTest, TextIsCutAtItsFirstLineFeedOrOverflowAndWrapsAtTheWidth) {
    const Host::Font& font = Host::Font::Default();
    const struct {
        const char* Text;
        float Width;
        std::size_t Prefix;
        std::size_t Lines;
    } cases[] = {
        {"", 12.0f, 0, 0},
        {"ab", 12.0f, 2, 1},
        {"abc", 12.0f, 2, 2},
        {"abcde", 12.0f, 2, 3},
        {"ab", 10.0f, 2, 1},
        {"\nab", 12.0f, 0, 2},
        {"a\nbcd", 12.0f, 1, 3},
        {"\xc3\xbc\xc3\xbcx", 12.0f, 4, 2},
        {"abc", 2.0f, 0, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(font.FittingPrefix(c.Text, 10, Host::FontStyle::Normal, c.Width), c.Prefix) << c.Text;
        EXPECT_EQ(font.WrappedLineCount(c.Text, 10, Host::FontStyle::Normal, c.Width), c.Lines) << c.Text;
    }
    Host::Text text;
    text.fontSize = 10;
    EXPECT_FLOAT_EQ(text.PreferredHeightOf("abcde", 12.0f), 30.0f);
    EXPECT_FLOAT_EQ(text.PreferredHeightOf("", 12.0f), 0.0f);
    text.fontStyle = Host::FontStyle::Bold;
    EXPECT_FLOAT_EQ(text.PreferredHeightOf("abcd", 10.5f), 40.0f) << "bold characters are 5.5 wide";
}

} // namespace
} // namespace HostTests
