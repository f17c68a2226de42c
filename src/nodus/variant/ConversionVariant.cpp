/*
 * Converts between text and variant types or nodes, and flattens failures into lists. Type names
 * go through one table in both directions, so a name parsed by ToVarType is the one ToString
 * writes. IsVar and ToVar choose by the wanted type and leave the parsing to the number and byte
 * conversions. The failure overloads meet in one walk over nested exceptions.
 */
#include "nodus/variant/ConversionVariant.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionBytes.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/variant/VariantExceptions.h"

#include <array>
#include <utility>

namespace Nodus::Conversion {

using Variant::Var;
using Variant::VarType;
using Variant::VarValueKind;

namespace {

// The exact names of the variant types; there is no value 2.
const std::array<std::pair<std::string_view, VarType>, 10>& VarTypeCash() {
    static const std::array<std::pair<std::string_view, VarType>, 10> cash = {{
        {"Null", VarType::Null},
        {"Bool", VarType::Bool},
        {"Int", VarType::Int},
        {"Float", VarType::Float},
        {"String", VarType::String},
        {"ByteArray", VarType::ByteArray},
        {"Type", VarType::Type},
        {"List", VarType::List},
        {"Tree", VarType::Tree},
        {"Object", VarType::Object},
    }};
    return cash;
}

// Compares exactly, so "int" finds nothing; the null result lets IsVarType and ToVarType decide
// what a miss means.
const std::pair<std::string_view, VarType>* FindVarType(std::string_view name) {
    for (const auto& entry : VarTypeCash()) {
        if (entry.first == name) return &entry;
    }
    return nullptr;
}

} // namespace

bool IsVarType(std::string_view value) {
    return FindVarType(value) != nullptr;
}

VarType ToVarType(std::string_view value) {
    if (const auto* entry = FindVarType(value)) return entry->second;
    throw FormatException("cannot convert: " + std::string(value) + "to type: VarType");
}

std::string ToString(VarType value) {
    for (const auto& [name, type] : VarTypeCash()) {
        if (type == value) return std::string(name);
    }
    // A value cast from stored bytes need not have a name; 2, for example, gives "2".
    return ToString(static_cast<std::int32_t>(value));
}

std::string ToString(VarValueKind value) {
    switch (value) {
    case VarValueKind::Bool:
        return "bool";
    case VarValueKind::Int:
        return "int";
    case VarValueKind::Float:
        return "float";
    case VarValueKind::NullableFloat:
        return "float?";
    case VarValueKind::ByteArray:
        return "byte[]";
    case VarValueKind::VarType:
        return "VarType";
    case VarValueKind::String:
        return "string";
    }
    return ToString(static_cast<std::int32_t>(value));
}

// Null takes whatever text there is, as ToVar ignores it then. List, Tree and Object have no text
// form, so they give false here and an exception in ToVar.
bool IsVar(VarType type, std::string_view value) {
    switch (type) {
    case VarType::Null:
    case VarType::String:
        return true;
    case VarType::Bool:
        return IsBool(value);
    case VarType::Int:
        return IsInt(value);
    case VarType::Float:
        return IsFloat(value);
    case VarType::ByteArray:
        return IsByteArray(value, true);
    case VarType::Type:
        return IsVarType(value);
    default:
        return false;
    }
}

Var ToVar(VarType type, std::string_view value) {
    switch (type) {
    case VarType::Null:
        return Var();
    case VarType::Bool:
        return Var(ToBool(value));
    case VarType::Int:
        return Var(ToInt(value));
    case VarType::Float:
        return Var(ToFloat(value));
    case VarType::String:
        return Var(value);
    case VarType::ByteArray:
        // The parser's failure is kept as the nested one, so the list made from this exception
        // holds both messages, the conversion first.
        try {
            return Var(HexStringToByteArray(value));
        } catch (const FormatException&) {
            std::throw_with_nested(
                Variant::VariantConvertException(VarValueKind::String, VarType::ByteArray));
        }
    case VarType::Type:
        return Var(ToVarType(value));
    default:
        throw Variant::VariantConvertException(VarValueKind::String, type);
    }
}

// Walks the chain one failure per turn. A failure A with B nested in it gives [A's message, B's
// message]; an exception that carries no nested one ends the walk.
Var ToVar(const std::exception& exception) {
    Var list = Var::CreateList();
    const std::exception* current = &exception;
    std::exception_ptr keep;
    while (current != nullptr) {
        list.Add(Var(current->what()));
        const auto* nested = dynamic_cast<const std::nested_exception*>(current);
        // Cleared first, so the loop ends unless the rethrow below yields another std::exception.
        current = nullptr;
        if (nested == nullptr || !nested->nested_ptr()) break;
        // The caught object lives as long as `keep` holds it.
        keep = nested->nested_ptr();
        try {
            std::rethrow_exception(keep);
        } catch (const std::exception& inner) {
            current = &inner;
        } catch (...) {
            // Something other than a std::exception has no message and no chain to follow, so it
            // closes the list.
            list.Add(Var("unknown failure"));
        }
    }
    return list;
}

Var ToVar(const std::exception_ptr& exception) {
    // A null pointer is refused here, since rethrowing one is undefined.
    if (!exception) throw ArgumentNullException("exception");
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return ToVar(e);
    } catch (...) {
        return Var::CreateList({Var("unknown failure")});
    }
}

} // namespace Nodus::Conversion
