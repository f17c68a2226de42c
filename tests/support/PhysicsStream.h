#pragma once

// The physics debug stream's messages written by hand from their layout (int32 command, then per command its
// fields, little-endian), and a pool that hands them over as a connection does, so tests of the viewer and of
// what is drawn from it do not read the scene's own writer.

#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/memory/StoragePool.h"
#include "support/LinkPeers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace StreamTests {

using LinkTests::Bytes;
using LinkTests::PutInt;

inline void PutFloat(Bytes& bytes, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    PutInt(bytes, static_cast<std::int32_t>(bits));
}

// A body's record: where it is, its turn and mirror, its local box, its layer and side flags.
struct BodyRecord {
    float X = 0.0f;
    float Y = 0.0f;
    std::int32_t Rotation = 0;
    std::int32_t Flip = 0;
    float MinX = 0.0f;
    float MinY = 0.0f;
    float MaxX = 1.0f;
    float MaxY = 1.0f;
    std::int32_t Layer = 4;
    std::int32_t Transparent = 0;
};

// A body message of 52 bytes: command (1 create, 2 destroy, 3 change), index, record, 4 zero bytes.
inline Bytes Body(std::int32_t command, std::int32_t index, const BodyRecord& r) {
    Bytes bytes;
    PutInt(bytes, command);
    PutInt(bytes, index);
    PutFloat(bytes, r.X);
    PutFloat(bytes, r.Y);
    PutInt(bytes, r.Rotation);
    PutInt(bytes, r.Flip);
    PutFloat(bytes, r.MinX);
    PutFloat(bytes, r.MinY);
    PutFloat(bytes, r.MaxX);
    PutFloat(bytes, r.MaxY);
    PutInt(bytes, r.Layer);
    PutInt(bytes, r.Transparent);
    PutInt(bytes, 0);
    return bytes;
}

inline Bytes Create(std::int32_t index, const BodyRecord& r) {
    return Body(1, index, r);
}
inline Bytes Change(std::int32_t index, const BodyRecord& r) {
    return Body(3, index, r);
}
inline Bytes Destroy(std::int32_t index) {
    return Body(2, index, {});
}

// An area cast (command 4) or ray cast (5): four floats.
inline Bytes Cast(std::int32_t command, float a, float b, float c, float d) {
    Bytes bytes;
    PutInt(bytes, command);
    PutFloat(bytes, a);
    PutFloat(bytes, b);
    PutFloat(bytes, c);
    PutFloat(bytes, d);
    return bytes;
}

inline Bytes End() {
    return Bytes{0, 0, 0, 0};
}

// Hands messages over as pooled payloads with one reference, which the receiver releases.
class Messages {
public:
    Nodus::MemoryUnpacking& Make(const Bytes& bytes) {
        Nodus::MemoryUnpacking* message = mPool.CreateStorage(static_cast<std::int32_t>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), message->Buffer().begin());
        return *message;
    }

private:
    Nodus::StoragePool<Nodus::MemoryUnpacking> mPool;
};

} // namespace StreamTests
