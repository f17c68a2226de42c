/*
 * Turns a complete frame head into an empty payload storage for Feed to fill, and gives that
 * storage away once it is full.
 */
#include "nodus/network/FrameReader.h"

#include "nodus/memory/Memory.h"

namespace Nodus::Network {

FrameReader::~FrameReader() {
    if (mPayload != nullptr) mPayload->Dispose();
}

bool FrameReader::BeginPayload() {
    const std::int32_t length = Memory::UnpackingInt(mHead, 1);
    if (length < 0 || length > mMaxLength) {
        mRefused = true;
        mRefusedLength = length;
        return false;
    }
    mCommand = mHead[0];
    mPayload = mPool.CreateStorage(length);
    mPayloadFill = 0;
    return true;
}

MemoryUnpacking* FrameReader::TakePayload() {
    MemoryUnpacking* payload = mPayload;
    // Cleared so that Feed reads a head next and the destructor leaves the callee's payload alone.
    mPayload = nullptr;
    mPayloadFill = 0;
    return payload;
}

} // namespace Nodus::Network
