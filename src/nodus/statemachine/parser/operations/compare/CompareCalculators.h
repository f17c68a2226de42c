/*
 * Binds comparisons and logic to operand types, with a bool result whatever the operands are. That
 * result is an IBoolGet, so a comparison can serve as an operand of the logic calculators.
 * Comparisons read both sides, whereas the logic ones may stop after the left.
 */
#pragma once

#include "nodus/statemachine/parser/operations/Arithmetic.h"
#include "nodus/statemachine/parser/operations/CalculatorFamilies.h"

namespace Nodus::StateMachine {

// For bool there is equality but no ordering here; the ordering calculators below take int or
// float.
class EqualBool final : public BinaryCalculator<bool, bool, &Arithmetic::EqualBool> {};
class NotEqualBool final : public BinaryCalculator<bool, bool, &Arithmetic::NotEqualBool> {};
class EqualInt final : public BinaryCalculator<std::int32_t, bool, &Arithmetic::EqualInt> {};
class NotEqualInt final : public BinaryCalculator<std::int32_t, bool, &Arithmetic::NotEqualInt> {};
// Compares two floats and hands them unrounded to EqualFloat; an int operand does not fit, since
// both sides must be IFloatGet.
class EqualFloat final : public BinaryCalculator<float, bool, &Arithmetic::EqualFloat> {};
class NotEqualFloat final : public BinaryCalculator<float, bool, &Arithmetic::NotEqualFloat> {};

class LessInt final : public BinaryCalculator<std::int32_t, bool, &Arithmetic::LessInt> {};
class LessOrEqualInt final : public BinaryCalculator<std::int32_t, bool, &Arithmetic::LessOrEqualInt> {};
class MoreInt final : public BinaryCalculator<std::int32_t, bool, &Arithmetic::MoreInt> {};
class MoreOrEqualInt final : public BinaryCalculator<std::int32_t, bool, &Arithmetic::MoreOrEqualInt> {};
class LessFloat final : public BinaryCalculator<float, bool, &Arithmetic::LessFloat> {};
class LessOrEqualFloat final : public BinaryCalculator<float, bool, &Arithmetic::LessOrEqualFloat> {};
class MoreFloat final : public BinaryCalculator<float, bool, &Arithmetic::MoreFloat> {};
class MoreOrEqualFloat final : public BinaryCalculator<float, bool, &Arithmetic::MoreOrEqualFloat> {};

// The right operand is read only when the left one leaves the result open.
class AndBool final : public BinaryValueCalculator<bool, bool> {
public:
    // A false left operand settles the result without a read of the right. This spares the Get
    // call alone: running an operand that is itself an operator is not done here.
    void Calculate() override { mResult = mLeft->Get() && mRight->Get(); }
};

// Derives from BinaryValueCalculator directly, because BinaryCalculator reads both operands before
// it computes.
class OrBool final : public BinaryValueCalculator<bool, bool> {
public:
    // A true left operand gives true and the right one is not read.
    void Calculate() override { mResult = mLeft->Get() || mRight->Get(); }
};

} // namespace Nodus::StateMachine
