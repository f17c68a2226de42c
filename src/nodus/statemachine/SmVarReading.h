#pragma once

#include "nodus/variant/Var.h"
#include "nodus/variant/VariantExceptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Typed reads of definition trees. A required key that is missing fails with
// the variant's path failure, a value of another kind with its conversion
// failure; an optional key that is missing gives no value.
namespace Nodus::StateMachine::VarReading {

inline std::string Text(const Variant::Var& node) {
    if (!node.IsString()) throw Variant::VariantConvertException(node.Type(), Variant::VarValueKind::String);
    return node.ToString();
}

inline std::string RequiredText(const Variant::Var& node, std::string_view key) {
    return Text(node.GetValue(key));
}

inline std::optional<std::string> OptionalText(const Variant::Var& node, std::string_view key) {
    const Variant::Var value = node.Find(key);
    if (!value) return std::nullopt;
    return Text(value);
}

inline std::optional<std::int32_t> OptionalInt(const Variant::Var& node, std::string_view key) {
    const Variant::Var value = node.Find(key);
    if (!value) return std::nullopt;
    return value.ToInt();
}

inline std::optional<bool> OptionalBool(const Variant::Var& node, std::string_view key) {
    const Variant::Var value = node.Find(key);
    if (!value) return std::nullopt;
    return value.ToBool();
}

} // namespace Nodus::StateMachine::VarReading
