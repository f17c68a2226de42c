/*
 * Turns the handshake's title block and title answer into bytes and back without keeping any
 * state; Write pairs with ReadName, and Answer with ReadAnswer, which takes only the payload
 * behind the 5-byte frame head.
 */
#include "nodus/network/TitleBlock.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/Utf16.h"
#include "nodus/memory/Memory.h"
#include "nodus/memory/MemoryPacking.h"

#include <algorithm>

namespace Nodus::Network {

void TitleBlock::Write(std::span<std::uint8_t> block, std::span<const std::uint8_t> id,
                       std::string_view name) {
    std::fill(block.begin(), block.end(), std::uint8_t{0});
    MemoryPacking packing(block);
    packing.Packing(id);
    packing.Packing(name);
}

std::optional<std::string> TitleBlock::ReadName(std::span<const std::uint8_t> block,
                                                std::span<const std::uint8_t> id) {
    constexpr std::size_t idAt = 4;
    // The size is tested first, so the subtraction cannot wrap below zero. A 256-byte block leaves
    // at most 248 bytes for the identifier, as 4 go to its length and 4 to the name's count.
    if (block.size() != static_cast<std::size_t>(NetConstants::SizeTile) ||
        id.size() > block.size() - idAt - 4)
        return std::nullopt;
    if (!std::equal(id.begin(), id.end(), block.begin() + idAt)) return std::nullopt;
    std::int32_t at = static_cast<std::int32_t>(idAt + id.size());
    try {
        return Conversion::ToUtf8(Memory::UnpackingString16(block, &at));
    } catch (const IndexOutOfRangeException&) {
        return std::nullopt;
    }
}

std::array<std::uint8_t, NetConstants::SizeTitleAnswer> TitleBlock::Answer(std::int16_t id) {
    std::array<std::uint8_t, NetConstants::SizeTitleAnswer> frame{};
    frame[0] = NetConstants::CommandTitleAnswer;
    // The length counts the payload alone: byte 0 is the command, bytes 1 to 4 hold the length,
    // bytes 5 and 6 the id.
    Memory::Packing(frame, 1, std::int32_t{2});
    Memory::Packing(frame, 5, id);
    return frame;
}

std::optional<std::int16_t> TitleBlock::ReadAnswer(std::span<const std::uint8_t> payload) {
    if (payload.size() < 2) return std::nullopt;
    return Memory::UnpackingShort(payload, 0);
}

} // namespace Nodus::Network
