/*
 * Passes formatting and packing on to Version, and screens a version text by splitting it at the
 * points before checking block count and lengths.
 */
#include "nodus/base/ConversionVersion.h"

#include <algorithm>

namespace Nodus::Conversion {

std::string ToString(const Version& version) {
    return version.ToString();
}

std::vector<std::uint8_t> ToByteArray(const Version& version) {
    return version.ToByteArray();
}

bool IsVersion(std::string_view sources) {
    std::vector<std::string_view> blocks;
    for (std::size_t start = 0;;) {
        std::size_t point = sources.find('.', start);
        // For the last block point is npos, and substr cuts the oversized count to the rest.
        blocks.push_back(sources.substr(start, point - start));
        if (point == std::string_view::npos) break;
        start = point + 1;
    }
    if (blocks.size() != 2 && blocks.size() != 4) return false;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        std::string_view block = blocks[i];
        if (!std::all_of(block.begin(), block.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        std::size_t longest = (blocks.size() == 4 && i < 3) ? 2 : 3;
        if (block.size() > longest) return false;
    }
    return true;
}

} // namespace Nodus::Conversion
