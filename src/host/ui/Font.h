#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Host {

enum class FontStyle : std::int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// The horizontal advances of a font's characters, in units of the font size, from content tables:
// Characters (UTF-8) with Advances beside them, BoldAdvances for the bold styles when given, and
// DefaultAdvance for every character not listed (below 0: such characters are not reported).
class Font : public Asset {
public:
    std::string Characters;
    std::vector<float> Advances;
    std::vector<float> BoldAdvances;
    float DefaultAdvance = -1.0f;
    float DefaultBoldAdvance = -1.0f;

    // The font texts use when they name none: every character half its size wide, bold ones 0.55.
    static const Font& Default();
    // The text's font asset, else the default.
    static const Font& Of(const Text& text);

    // Readies the characters at the size and style; headless there is no texture to fill.
    void RequestCharactersInTexture(std::size_t characters, int size, FontStyle style) const;
    // The advance of one character (a UTF-16 unit or a code point) at the size and style; none when the
    // font does not report it.
    std::optional<float> GetCharacterAdvance(char32_t character, int size, FontStyle style) const;
    // The width of the widest line of the text (lines end at '\n'); characters not reported count 0.
    float LineWidth(const std::string& text, int size, FontStyle style) const;
    // The bytes of the text before its first line feed or before the first character that would take the
    // line past width; the whole text when neither comes.
    std::size_t FittingPrefix(const std::string& text, int size, FontStyle style, float width) const;
    // The lines the text takes when each line breaks at its line feeds and before a character that would
    // take it past width (a line holds at least one character); 0 for an empty text.
    std::size_t WrappedLineCount(const std::string& text, int size, FontStyle style, float width) const;

    static void Declare(ClassTable& table);
};

} // namespace Host
