/*
 * Reads a Param out of text by testing one form after another and converting only once a test has
 * passed. The range overload does the probing, the untyped whole-text overload and ToParam go
 * through it, and ToParam turns a missing result into an exception. The typed overload tries a
 * single form.
 */
#include "nodus/base/ConversionParam.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <algorithm>
#include <limits>

namespace Nodus::Conversion {

namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    });
}

// Positions are ints here, so a longer text is refused before the cast could yield a wrong length.
int Length(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw ArgumentOutOfRangeException();
    }
    return static_cast<int>(text.size());
}

} // namespace

std::string ToString(ParamType type) {
    switch (type) {
    case ParamType::Bool:
        return "Bool";
    case ParamType::Int:
        return "Int";
    case ParamType::Float:
        return "Float";
    }
    // The cast selects the integer overload; passing the enum itself would call this function
    // again without end.
    return ToString(static_cast<std::int32_t>(type));
}

std::optional<Param> IsParam(std::string_view value, int begin, int end) {
    if (begin < 0 || end > Length(value)) throw ArgumentOutOfRangeException();
    // The blank test covers the whole text, not the range. A begin past end gives no value rather
    // than throwing.
    if (IsBlank(value) || begin >= end) return std::nullopt;
    const std::string_view range =
        value.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
    // Int goes first because an Int text also passes the float check, which would otherwise claim
    // it.
    if (FastCheckInt(value, begin, end)) return Param(ToInt(range));
    if (FastCheckFloat(value, begin, end)) return Param(ToFloat(range));
    if (FastCheckBool(value, begin, end)) return Param(ToBool(range));
    return std::nullopt;
}

std::optional<Param> IsParam(std::string_view value) {
    return IsParam(value, 0, Length(value));
}

std::optional<Param> IsParam(ParamType type, std::string_view value) {
    const int end = Length(value);
    switch (type) {
    case ParamType::Bool:
        if (FastCheckBool(value, 0, end)) return Param(ToBool(value));
        break;
    case ParamType::Int:
        if (FastCheckInt(value, 0, end)) return Param(ToInt(value));
        break;
    case ParamType::Float:
        if (FastCheckFloat(value, 0, end)) return Param(ToFloat(value));
        break;
    }
    return std::nullopt;
}

Param ToParam(std::string_view value) {
    if (std::optional<Param> p = IsParam(value)) return *p;
    throw Exception("cannot convert string: " + std::string(value) + " to parameter");
}

} // namespace Nodus::Conversion
