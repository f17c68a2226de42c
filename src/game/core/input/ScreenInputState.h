#pragma once

#include "host/input/InputDevice.h"

#include <array>
#include <cstdint>

namespace Assets::Scripts::Core::Input {

// The button numbers of the on-screen controls; each on-screen button is authored with one of them.
enum class ScreenInputDeviceButtons : std::int32_t {
    Left = 0,
    Right = 1,
    SitDown = 2,
    Jump = 3,
    Action1 = 4,
    Action2 = 5,
};

// The state the on-screen device sends: the mask of the pressed buttons, bit i for button i, as an unsigned
// 16-bit little-endian field at offset 0, in the format "ScIn".
struct ScreenInputState {
    static constexpr std::uint32_t Format = Host::FourCC('S', 'c', 'I', 'n');
    static constexpr std::size_t Size = 2;

    std::uint16_t buttons = 0;

    std::array<std::uint8_t, Size> Bytes() const {
        return {static_cast<std::uint8_t>(buttons & 0xFFu), static_cast<std::uint8_t>(buttons >> 8)};
    }
};

} // namespace Assets::Scripts::Core::Input
