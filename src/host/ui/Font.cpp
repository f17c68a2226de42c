/*
 * Measures text from a font's advance tables; nothing is drawn. Text is read one code point at a
 * time, GetCharacterAdvance gives each its width at a size and style, and the measuring methods
 * add those widths up, an unreported character counting 0. They share no changing state, so one
 * default font can serve the texts that name none.
 */
#include "host/ui/Font.h"

#include "host/content/ClassTableFields.h"
#include "host/ui/Text.h"

namespace Host {

namespace {

// Decodes one UTF-8 sequence; a broken one reads as its first byte.
char32_t NextCodePoint(const std::string& text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The first byte tells how many follow: 0xE2 takes 2, while ASCII and a stray continuation
    // byte such as 0x82 take 0 and are returned as they are.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The last byte needed lies at at + extra, so a sequence cut short by the end of the text is
    // not read past it.
    if (extra == 0 || at + static_cast<std::size_t>(extra) >= text.size()) {
        ++at;
        return lead;
    }
    // The mask drops the length bits. For E2 82 AC it keeps 0x2, and the two following bytes make
    // that 0x82 and then 0x20AC.
    char32_t point = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto unit = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((unit & 0xC0) != 0x80) {
            ++at;
            return lead;
        }
        point = (point << 6) | (unit & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return point;
}

struct DefaultFont final : Font {
    DefaultFont() {
        SetName("Default");
        DefaultAdvance = 0.5f;
        DefaultBoldAdvance = 0.55f;
    }
};

} // namespace

const Font& Font::Default() {
    static const DefaultFont font;
    return font;
}

const Font& Font::Of(const Text& text) {
    return text.fontAsset != nullptr ? *text.fontAsset : Default();
}

void Font::RequestCharactersInTexture(std::size_t, int, FontStyle) const {}

std::optional<float> Font::GetCharacterAdvance(char32_t character, int size, FontStyle style) const {
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    // Counts code points, not bytes, because the advance tables hold one entry per character of
    // Characters.
    std::size_t index = 0;
    for (std::size_t at = 0; at < Characters.size(); ++index) {
        if (NextCodePoint(Characters, at) != character) continue;
        // A bold table shorter than Characters is allowed: characters past its end take their
        // regular advance.
        const std::vector<float>& table = bold && index < BoldAdvances.size() ? BoldAdvances : Advances;
        if (index < table.size()) return table[index] * static_cast<float>(size);
        break;
    }
    // Reached by unlisted characters and by listed ones whose table has no entry. A negative bold
    // default gives way to the regular one.
    const float fallback = bold && DefaultBoldAdvance >= 0.0f ? DefaultBoldAdvance : DefaultAdvance;
    if (fallback < 0.0f) return std::nullopt;
    return fallback * static_cast<float>(size);
}

float Font::LineWidth(const std::string& text, int size, FontStyle style) const {
    float widest = 0.0f;
    float line = 0.0f;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = NextCodePoint(text, at);
        if (character == U'\n') {
            line = 0.0f;
            continue;
        }
        line += GetCharacterAdvance(character, size, style).value_or(0.0f);
        if (line > widest) widest = line;
    }
    return widest;
}

std::size_t Font::FittingPrefix(const std::string& text, int size, FontStyle style, float width) const {
    float line = 0.0f;
    for (std::size_t at = 0; at < text.size();) {
        // Cutting at the start of a character keeps a multi-byte sequence whole. The result is 0
        // when the first character alone is too wide.
        const std::size_t start = at;
        const char32_t character = NextCodePoint(text, at);
        if (character == U'\n') return start;
        line += GetCharacterAdvance(character, size, style).value_or(0.0f);
        if (line > width) return start;
    }
    return text.size();
}

std::size_t Font::WrappedLineCount(const std::string& text, int size, FontStyle style, float width) const {
    if (text.empty()) return 0;
    std::size_t lines = 1;
    float line = 0.0f;
    // A flag rather than line == 0, since a character of zero width also occupies the line.
    bool lineEmpty = true;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = NextCodePoint(text, at);
        if (character == U'\n') {
            ++lines;
            line = 0.0f;
            lineEmpty = true;
            continue;
        }
        const float advance = GetCharacterAdvance(character, size, style).value_or(0.0f);
        // With advances of 5 and a width of 12, "abcde" breaks before c and before e, giving 3
        // lines.
        if (!lineEmpty && line + advance > width) {
            ++lines;
            line = 0.0f;
        }
        line += advance;
        lineEmpty = false;
    }
    return lines;
}

void Font::Declare(ClassTable& table) {
    table.Class<Font>("Font")
        .Field("Characters", &Font::Characters)
        .Field("Advances", &Font::Advances)
        .Field("BoldAdvances", &Font::BoldAdvances)
        .Field("DefaultAdvance", &Font::DefaultAdvance)
        .Field("DefaultBoldAdvance", &Font::DefaultBoldAdvance);
}

} // namespace Host
