#pragma once

#include "host/input/InputDevice.h"

namespace Host {

// A gamepad (format "GPAD", 28 bytes): a 32-bit button mask at 0, then the sticks' x and y and the two
// triggers as floats.
//   bits: buttonSouth 0, buttonEast 1, buttonWest 2, buttonNorth 3, leftShoulder 4, rightShoulder 5,
//         select 6, start 7, leftStickPress 8, rightStickPress 9, dpad/up 10, dpad/down 11, dpad/left 12,
//         dpad/right 13;
//   floats: leftStick/x 4, leftStick/y 8, rightStick/x 12, rightStick/y 16, leftTrigger 20, rightTrigger 24.
// Each stick also has up, down, left and right buttons, the halves of its axes.
class Gamepad : public InputDevice {
public:
    static constexpr std::uint32_t Format = FourCC('G', 'P', 'A', 'D');
    static constexpr std::size_t StateSize = 28;

    Gamepad();

    static Gamepad* current();
};

} // namespace Host
