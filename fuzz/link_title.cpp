#include "nodus/network/TitleBlock.h"
#include "nodus/step/StepSettings.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Reads arbitrary bytes as the title block a server gets from a new connection. Only a whole block is read;
// a name it reads lies inside the block and, written into a block again, reads back the same. Anything else
// aborts so that the fuzzer reports it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Nodus::Network::TitleBlock;
    constexpr auto id = Nodus::StepSettings::Id();
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<std::string> raw = TitleBlock::ReadName(bytes, id);
    if (raw && size != 256) {
        std::fprintf(stderr, "a block that is not whole was read\n");
        std::abort();
    }
    // The same bytes behind the identifier, so that the name is reached.
    std::vector<std::uint8_t> block(256, 0);
    std::copy(id.begin(), id.end(), block.begin() + 4);
    std::copy_n(data, std::min<std::size_t>(size, 256 - 76), block.begin() + 76);
    const std::optional<std::string> name = TitleBlock::ReadName(block, id);
    if (!name) return 0;
    std::array<std::uint8_t, 256> again{};
    TitleBlock::Write(again, id, *name);
    if (TitleBlock::ReadName(again, id) != name) {
        std::fprintf(stderr, "a name read does not survive its own block\n");
        std::abort();
    }
    return 0;
}
