#include "game/devtools/GameRunner.h"

#include "nodus/base/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

// Reads arbitrary texts as input scripts. A text either reads to entries whose times never go back and
// whose actions are known bits, or fails with the reader's FormatException; anything else aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Assets::Scripts::DevTools;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::vector<InputScriptEntry> script = ParseInputScript(text);
        for (std::size_t i = 0; i < script.size(); ++i) {
            const auto bits = static_cast<std::int32_t>(script[i].Actions);
            if (!(script[i].Time >= 0.0f) || (i > 0 && script[i].Time < script[i - 1].Time) || bits < 0 ||
                bits > 4095) {
                std::fprintf(stderr, "bad entry %zu\n", i);
                std::abort();
            }
        }
    } catch (const Nodus::FormatException&) {
    }
    return 0;
}
