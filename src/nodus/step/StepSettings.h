#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Nodus {

// The step driver's debug link: its TCP port and the service identifier presented in the title handshake, the
// UTF-16 little-endian code units of a fixed identifier text.
struct StepSettings {
    static constexpr std::uint16_t Port = 37288;
    static constexpr std::string_view IdText = "6b3f0c2e-94d1-4a57-b8e6-1f2d3c4b5a60";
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

static_assert(StepSettings::IdText.size() == 36);

} // namespace Nodus
