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
    return "[" + Conversion::ToString(mValue) + "]";
}

} // namespace Nodus::StateMachine
