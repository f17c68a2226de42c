#pragma once

#include "nodus/statemachine/parser/operations/BaseOp.h"

namespace Nodus::StateMachine {

// Descriptor of an arithmetic or assignment operation on two operands.
class BinaryOp : public BaseOp {
protected:
    BinaryOp(StateMachine::Operation operation, std::unique_ptr<SmIParam> leftVal,
             std::unique_ptr<SmIParam> rightVal)
        : BaseOp(operation) {
        Values.push_back(std::move(leftVal));
        Values.push_back(std::move(rightVal));
    }
};

} // namespace Nodus::StateMachine
