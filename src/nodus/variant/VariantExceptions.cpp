/*
 * Builds the message texts of the variant exceptions. Each constructor passes its arguments to the
 * GetMessage overload with the same parameters and gives the result to the Exception base; the
 * three conversion overloads share one wording through ConvertMessage.
 */
#include "nodus/variant/VariantExceptions.h"

#include "nodus/variant/ConversionVariant.h"

namespace Nodus::Variant {

namespace {

// The views may point into temporary strings made by the callers, which live until the call has
// returned; the message is a copy of its own.
std::string ConvertMessage(std::string_view from, std::string_view to) {
    std::string message = "cannot convert type: ";
    message += from;
    message += " to type: ";
    message += to;
    return message;
}

} // namespace

// GetMessage runs before the base is constructed, which works because it is static and touches no
// member.
VariantConvertException::VariantConvertException(VarType whereFrom, VarType whereTo)
    : Exception(GetMessage(whereFrom, whereTo)) {}

VariantConvertException::VariantConvertException(VarType whereFrom, VarValueKind whereTo)
    : Exception(GetMessage(whereFrom, whereTo)) {}

// The order of the argument types picks the overload: here the plain value is the source and the
// node type the target, the reverse of the constructor above.
VariantConvertException::VariantConvertException(VarValueKind whereFrom, VarType whereTo)
    : Exception(GetMessage(whereFrom, whereTo)) {}

std::string VariantConvertException::GetMessage(VarType whereFrom, VarType whereTo) {
    return ConvertMessage(Conversion::ToString(whereFrom), Conversion::ToString(whereTo));
}

std::string VariantConvertException::GetMessage(VarType whereFrom, VarValueKind whereTo) {
    return ConvertMessage(Conversion::ToString(whereFrom), Conversion::ToString(whereTo));
}

std::string VariantConvertException::GetMessage(VarValueKind whereFrom, VarType whereTo) {
    return ConvertMessage(Conversion::ToString(whereFrom), Conversion::ToString(whereTo));
}

VariantUnsupportedFunctionalityException::VariantUnsupportedFunctionalityException(std::string_view message,
                                                                                   VarType type)
    : Exception(GetMessage(message, type)) {}

std::string VariantUnsupportedFunctionalityException::GetMessage(std::string_view message, VarType type) {
    std::string text = "unsupported functionality: ";
    text += message;
    text += " for type: ";
    text += Conversion::ToString(type);
    return text;
}

VariantPathException::VariantPathException(std::string_view path) : Exception(GetMessage(path)) {}

std::string VariantPathException::GetMessage(std::string_view path) {
    // The view is copied into a string first because a literal and a string_view cannot be joined
    // with +. An empty path leaves just "invalid path: ".
    return "invalid path: " + std::string(path);
}

} // namespace Nodus::Variant
