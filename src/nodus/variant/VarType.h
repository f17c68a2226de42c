#pragma once

#include <cstdint>

namespace Nodus::Variant {

// The kind of a variant node. There is no value 2; nodes read from bytes may
// still carry such unnamed type words, and keep them.
enum class VarType : std::int32_t {
    Null = 0,
    Bool = 1,
    Int = 3,
    Float = 4,
    String = 5,
    ByteArray = 6,
    Type = 7,
    List = 8,
    Tree = 9,
    Object = 10,
};

// The plain value kinds a node converts to and from: the typed reads, the
// value side of conversion failures and CanAssignTo.
enum class VarValueKind : std::int32_t {
    Bool,
    Int,
    Float,
    NullableFloat,
    ByteArray,
    VarType,
    String,
};

} // namespace Nodus::Variant
