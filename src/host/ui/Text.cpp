/*
 * Measures a label by the font that applies to it and registers its fields for the class table.
 * Widths and wrapped line counts come from the Font found for the label, while heights are a line
 * count times fontSize, so line spacing equals the font size.
 */
#include "host/ui/Text.h"

#include "host/content/ClassTableFields.h"

#include <algorithm>

namespace Host {

float Text::preferredWidth() const {
    return Font::Of(*this).LineWidth(text, fontSize, fontStyle);
}

float Text::preferredHeight() const {
    // Without this test an empty text would count as one line, because the count below is line
    // breaks plus one. "a\nb" at size 14 gives 28, and a trailing break adds a further line.
    if (text.empty()) return 0.0f;
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    return static_cast<float>(lines) * static_cast<float>(fontSize);
}

float Text::PreferredHeightOf(const std::string& content, float width) const {
    const std::size_t lines = Font::Of(*this).WrappedLineCount(content, fontSize, fontStyle, width);
    return static_cast<float>(lines) * static_cast<float>(fontSize);
}

void Text::Declare(ClassTable& table) {
    table.Class<Text, Graphic>("Text")
        .Field("font", &Text::font)
        .Field("fontAsset", &Text::fontAsset)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("text", &Text::text);
}

} // namespace Host
