#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Reads arbitrary bytes as a step viewer's packet, then ticks the driver. A packet too short for the flag
// and the count changes nothing; otherwise the ticks work exactly as the flag and the count (a negative one
// as 0) say, and a held tick never moves the clock. Anything else aborts so that the fuzzer reports it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int working = 0;
    Nodus::Step step([&](bool work) { working += work ? 1 : 0; });
    Nodus::MemoryUnpacking packet(std::vector<std::uint8_t>(data, data + size));
    step.Receive(packet);
    bool work = true;
    std::int64_t counter = 0;
    if (size >= 5) {
        work = (data[0] & 1) != 0;
        const auto bits = static_cast<std::uint32_t>(data[1]) | static_cast<std::uint32_t>(data[2]) << 8 |
                          static_cast<std::uint32_t>(data[3]) << 16 |
                          static_cast<std::uint32_t>(data[4]) << 24;
        counter = std::max<std::int32_t>(static_cast<std::int32_t>(bits), 0);
    }
    int expected = 0;
    for (int tick = 0; tick < 8; ++tick) {
        step.Update();
        if (work) ++counter;
        if (counter > 0) {
            ++expected;
            --counter;
        }
    }
    if (step.Work() != work || working != expected ||
        step.Time() != static_cast<float>(expected) * Nodus::Step::DeltaTime || step.Frame() != 8) {
        std::fprintf(stderr, "the ticks did not follow the packet\n");
        std::abort();
    }
    return 0;
}
