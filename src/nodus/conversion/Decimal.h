#pragma once

#include <cstdint>

namespace Nodus {

// 128-bit decimal number: a 96-bit unsigned magnitude, a scale of 0 to 28
// (the number of decimals) and a sign. Only its text forms are relied on.
class Decimal {
public:
    Decimal() = default;
    Decimal(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale);

    std::uint32_t Lo() const { return mLo; }
    std::uint32_t Mid() const { return mMid; }
    std::uint32_t Hi() const { return mHi; }
    bool IsNegative() const { return mNegative; }
    int Scale() const { return mScale; }

    bool operator==(const Decimal&) const = default;

private:
    std::uint32_t mLo = 0;
    std::uint32_t mMid = 0;
    std::uint32_t mHi = 0;
    bool mNegative = false;
    int mScale = 0;
};

} // namespace Nodus
