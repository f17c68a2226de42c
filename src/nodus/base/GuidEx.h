#pragma once

#include <any>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nodus {

// 128-bit identifier of four 32-bit words. Its text is the words as 32
// lower-case hexadecimal digits, most significant first; its packed form is
// the words little-endian, so the bytes do not follow the digit order. Every
// bit pattern is valid. MD5 digests are carried in it as well.
class GuidEx {
public:
    static constexpr std::int32_t PackedSize = 16;
    static const GuidEx Empty;

    constexpr GuidEx() = default;
    constexpr GuidEx(std::uint32_t word03, std::uint32_t word47, std::uint32_t word8B, std::uint32_t wordCF)
        : m03(word03), m47(word47), m8B(word8B), mCF(wordCF) {}
    // Exactly 32 characters of 0-9 and a-f; anything else throws FormatException.
    explicit GuidEx(std::string_view guid);
    // The packed form at offset; fewer than 16 bytes there throws IndexOutOfRangeException.
    explicit GuidEx(std::span<const std::uint8_t> guid, std::int32_t offset = 0);

    // A random version-4 identifier; safe to call from any thread.
    static GuidEx NewGuid();

    constexpr std::uint32_t Word03() const { return m03; }
    constexpr std::uint32_t Word47() const { return m47; }
    constexpr std::uint32_t Word8B() const { return m8B; }
    constexpr std::uint32_t WordCF() const { return mCF; }

    std::vector<std::uint8_t> ToByteArray() const;
    std::string ToString() const;

    bool Equals(const GuidEx& other) const { return *this == other; }
    // False for an empty object or one that holds no GuidEx.
    bool Equals(const std::any& obj) const;
    // The wrapping sum of the four words.
    std::int32_t GetHashCode() const;

    friend constexpr bool operator==(const GuidEx&, const GuidEx&) = default;
    friend constexpr auto operator<=>(const GuidEx&, const GuidEx&) = default;

private:
    std::uint32_t m03 = 0;
    std::uint32_t m47 = 0;
    std::uint32_t m8B = 0;
    std::uint32_t mCF = 0;
};

inline constexpr GuidEx GuidEx::Empty{};

} // namespace Nodus

template <> struct std::hash<Nodus::GuidEx> {
    std::size_t operator()(const Nodus::GuidEx& guid) const noexcept {
        return static_cast<std::uint32_t>(guid.GetHashCode());
    }
};
