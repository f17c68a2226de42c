#pragma once

#include "host/input/Pointer.h"

namespace Host {

// A mouse: a pointer (format "MOUS") whose press is its left button, with "leftButton", "rightButton" and
// "middleButton" on bits 0 to 2 of the button byte.
class Mouse : public Pointer {
public:
    static constexpr std::uint32_t Format = FourCC('M', 'O', 'U', 'S');

    Mouse();

    static Mouse* current();
};

} // namespace Host
