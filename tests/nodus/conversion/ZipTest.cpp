/*
 * Checks gzip compression and decompression. Members assembled by hand from known bytes test the
 * decompressor without help from the compressor, and damaged variants of them must each raise
 * IOException. Only then do round trips join the two directions, and a last test covers the limit
 * on output size.
 */
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Conversion = Nodus::Conversion;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The constants below are built with this at start-up. Within one file they are initialised in the
// order they are written, so the pieces must stand above the members that join them.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// gzip members written from RFC 1952 / RFC 1951: header (magic, deflate, no
// flags, no time, no extra flags, unknown system), one stored final block,
// CRC-32 and size.
const Bytes kHeader = {0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF};
// The first byte marks a final, stored block. The length 3 follows, low byte first, then its
// complement FFFC, and then the data unchanged.
const Bytes kStoredAbc = {0x01, 0x03, 0x00, 0xFC, 0xFF, 'a', 'b', 'c'};
// The checksum of abc, 0x352441C2, stored low byte first, as is the size after it.
const Bytes kCrcAbc = {0xC2, 0x41, 0x24, 0x35};
const Bytes kSizeAbc = {0x03, 0x00, 0x00, 0x00};
const Bytes kMemberAbc = Concat({kHeader, kStoredAbc, kCrcAbc, kSizeAbc});
// A fixed-Huffman final block with no symbols but the end of block.
const Bytes kMemberEmpty = Concat({kHeader, {0x03, 0x00}, {0, 0, 0, 0}, {0, 0, 0, 0}});

TEST(Zip, HandWrittenMembersDecompress) {
    EXPECT_EQ(Conversion::ZipByteArrayToByteArray(kMemberAbc), (Bytes{'a', 'b', 'c'}));
    EXPECT_EQ(Conversion::ZipByteArrayToByteArray(kMemberEmpty), Bytes{});
}

TEST(Zip, DamagedMembersAreRefused) {
    Bytes badCrc = kMemberAbc;
    // Index 10 + 8 = 18 is the first checksum byte, just after the header and the block.
    badCrc[kHeader.size() + kStoredAbc.size()] ^= 0x01;
    Bytes badData = kMemberAbc;
    // Skips the five bytes of block header to reach the letter a. The block stays well formed, so
    // only the checksum can reveal the change.
    badData[kHeader.size() + 5] = 'x';
    // The size rows claim 2, 1000 and, read as signed, -1 bytes for three bytes of data. The cut
    // rows end inside the trailer, the block and the header, and the last row shows that a stray
    // byte after a complete member is refused too.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"crc flipped", badCrc},
        {"data changed under the crc", badData},
        {"size smaller", Concat({kHeader, kStoredAbc, kCrcAbc, {0x02, 0, 0, 0}})},
        {"size larger", Concat({kHeader, kStoredAbc, kCrcAbc, {0xE8, 0x03, 0, 0}})},
        {"size negative", Concat({kHeader, kStoredAbc, kCrcAbc, {0xFF, 0xFF, 0xFF, 0xFF}})},
        {"size cut", Bytes(kMemberAbc.begin(), kMemberAbc.end() - 1)},
        {"trailer missing", Concat({kHeader, kStoredAbc})},
        {"block cut", Concat({kHeader, {0x01, 0x03, 0x00, 0xFC, 0xFF, 'a'}})},
        {"header only", kHeader},
        {"header cut", Bytes(kHeader.begin(), kHeader.begin() + 5)},
        {"empty", {}},
        {"not gzip", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"bytes after the member", Concat({kMemberAbc, {0x00}})},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW(Conversion::ZipByteArrayToByteArray(bytes), Nodus::IOException) << name;
}

TEST(Zip, RoundTripsAnyBytes) {
    Bytes noise(200000);
    // The fixed start value gives the same noise on each run. Unsigned arithmetic wraps by
    // definition, and the top byte is taken because the low bits of such a generator repeat
    // quickly.
    std::uint32_t state = 12345;
    for (auto& b : noise) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    Bytes text;
    // A repeating run of seven letters, a to g, is the easily compressed counterpart to the noise.
    for (int i = 0; i < 20000; ++i) text.push_back(static_cast<std::uint8_t>('a' + i % 7));
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}}, {"one byte", {0x00}}, {"noise", noise}, {"repetitive", text}};
    for (const auto& [name, bytes] : cases) {
        Bytes zipped = Conversion::ByteArrayToZipByteArray(bytes);
        // A gzip member has at least 10 header and 8 trailer bytes. ASSERT stops the test here,
        // because the iterator arithmetic below needs that many bytes.
        ASSERT_GE(zipped.size(), 18u) << name;
        EXPECT_EQ(Bytes(zipped.begin(), zipped.begin() + 3), (Bytes{0x1F, 0x8B, 0x08})) << name;
        // The last four bytes hold the input length, low byte first.
        EXPECT_EQ(Conversion::ToUInt32(Bytes(zipped.end() - 4, zipped.end())), bytes.size()) << name;
        EXPECT_EQ(Conversion::ZipByteArrayToByteArray(zipped), bytes) << name;
    }
}

// The limit is inclusive: 100000 zeros pass with a limit of 100000 and fail with 99999.
TEST(Zip, OutputAboveTheLimitIsRefused) {
    Bytes zeros(100000, 0);
    Bytes zipped = Conversion::ByteArrayToZipByteArray(zeros);
    EXPECT_EQ(Conversion::ZipByteArrayToByteArray(zipped, zeros.size()), zeros);
    EXPECT_THROW(Conversion::ZipByteArrayToByteArray(zipped, zeros.size() - 1), Nodus::IOException);
    // A limit of 0 means no output at all and not "unlimited", so even three bytes are refused.
    EXPECT_THROW(Conversion::ZipByteArrayToByteArray(kMemberAbc, 0), Nodus::IOException);
}

} // namespace
