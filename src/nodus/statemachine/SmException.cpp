/*
 * Funnels the constructors into the one that takes a range, so a missing position is stored as -1
 * twice and a single point as two equal ends.
 */
#include "nodus/statemachine/SmException.h"

namespace Nodus::StateMachine {

SmException::SmException(const std::string& message) : SmException(message, -1, -1) {}

SmException::SmException(const std::string& message, std::int32_t point)
    : SmException(message, point, point) {}

SmException::SmException(const std::string& message, std::int32_t begin, std::int32_t end)
    : Exception(message), mBegin(begin), mEnd(end) {}

std::int32_t SmException::Pointers() const {
    if (mBegin == -1 && mEnd == -1) return 0;
    // Begin and End of 4 and 4 give 1; 4 and 9 give 2.
    return mBegin == mEnd ? 1 : 2;
}

} // namespace Nodus::StateMachine
