#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Host {

// A PNG file of 8-bit RGB or RGBA pixels, without filtering, deflated by zlib. row(r, out) writes the
// pixels of row r (0: the top) into out, 3 or 4 bytes per pixel. Throws invalid_argument for a side below 1
// or above 8192.
std::vector<std::uint8_t> EncodePng(int width, int height, bool alpha,
                                    const std::function<void(int row, std::uint8_t* out)>& row);

} // namespace Host
