#pragma once

#include "nodus/base/Exceptions.h"
#include "nodus/variant/VarType.h"

#include <string>
#include <string_view>

// The failures of the variant tree. Each message is built by GetMessage from
// the constructor's arguments, so callers can predict it.
namespace Nodus::Variant {

// A node read as a kind it does not hold, or a text that cannot become a node
// of the asked type.
class VariantConvertException : public Exception {
public:
    VariantConvertException(VarType whereFrom, VarType whereTo);
    VariantConvertException(VarType whereFrom, VarValueKind whereTo);
    VariantConvertException(VarValueKind whereFrom, VarType whereTo);

    static std::string GetMessage(VarType whereFrom, VarType whereTo);
    static std::string GetMessage(VarType whereFrom, VarValueKind whereTo);
    static std::string GetMessage(VarValueKind whereFrom, VarType whereTo);
};

// An operation asked of a node kind that does not offer it; `message` names
// the operation.
class VariantUnsupportedFunctionalityException : public Exception {
public:
    VariantUnsupportedFunctionalityException(std::string_view message, VarType type);

    static std::string GetMessage(std::string_view message, VarType type);
};

// A path that cannot be followed; `path` is the route up to the failing step.
class VariantPathException : public Exception {
public:
    explicit VariantPathException(std::string_view path);

    static std::string GetMessage(std::string_view path);
};

} // namespace Nodus::Variant
