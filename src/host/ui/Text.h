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

    // The size the text asks for at its font, size and style: its widest line, and a line of fontSize per
    // line of text (none for an empty text).
    float preferredWidth() const;
    float preferredHeight() const;

    static void Declare(ClassTable& table);
};

} // namespace Host
