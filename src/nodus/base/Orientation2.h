/*
 * Holds a placement as a rotation and a flip, and supplies its quarter-turn steps, inverse,
 * equality and hash. Each step returns a new value and leaves the flip untouched. Equality and the
 * hash read the same two fields, so equal values hash alike.
 */
#pragma once

#include "nodus/base/Flip2.h"
#include "nodus/base/InverseOrientation2.h"
#include "nodus/base/Rotation2.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Nodus {

// A number of counter-clockwise quarter turns and an optional mirror of the local
// X axis; a local value reaches the world by mirror, then turn.
struct Orientation2 {
    Rotation2 Rotation = Rotation2::Angle0;
    Flip2 Flip = Flip2::No;

    constexpr Orientation2() = default;
    constexpr Orientation2(Rotation2 rotation, Flip2 flip) : Rotation(rotation), Flip(flip) {}

    static const Orientation2 Default;
    static const Orientation2 Opposite;

    constexpr Orientation2 Next90() const { return {Turn(1), Flip}; }
    // Three turns forward equal one turn back, which keeps the sum in Turn from going negative.
    constexpr Orientation2 Prev90() const { return {Turn(3), Flip}; }
    constexpr InverseOrientation2 Inverse() const { return InverseOrientation2(Rotation, Flip); }

    constexpr bool Equals(const Orientation2& other) const {
        return Rotation == other.Rotation && Flip == other.Flip;
    }
    friend constexpr bool operator==(const Orientation2& l, const Orientation2& r) { return l.Equals(r); }

    constexpr std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Rotation) +
                                         10u * static_cast<std::uint32_t>(Flip));
    }

private:
    constexpr Rotation2 Turn(std::int32_t quarters) const {
        // The mask wraps the sum into 0 to 3: from Angle270, one turn gives (3 + 1) & 3 = 0, which
        // is Angle0.
        return static_cast<Rotation2>(((static_cast<std::int32_t>(Rotation) & 3) + quarters) & 3);
    }
};

// Defined after the struct because its type is still incomplete inside its own body.
inline constexpr Orientation2 Orientation2::Default{Rotation2::Angle0, Flip2::No};
inline constexpr Orientation2 Orientation2::Opposite{Rotation2::Angle180, Flip2::No};

} // namespace Nodus

template <> struct std::hash<Nodus::Orientation2> {
    std::size_t operator()(const Nodus::Orientation2& value) const noexcept {
        return static_cast<std::uint32_t>(value.GetHashCode());
    }
};
