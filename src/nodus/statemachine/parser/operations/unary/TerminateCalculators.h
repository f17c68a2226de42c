#pragma once

#include "nodus/statemachine/parser/operations/CalculatorFamilies.h"

namespace Nodus::StateMachine {

// A list that is a single operand: nothing to run, the operand's current
// value is the result.
template <class T> class TerminateCalculator : public Operator, public GetOf<T> {
public:
    T Get() const final { return mValue->Get(); }
    void Initialization() final { mValue = Require<const GetOf<T>>(0); }
    void Calculate() final {}

private:
    const GetOf<T>* mValue = nullptr;
};

class TerminateBool final : public TerminateCalculator<bool> {};
class TerminateInt final : public TerminateCalculator<std::int32_t> {};
class TerminateFloat final : public TerminateCalculator<float> {};

} // namespace Nodus::StateMachine
