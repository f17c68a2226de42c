#pragma once

#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/parser/operations/IData.h"
#include "nodus/statemachine/parser/operations/SmICalculator.h"

#include <cstddef>
#include <vector>

namespace Nodus::StateMachine {

// Base of every calculator: one operation over bound operands, run once per
// Calculate. Made only by BaseOp::Create, which sets Values and then calls
// Initialization; from then on Calculate touches only typed references.
class Operator : public virtual IData, public SmICalculator {
public:
    // The bound operands, left first. The calculator does not own them.
    std::vector<IData*> Values;

    void Calculate() override = 0;
    // Takes the operands out of Values as the interfaces the overload demanded.
    virtual void Initialization() = 0;

protected:
    Operator() = default;

    template <class T> T* Require(std::size_t index) const {
        T* typed = index < Values.size() ? dynamic_cast<T*>(Values[index]) : nullptr;
        if (!typed) throw InvalidCastException("operand does not fit the operator");
        return typed;
    }
};

} // namespace Nodus::StateMachine
