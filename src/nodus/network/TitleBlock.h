#pragma once

#include "nodus/network/NetConstants.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Nodus::Network {

// The handshake's two messages. The title block (256 bytes, unframed) that a connecting side sends first:
// int32 length of the service identifier, its bytes, int32 count of the name's UTF-16 code units, the
// units; the rest carries no meaning. The title answer, the server's first frame: command TitleAnswer,
// length 2, the connection id as int16.
struct TitleBlock {
    static constexpr std::string_view ErrorInitialPacket = "Error in the initial packet.";

    // Fills the block: identifier and name, zeros after them. A block they do not fit throws
    // IndexOutOfRangeException.
    static void Write(std::span<std::uint8_t> block, std::span<const std::uint8_t> id, std::string_view name);

    // The name of a whole block whose bytes after the length field are the identifier; the length field
    // itself is not read. None when the block is not whole, the identifier differs, the name's count is
    // negative or passes the end of the block.
    static std::optional<std::string> ReadName(std::span<const std::uint8_t> block,
                                               std::span<const std::uint8_t> id);

    static std::array<std::uint8_t, NetConstants::SizeTitleAnswer> Answer(std::int16_t id);
    // The connection id of a title answer's payload; none when it holds fewer than 2 bytes.
    static std::optional<std::int16_t> ReadAnswer(std::span<const std::uint8_t> payload);
};

} // namespace Nodus::Network
