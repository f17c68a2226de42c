#pragma once

#include <cstdint>

namespace Nodus::StateMachine {

// The operations of compiled code. A value operation writes its result to Dst
// from the slots A and B; a write operation changes the parameter slot Dst;
// the control operations steer a run through one flat array of code.
enum class SmOpcode : std::uint16_t {
    AddInt,
    SubtractInt,
    MultiplyInt,
    DivideInt,
    RemainderInt,
    AddFloat,
    SubtractFloat,
    MultiplyFloat,
    DivideFloat,
    RemainderFloat,
    EqualBool,
    NotEqualBool,
    EqualInt,
    NotEqualInt,
    LessInt,
    LessOrEqualInt,
    MoreInt,
    MoreOrEqualInt,
    EqualFloat,
    NotEqualFloat,
    LessFloat,
    LessOrEqualFloat,
    MoreFloat,
    MoreOrEqualFloat,
    And,
    Or,

    Copy,
    Not,
    MinusInt,
    MinusFloat,
    AbsInt,
    AbsFloat,
    IntOfFloat,
    FloatOfInt,
    ClampPOne,
    ClampPZero,
    ClampMOne,
    ClampMZero,
    ClampMPOne,
    ClampMOneZero,
    ClampPZeroOne,

    Assign,
    AddAssignInt,
    SubtractAssignInt,
    MultiplyAssignInt,
    DivideAssignInt,
    RemainderAssignInt,
    AddAssignFloat,
    SubtractAssignFloat,
    MultiplyAssignFloat,
    DivideAssignFloat,
    RemainderAssignFloat,
    Increment,
    Decrement,

    // Calls the method slot of index A.
    Call,
    // Skips B instructions when slot A holds false.
    JumpIfFalse,
    // Skips B instructions.
    Jump,
    // Ends the run with true when slot A holds true.
    ReturnIfTrue,
    // Ends the run with the value of slot A.
    ReturnValue,
    // Ends the run with false.
    Return,
};

struct SmInstruction {
    SmOpcode Op;
    std::uint16_t Dst;
    std::uint16_t A;
    std::uint16_t B;
};

} // namespace Nodus::StateMachine
