/*
 * Builds a PNG file in memory. The callback fills a raw buffer row by row from the top, zlib
 * deflates the whole buffer, and the results are written as chunks behind the signature.
 */
#include "host/render/PngEncoding.h"

#include <zlib.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace Host {
namespace {

// PNG stores integers with the most significant byte first: 256 becomes 00 00 01 00.
void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void PutPngChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, without type or checksum.
    PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers type and data but not the length, hence the start at typeAt.
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutBigEndian32(out, static_cast<std::uint32_t>(crc));
}

} // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, bool alpha,
                                    const std::function<void(int row, std::uint8_t* out)>& row) {
    // The limit also keeps sizes within 32 bits: the largest RGBA image takes (8192 x 4 + 1) x
    // 8192 = 268443648 raw bytes.
    if (width < 1 || height < 1 || width > 8192 || height > 8192)
        throw std::invalid_argument("A PNG side is 1 to 8192 pixels.");
    const std::size_t channels = alpha ? 4u : 3u;
    // One extra byte per row names its filter: an RGB row of 10 pixels takes 31 bytes.
    const std::size_t stride = static_cast<std::size_t>(width) * channels + 1u;
    // The zero fill sets each filter byte to 0, no filtering. The callback is handed the address
    // just past it and may write at most width x channels bytes.
    std::vector<std::uint8_t> raw(stride * static_cast<std::size_t>(height), 0);
    for (int r = 0; r < height; ++r) row(r, raw.data() + static_cast<std::size_t>(r) * stride + 1u);

    // Goes into compress2 as the room available and comes out as the length used, so the buffer is
    // trimmed afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) !=
        Z_OK)
        throw std::runtime_error("The PNG's pixels could not be deflated.");
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    PutBigEndian32(header, static_cast<std::uint32_t>(width));
    PutBigEndian32(header, static_cast<std::uint32_t>(height));
    // 8 bits per channel, colour type 6 (RGBA) or 2 (RGB), deflate, no filter method beyond 0, no interlace.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(alpha ? 6 : 2), 0, 0, 0});

    static constexpr std::array<std::uint8_t, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> file(Signature.begin(), Signature.end());
    // The format wants IHDR first and an empty IEND last.
    PutPngChunk(file, "IHDR", header);
    PutPngChunk(file, "IDAT", packed);
    PutPngChunk(file, "IEND", {});
    return file;
}

} // namespace Host
