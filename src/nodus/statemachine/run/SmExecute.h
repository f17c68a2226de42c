#pragma once

#include "nodus/statemachine/SmMethod.h"
#include "nodus/statemachine/parser/operations/Arithmetic.h"
#include "nodus/statemachine/run/SmBlock.h"
#include "nodus/statemachine/run/SmInstruction.h"

#include <bit>
#include <cstdint>

// The interpreter of compiled code: one switch over a flat array, operands
// read from and results written to the machine's block by slot index.
namespace Nodus::StateMachine::Execute {

inline std::int32_t I(const std::uint32_t* s, std::uint16_t slot) {
    return static_cast<std::int32_t>(s[slot]);
}
inline float F(const std::uint32_t* s, std::uint16_t slot) {
    return std::bit_cast<float>(s[slot]);
}
inline bool B(const std::uint32_t* s, std::uint16_t slot) {
    return s[slot] != 0u;
}
inline std::uint32_t Bits(std::uint32_t value) {
    return value;
}
inline std::uint32_t Bits(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}
inline std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}
inline std::uint32_t Bits(bool value) {
    return value ? 1u : 0u;
}

// Runs from ip to the first Return or ReturnValue, or to a ReturnIfTrue whose
// slot holds true, and tells the value it ended with. With Report, every write to a parameter's
// slot is reported to the machine's viewers as it happens. A called method
// may grow the block, so the block is read again after every call.
template <bool Report> bool Run(const SmInstruction* ip, SmBlock& block) {
    namespace A = Arithmetic;
    std::uint32_t* s = block.Data();
    for (;; ++ip) {
        const SmInstruction& in = *ip;
        switch (in.Op) {
#define COGMIRE_SM_VALUE(opcode, expression)                                                                 \
    case SmOpcode::opcode:                                                                                   \
        s[in.Dst] = Bits(expression);                                                                        \
        if constexpr (Report) {                                                                              \
            block.Report(in.Dst);                                                                            \
            s = block.Data();                                                                                \
        }                                                                                                    \
        break;
            COGMIRE_SM_VALUE(AddInt, A::AddInt(I(s, in.A), I(s, in.B)))
            COGMIRE_SM_VALUE(SubtractInt, A::SubtractInt(I(s, in.A), I(s, in.B)))
            COGMIRE_SM_VALUE(MultiplyInt, A::MultiplyInt(I(s, in.A), I(s, in.B)))
            COGMIRE_SM_VALUE(DivideInt, A::DivideInt(I(s, in.A), I(s, in.B)))
            COGMIRE_SM_VALUE(RemainderInt, A::RemainderInt(I(s, in.A), I(s, in.B)))
            COGMIRE_SM_VALUE(AddFloat, A::AddFloat(F(s, in.A), F(s, in.B)))
            COGMIRE_SM_VALUE(SubtractFloat, A::SubtractFloat(F(s, in.A), F(s, in.B)))
            COGMIRE_SM_VALUE(MultiplyFloat, A::MultiplyFloat(F(s, in.A), F(s, in.B)))
            COGMIRE_SM_VALUE(DivideFloat, A::DivideFloat(F(s, in.A), F(s, in.B)))
            COGMIRE_SM_VALUE(RemainderFloat, A::RemainderFloat(F(s, in.A), F(s, in.B)))
            COGMIRE_SM_VALUE(EqualBool, A::EqualBool(B(s, in.A), B(s, in.B)))
            COGMIRE_SM_VALUE(NotEqualBool, A::NotEqualBool(B(s, in.A), B(s, in.B)))
            COGMIRE_SM_VALUE(EqualInt, A::EqualInt(I(s, in.A), I(s, in.B)))
            COGMIRE_SM_VALUE(NotEqualInt, A::NotEqualInt(I(s, in.A), I(s, in.B)))
            COGMIRE_SM_VALUE(LessInt, A::LessInt(I(s, in.A), I(s, in.B)))
            COGMIRE_SM_VALUE(LessOrEqualInt, A::LessOrEqualInt(I(s, in.A), I(s, in.B)))
            COGMIRE_SM_VALUE(MoreInt, A::MoreInt(I(s, in.A), I(s, in.B)))
            COGMIRE_SM_VALUE(MoreOrEqualInt, A::MoreOrEqualInt(I(s, in.A), I(s, in.B)))
            COGMIRE_SM_VALUE(EqualFloat, A::EqualFloat(F(s, in.A), F(s, in.B)))
            COGMIRE_SM_VALUE(NotEqualFloat, A::NotEqualFloat(F(s, in.A), F(s, in.B)))
            COGMIRE_SM_VALUE(LessFloat, A::LessFloat(F(s, in.A), F(s, in.B)))
            COGMIRE_SM_VALUE(LessOrEqualFloat, A::LessOrEqualFloat(F(s, in.A), F(s, in.B)))
            COGMIRE_SM_VALUE(MoreFloat, A::MoreFloat(F(s, in.A), F(s, in.B)))
            COGMIRE_SM_VALUE(MoreOrEqualFloat, A::MoreOrEqualFloat(F(s, in.A), F(s, in.B)))
            COGMIRE_SM_VALUE(And, B(s, in.A) && B(s, in.B))
            COGMIRE_SM_VALUE(Or, B(s, in.A) || B(s, in.B))

            COGMIRE_SM_VALUE(Copy, s[in.A])
            COGMIRE_SM_VALUE(Not, A::Inversion(B(s, in.A)))
            COGMIRE_SM_VALUE(MinusInt, A::MinusInt(I(s, in.A)))
            COGMIRE_SM_VALUE(MinusFloat, A::MinusFloat(F(s, in.A)))
            COGMIRE_SM_VALUE(AbsInt, A::AbsInt(I(s, in.A)))
            COGMIRE_SM_VALUE(AbsFloat, A::AbsFloat(F(s, in.A)))
            COGMIRE_SM_VALUE(IntOfFloat, A::CastToIntFloat(F(s, in.A)))
            COGMIRE_SM_VALUE(FloatOfInt, A::CastToFloatInt(I(s, in.A)))
            COGMIRE_SM_VALUE(ClampPOne, A::ClampPOne(F(s, in.A)))
            COGMIRE_SM_VALUE(ClampPZero, A::ClampPZero(F(s, in.A)))
            COGMIRE_SM_VALUE(ClampMOne, A::ClampMOne(F(s, in.A)))
            COGMIRE_SM_VALUE(ClampMZero, A::ClampMZero(F(s, in.A)))
            COGMIRE_SM_VALUE(ClampMPOne, A::ClampMPOne(F(s, in.A)))
            COGMIRE_SM_VALUE(ClampMOneZero, A::ClampMOneZero(F(s, in.A)))
            COGMIRE_SM_VALUE(ClampPZeroOne, A::ClampPZeroOne(F(s, in.A)))

            // The target is read before the right operand, as one write.
            COGMIRE_SM_VALUE(Assign, s[in.A])
            COGMIRE_SM_VALUE(AddAssignInt, A::AddInt(I(s, in.Dst), I(s, in.A)))
            COGMIRE_SM_VALUE(SubtractAssignInt, A::SubtractInt(I(s, in.Dst), I(s, in.A)))
            COGMIRE_SM_VALUE(MultiplyAssignInt, A::MultiplyInt(I(s, in.Dst), I(s, in.A)))
            COGMIRE_SM_VALUE(DivideAssignInt, A::DivideInt(I(s, in.Dst), I(s, in.A)))
            COGMIRE_SM_VALUE(RemainderAssignInt, A::RemainderInt(I(s, in.Dst), I(s, in.A)))
            COGMIRE_SM_VALUE(AddAssignFloat, A::AddFloat(F(s, in.Dst), F(s, in.A)))
            COGMIRE_SM_VALUE(SubtractAssignFloat, A::SubtractFloat(F(s, in.Dst), F(s, in.A)))
            COGMIRE_SM_VALUE(MultiplyAssignFloat, A::MultiplyFloat(F(s, in.Dst), F(s, in.A)))
            COGMIRE_SM_VALUE(DivideAssignFloat, A::DivideFloat(F(s, in.Dst), F(s, in.A)))
            COGMIRE_SM_VALUE(RemainderAssignFloat, A::RemainderFloat(F(s, in.Dst), F(s, in.A)))
            COGMIRE_SM_VALUE(Increment, A::AddInt(I(s, in.Dst), 1))
            COGMIRE_SM_VALUE(Decrement, A::AddInt(I(s, in.Dst), -1))
#undef COGMIRE_SM_VALUE

        case SmOpcode::Call:
            // A slot whose last program went away mid-step is left empty.
            if (SmMethod* method = block.Methods()[in.A]) method->Call();
            s = block.Data();
            break;
        case SmOpcode::JumpIfFalse:
            if (!B(s, in.A)) ip += in.B;
            break;
        case SmOpcode::Jump:
            ip += in.B;
            break;
        case SmOpcode::ReturnIfTrue:
            if (B(s, in.A)) return true;
            break;
        case SmOpcode::ReturnValue:
            return B(s, in.A);
        case SmOpcode::Return:
            return false;
        default:
            // Code is made only by the compiler, from the opcodes above.
            __builtin_unreachable();
        }
    }
}

// Chooses the reporting run while a viewer watches.
inline bool Run(const SmInstruction* ip, SmBlock& block) {
    return block.Watched() ? Run<true>(ip, block) : Run<false>(ip, block);
}

} // namespace Nodus::StateMachine::Execute
