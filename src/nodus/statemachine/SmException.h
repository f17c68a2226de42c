#pragma once

#include "nodus/base/Exceptions.h"

#include <cstdint>
#include <string>

namespace Nodus::StateMachine {

// Failure of the machine engine. The expression compiler marks the faulty part
// of a text with Begin and End (indexes in UTF-16 code units); -1 means no position.
class SmException : public Exception {
public:
    explicit SmException(const std::string& message);
    SmException(const std::string& message, std::int32_t point);
    SmException(const std::string& message, std::int32_t begin, std::int32_t end);

    std::int32_t Begin() const { return mBegin; }
    std::int32_t End() const { return mEnd; }

    // 0 without position, 1 for a single point, 2 for a range.
    std::int32_t Pointers() const;

private:
    std::int32_t mBegin;
    std::int32_t mEnd;
};

} // namespace Nodus::StateMachine
