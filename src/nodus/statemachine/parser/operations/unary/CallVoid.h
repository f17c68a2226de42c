#pragma once

#include "nodus/statemachine/parser/operations/Operator.h"

namespace Nodus::StateMachine {

// Calls a method slot; yields no value.
class CallVoid final : public Operator, public IVoidGet {
public:
    void Initialization() override { mValue = Require<ICall>(0); }
    void Calculate() override { mValue->Call(); }

private:
    ICall* mValue = nullptr;
};

} // namespace Nodus::StateMachine
