/*
 * Binds the two-operand arithmetic functions to operand types, one calculator for int and one for
 * float per operation. Calculate reads both operands, left first, and stores the result; Get then
 * returns that stored value until the next run. An operand that is itself an operator must
 * therefore have been run earlier.
 */
#pragma once

#include "nodus/statemachine/parser/operations/Arithmetic.h"
#include "nodus/statemachine/parser/operations/CalculatorFamilies.h"

namespace Nodus::StateMachine {

// Both operands must be int: an IIntGet is no IFloatGet, and Require converts nothing. With b at
// 4, b + 1 stores AddInt(4, 1), and a later change of b leaves the result alone.
class AdditionInt final : public BinaryCalculator<std::int32_t, std::int32_t, &Arithmetic::AddInt> {};
class AdditionFloat final : public BinaryCalculator<float, float, &Arithmetic::AddFloat> {};
class SubtractionInt final : public BinaryCalculator<std::int32_t, std::int32_t, &Arithmetic::SubtractInt> {};
class SubtractionFloat final : public BinaryCalculator<float, float, &Arithmetic::SubtractFloat> {};
class MultiplyInt final : public BinaryCalculator<std::int32_t, std::int32_t, &Arithmetic::MultiplyInt> {};
class MultiplyFloat final : public BinaryCalculator<float, float, &Arithmetic::MultiplyFloat> {};
class DivideInt final : public BinaryCalculator<std::int32_t, std::int32_t, &Arithmetic::DivideInt> {};
class DivideFloat final : public BinaryCalculator<float, float, &Arithmetic::DivideFloat> {};
class RemainderInt final : public BinaryCalculator<std::int32_t, std::int32_t, &Arithmetic::RemainderInt> {};
class RemainderFloat final : public BinaryCalculator<float, float, &Arithmetic::RemainderFloat> {};

} // namespace Nodus::StateMachine
