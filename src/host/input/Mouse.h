#pragma once

#include "host/input/Pointer.h"

namespace Host {

// A mouse: a pointer (format "MOUS") whose press is its left button, with "leftButton", "rightButton" and
// "middleButton" on bits 0 to 2 of the button byte.
class Mouse : public Pointer {
public:
    static constexpr std::uint32_t Format = FourCC('M', 'O', 'U', 'S');
    // The pointer's state, then the wheel's turn in this frame (x, y as floats).
    static constexpr std::uint32_t ScrollOffset = 12;
    static constexpr std::size_t StateSize = 20;

    Mouse();

    // The wheel's turn as the current state holds it.
    Vector2 scroll() const;

    static Mouse* current();
};

} // namespace Host
