#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/ui/Font.h"
#include "host/ui/Graphic.h"

#include <string>

namespace Host {

// A text label of the interface. Headless, it keeps what it was asked to show.
class Text : public Graphic {
public:
    Text() { color = Color::black(); }

    // The name of the font: a built-in one or one of the content.
    std::string font;
    // The advances of the characters; the built-in font's without one.
    const Font* fontAsset = nullptr;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    std::string text;

    // Preferred size at the text's font, size and style: the widest line across, and fontSize for each line
    // down (0 for an empty text).
    float preferredWidth() const;
    float preferredHeight() const;
    // The height the text would need in this element at its font, size and style, its lines wrapped at the
    // width: fontSize for each line.
    float PreferredHeightOf(const std::string& content, float width) const;

    static void Declare(ClassTable& table);
};

} // namespace Host
