#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Nodus::Network {

// A service identifier of the title handshake: the UTF-16 little-endian code units of a fixed ASCII text
// of N characters.
template <std::size_t N> constexpr std::array<std::uint8_t, N * 2> ServiceId(std::string_view text) {
    std::array<std::uint8_t, N * 2> bytes{};
    for (std::size_t i = 0; i < N && i < text.size(); ++i) {
        bytes[2 * i] = static_cast<std::uint8_t>(text[i]);
        bytes[2 * i + 1] = 0;
    }
    return bytes;
}

} // namespace Nodus::Network
