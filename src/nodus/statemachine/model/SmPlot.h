/*
 * Ties an action to a block of code over the machine's storage: Code() hands it out for change and
 * Update() runs it once.
 */
#pragma once

#include "nodus/statemachine/model/SmAction.h"
#include "nodus/statemachine/programs/SmCode.h"

#include <string>

namespace Nodus::StateMachine {

// An action that runs its programs.
class SmPlot final : public SmAction {
public:
    SmPlot(SmMachine& machine, std::string name);

    SmBaseCode& Code() override { return mCode; }
    const SmCode& CodeBlock() const { return mCode; }
    void Update() { mCode.Calculate(); }

private:
    SmCode mCode;
};

} // namespace Nodus::StateMachine
