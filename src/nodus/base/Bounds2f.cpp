/*
 * Writes a float box as labelled text, with its numbers formatted by the framework's own
 * conversion.
 */
#include "nodus/base/Bounds2f.h"

#include "nodus/conversion/ConversionNumbers.h"

namespace Nodus {

std::string Bounds2f::ToString() const {
    return "MinX: " + Conversion::ToString(MinX) + " MinY: " + Conversion::ToString(MinY) +
           " MaxX: " + Conversion::ToString(MaxX) + " MaxY: " + Conversion::ToString(MaxY);
}

} // namespace Nodus
