#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Nodus {

// 128-bit decimal number: a 96-bit unsigned magnitude, a scale of 0 to 28
// (the number of decimals) and a sign. Only its text forms are relied on.
// Zero never carries the sign. Equality compares representations, so 1.5 and
// 1.50 differ (their texts differ too).
class Decimal {
public:
    static constexpr int MaxScale = 28;

    Decimal() = default;
    // Fails with ArgumentOutOfRangeException for a scale outside 0..28.
    Decimal(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale);

    std::uint32_t Lo() const { return mLo; }
    std::uint32_t Mid() const { return mMid; }
    std::uint32_t Hi() const { return mHi; }
    bool IsNegative() const { return mNegative; }
    int Scale() const { return mScale; }
    bool IsZero() const { return (mLo | mMid | mHi) == 0; }

    bool operator==(const Decimal&) const = default;

    // Reads white space, an optional sign before or after the digits (not both),
    // digits with at most one point, white space. No exponent, no group
    // separators. Decimals beyond the scale limit, or beyond what the 96 bits
    // hold, are rounded half away from zero; an integer part that does not fit
    // fails.
    static std::optional<Decimal> Parse(std::string_view text);

    // The digits with a point, keeping the trailing zeros of the scale: "1.50".
    std::string ToString() const;

private:
    std::uint32_t mLo = 0;
    std::uint32_t mMid = 0;
    std::uint32_t mHi = 0;
    bool mNegative = false;
    int mScale = 0;
};

} // namespace Nodus
