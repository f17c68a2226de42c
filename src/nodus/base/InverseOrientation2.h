#pragma once

#include "nodus/base/Flip2.h"
#include "nodus/base/Rotation2.h"

namespace Nodus {

// An orientation whose inverse a conversion is to apply (world to local).
struct InverseOrientation2 {
    Rotation2 Rotation = Rotation2::Angle0;
    Flip2 Flip = Flip2::No;

    constexpr InverseOrientation2() = default;
    constexpr InverseOrientation2(Rotation2 rotation, Flip2 flip) : Rotation(rotation), Flip(flip) {}

    static const InverseOrientation2 Default;
};

inline constexpr InverseOrientation2 InverseOrientation2::Default{Rotation2::Angle0, Flip2::No};

} // namespace Nodus
