/*
 * Maps small value types onto variant nodes and back. Parameters become leaves of the matching
 * type, identifiers and versions become byte arrays, and boxes and vectors become lists read by
 * position. Checks are left to the typed reads of Var, so an Int element where a Float is expected
 * fails instead of being converted.
 */
#include "nodus/variant/ConversionVariantValues.h"

#include "nodus/base/ConversionGuid.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/ConversionVersion.h"
#include "nodus/base/Exceptions.h"

namespace Nodus::Conversion {

using Variant::Var;
using Variant::VarType;

Var ToVar(Param value) {
    switch (value.Type()) {
    case ParamType::Bool:
        return Var(Param::GetBool(value));
    case ParamType::Int:
        return Var(Param::GetInt(value));
    case ParamType::Float:
        return Var(Param::GetFloat(value));
    }
    throw InvalidCastException("impossible to convert param to var");
}

// The node's type picks the parameter's, so an Int node never turns into a Float parameter.
Param Detail::ToParamFromVar(const Var& value) {
    switch (value.Type()) {
    case VarType::Float:
        return Param(value.ToFloat());
    case VarType::Int:
        return Param(value.ToInt());
    case VarType::Bool:
        return Param(value.ToBool());
    default:
        throw InvalidCastException("impossible to convert var to param");
    }
}

Var ToVar(const GuidEx& guidEx) {
    return Var(guidEx.ToByteArray());
}

GuidEx Detail::ToGuidExFromVar(const Var& root) {
    return GuidEx(root.ToByteArray(), 0);
}

Var ToVar(const Bounds2f& bounds) {
    return Var::CreateList({Var(bounds.MinX), Var(bounds.MinY), Var(bounds.MaxX), Var(bounds.MaxY)});
}

// Reads four positions and ignores further elements. Var refuses an index past the end, so a
// shorter list fails.
Bounds2f ToBounds2f(const Var& value) {
    return Bounds2f(value.GetValue(0).ToFloat(), value.GetValue(1).ToFloat(), value.GetValue(2).ToFloat(),
                    value.GetValue(3).ToFloat());
}

Var ToVar(const Bounds2i& bounds) {
    return Var::CreateList({Var(bounds.MinX), Var(bounds.MinY), Var(bounds.MaxX), Var(bounds.MaxY)});
}

Bounds2i ToBounds2i(const Var& value) {
    return Bounds2i(value.GetValue(0).ToInt(), value.GetValue(1).ToInt(), value.GetValue(2).ToInt(),
                    value.GetValue(3).ToInt());
}

Var ToVar(const Vector2f& vector) {
    return Var::CreateList({Var(vector.X), Var(vector.Y)});
}

Vector2f ToVector2f(const Var& value) {
    return Vector2f(value.GetValue(0).ToFloat(), value.GetValue(1).ToFloat());
}

Var ToVar(const std::optional<Vector2i>& vector) {
    // A Null node stands for no value. ToNullableVector2i tests for it before reading positions,
    // since a Null node has none to read.
    if (!vector) return Var::Null();
    return Var::CreateList({Var(vector->X), Var(vector->Y)});
}

std::optional<Vector2i> ToNullableVector2i(const Var& value) {
    if (value.Type() == VarType::Null) return std::nullopt;
    return Vector2i(value.GetValue(0).ToInt(), value.GetValue(1).ToInt());
}

// Both keys are needed: a missing one fails in GetValue. The texts then go to the parsers of
// rotation and flip.
Orientation2 ToOrientation2(const Var& value) {
    return Orientation2(ToRotation2(value.GetValue("Rotation").ToString()),
                        ToFlip2(value.GetValue("Flip").ToString()));
}

Var ToVar(const Version& version) {
    return Var(ToByteArray(version));
}

Version ToVersion(const Var& value) {
    return Version(value.ToByteArray(), 0);
}

} // namespace Nodus::Conversion
