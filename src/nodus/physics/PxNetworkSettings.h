#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Nodus::Physics {

// The physics scene's debug link: its TCP port and the service identifier presented in the title handshake,
// the UTF-16 little-endian code units of a fixed identifier text.
struct PxNetworkSettings {
    static constexpr std::uint16_t Port = 37688;
    static constexpr std::string_view IdText = "2c9a4e71-5b38-4f06-a1d7-8e3f60b2c945";
    static constexpr std::size_t IdSize = IdText.size() * 2;

    static constexpr std::array<std::uint8_t, IdSize> Id() {
        std::array<std::uint8_t, IdSize> bytes{};
        for (std::size_t i = 0; i < IdText.size(); ++i) {
            bytes[2 * i] = static_cast<std::uint8_t>(IdText[i]);
            bytes[2 * i + 1] = 0;
        }
        return bytes;
    }
};

static_assert(PxNetworkSettings::IdText.size() == 36);

} // namespace Nodus::Physics
