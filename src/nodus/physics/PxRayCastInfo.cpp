/*
 * Formats a ray hit as one line of text; a record without a body simply starts at the point.
 */
#include "nodus/physics/PxRayCastInfo.h"

#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/physics/PxBody.h"

namespace Nodus::Physics {

std::string PxRayCastInfo::ToString() const {
    return (Body != nullptr ? Body->ToString() : std::string()) + " point: " + Point.ToString() +
           " normal: " + Normal.ToString() + " distance: " + Conversion::ToString(Distance);
}

} // namespace Nodus::Physics
