#include "nodus/statemachine/parser/SmIParam.h"

#include "nodus/conversion/ConversionNumbers.h"

namespace Nodus::StateMachine {

std::string SmBoolParam::ToString() const {
    return Conversion::ToString(mValue);
}

std::string SmIntParam::ToString() const {
    return Conversion::ToString(mValue);
}

std::string SmFloatParam::ToString() const {
    return Conversion::ToString(mValue);
}

std::string SmOffsetParam::ToString() const {
    // Appended piece by piece: gcc 12 at -O3 sees a false overlap (-Wrestrict) in a text put first.
    std::string text = "[";
    text += Conversion::ToString(mValue);
    text += ']';
    return text;
}

} // namespace Nodus::StateMachine
