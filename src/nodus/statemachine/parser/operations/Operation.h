/*
 * Numbers the operations a descriptor can stand for and declares the lookup from number to name.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Nodus::StateMachine {

// The values double as positions in the name table of OperationName, so they must stay contiguous
// from 0. Values 0 to 16 belong to one-operand descriptors, 17 to 27 to arithmetic and assignment,
// 28 to 35 to comparison and logic.
enum class Operation : std::int32_t {
    Call = 0,
    CastToPOne = 1,
    CastToPZero = 2,
    CastToMOne = 3,
    CastToMZero = 4,
    CastToMPOne = 5,
    CastToPZeroOne = 6,
    CastToMOneZero = 7,
    CastToInt = 8,
    CastToFloat = 9,
    CastToAbs = 10,
    Decrement = 11,
    Increment = 12,
    Inversion = 13,
    Minus = 14,
    Plus = 15,
    Terminate = 16,
    Addition = 17,
    AdditionAssignment = 18,
    Assignment = 19,
    Divide = 20,
    DivideAssignment = 21,
    Multiply = 22,
    MultiplyAssignment = 23,
    Remainder = 24,
    RemainderAssignment = 25,
    Subtraction = 26,
    SubtractionAssignment = 27,
    And = 28,
    Equal = 29,
    Less = 30,
    LessOrEqual = 31,
    More = 32,
    MoreOrEqual = 33,
    NotEqual = 34,
    Or = 35,
};

// The member's name; the empty text for a value outside the enumeration.
std::string_view OperationName(Operation operation);

} // namespace Nodus::StateMachine
