#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/memory/StoragePool.h"
#include "nodus/network/FrameReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

// Reads arbitrary bytes as a debug-link connection does, once whole and once cut into receives whose sizes
// the first byte chooses. Both readings give the same frames and stop at the same refused head; no frame is
// longer than the link's maximum. Anything else aborts so that the fuzzer reports it.
namespace {

struct Reading {
    std::vector<std::uint8_t> commands;
    std::vector<std::vector<std::uint8_t>> payloads;
    bool refused = false;
};

Reading Read(std::span<const std::uint8_t> bytes, std::size_t cut) {
    Nodus::StoragePool<Nodus::MemoryUnpacking> pool;
    Reading reading;
    // Frames this small keep a run quick; the maximum itself is the unit tests' to read.
    Nodus::Network::FrameReader reader(pool, 1 << 16);
    const auto take = [&](std::uint8_t command, Nodus::MemoryUnpacking* payload) {
        const auto data = payload->Data();
        if (data.size() > (1u << 16)) {
            std::fprintf(stderr, "a frame past the maximum\n");
            std::abort();
        }
        reading.commands.push_back(command);
        reading.payloads.emplace_back(data.begin(), data.end());
        payload->Dispose();
    };
    for (std::size_t at = 0; at < bytes.size() && !reading.refused; at += cut) {
        const std::size_t n = std::min(cut, bytes.size() - at);
        reading.refused = !reader.Feed(bytes.subspan(at, n), take);
    }
    return reading;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const Reading whole = Read(bytes, bytes.size() + 1);
    const Reading cut = Read(bytes, static_cast<std::size_t>(data[0] % 17) + 1);
    if (whole.commands != cut.commands || whole.payloads != cut.payloads || whole.refused != cut.refused) {
        std::fprintf(stderr, "the cuts between receives changed the frames\n");
        std::abort();
    }
    return 0;
}
