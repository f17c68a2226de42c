#pragma once

#include "host/core/Color.h"

#include <string>

namespace Assets::Scripts::Core::Gameplay {

// A scrolling text of the scenery as a level object drives it.
class ITickerDisplay {
public:
    virtual ~ITickerDisplay() = default;
    // Shows or hides the text, sets it and its colour, and starts the scroll again from the right edge.
    virtual void SetText(const std::string& text, bool show, const Host::Color& color) = 0;
    // What the display shows now (the content's text until the first SetText).
    virtual std::string GetText() const = 0;
};

} // namespace Assets::Scripts::Core::Gameplay
