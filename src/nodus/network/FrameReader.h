#pragma once

#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/memory/StoragePool.h"
#include "nodus/network/NetConstants.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

namespace Nodus::Network {

// Cuts the bytes of a connection into frames (command byte, int32 payload length, payload), however the
// bytes were split between receives. Each payload is copied once, into a storage of its length from the
// pool. A length below 0 or above the maximum stops the reader for good before anything is allocated.
class FrameReader {
public:
    explicit FrameReader(StoragePool<MemoryUnpacking>& pool,
                         std::int32_t maxLength = NetConstants::MaxPacketSize)
        : mPool(pool), mMaxLength(maxLength) {}
    FrameReader(const FrameReader&) = delete;
    FrameReader& operator=(const FrameReader&) = delete;
    ~FrameReader();

    // Parses the bytes, calling onFrame(command, MemoryUnpacking*) for each frame completed, in order; the
    // payload comes with one reference, which the callee owns. False once a frame head was refused: nothing
    // after it is parsed, now or later.
    template <class OnFrame> bool Feed(std::span<const std::uint8_t> bytes, OnFrame&& onFrame) {
        if (mRefused) return false;
        while (!bytes.empty()) {
            if (mPayload == nullptr) {
                const std::size_t take = std::min<std::size_t>(bytes.size(), mHead.size() - mHeadFill);
                std::memcpy(mHead.data() + mHeadFill, bytes.data(), take);
                mHeadFill += take;
                bytes = bytes.subspan(take);
                if (mHeadFill < mHead.size()) break;
                mHeadFill = 0;
                if (!BeginPayload()) return false;
            }
            std::span<std::uint8_t> into = mPayload->Buffer().subspan(mPayloadFill, Missing());
            const std::size_t take = std::min(bytes.size(), into.size());
            std::memcpy(into.data(), bytes.data(), take);
            mPayloadFill += take;
            bytes = bytes.subspan(take);
            // A frame of length 0 is whole with its head.
            if (Missing() == 0) onFrame(mCommand, TakePayload());
        }
        return true;
    }

    bool Refused() const { return mRefused; }
    // The length of the refused head.
    std::int32_t RefusedLength() const { return mRefusedLength; }

private:
    bool BeginPayload();
    std::size_t Missing() const { return static_cast<std::size_t>(mPayload->Size()) - mPayloadFill; }
    MemoryUnpacking* TakePayload();

    StoragePool<MemoryUnpacking>& mPool;
    std::int32_t mMaxLength;
    std::array<std::uint8_t, NetConstants::SizePacketHead> mHead{};
    std::size_t mHeadFill = 0;
    std::uint8_t mCommand = 0;
    MemoryUnpacking* mPayload = nullptr;
    std::size_t mPayloadFill = 0;
    bool mRefused = false;
    std::int32_t mRefusedLength = 0;
};

} // namespace Nodus::Network
