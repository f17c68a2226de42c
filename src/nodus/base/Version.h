#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nodus {

// Release and revision, each 0 to 999 when read from text, ordered and compared by
// release * 1000 + revision. A version read from four blocks keeps the two leading ones for its text only.
class Version {
public:
    static const Version Empty;

    Version() = default;
    // "1.2", or four blocks of which the last two count ("1.0.12.345" is 12.345).
    // An empty text gives 0.0.
    explicit Version(std::string_view version);
    // The packed form at `offset`: release and revision as little-endian
    // 32-bit words, no limits tested.
    explicit Version(std::span<const std::uint8_t> version, int offset = 0);

    bool Equals(const Version& other) const { return *this == other; }
    bool operator==(const Version& other) const {
        return mRelease == other.mRelease && mRevision == other.mRevision;
    }

    // The order key; it wraps for versions read from bytes beyond the limits.
    std::int32_t GetHashCode() const { return static_cast<std::int32_t>(mRelease * 1000u + mRevision); }

    bool operator<(const Version& other) const { return GetHashCode() < other.GetHashCode(); }
    bool operator>(const Version& other) const { return GetHashCode() > other.GetHashCode(); }
    bool operator<=(const Version& other) const { return GetHashCode() <= other.GetHashCode(); }
    bool operator>=(const Version& other) const { return GetHashCode() >= other.GetHashCode(); }

    // Every block it was read with: "12.345", or "1.0.12.345".
    std::string ToString() const;
    // 16 bytes: release, revision, then eight zero bytes.
    std::vector<std::uint8_t> ToByteArray() const;

    static constexpr std::size_t kPackedSize = 16;

    std::uint32_t mRelease = 0;
    std::uint32_t mRevision = 0;

private:
    // The leading blocks of a four-block text; none for two blocks and for the packed form.
    bool mFourBlocks = false;
    std::uint32_t mLeading[2]{};
};

} // namespace Nodus

template <> struct std::hash<Nodus::Version> {
    std::size_t operator()(const Nodus::Version& version) const noexcept {
        return std::hash<std::int32_t>{}(version.GetHashCode());
    }
};
