#pragma once

#include "nodus/statemachine/parser/operations/BaseOp.h"

namespace Nodus::StateMachine {

// Descriptor of an operation on one operand.
class UnaryOp : public BaseOp {
protected:
    UnaryOp(StateMachine::Operation operation, std::unique_ptr<SmIParam> val) : BaseOp(operation) {
        Values.push_back(std::move(val));
    }
};

} // namespace Nodus::StateMachine
