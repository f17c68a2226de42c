#pragma once

#include "nodus/containers/Allocator.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"

#include <cstdint>

namespace Nodus::Network {

// A packet of a connection: its command and its payload, with the allocator it came from. Outgoing ones
// (PacketPacking) wait for the writer, received ones (PacketUnpacking) for the owner's update.
template <class Payload> class Packet {
public:
    using Pool = ThreadAllocator<Packet>;

    explicit Packet(Pool& allocator) : mAllocator(allocator) {}
    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;

    // Takes over the payload's reference.
    Packet& Init(std::uint8_t command, Payload* memory) {
        Command = command;
        Memory = memory;
        return *this;
    }

    // Releases the payload and goes back to the allocator.
    void Dispose() {
        if (Memory != nullptr) Memory->Dispose();
        Memory = nullptr;
        mAllocator.Destroy(this);
    }

    std::uint8_t Command = 0;
    Payload* Memory = nullptr;

private:
    Pool& mAllocator;
};

using PacketPacking = Packet<MemoryPacking>;
using PacketUnpacking = Packet<MemoryUnpacking>;

} // namespace Nodus::Network
