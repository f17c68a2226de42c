#include "nodus/network/TitleBlock.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>

// Reads arbitrary bytes as the payload of a server's first frame: an id exactly when there are two bytes
// or more, and the id their first two say. Anything else aborts so that the fuzzer reports it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::int16_t> id =
        Nodus::Network::TitleBlock::ReadAnswer(std::span<const std::uint8_t>(data, size));
    if (id.has_value() != (size >= 2)) {
        std::fprintf(stderr, "an answer of %zu bytes\n", size);
        std::abort();
    }
    if (id && static_cast<std::uint16_t>(*id) != static_cast<std::uint16_t>(data[0] | (data[1] << 8))) {
        std::fprintf(stderr, "the id is not the first two bytes\n");
        std::abort();
    }
    return 0;
}
