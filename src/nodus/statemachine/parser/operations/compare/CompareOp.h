#pragma once

#include "nodus/statemachine/parser/operations/BaseOp.h"

namespace Nodus::StateMachine {

// Descriptor of a comparison or logic operation on two operands.
class CompareOp : public BaseOp {
protected:
    CompareOp(StateMachine::Operation operation, std::unique_ptr<SmIParam> leftVal,
              std::unique_ptr<SmIParam> rightVal)
        : BaseOp(operation) {
        Values.push_back(std::move(leftVal));
        Values.push_back(std::move(rightVal));
    }
};

} // namespace Nodus::StateMachine
