/*
 * Tests identifier text, converts identifiers to and from their packed bytes, and computes MD5
 * digests as GuidEx values. The digest overloads reduce their input to a byte span and end in Md5,
 * which calls OpenSSL. Those taking an offset and count first pass through Range, so bad bounds
 * throw before a digest is computed.
 */
#include "nodus/base/ConversionGuid.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionBytes.h"

#include <openssl/evp.h>

#include <array>
#include <limits>

namespace Nodus::Conversion {

namespace {

// The buffer has room for OpenSSL's largest digest, and the reported length must equal the packed
// size of a GuidEx before the bytes are read as one.
GuidEx Md5(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != static_cast<unsigned int>(GuidEx::PackedSize))
        throw Exception("md5 digest failed");
    return GuidEx(std::span<const std::uint8_t>(digest.data(), length));
}

std::span<const std::uint8_t> Range(std::span<const std::uint8_t> value, std::int32_t offset,
                                    std::int32_t count) {
    // Negative values are ruled out first, since the casts would turn them into huge sizes. With
    // 10 bytes, offset 6 and count 4 pass while count 5 throws; offset 10 with count 0 is a valid
    // empty range.
    if (offset < 0 || count < 0 ||
        static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > value.size())
        throw ArgumentOutOfRangeException("the digested range must lie inside the array");
    return value.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count));
}

} // namespace

bool IsGuidEx(std::string_view sources) {
    // Uppercase hex digits, dashes and braces make the test fail.
    if (sources.size() != 32) return false;
    for (char c : sources)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

GuidEx ToGuidEx(std::span<const std::uint8_t> guid) {
    return GuidEx(guid, 0);
}

std::vector<std::uint8_t> ToByteArray(const GuidEx& guidEx) {
    return guidEx.ToByteArray();
}

GuidEx ToMd5(std::string_view value) {
    return Md5(ToByteArray(value));
}

GuidEx ToMd5(std::u16string_view value) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(value.size() * 2);
    // Writing the low byte first by hand makes the digest independent of the machine's byte order:
    // U+0041 becomes the bytes 41 00.
    for (char16_t unit : value) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xffu));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return Md5(bytes);
}

GuidEx ToMd5(std::span<const std::uint8_t> value, std::int32_t offset, std::int32_t count) {
    return Md5(Range(value, offset, count));
}

// The offset moves only after the digest has succeeded, so a throw leaves the caller's position as
// it was. Starting at 0 with count 4 it ends at 4, ready for the next range.
GuidEx ToMd5(std::span<const std::uint8_t> value, std::int32_t* offset, std::int32_t count) {
    if (offset == nullptr) throw ArgumentNullException("offset");
    const std::span<const std::uint8_t> range = Range(value, *offset, count);
    // An array longer than 2^31 bytes could carry the offset past the int range.
    if (static_cast<std::int64_t>(*offset) + count > std::numeric_limits<std::int32_t>::max())
        throw ArgumentOutOfRangeException("the digested range must end below 2^31");
    const GuidEx digest = Md5(range);
    *offset += count;
    return digest;
}

} // namespace Nodus::Conversion
