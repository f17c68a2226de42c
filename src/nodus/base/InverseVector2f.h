#pragma once

namespace Nodus {

// A position a conversion adds when it maps a world value back into a local frame:
// the negated position of the object.
struct InverseVector2f {
    float X = 0.0f;
    float Y = 0.0f;

    constexpr InverseVector2f() = default;
    constexpr InverseVector2f(float x, float y) : X(x), Y(y) {}

    static const InverseVector2f Zero;
};

inline constexpr InverseVector2f InverseVector2f::Zero{0.0f, 0.0f};

} // namespace Nodus
