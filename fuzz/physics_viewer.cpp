#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/memory/StoragePool.h"
#include "nodus/physics/PxViewer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

// Reads arbitrary bytes as the messages of a physics stream: each message is a length byte and that many
// bytes; a length byte with its top bit set also applies the complete steps after it. The viewer never
// connects. Afterwards every body it keeps is found under its own index, once, and its box is computed
// without failing. Anything else aborts so that the fuzzer reports it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Nodus::StoragePool<Nodus::MemoryUnpacking> pool;
    Nodus::Physics::PxViewer viewer("127.0.0.1", 1, nullptr, nullptr);
    std::size_t at = 0;
    while (at < size) {
        const std::uint8_t head = data[at++];
        const std::size_t length = std::min<std::size_t>(head & 0x7f, size - at);
        Nodus::MemoryUnpacking* message = pool.CreateStorage(static_cast<std::int32_t>(length));
        std::copy_n(data + at, length, message->Buffer().begin());
        at += length;
        viewer.Receive(*message);
        if ((head & 0x80) != 0) viewer.ApplySteps();
    }
    viewer.ApplySteps();
    std::set<std::int32_t> seen;
    for (const Nodus::Physics::PxViewerBody* body : viewer.BodiesList()) {
        if (!seen.insert(body->Index).second || viewer.Find(body->Index) != body) {
            std::fprintf(stderr, "a body is not kept under its own index once\n");
            std::abort();
        }
        (void)body->GlobalBounds();
    }
    if (viewer.QueuedSteps() > 1) {
        std::fprintf(stderr, "a complete step was left unapplied\n");
        std::abort();
    }
    return 0;
}
