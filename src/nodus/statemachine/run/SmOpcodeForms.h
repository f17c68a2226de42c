#pragma once

#include "nodus/statemachine/run/SmInstruction.h"

#include <cstdint>
#include <optional>

// The related forms of one operation, which the compilers pick between: the
// form with a constant right operand, the form with its operands swapped, and
// the form that branches on its bool result.
namespace Nodus::StateMachine::OpcodeForms {

// The same operation with the constant K as its right operand.
constexpr std::optional<SmOpcode> WithConstant(SmOpcode op) {
    using O = SmOpcode;
    switch (op) {
    case O::AddInt:
        return O::AddIntK;
    case O::SubtractInt:
        return O::SubtractIntK;
    case O::MultiplyInt:
        return O::MultiplyIntK;
    case O::DivideInt:
        return O::DivideIntK;
    case O::RemainderInt:
        return O::RemainderIntK;
    case O::AddFloat:
        return O::AddFloatK;
    case O::SubtractFloat:
        return O::SubtractFloatK;
    case O::MultiplyFloat:
        return O::MultiplyFloatK;
    case O::DivideFloat:
        return O::DivideFloatK;
    case O::RemainderFloat:
        return O::RemainderFloatK;
    case O::EqualInt:
        return O::EqualIntK;
    case O::NotEqualInt:
        return O::NotEqualIntK;
    case O::LessInt:
        return O::LessIntK;
    case O::LessOrEqualInt:
        return O::LessOrEqualIntK;
    case O::MoreInt:
        return O::MoreIntK;
    case O::MoreOrEqualInt:
        return O::MoreOrEqualIntK;
    case O::EqualFloat:
        return O::EqualFloatK;
    case O::NotEqualFloat:
        return O::NotEqualFloatK;
    case O::LessFloat:
        return O::LessFloatK;
    case O::LessOrEqualFloat:
        return O::LessOrEqualFloatK;
    case O::MoreFloat:
        return O::MoreFloatK;
    case O::MoreOrEqualFloat:
        return O::MoreOrEqualFloatK;
    default:
        return std::nullopt;
    }
}

// The operation that gives the same result with its operands swapped, when
// the left one is the constant of these bits. Float sums and products keep
// their order against a NaN, whose bits would then depend on it.
constexpr std::optional<SmOpcode> Swapped(SmOpcode op, std::uint32_t leftBits) {
    using O = SmOpcode;
    switch (op) {
    case O::AddInt:
    case O::MultiplyInt:
    case O::EqualInt:
    case O::NotEqualInt:
    case O::EqualFloat:
    case O::NotEqualFloat:
        return op;
    case O::AddFloat:
    case O::MultiplyFloat:
        if ((leftBits & 0x7F800000u) == 0x7F800000u && (leftBits & 0x007FFFFFu) != 0u) return std::nullopt;
        return op;
    case O::LessInt:
        return O::MoreInt;
    case O::LessOrEqualInt:
        return O::MoreOrEqualInt;
    case O::MoreInt:
        return O::LessInt;
    case O::MoreOrEqualInt:
        return O::LessOrEqualInt;
    case O::LessFloat:
        return O::MoreFloat;
    case O::LessOrEqualFloat:
        return O::MoreOrEqualFloat;
    case O::MoreFloat:
        return O::LessFloat;
    case O::MoreOrEqualFloat:
        return O::LessOrEqualFloat;
    default:
        return std::nullopt;
    }
}

// The test that computes what the bool operation computes, writes it to the
// same slot and then branches on it.
constexpr std::optional<SmOpcode> AsTest(SmOpcode op) {
    using O = SmOpcode;
    const auto at = [](SmOpcode first, SmOpcode op, SmOpcode firstTest) {
        return static_cast<SmOpcode>(static_cast<int>(firstTest) + static_cast<int>(op) - static_cast<int>(first));
    };
    if (op >= O::EqualIntK && op <= O::MoreOrEqualFloatKOrNot) return at(O::EqualIntK, op, O::TestEqualIntK);
    switch (op) {
    case O::Copy:
        return O::TestCopy;
    case O::Not:
        return O::TestNot;
    case O::EqualBool:
        return O::TestEqualBool;
    case O::NotEqualBool:
        return O::TestNotEqualBool;
    case O::EqualInt:
        return O::TestEqualInt;
    case O::NotEqualInt:
        return O::TestNotEqualInt;
    case O::LessInt:
        return O::TestLessInt;
    case O::LessOrEqualInt:
        return O::TestLessOrEqualInt;
    case O::MoreInt:
        return O::TestMoreInt;
    case O::MoreOrEqualInt:
        return O::TestMoreOrEqualInt;
    case O::EqualFloat:
        return O::TestEqualFloat;
    case O::NotEqualFloat:
        return O::TestNotEqualFloat;
    case O::LessFloat:
        return O::TestLessFloat;
    case O::LessOrEqualFloat:
        return O::TestLessOrEqualFloat;
    case O::MoreFloat:
        return O::TestMoreFloat;
    case O::MoreOrEqualFloat:
        return O::TestMoreOrEqualFloat;
    case O::And:
        return O::TestAnd;
    case O::Or:
        return O::TestOr;
    case O::AndNot:
        return O::TestAndNot;
    case O::OrNot:
        return O::TestOrNot;
    case O::AndAnd:
        return O::TestAndAnd;
    case O::AndAndNot:
        return O::TestAndAndNot;
    default:
        return std::nullopt;
    }
}

// How a comparison with a constant goes on with the bool of slot B.
enum class Combination { And, AndNot, Or, OrNot };

// The comparison with a constant that combines its result so.
constexpr SmOpcode Combined(SmOpcode comparison, Combination combination) {
    constexpr int count = static_cast<int>(SmOpcode::MoreOrEqualFloatK) - static_cast<int>(SmOpcode::EqualIntK) + 1;
    return static_cast<SmOpcode>(static_cast<int>(comparison) + count * (static_cast<int>(combination) + 1));
}

static_assert(Combined(SmOpcode::EqualIntK, Combination::And) == SmOpcode::EqualIntKAnd);
static_assert(Combined(SmOpcode::MoreOrEqualFloatK, Combination::OrNot) == SmOpcode::MoreOrEqualFloatKOrNot);
static_assert(*AsTest(SmOpcode::LessFloatKAndNot) == SmOpcode::TestLessFloatKAndNot);
static_assert(*AsTest(SmOpcode::MoreOrEqualFloatKOrNot) == SmOpcode::TestMoreOrEqualFloatKOrNot);

// Whether the bits are those of a positive int32 that is a power of two.
constexpr bool IsPowerOfTwo(std::uint32_t bits) {
    return bits != 0u && bits <= 0x40000000u && (bits & (bits - 1u)) == 0u;
}

// Whether the opcode compares its slot A with the constant K.
constexpr bool IsComparisonK(SmOpcode op) {
    return op >= SmOpcode::EqualIntK && op <= SmOpcode::MoreOrEqualFloatK;
}

// Whether the opcode is a float operation that may clamp its result.
constexpr bool ClampsItsResult(SmOpcode op) {
    switch (op) {
    case SmOpcode::AddFloat:
    case SmOpcode::SubtractFloat:
    case SmOpcode::MultiplyFloat:
    case SmOpcode::DivideFloat:
    case SmOpcode::AddFloatK:
    case SmOpcode::SubtractFloatK:
    case SmOpcode::MultiplyFloatK:
    case SmOpcode::DivideFloatK:
    case SmOpcode::AddMultiplyFloat:
    case SmOpcode::SubtractMultiplyFloat:
    case SmOpcode::AddMultiplyFloatK:
    case SmOpcode::SubtractMultiplyFloatK:
    case SmOpcode::AddMultiplyFloat3:
    case SmOpcode::SubtractMultiplyFloat3:
        return true;
    default:
        return false;
    }
}

// Whether the opcode is one of the tests.
constexpr bool IsTest(SmOpcode op) {
    return op >= SmOpcode::TestCopy && op <= SmOpcode::TestMoreOrEqualFloatKOrNot;
}

// Whether the instruction changes a slot other than its Dst or calls out,
// so that no value read before it may be assumed to hold after it.
constexpr bool WritesOutside(SmOpcode op) {
    return op == SmOpcode::Call;
}

} // namespace Nodus::StateMachine::OpcodeForms
