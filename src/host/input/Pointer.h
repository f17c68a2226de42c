#pragma once

#include "host/core/Vector2.h"
#include "host/input/InputDevice.h"

namespace Host {

// A pointing device (format "PNTR", 12 bytes): the position's x and y as floats at 0 and 4, and a button
// byte at 8 whose bit 0 is "press" (a click, or a finger on the screen).
class Pointer : public InputDevice {
public:
    static constexpr std::uint32_t Format = FourCC('P', 'N', 'T', 'R');
    static constexpr std::size_t StateSize = 12;
    static constexpr std::uint32_t ButtonsOffset = 8;

    Pointer();

    static Pointer* current();

    InputControl& press() const { return *mPress; }
    // The position as the current state holds it.
    Vector2 position() const;

protected:
    Pointer(std::string layout, std::uint32_t format, std::size_t stateSize = StateSize);

private:
    InputControl* mPress = nullptr;
};

} // namespace Host
