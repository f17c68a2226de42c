/*
 * Turns an access tag into its member name and back, so that both functions round-trip all five
 * members.
 */
#include "nodus/statemachine/storage/ConversionSmAccess.h"

#include "nodus/conversion/ConversionNumbers.h"

namespace Nodus::Conversion {

using StateMachine::SmAccess;

std::string ToString(SmAccess access) {
    switch (access) {
    case SmAccess::R:
        return "R";
    case SmAccess::W:
        return "W";
    case SmAccess::RW:
        return "RW";
    case SmAccess::T:
        return "T";
    case SmAccess::C:
        return "C";
    }
    // Reached by a number outside the enum: 7 gives "7", which ToSmAccess would read back as RW.
    return ToString(static_cast<std::int32_t>(access));
}

SmAccess ToSmAccess(std::string_view text) {
    if (text == "R") return SmAccess::R;
    if (text == "W") return SmAccess::W;
    if (text == "T") return SmAccess::T;
    if (text == "C") return SmAccess::C;
    return SmAccess::RW;
}

} // namespace Nodus::Conversion
