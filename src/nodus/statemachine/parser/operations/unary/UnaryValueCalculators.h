/*
 * Binds the one-operand functions to their operand and result types. Calculate reads the operand
 * once and stores the computed value, which Get returns until the next run. None of these
 * calculators writes its operand; they ask for read access alone.
 */
#pragma once

#include "nodus/statemachine/parser/operations/Arithmetic.h"
#include "nodus/statemachine/parser/operations/CalculatorFamilies.h"

namespace Nodus::StateMachine {

class PlusInt final : public UnaryCalculator<std::int32_t, std::int32_t, &Arithmetic::PlusInt> {};
class PlusFloat final : public UnaryCalculator<float, float, &Arithmetic::PlusFloat> {};
// The lowest 32-bit int has no positive counterpart in its type; MinusInt, and AbsInt below,
// decide what is stored for it.
class MinusInt final : public UnaryCalculator<std::int32_t, std::int32_t, &Arithmetic::MinusInt> {};
class MinusFloat final : public UnaryCalculator<float, float, &Arithmetic::MinusFloat> {};
class AbsInt final : public UnaryCalculator<std::int32_t, std::int32_t, &Arithmetic::AbsInt> {};
class AbsFloat final : public UnaryCalculator<float, float, &Arithmetic::AbsFloat> {};
// An int cast to int still has a calculator, so the cast can be bound whether its operand is int
// or float.
class CastToIntInt final : public UnaryCalculator<std::int32_t, std::int32_t, &Arithmetic::CastToIntInt> {};
class CastToIntFloat final : public UnaryCalculator<float, std::int32_t, &Arithmetic::CastToIntFloat> {};
// A float has 24 significant bits, so not every int has an exact match: 16777217 lies between two
// floats.
class CastToFloatInt final : public UnaryCalculator<std::int32_t, float, &Arithmetic::CastToFloatInt> {};
class CastToFloatFloat final : public UnaryCalculator<float, float, &Arithmetic::CastToFloatFloat> {};
class InversionBool final : public UnaryCalculator<bool, bool, &Arithmetic::Inversion> {};

// The limiting casts exist for float alone. Each passes the value through its own clamp function,
// so the bounds live in Arithmetic and not in these classes.
class CastToPOneFloat final : public UnaryCalculator<float, float, &Arithmetic::ClampPOne> {};
class CastToPZeroFloat final : public UnaryCalculator<float, float, &Arithmetic::ClampPZero> {};
class CastToMOneFloat final : public UnaryCalculator<float, float, &Arithmetic::ClampMOne> {};
class CastToMZeroFloat final : public UnaryCalculator<float, float, &Arithmetic::ClampMZero> {};
class CastToMPOneFloat final : public UnaryCalculator<float, float, &Arithmetic::ClampMPOne> {};
class CastToMOneZeroFloat final : public UnaryCalculator<float, float, &Arithmetic::ClampMOneZero> {};
class CastToPZeroOneFloat final : public UnaryCalculator<float, float, &Arithmetic::ClampPZeroOne> {};

} // namespace Nodus::StateMachine
