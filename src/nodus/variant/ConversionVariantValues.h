#pragma once

#include "nodus/base/Bounds2f.h"
#include "nodus/base/Bounds2i.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Param.h"
#include "nodus/base/Vector2f.h"
#include "nodus/base/Vector2i.h"
#include "nodus/base/Version.h"
#include "nodus/variant/Var.h"

#include <concepts>
#include <optional>

// The framework's values as variant nodes and back. List forms keep the
// constructor's order, boxes [MinX, MinY, MaxX, MaxY] and vectors [X, Y]; the
// player's level records store them so, which makes the order a file format.
namespace Nodus::Conversion {

namespace Detail {
Param ToParamFromVar(const Variant::Var& value);
GuidEx ToGuidExFromVar(const Variant::Var& root);
} // namespace Detail

// A Bool, Int or Float node; any other parameter type fails with
// InvalidCastException.
Variant::Var ToVar(Param value);
// From a Bool, Int or Float node; any other node fails with InvalidCastException.
// A template, so that texts and byte arrays keep reaching the other overloads.
template <std::same_as<Variant::Var> V> Param ToParam(const V& value) {
    return Detail::ToParamFromVar(value);
}

// A ByteArray node of the packed form.
Variant::Var ToVar(const GuidEx& guidEx);
// From a ByteArray node: another node fails as a conversion, fewer than 16
// bytes as an out-of-range read.
template <std::same_as<Variant::Var> V> GuidEx ToGuidEx(const V& root) {
    return Detail::ToGuidExFromVar(root);
}

// Elements too few or of another kind fail as the typed reads of Var do.
Variant::Var ToVar(const Bounds2f& bounds);
Bounds2f ToBounds2f(const Variant::Var& value);
Variant::Var ToVar(const Bounds2i& bounds);
Bounds2i ToBounds2i(const Variant::Var& value);
Variant::Var ToVar(const Vector2f& vector);
Vector2f ToVector2f(const Variant::Var& value);
// The shared Null node when there is no value.
Variant::Var ToVar(const std::optional<Vector2i>& vector);
// No value for a Null node.
std::optional<Vector2i> ToNullableVector2i(const Variant::Var& value);

// The texts under the keys "Rotation" and "Flip" of a tree.
Orientation2 ToOrientation2(const Variant::Var& value);

// A ByteArray node of the 16-byte packed form.
Variant::Var ToVar(const Version& version);
// From a ByteArray node of the packed form; no limits are tested.
Version ToVersion(const Variant::Var& value);

} // namespace Nodus::Conversion
