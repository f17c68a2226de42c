#pragma once

#include "nodus/base/GuidEx.h"

#include <cstdint>

namespace Nodus::Network::Debugging {

// The discovery service's fixed settings, shared by the game and its tools: the UDP port the responder
// listens on (answers go to the next one) and the service identifier every datagram starts with.
struct DebugSettings {
    static constexpr std::uint16_t Port = 36201;
    static constexpr GuidEx Id{0x5d2e8a41u, 0x3c7f4b09u, 0x9a16e2d4u, 0x70b5c38fu};
};

// The status byte of a discovery datagram: a query, or the state a device is in or is asked to take.
enum class DebugStatus : std::uint8_t {
    None = 0,
    Off = 1,
    On = 2,
};

} // namespace Nodus::Network::Debugging
