#pragma once

#include "host/input/Pointer.h"

namespace Host {

// A touch screen: a pointer (format "TSCR") whose press is a finger on the screen at its position.
class Touchscreen : public Pointer {
public:
    static constexpr std::uint32_t Format = FourCC('T', 'S', 'C', 'R');

    Touchscreen();

    static Touchscreen* current();
};

} // namespace Host
