#pragma once

#include "nodus/statemachine/parser/operations/IData.h"
#include "nodus/statemachine/programs/SmProgram.h"

#include <memory>
#include <string>

namespace Nodus::StateMachine {

// "condition ? whenTrue".
class SmProgramIf final : public SmProgram, public IVoidGet {
public:
    SmProgramIf(std::string expression, SmBoundList conditionCalc, SmBoundList trueCalc);

    void Calculate() override {
        SmProgram::Calculate(mConditionCalc);
        if (mCondition->Get()) SmProgram::Calculate(mTrueCalc);
    }
    void Dispose() override;

    // A condition without a bool result is refused.
    static std::unique_ptr<SmProgram> Create(const std::string& expression, const SmOpList& conditionOp,
                                             const SmOpList& trueOp, SmStorage& storage);

private:
    SmBoundList mConditionCalc;
    SmBoundList mTrueCalc;
    const IBoolGet* mCondition;
};

// "condition ? whenTrue : whenFalse".
class SmProgramIfElse final : public SmProgram, public IVoidGet {
public:
    SmProgramIfElse(std::string expression, SmBoundList conditionCalc, SmBoundList trueCalc,
                    SmBoundList falseCalc);

    void Calculate() override {
        SmProgram::Calculate(mConditionCalc);
        SmProgram::Calculate(mCondition->Get() ? mTrueCalc : mFalseCalc);
    }
    void Dispose() override;

    static std::unique_ptr<SmProgram> Create(const std::string& expression, const SmOpList& conditionOp,
                                             const SmOpList& trueOp, const SmOpList& falseOp,
                                             SmStorage& storage);

private:
    SmBoundList mConditionCalc;
    SmBoundList mTrueCalc;
    SmBoundList mFalseCalc;
    const IBoolGet* mCondition;
};

} // namespace Nodus::StateMachine
