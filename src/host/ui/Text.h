#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <string>

namespace Host {

// A text label of the interface. Headless, it keeps what it was asked to show.
class Text : public SceneComponent {
public:
    // The name of the font: a built-in one or one of the content.
    std::string font;
    std::string text;
    Color color = Color::black();
    // Whether the label takes pointer input.
    bool raycastTarget = true;

    static void Declare(ClassTable& table);
};

} // namespace Host
