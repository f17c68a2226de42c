#pragma once

#include "host/core/RectInt.h"

#include <cstdint>

namespace Assets::Scripts::Utils {

// Overlap and growth of the host's integer rectangles. Edges wrap in 32 bits.
class IntRectExtensions {
public:
    // Rectangles that only touch along an edge or at a corner intersect.
    static bool Intersects(const Host::RectInt& me, const Host::RectInt& other);
    // Grown by border on every side; a negative border shrinks it.
    static Host::RectInt OverlappedByBorder(const Host::RectInt& me, std::int32_t border);
    // The closed intervals [p11, p12] and [p21, p22], each taken in either order, share a point.
    static bool CheckProjectionIntersection(std::int32_t p11, std::int32_t p12, std::int32_t p21,
                                            std::int32_t p22);
};

} // namespace Assets::Scripts::Utils
