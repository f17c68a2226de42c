#pragma once

#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/SmMethod.h"
#include "nodus/statemachine/SmObject.h"
#include "nodus/statemachine/parser/operations/Arithmetic.h"
#include "nodus/statemachine/run/SmBlock.h"
#include "nodus/statemachine/run/SmInstruction.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>
#include <vector>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

// The interpreter of compiled code: a flat array of instructions, operands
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
inline std::int32_t IK(const SmInstruction& in) {
    return static_cast<std::int32_t>(in.K);
}
inline float FK(const SmInstruction& in) {
    return std::bit_cast<float>(in.K);
}
// The two slots an instruction holds in K.
inline std::uint16_t SlotLow(const SmInstruction& in) {
    return static_cast<std::uint16_t>(in.K);
}
inline std::uint16_t SlotHigh(const SmInstruction& in) {
    return static_cast<std::uint16_t>(in.K >> 16);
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

// The clamps as plain comparisons with their constant bounds: the same
// results as the minimum and maximum of the calculators, NaN passing through
// and -0 ordered below +0, with fewer tests.
inline float ClampPOne(float v) {
    return v > 1.0f ? 1.0f : v;
}
inline float ClampPZero(float v) {
    return v <= 0.0f ? 0.0f : v;
}
inline float ClampMOne(float v) {
    return v < -1.0f ? -1.0f : v;
}
inline float ClampMZero(float v) {
    return v > 0.0f ? 0.0f : v;
}
inline float ClampMPOne(float v) {
    return v > 1.0f ? 1.0f : (v < -1.0f ? -1.0f : v);
}
inline float ClampMOneZero(float v) {
    return v > 0.0f ? 0.0f : (v < -1.0f ? -1.0f : v);
}
inline float ClampPZeroOne(float v) {
    return v > 1.0f ? 1.0f : (v <= 0.0f ? 0.0f : v);
}

// Toward zero in the float domain, as the conversion of the calculators:
// NaN gives 0 and values beyond int32 saturate. Every float from -2^31 up to
// below 2^31 converts exactly; the next float below -2^31 lies below
// -2^31 - 1 already. The processor's truncation agrees wherever it gives
// anything but INT32_MIN, its one answer for NaN and out of range.
inline std::int32_t IntOfFloat(float v) {
#if defined(__SSE__)
    const std::int32_t truncated = _mm_cvttss_si32(_mm_set_ss(v));
    if (__builtin_expect(truncated != std::numeric_limits<std::int32_t>::min(), 1)) return truncated;
#endif
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (v < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// l % k for a power of two k, truncated as the division is: the remainder
// takes the sign of l.
inline std::int32_t RemainderByPower(std::int32_t l, std::uint32_t k) {
    const std::uint32_t bits = static_cast<std::uint32_t>(l) & (k - 1u);
    return static_cast<std::int32_t>(l < 0 && bits != 0u ? bits - k : bits);
}

// The bounds of each clamp, in the order of SmClamp: a result above Upper
// becomes Upper, then one at or below Lower becomes Lower. With infinities for
// the missing bounds this is each clamp above, NaN passing through: -1 and -inf
// are the same value whether reached by < or <=, and only the lower bound 0
// takes -0 to +0, as ClampPZero does.
struct ClampBounds {
    float Upper;
    float Lower;
};
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr ClampBounds kClampBounds[] = {
    {kInfinity, -kInfinity}, {1.0f, -kInfinity}, {kInfinity, 0.0f}, {kInfinity, -1.0f},
    {0.0f, -kInfinity},      {1.0f, -1.0f},      {0.0f, -1.0f},     {1.0f, 0.0f},
};

// A float result clamped as its instruction says (SmClamp).
inline float Clamped(float value, const SmInstruction& in) {
    const ClampBounds& bounds = kClampBounds[in.Post];
    value = value > bounds.Upper ? bounds.Upper : value;
    return value <= bounds.Lower ? bounds.Lower : value;
}
// The same, then truncated to int when the instruction says so; most do
// neither, and take one test for it.
inline std::uint32_t Finished(float value, const SmInstruction& in) {
    if (__builtin_expect(in.Post == SmClampNone && in.Truncate == 0, 1))
        return std::bit_cast<std::uint32_t>(value);
    value = Clamped(value, in);
    if (in.Truncate != 0) return static_cast<std::uint32_t>(IntOfFloat(value));
    return std::bit_cast<std::uint32_t>(value);
}

// Tells the machine that the step changed the current state of a layer.
void CurrentStateChanged(SmMachine& machine, std::size_t layer);

// Every opcode in the order of SmOpcode: the interpreter's table of handlers
// is made from this list, and its order is checked against the enumeration.
#define COGMIRE_SM_OPCODES(X) \
    X(AddInt) X(SubtractInt) X(MultiplyInt) X(DivideInt) X(RemainderInt) X(AddFloat) X(SubtractFloat) \
    X(MultiplyFloat) X(DivideFloat) X(RemainderFloat) X(EqualBool) X(NotEqualBool) X(EqualInt) \
    X(NotEqualInt) X(LessInt) X(LessOrEqualInt) X(MoreInt) X(MoreOrEqualInt) X(EqualFloat) X(NotEqualFloat) \
    X(LessFloat) X(LessOrEqualFloat) X(MoreFloat) X(MoreOrEqualFloat) X(And) X(Or) X(AndNot) X(OrNot) \
    X(AndAnd) X(AndAndNot) X(AddMultiplyFloat) X(SubtractMultiplyFloat) X(AddMultiplyFloatK) \
    X(SubtractMultiplyFloatK) X(AddMultiplyFloat3) X(SubtractMultiplyFloat3) X(AddIntK) X(SubtractIntK) \
    X(MultiplyIntK) X(DivideIntK) X(RemainderIntK) X(AddFloatK) X(SubtractFloatK) X(MultiplyFloatK) \
    X(DivideFloatK) X(RemainderFloatK) X(RemainderIntPowerK) X(EqualIntK) X(NotEqualIntK) X(LessIntK) \
    X(LessOrEqualIntK) X(MoreIntK) X(MoreOrEqualIntK) X(EqualFloatK) X(NotEqualFloatK) X(LessFloatK) \
    X(LessOrEqualFloatK) X(MoreFloatK) X(MoreOrEqualFloatK) X(EqualIntKAnd) X(NotEqualIntKAnd) \
    X(LessIntKAnd) X(LessOrEqualIntKAnd) X(MoreIntKAnd) X(MoreOrEqualIntKAnd) X(EqualFloatKAnd) \
    X(NotEqualFloatKAnd) X(LessFloatKAnd) X(LessOrEqualFloatKAnd) X(MoreFloatKAnd) X(MoreOrEqualFloatKAnd) \
    X(EqualIntKAndNot) X(NotEqualIntKAndNot) X(LessIntKAndNot) X(LessOrEqualIntKAndNot) X(MoreIntKAndNot) \
    X(MoreOrEqualIntKAndNot) X(EqualFloatKAndNot) X(NotEqualFloatKAndNot) X(LessFloatKAndNot) \
    X(LessOrEqualFloatKAndNot) X(MoreFloatKAndNot) X(MoreOrEqualFloatKAndNot) X(EqualIntKOr) \
    X(NotEqualIntKOr) X(LessIntKOr) X(LessOrEqualIntKOr) X(MoreIntKOr) X(MoreOrEqualIntKOr) X(EqualFloatKOr) \
    X(NotEqualFloatKOr) X(LessFloatKOr) X(LessOrEqualFloatKOr) X(MoreFloatKOr) X(MoreOrEqualFloatKOr) \
    X(EqualIntKOrNot) X(NotEqualIntKOrNot) X(LessIntKOrNot) X(LessOrEqualIntKOrNot) X(MoreIntKOrNot) \
    X(MoreOrEqualIntKOrNot) X(EqualFloatKOrNot) X(NotEqualFloatKOrNot) X(LessFloatKOrNot) \
    X(LessOrEqualFloatKOrNot) X(MoreFloatKOrNot) X(MoreOrEqualFloatKOrNot) X(Copy) X(Not) X(MinusInt) \
    X(MinusFloat) X(AbsInt) X(AbsFloat) X(IntOfFloat) X(FloatOfInt) X(ClampPOne) X(ClampPZero) X(ClampMOne) \
    X(ClampMZero) X(ClampMPOne) X(ClampMOneZero) X(ClampPZeroOne) X(SetK) X(SetK2) X(SetKIf) X(AddIntK2) \
    X(TestCopy) X(TestNot) X(TestEqualBool) X(TestNotEqualBool) X(TestEqualInt) X(TestNotEqualInt) \
    X(TestLessInt) X(TestLessOrEqualInt) X(TestMoreInt) X(TestMoreOrEqualInt) X(TestEqualFloat) \
    X(TestNotEqualFloat) X(TestLessFloat) X(TestLessOrEqualFloat) X(TestMoreFloat) X(TestMoreOrEqualFloat) \
    X(TestAnd) X(TestOr) X(TestAndNot) X(TestOrNot) X(TestAndAnd) X(TestAndAndNot) X(TestEqualIntK) \
    X(TestNotEqualIntK) X(TestLessIntK) X(TestLessOrEqualIntK) X(TestMoreIntK) X(TestMoreOrEqualIntK) \
    X(TestEqualFloatK) X(TestNotEqualFloatK) X(TestLessFloatK) X(TestLessOrEqualFloatK) X(TestMoreFloatK) \
    X(TestMoreOrEqualFloatK) X(TestEqualIntKAnd) X(TestNotEqualIntKAnd) X(TestLessIntKAnd) \
    X(TestLessOrEqualIntKAnd) X(TestMoreIntKAnd) X(TestMoreOrEqualIntKAnd) X(TestEqualFloatKAnd) \
    X(TestNotEqualFloatKAnd) X(TestLessFloatKAnd) X(TestLessOrEqualFloatKAnd) X(TestMoreFloatKAnd) \
    X(TestMoreOrEqualFloatKAnd) X(TestEqualIntKAndNot) X(TestNotEqualIntKAndNot) X(TestLessIntKAndNot) \
    X(TestLessOrEqualIntKAndNot) X(TestMoreIntKAndNot) X(TestMoreOrEqualIntKAndNot) X(TestEqualFloatKAndNot) \
    X(TestNotEqualFloatKAndNot) X(TestLessFloatKAndNot) X(TestLessOrEqualFloatKAndNot) \
    X(TestMoreFloatKAndNot) X(TestMoreOrEqualFloatKAndNot) X(TestEqualIntKOr) X(TestNotEqualIntKOr) \
    X(TestLessIntKOr) X(TestLessOrEqualIntKOr) X(TestMoreIntKOr) X(TestMoreOrEqualIntKOr) \
    X(TestEqualFloatKOr) X(TestNotEqualFloatKOr) X(TestLessFloatKOr) X(TestLessOrEqualFloatKOr) \
    X(TestMoreFloatKOr) X(TestMoreOrEqualFloatKOr) X(TestEqualIntKOrNot) X(TestNotEqualIntKOrNot) \
    X(TestLessIntKOrNot) X(TestLessOrEqualIntKOrNot) X(TestMoreIntKOrNot) X(TestMoreOrEqualIntKOrNot) \
    X(TestEqualFloatKOrNot) X(TestNotEqualFloatKOrNot) X(TestLessFloatKOrNot) X(TestLessOrEqualFloatKOrNot) \
    X(TestMoreFloatKOrNot) X(TestMoreOrEqualFloatKOrNot) X(Call) X(Jump) X(JumpIfTrue) X(JumpIfFalse) \
    X(JumpIfEqualK) X(Was) X(JumpIfWas) X(JumpIfNotWas) X(Switch) X(Dispatch) X(EnterState) X(EnterBranch) \
    X(Gosub) X(Back) X(ReturnIfFalse) X(Return)

namespace Detail {

#define COGMIRE_SM_ORDER(name) SmOpcode::name,
inline constexpr SmOpcode kOpcodeOrder[] = {COGMIRE_SM_OPCODES(COGMIRE_SM_ORDER)};
#undef COGMIRE_SM_ORDER

constexpr bool InOrder() {
    for (std::size_t i = 0; i < std::size(kOpcodeOrder); ++i) {
        if (static_cast<std::size_t>(kOpcodeOrder[i]) != i) return false;
    }
    return static_cast<std::size_t>(SmOpcode::Return) + 1 == std::size(kOpcodeOrder);
}
static_assert(InOrder(), "the list of opcodes must follow SmOpcode");

} // namespace Detail

// The float operations that may clamp their result and then truncate it, as
// Finished does. Threaded code runs each in the form its instruction needs:
// the result left as it is, only clamped, or only truncated, with no test of
// which; the handler of the opcode itself does both as it says.
#define COGMIRE_SM_FINISHING(X) \
    X(AddFloat) X(SubtractFloat) X(MultiplyFloat) X(DivideFloat) X(AddMultiplyFloat) X(SubtractMultiplyFloat) \
    X(AddMultiplyFloatK) X(SubtractMultiplyFloatK) X(AddMultiplyFloat3) X(SubtractMultiplyFloat3) X(AddFloatK) \
    X(SubtractFloatK) X(MultiplyFloatK) X(DivideFloatK)

#define COGMIRE_SM_FINISHING_ORDER(name) SmOpcode::name,
inline constexpr SmOpcode kFinishing[] = {COGMIRE_SM_FINISHING(COGMIRE_SM_FINISHING_ORDER)};
#undef COGMIRE_SM_FINISHING_ORDER

// The addresses of the interpreter's handlers: one per opcode, and the forms
// of the operations of kFinishing, in its order.
struct Handlers {
    const void* const* ByOpcode = nullptr;
    const void* const* Plain = nullptr;
    const void* const* Clamped = nullptr;
    const void* const* Truncated = nullptr;
};

inline const SmInstruction& InstructionOf(const SmInstruction& in) {
    return in;
}
inline const SmInstruction& InstructionOf(const SmThreadedInstruction& in) {
    return in.In;
}
inline const void* HandlerOf(const SmThreadedInstruction& in) {
    return in.Handler;
}

// Runs from ip to the first Return. With Report, every write to a
// parameter's slot is reported to the machine's viewers as it happens. A
// called method or a listener may grow the block, so the block is read again
// after each. The layer operations need the machine; a program runs without.
// Each handler jumps straight to the next one (a GNU extension that GCC and
// Clang share), which lets the processor predict each handler's successor;
// over threaded instructions it jumps to the address the instruction holds.
// Called with no code, it only tells the addresses of its handlers.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-label-as-value"
#endif
template <bool Report, class Code>
void RunCode(const Code* ip, SmBlock& block, SmMachine* machine, Handlers* addresses = nullptr) {
    namespace A = Arithmetic;
    constexpr bool threaded = std::is_same_v<Code, SmThreadedInstruction>;
#define COGMIRE_SM_LABEL(name) &&Op##name,
    static const void* const handlers[] = {COGMIRE_SM_OPCODES(COGMIRE_SM_LABEL)};
#undef COGMIRE_SM_LABEL
#define COGMIRE_SM_LABEL(name) &&Op##name##Plain,
    static const void* const plain[] = {COGMIRE_SM_FINISHING(COGMIRE_SM_LABEL)};
#undef COGMIRE_SM_LABEL
#define COGMIRE_SM_LABEL(name) &&Op##name##Clamped,
    static const void* const clamped[] = {COGMIRE_SM_FINISHING(COGMIRE_SM_LABEL)};
#undef COGMIRE_SM_LABEL
#define COGMIRE_SM_LABEL(name) &&Op##name##Truncated,
    static const void* const truncated[] = {COGMIRE_SM_FINISHING(COGMIRE_SM_LABEL)};
#undef COGMIRE_SM_LABEL
    if (ip == nullptr) {
        if (addresses != nullptr) *addresses = {handlers, plain, clamped, truncated};
        return;
    }
    std::uint32_t* s = block.Data();
    const Code* back = nullptr;
    bool was = false;

#define COGMIRE_SM_IN (InstructionOf(*ip))
#define COGMIRE_SM_DISPATCH                                                                                  \
    do {                                                                                                     \
        if constexpr (threaded) {                                                                            \
            goto* HandlerOf(*ip);                                                                            \
        } else {                                                                                             \
            goto* handlers[static_cast<std::size_t>(COGMIRE_SM_IN.Op)];                                      \
        }                                                                                                    \
    } while (false)
#define COGMIRE_SM_NEXT                                                                                      \
    do {                                                                                                     \
        ++ip;                                                                                                \
        COGMIRE_SM_DISPATCH;                                                                                 \
    } while (false)
#define COGMIRE_SM_WRITE(slot, value)                                                                        \
    s[slot] = Bits(value);                                                                                   \
    if constexpr (Report) {                                                                                  \
        block.Report(slot);                                                                                  \
        s = block.Data();                                                                                    \
    }
#define COGMIRE_SM_VALUE(opcode, expression)                                                                 \
    Op##opcode : {                                                                                           \
        const SmInstruction& in = COGMIRE_SM_IN;                                                             \
        COGMIRE_SM_WRITE(in.Dst, expression)                                                                 \
        COGMIRE_SM_NEXT;                                                                                     \
    }
#define COGMIRE_SM_TEST(opcode, expression)                                                                  \
    Op##opcode : {                                                                                           \
        const SmInstruction& in = COGMIRE_SM_IN;                                                             \
        const bool value = (expression);                                                                     \
        COGMIRE_SM_WRITE(in.Dst, value)                                                                      \
        if (value == in.When) ip += in.J;                                                                    \
        COGMIRE_SM_NEXT;                                                                                     \
    }
#define COGMIRE_SM_BOOL(name, expression)                                                                    \
    COGMIRE_SM_VALUE(name, expression)                                                                       \
    COGMIRE_SM_TEST(Test##name, expression)
#define COGMIRE_SM_COMPARE_K(name, expression)                                                               \
    COGMIRE_SM_BOOL(name, expression)                                                                        \
    COGMIRE_SM_BOOL(name##And, (expression) && B(s, in.B))                                                   \
    COGMIRE_SM_BOOL(name##AndNot, (expression) && !B(s, in.B))                                               \
    COGMIRE_SM_BOOL(name##Or, (expression) || B(s, in.B))                                                    \
    COGMIRE_SM_BOOL(name##OrNot, (expression) || !B(s, in.B))
#define COGMIRE_SM_FLOAT(name, expression)                                                                   \
    COGMIRE_SM_VALUE(name, Finished((expression), in))                                                       \
    COGMIRE_SM_VALUE(name##Plain, (expression))                                                              \
    COGMIRE_SM_VALUE(name##Clamped, Clamped((expression), in))                                               \
    COGMIRE_SM_VALUE(name##Truncated, IntOfFloat(expression))
    COGMIRE_SM_DISPATCH;

    COGMIRE_SM_VALUE(AddInt, A::AddInt(I(s, in.A), I(s, in.B)))
    COGMIRE_SM_VALUE(SubtractInt, A::SubtractInt(I(s, in.A), I(s, in.B)))
    COGMIRE_SM_VALUE(MultiplyInt, A::MultiplyInt(I(s, in.A), I(s, in.B)))
    COGMIRE_SM_VALUE(DivideInt, A::DivideInt(I(s, in.A), I(s, in.B)))
    COGMIRE_SM_VALUE(RemainderInt, A::RemainderInt(I(s, in.A), I(s, in.B)))
    COGMIRE_SM_FLOAT(AddFloat, A::AddFloat(F(s, in.A), F(s, in.B)))
    COGMIRE_SM_FLOAT(SubtractFloat, A::SubtractFloat(F(s, in.A), F(s, in.B)))
    COGMIRE_SM_FLOAT(MultiplyFloat, A::MultiplyFloat(F(s, in.A), F(s, in.B)))
    COGMIRE_SM_FLOAT(DivideFloat, A::DivideFloat(F(s, in.A), F(s, in.B)))
    COGMIRE_SM_VALUE(RemainderFloat, A::RemainderFloat(F(s, in.A), F(s, in.B)))
    COGMIRE_SM_FLOAT(AddMultiplyFloat, A::AddFloat(F(s, in.A), A::MultiplyFloat(F(s, in.B), F(s, static_cast<std::uint16_t>(in.K)))))
    COGMIRE_SM_FLOAT(SubtractMultiplyFloat, A::SubtractFloat(F(s, in.A), A::MultiplyFloat(F(s, in.B), F(s, static_cast<std::uint16_t>(in.K)))))
    COGMIRE_SM_FLOAT(AddMultiplyFloatK, A::AddFloat(F(s, in.A), A::MultiplyFloat(F(s, in.B), FK(in))))
    COGMIRE_SM_FLOAT(SubtractMultiplyFloatK, A::SubtractFloat(F(s, in.A), A::MultiplyFloat(F(s, in.B), FK(in))))
    COGMIRE_SM_FLOAT(AddMultiplyFloat3, A::AddFloat(F(s, in.A), A::MultiplyFloat(A::MultiplyFloat(F(s, in.B), F(s, SlotLow(in))), F(s, SlotHigh(in)))))
    COGMIRE_SM_FLOAT(SubtractMultiplyFloat3, A::SubtractFloat(F(s, in.A), A::MultiplyFloat(A::MultiplyFloat(F(s, in.B), F(s, SlotLow(in))), F(s, SlotHigh(in)))))
    COGMIRE_SM_VALUE(AddIntK, A::AddInt(I(s, in.A), IK(in)))
    COGMIRE_SM_VALUE(SubtractIntK, A::SubtractInt(I(s, in.A), IK(in)))
    COGMIRE_SM_VALUE(MultiplyIntK, A::MultiplyInt(I(s, in.A), IK(in)))
    COGMIRE_SM_VALUE(DivideIntK, A::DivideInt(I(s, in.A), IK(in)))
    COGMIRE_SM_VALUE(RemainderIntK, A::RemainderInt(I(s, in.A), IK(in)))
    COGMIRE_SM_VALUE(RemainderIntPowerK, RemainderByPower(I(s, in.A), in.K))
    COGMIRE_SM_FLOAT(AddFloatK, A::AddFloat(F(s, in.A), FK(in)))
    COGMIRE_SM_FLOAT(SubtractFloatK, A::SubtractFloat(F(s, in.A), FK(in)))
    COGMIRE_SM_FLOAT(MultiplyFloatK, A::MultiplyFloat(F(s, in.A), FK(in)))
    COGMIRE_SM_FLOAT(DivideFloatK, A::DivideFloat(F(s, in.A), FK(in)))
    COGMIRE_SM_VALUE(RemainderFloatK, A::RemainderFloat(F(s, in.A), FK(in)))

    COGMIRE_SM_BOOL(EqualBool, A::EqualBool(B(s, in.A), B(s, in.B)))
    COGMIRE_SM_BOOL(NotEqualBool, A::NotEqualBool(B(s, in.A), B(s, in.B)))
    COGMIRE_SM_BOOL(EqualInt, A::EqualInt(I(s, in.A), I(s, in.B)))
    COGMIRE_SM_BOOL(NotEqualInt, A::NotEqualInt(I(s, in.A), I(s, in.B)))
    COGMIRE_SM_BOOL(LessInt, A::LessInt(I(s, in.A), I(s, in.B)))
    COGMIRE_SM_BOOL(LessOrEqualInt, A::LessOrEqualInt(I(s, in.A), I(s, in.B)))
    COGMIRE_SM_BOOL(MoreInt, A::MoreInt(I(s, in.A), I(s, in.B)))
    COGMIRE_SM_BOOL(MoreOrEqualInt, A::MoreOrEqualInt(I(s, in.A), I(s, in.B)))
    COGMIRE_SM_BOOL(EqualFloat, A::EqualFloat(F(s, in.A), F(s, in.B)))
    COGMIRE_SM_BOOL(NotEqualFloat, A::NotEqualFloat(F(s, in.A), F(s, in.B)))
    COGMIRE_SM_BOOL(LessFloat, A::LessFloat(F(s, in.A), F(s, in.B)))
    COGMIRE_SM_BOOL(LessOrEqualFloat, A::LessOrEqualFloat(F(s, in.A), F(s, in.B)))
    COGMIRE_SM_BOOL(MoreFloat, A::MoreFloat(F(s, in.A), F(s, in.B)))
    COGMIRE_SM_BOOL(MoreOrEqualFloat, A::MoreOrEqualFloat(F(s, in.A), F(s, in.B)))
    COGMIRE_SM_BOOL(And, B(s, in.A) && B(s, in.B))
    COGMIRE_SM_BOOL(Or, B(s, in.A) || B(s, in.B))
    COGMIRE_SM_BOOL(AndNot, B(s, in.A) && !B(s, in.B))
    COGMIRE_SM_BOOL(OrNot, B(s, in.A) || !B(s, in.B))
    COGMIRE_SM_BOOL(AndAnd, B(s, in.A) && B(s, in.B) && B(s, static_cast<std::uint16_t>(in.K)))
    COGMIRE_SM_BOOL(AndAndNot, B(s, in.A) && B(s, in.B) && !B(s, static_cast<std::uint16_t>(in.K)))
    COGMIRE_SM_COMPARE_K(EqualIntK, A::EqualInt(I(s, in.A), IK(in)))
    COGMIRE_SM_COMPARE_K(NotEqualIntK, A::NotEqualInt(I(s, in.A), IK(in)))
    COGMIRE_SM_COMPARE_K(LessIntK, A::LessInt(I(s, in.A), IK(in)))
    COGMIRE_SM_COMPARE_K(LessOrEqualIntK, A::LessOrEqualInt(I(s, in.A), IK(in)))
    COGMIRE_SM_COMPARE_K(MoreIntK, A::MoreInt(I(s, in.A), IK(in)))
    COGMIRE_SM_COMPARE_K(MoreOrEqualIntK, A::MoreOrEqualInt(I(s, in.A), IK(in)))
    COGMIRE_SM_COMPARE_K(EqualFloatK, A::EqualFloat(F(s, in.A), FK(in)))
    COGMIRE_SM_COMPARE_K(NotEqualFloatK, A::NotEqualFloat(F(s, in.A), FK(in)))
    COGMIRE_SM_COMPARE_K(LessFloatK, A::LessFloat(F(s, in.A), FK(in)))
    COGMIRE_SM_COMPARE_K(LessOrEqualFloatK, A::LessOrEqualFloat(F(s, in.A), FK(in)))
    COGMIRE_SM_COMPARE_K(MoreFloatK, A::MoreFloat(F(s, in.A), FK(in)))
    COGMIRE_SM_COMPARE_K(MoreOrEqualFloatK, A::MoreOrEqualFloat(F(s, in.A), FK(in)))
    COGMIRE_SM_BOOL(Not, A::Inversion(B(s, in.A)))
    COGMIRE_SM_TEST(TestCopy, B(s, in.A))

    COGMIRE_SM_VALUE(Copy, s[in.A])
    COGMIRE_SM_VALUE(MinusInt, A::MinusInt(I(s, in.A)))
    COGMIRE_SM_VALUE(MinusFloat, A::MinusFloat(F(s, in.A)))
    COGMIRE_SM_VALUE(AbsInt, A::AbsInt(I(s, in.A)))
    COGMIRE_SM_VALUE(AbsFloat, A::AbsFloat(F(s, in.A)))
    COGMIRE_SM_VALUE(IntOfFloat, IntOfFloat(F(s, in.A)))
    COGMIRE_SM_VALUE(FloatOfInt, A::CastToFloatInt(I(s, in.A)))
    COGMIRE_SM_VALUE(ClampPOne, ClampPOne(F(s, in.A)))
    COGMIRE_SM_VALUE(ClampPZero, ClampPZero(F(s, in.A)))
    COGMIRE_SM_VALUE(ClampMOne, ClampMOne(F(s, in.A)))
    COGMIRE_SM_VALUE(ClampMZero, ClampMZero(F(s, in.A)))
    COGMIRE_SM_VALUE(ClampMPOne, ClampMPOne(F(s, in.A)))
    COGMIRE_SM_VALUE(ClampMOneZero, ClampMOneZero(F(s, in.A)))
    COGMIRE_SM_VALUE(ClampPZeroOne, ClampPZeroOne(F(s, in.A)))
    COGMIRE_SM_VALUE(SetK, in.K)

OpSetK2 : {
    const SmInstruction& in = COGMIRE_SM_IN;
    COGMIRE_SM_WRITE(in.Dst, in.K)
    COGMIRE_SM_WRITE(in.A, std::uint32_t{in.B})
    COGMIRE_SM_NEXT;
}
OpSetKIf : {
    const SmInstruction& in = COGMIRE_SM_IN;
    if (B(s, in.A)) {
        COGMIRE_SM_WRITE(in.Dst, in.K)
    }
    COGMIRE_SM_NEXT;
}
OpAddIntK2 : {
    const SmInstruction& in = COGMIRE_SM_IN;
    COGMIRE_SM_WRITE(in.Dst, A::AddInt(I(s, in.Dst), IK(in)))
    COGMIRE_SM_WRITE(in.A, A::AddInt(I(s, in.A), static_cast<std::int16_t>(in.B)))
    COGMIRE_SM_NEXT;
}
OpCall : {
    // The first target's callback straight from the block, copied out before
    // the call, which may rebind the slot; then those of any other targets
    // through the slot, counted after the first call. A slot whose last
    // program went away mid-step is left empty, with no callback.
    const std::uint16_t index = COGMIRE_SM_IN.A;
    if (const SmDelegate first = block.SlotCalls()[index].First) {
        first();
        if (block.SlotCalls()[index].Bound > 1) block.Methods()[index]->CallFrom(1);
    }
    s = block.Data();
    ip += COGMIRE_SM_IN.J;
    COGMIRE_SM_NEXT;
}
OpJump:
    ip += COGMIRE_SM_IN.J;
    COGMIRE_SM_NEXT;
OpJumpIfTrue:
    if (B(s, COGMIRE_SM_IN.A)) ip += COGMIRE_SM_IN.J;
    COGMIRE_SM_NEXT;
OpJumpIfFalse:
    if (!B(s, COGMIRE_SM_IN.A)) ip += COGMIRE_SM_IN.J;
    COGMIRE_SM_NEXT;
OpJumpIfEqualK:
    if (s[COGMIRE_SM_IN.A] == COGMIRE_SM_IN.K) ip += COGMIRE_SM_IN.J;
    COGMIRE_SM_NEXT;
OpWas:
    was = B(s, COGMIRE_SM_IN.A);
    COGMIRE_SM_NEXT;
OpJumpIfWas:
    if (was) ip += COGMIRE_SM_IN.J;
    COGMIRE_SM_NEXT;
OpJumpIfNotWas:
    if (!was) ip += COGMIRE_SM_IN.J;
    COGMIRE_SM_NEXT;
OpSwitch : {
    std::uint32_t key = s[COGMIRE_SM_IN.A];
    if (key >= COGMIRE_SM_IN.B) key = COGMIRE_SM_IN.B;
    ip += 1 + key;
    ip += COGMIRE_SM_IN.J;
    COGMIRE_SM_NEXT;
}
OpDispatch : {
    const SmInstruction& in = COGMIRE_SM_IN;
    if (s[in.A + 2] != 0u) {
        s[in.A + 2] = 0u;
        ip += in.J;
        COGMIRE_SM_NEXT;
    }
    if (in.When && s[in.A + 1] != in.K) {
        ip += in.B + 1;
        COGMIRE_SM_NEXT;
    }
    std::uint32_t key = s[in.A];
    if (key >= in.B) key = in.B;
    ip += 1 + key;
    ip += COGMIRE_SM_IN.J;
    COGMIRE_SM_NEXT;
}
OpEnterState:
OpEnterBranch : {
    const SmInstruction& in = COGMIRE_SM_IN;
    s[in.Dst] = in.K;
    if (machine != nullptr && (Report || SmPropertyChangedEvent::AnyAttached())) {
        CurrentStateChanged(*machine, in.A);
        s = block.Data();
    }
    if (in.Op == SmOpcode::EnterState) {
        s[in.Dst + 2] = 1u;
    } else {
        s[in.Dst + 1] = in.K;
    }
    COGMIRE_SM_NEXT;
}
OpGosub:
    back = ip;
    ip += COGMIRE_SM_IN.J;
    COGMIRE_SM_NEXT;
OpBack:
    ip = back;
    COGMIRE_SM_NEXT;
OpReturnIfFalse:
    if (!B(s, COGMIRE_SM_IN.A)) return;
    COGMIRE_SM_NEXT;
OpReturn:
    return;

#undef COGMIRE_SM_FLOAT
#undef COGMIRE_SM_COMPARE_K
#undef COGMIRE_SM_BOOL
#undef COGMIRE_SM_TEST
#undef COGMIRE_SM_VALUE
#undef COGMIRE_SM_WRITE
#undef COGMIRE_SM_NEXT
#undef COGMIRE_SM_DISPATCH
#undef COGMIRE_SM_IN
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

template <bool Report> void Run(const SmInstruction* ip, SmBlock& block, SmMachine* machine = nullptr) {
    RunCode<Report>(ip, block, machine);
}

// The code with the addresses of the handlers of the run that does not report.
void Thread(const std::vector<SmInstruction>& code, std::vector<SmThreadedInstruction>& threaded);

// Chooses the reporting run while a viewer watches.
inline void Run(const SmInstruction* ip, SmBlock& block) {
    if (block.Watched()) {
        Run<true>(ip, block);
    } else {
        Run<false>(ip, block);
    }
}

} // namespace Nodus::StateMachine::Execute
