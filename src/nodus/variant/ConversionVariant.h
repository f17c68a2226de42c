#pragma once

#include "nodus/variant/Var.h"
#include "nodus/variant/VarType.h"

#include <exception>
#include <string>
#include <string_view>

// Variant types and nodes from text, and failures as variant lists.
namespace Nodus::Conversion {

// The exact names, letter case included: Null, Bool, Int, Float, String,
// ByteArray, Type, List, Tree, Object.
bool IsVarType(std::string_view value);
// Fails with FormatException for any other text.
Variant::VarType ToVarType(std::string_view value);
// The name, or the decimal number of a value without one.
std::string ToString(Variant::VarType value);
// bool, int, float, float?, byte[], VarType, string.
std::string ToString(Variant::VarValueKind value);

// Whether ToVar would accept the text for the type. It tests the number texts
// as the Is members do, so IsVar(Int, "0x10") is true while ToVar refuses it.
bool IsVar(Variant::VarType type, std::string_view value);
// A new node of the type holding the text's value. A text that is not an even
// number of hexadecimal digits fails as a conversion to ByteArray; Int, Float
// and Bool texts fail as their parsers do; List, Tree, Object and unnamed
// types are refused.
Variant::Var ToVar(Variant::VarType type, std::string_view value);

// A List of String nodes: the failure's message, then each nested failure's,
// outermost first.
Variant::Var ToVar(const std::exception& exception);
Variant::Var ToVar(const std::exception_ptr& exception);

} // namespace Nodus::Conversion
