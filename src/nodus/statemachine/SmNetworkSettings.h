#pragma once

#include "nodus/network/ServiceId.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Nodus::StateMachine {

// The machine scene's debug link: its TCP port and the service identifier presented in the title
// handshake, the UTF-16 little-endian code units of a fixed identifier text.
struct SmNetworkSettings {
    static constexpr std::uint16_t Port = 36688;
    static constexpr std::string_view IdText = "7e41b2d9-03c6-4a8f-9d15-c2f8a6e4b370";
    static constexpr std::size_t IdSize = IdText.size() * 2;

    static constexpr std::array<std::uint8_t, IdSize> Id() { return Network::ServiceId<IdSize / 2>(IdText); }
};

static_assert(SmNetworkSettings::IdText.size() == 36);

} // namespace Nodus::StateMachine
