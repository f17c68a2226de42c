#pragma once

#include "nodus/statemachine/parser/operations/Arithmetic.h"
#include "nodus/statemachine/parser/operations/CalculatorFamilies.h"

namespace Nodus::StateMachine {

// Steps an int parameter by one, wrapping; the result is the parameter's value
// when asked, so b = a++ sees the stepped a.
template <std::int32_t Delta> class StepCalculator : public Operator, public IIntGet {
public:
    std::int32_t Get() const final { return mValue->Get(); }
    void Initialization() final { mValue = Require<IIntGetSet>(0); }
    void Calculate() final { mValue->Set(Arithmetic::AddInt(mValue->Get(), Delta)); }

private:
    IIntGetSet* mValue = nullptr;
};

class IncrementInt final : public StepCalculator<1> {};
class DecrementInt final : public StepCalculator<-1> {};

} // namespace Nodus::StateMachine
