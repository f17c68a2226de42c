/*
 * Converts an identifier between its four words, its hexadecimal text and its packed bytes, and
 * draws random ones. Text passes through ParseWord and FormatWord, bytes through ReadWord and
 * WriteWord; each pair has to stay mirrored or a round trip changes the value.
 */
#include "nodus/base/GuidEx.h"

#include "nodus/base/ConversionGuid.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <array>
#include <random>

namespace Nodus {

namespace {

// Bytes 78 56 34 12 give 0x12345678. Each byte is widened to unsigned before the shift, since a
// promoted int could be shifted into its sign bit. The caller checks the bounds.
std::uint32_t ReadWord(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

void WriteWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t word) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(word >> (8 * i));
}

// Each digit moves the earlier ones up four bits, so eight fill the word exactly. The digits must
// already be checked.
std::uint32_t ParseWord(std::string_view digits) {
    std::uint32_t word = 0;
    for (char digit : digits) word = (word << 4) | Conversion::HexToValue(static_cast<char16_t>(digit));
    return word;
}

// Writes exactly eight characters, leading zeros included and no terminator: 0x1f becomes
// "0000001f".
void FormatWord(char* digits, std::uint32_t word) {
    for (int shift = 28, i = 0; shift >= 0; shift -= 4, ++i)
        digits[i] = Conversion::ValueToHex((word >> shift) & 0xfu);
}

// One engine per thread, seeded from the system's entropy, so no lock is needed.
std::mt19937_64& Engine() {
    // The lambda runs on a thread's first call only; later calls continue the same sequence.
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return engine;
}

} // namespace

GuidEx::GuidEx(std::string_view guid) {
    if (!Conversion::IsGuidEx(guid))
        throw FormatException("Guid must be 32 characters long and only contain a-f, 0-9 character.");
    m03 = ParseWord(guid.substr(0, 8));
    m47 = ParseWord(guid.substr(8, 8));
    m8B = ParseWord(guid.substr(16, 8));
    mCF = ParseWord(guid.substr(24, 8));
}

GuidEx::GuidEx(std::span<const std::uint8_t> guid, std::int32_t offset) {
    // The sign is tested first because a negative offset would become a huge size_t. Offset 4
    // needs at least 20 bytes.
    if (offset < 0 || guid.size() < static_cast<std::size_t>(offset) + PackedSize)
        throw IndexOutOfRangeException();
    const auto at = static_cast<std::size_t>(offset);
    m03 = ReadWord(guid, at);
    m47 = ReadWord(guid, at + 4);
    m8B = ReadWord(guid, at + 8);
    mCF = ReadWord(guid, at + 12);
}

GuidEx GuidEx::NewGuid() {
    std::mt19937_64& engine = Engine();
    const std::uint64_t high = engine();
    const std::uint64_t low = engine();
    // Version 4 in the 13th digit, variant 10 in the top bits of the 17th.
    const auto m47 = (static_cast<std::uint32_t>(high) & 0xffff0fffu) | 0x00004000u;
    // Clearing two bits and setting the top one leaves 8, 9, a or b as the 17th digit.
    const auto m8B = (static_cast<std::uint32_t>(low >> 32) & 0x3fffffffu) | 0x80000000u;
    return GuidEx(static_cast<std::uint32_t>(high >> 32), m47, m8B, static_cast<std::uint32_t>(low));
}

std::vector<std::uint8_t> GuidEx::ToByteArray() const {
    std::vector<std::uint8_t> bytes(PackedSize);
    WriteWord(bytes, 0, m03);
    WriteWord(bytes, 4, m47);
    WriteWord(bytes, 8, m8B);
    WriteWord(bytes, 12, mCF);
    return bytes;
}

std::string GuidEx::ToString() const {
    std::array<char, 32> digits{};
    FormatWord(digits.data(), m03);
    FormatWord(digits.data() + 8, m47);
    FormatWord(digits.data() + 16, m8B);
    FormatWord(digits.data() + 24, mCF);
    return std::string(digits.data(), digits.size());
}

bool GuidEx::Equals(const std::any& obj) const {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing.
    const auto* other = std::any_cast<GuidEx>(&obj);
    return other != nullptr && *this == *other;
}

std::int32_t GuidEx::GetHashCode() const {
    // Unsigned addition wraps without undefined behaviour. Identifiers with the same words in
    // another order share a hash.
    return static_cast<std::int32_t>(m03 + m47 + m8B + mCF);
}

} // namespace Nodus
