#pragma once

#include <cstdint>

namespace Nodus::StateMachine {

// The operations of compiled code. A value operation writes its result to the
// slot Dst from the slots A and B, or from A and the constant K for the forms
// ending in K; a test writes its bool result to Dst like a value operation and
// then skips J instructions when the result equals When. The control operations
// steer a run through one flat array of code: a program's, or a whole layer
// step's.
enum class SmOpcode : std::uint8_t {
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
    // A && !B and A || !B.
    AndNot,
    OrNot,
    // A && B && C and A && B && !C, with the slot C in K.
    AndAnd,
    AndAndNot,
    // A + B * C and A - B * C, the product rounded first, with the slot C in K.
    AddMultiplyFloat,
    SubtractMultiplyFloat,
    // The same with the constant K as C.
    AddMultiplyFloatK,
    SubtractMultiplyFloatK,
    // A + B * C * D and A - B * C * D, each product rounded in turn, with the
    // slots C and D in the low and high halves of K.
    AddMultiplyFloat3,
    SubtractMultiplyFloat3,

    AddIntK,
    SubtractIntK,
    MultiplyIntK,
    DivideIntK,
    RemainderIntK,
    AddFloatK,
    SubtractFloatK,
    MultiplyFloatK,
    DivideFloatK,
    RemainderFloatK,
    // A % K for a K that is a power of two, as RemainderIntK computes it.
    RemainderIntPowerK,
    EqualIntK,
    NotEqualIntK,
    LessIntK,
    LessOrEqualIntK,
    MoreIntK,
    MoreOrEqualIntK,
    EqualFloatK,
    NotEqualFloatK,
    LessFloatK,
    LessOrEqualFloatK,
    MoreFloatK,
    MoreOrEqualFloatK,
    // Each comparison with a constant again, its result r then combined with
    // the bool b in slot B: r && b, r && !b, r || b and r || !b.
    EqualIntKAnd,
    NotEqualIntKAnd,
    LessIntKAnd,
    LessOrEqualIntKAnd,
    MoreIntKAnd,
    MoreOrEqualIntKAnd,
    EqualFloatKAnd,
    NotEqualFloatKAnd,
    LessFloatKAnd,
    LessOrEqualFloatKAnd,
    MoreFloatKAnd,
    MoreOrEqualFloatKAnd,
    EqualIntKAndNot,
    NotEqualIntKAndNot,
    LessIntKAndNot,
    LessOrEqualIntKAndNot,
    MoreIntKAndNot,
    MoreOrEqualIntKAndNot,
    EqualFloatKAndNot,
    NotEqualFloatKAndNot,
    LessFloatKAndNot,
    LessOrEqualFloatKAndNot,
    MoreFloatKAndNot,
    MoreOrEqualFloatKAndNot,
    EqualIntKOr,
    NotEqualIntKOr,
    LessIntKOr,
    LessOrEqualIntKOr,
    MoreIntKOr,
    MoreOrEqualIntKOr,
    EqualFloatKOr,
    NotEqualFloatKOr,
    LessFloatKOr,
    LessOrEqualFloatKOr,
    MoreFloatKOr,
    MoreOrEqualFloatKOr,
    EqualIntKOrNot,
    NotEqualIntKOrNot,
    LessIntKOrNot,
    LessOrEqualIntKOrNot,
    MoreIntKOrNot,
    MoreOrEqualIntKOrNot,
    EqualFloatKOrNot,
    NotEqualFloatKOrNot,
    LessFloatKOrNot,
    LessOrEqualFloatKOrNot,
    MoreFloatKOrNot,
    MoreOrEqualFloatKOrNot,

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
    // Dst = K.
    SetK,
    // Dst = K and A = B.
    SetK2,
    // Dst = K when slot A holds true.
    SetKIf,
    // Dst += K and A += B, B a signed 16-bit constant, each in place.
    AddIntK2,

    // The tests: the bool operations above, each followed by a branch.
    TestCopy,
    TestNot,
    TestEqualBool,
    TestNotEqualBool,
    TestEqualInt,
    TestNotEqualInt,
    TestLessInt,
    TestLessOrEqualInt,
    TestMoreInt,
    TestMoreOrEqualInt,
    TestEqualFloat,
    TestNotEqualFloat,
    TestLessFloat,
    TestLessOrEqualFloat,
    TestMoreFloat,
    TestMoreOrEqualFloat,
    TestAnd,
    TestOr,
    TestAndNot,
    TestOrNot,
    TestAndAnd,
    TestAndAndNot,
    TestEqualIntK,
    TestNotEqualIntK,
    TestLessIntK,
    TestLessOrEqualIntK,
    TestMoreIntK,
    TestMoreOrEqualIntK,
    TestEqualFloatK,
    TestNotEqualFloatK,
    TestLessFloatK,
    TestLessOrEqualFloatK,
    TestMoreFloatK,
    TestMoreOrEqualFloatK,
    TestEqualIntKAnd,
    TestNotEqualIntKAnd,
    TestLessIntKAnd,
    TestLessOrEqualIntKAnd,
    TestMoreIntKAnd,
    TestMoreOrEqualIntKAnd,
    TestEqualFloatKAnd,
    TestNotEqualFloatKAnd,
    TestLessFloatKAnd,
    TestLessOrEqualFloatKAnd,
    TestMoreFloatKAnd,
    TestMoreOrEqualFloatKAnd,
    TestEqualIntKAndNot,
    TestNotEqualIntKAndNot,
    TestLessIntKAndNot,
    TestLessOrEqualIntKAndNot,
    TestMoreIntKAndNot,
    TestMoreOrEqualIntKAndNot,
    TestEqualFloatKAndNot,
    TestNotEqualFloatKAndNot,
    TestLessFloatKAndNot,
    TestLessOrEqualFloatKAndNot,
    TestMoreFloatKAndNot,
    TestMoreOrEqualFloatKAndNot,
    TestEqualIntKOr,
    TestNotEqualIntKOr,
    TestLessIntKOr,
    TestLessOrEqualIntKOr,
    TestMoreIntKOr,
    TestMoreOrEqualIntKOr,
    TestEqualFloatKOr,
    TestNotEqualFloatKOr,
    TestLessFloatKOr,
    TestLessOrEqualFloatKOr,
    TestMoreFloatKOr,
    TestMoreOrEqualFloatKOr,
    TestEqualIntKOrNot,
    TestNotEqualIntKOrNot,
    TestLessIntKOrNot,
    TestLessOrEqualIntKOrNot,
    TestMoreIntKOrNot,
    TestMoreOrEqualIntKOrNot,
    TestEqualFloatKOrNot,
    TestNotEqualFloatKOrNot,
    TestLessFloatKOrNot,
    TestLessOrEqualFloatKOrNot,
    TestMoreFloatKOrNot,
    TestMoreOrEqualFloatKOrNot,

    // Calls the method slot of index A, then skips J instructions.
    Call,
    // Skips J instructions.
    Jump,
    // Skip J instructions when slot A holds true, or false; nothing is written.
    JumpIfTrue,
    JumpIfFalse,
    // Skips J instructions when slot A holds the integer K.
    JumpIfEqualK,
    // Keeps the value slot A holds before a condition writes it.
    Was,
    // Skip J instructions when the kept value is true, or false.
    JumpIfWas,
    JumpIfNotWas,
    // Jumps by the entry of the table that follows: B entries by the integer
    // in slot A, and one more for any other value. Each entry is a Jump.
    Switch,
    // The start of a layer's state work, for the layer whose record starts
    // at slot A: skips J instructions when an entry is pending, clearing it;
    // else, when When is set and the branch is not the state K, goes on
    // after its table; else jumps as a Switch over the current state would.
    Dispatch,
    // The state of key K becomes current in the layer whose record starts at
    // slot Dst and whose index is A; its entry becomes pending.
    EnterState,
    // The same for a transition out of "Any": the state becomes the branch.
    EnterBranch,
    // Runs the code J instructions ahead up to its Back; calls do not nest.
    Gosub,
    Back,
    // Ends the run when slot A holds false.
    ReturnIfFalse,
    // Ends the run.
    Return,
};

// The clamp a float operation applies to its result, as the operations of
// those names do.
enum SmClamp : std::uint8_t {
    SmClampNone = 0,
    SmClampPOne,
    SmClampPZero,
    SmClampMOne,
    SmClampMZero,
    SmClampMPOne,
    SmClampMOneZero,
    SmClampPZeroOne,
};

struct SmInstruction {
    constexpr SmInstruction() = default;
    constexpr SmInstruction(SmOpcode op, std::uint16_t dst = 0, std::uint16_t a = 0, std::uint16_t b = 0,
                            std::uint32_t k = 0)
        : Op(op), Dst(dst), A(a), B(b), K(k) {}

    SmOpcode Op = SmOpcode::Return;
    // The result on which a test branches.
    std::uint8_t When : 1 = 0;
    // The clamp a float sum, difference, product or quotient applies to its
    // result before it writes it (SmClamp).
    std::uint8_t Post : 3 = 0;
    // The same operations then convert their result to int, as IntOfFloat
    // does, and write the int.
    std::uint8_t Truncate : 1 = 0;
    std::uint16_t Dst = 0;
    std::uint16_t A = 0;
    std::uint16_t B = 0;
    // The bits of a constant operand.
    std::uint32_t K = 0;
    // A jump's distance: the instructions skipped after this one.
    std::int32_t J = 0;
};

static_assert(sizeof(SmInstruction) == 16);

// An instruction with the address of the interpreter's handler of its
// operation, so that a run goes from one handler straight to the next without
// looking the operation up.
struct SmThreadedInstruction {
    const void* Handler = nullptr;
    SmInstruction In;
};

} // namespace Nodus::StateMachine
