/*
 * Builds the two conditional forms from cloned operator lists, one for the condition and one for
 * each branch. Create clones the lists and checks the condition before it constructs the program;
 * the constructor takes the lists over, finds the condition in them and binds them, and Dispose
 * undoes the binding once.
 */
#include "nodus/statemachine/programs/SmProgramIf.h"

#include "nodus/statemachine/SmException.h"

#include <utility>

namespace Nodus::StateMachine {

namespace {

const IBoolGet* ConditionOf(const SmBoundList& conditionCalc) {
    const auto* condition = dynamic_cast<const IBoolGet*>(conditionCalc.Last());
    // A null last operator gives the same message as one of another kind.
    if (condition == nullptr) throw SmException("the return value of the condition can only be bool");
    return condition;
}

} // namespace

SmProgramIf::SmProgramIf(std::string expression, SmBoundList conditionCalc, SmBoundList trueCalc)
    : SmProgram(std::move(expression)), mConditionCalc(std::move(conditionCalc)),
      mTrueCalc(std::move(trueCalc)), mCondition(ConditionOf(mConditionCalc)) {
    // Binding starts only after ConditionOf has accepted the condition, so a throw there leaves
    // none of the lists bound.
    Binding(mConditionCalc, true);
    Binding(mTrueCalc, true);
}

void SmProgramIf::Dispose() {
    if (mDispose) return;
    mDispose = true;
    // Each list is unbound before it is cleared, since unbinding needs the operators it holds.
    Binding(mConditionCalc, false);
    Binding(mTrueCalc, false);
    mConditionCalc.Clear();
    mTrueCalc.Clear();
    mCondition = nullptr;
}

std::unique_ptr<SmProgram> SmProgramIf::Create(const std::string& expression, const SmOpList& conditionOp,
                                               const SmOpList& trueOp, SmStorage& storage) {
    SmBoundList conditionCalc = Clone(conditionOp, storage);
    SmBoundList trueCalc = Clone(trueOp, storage);
    // Called for its throw alone; the constructor looks the pointer up again once the lists have
    // been moved into the program.
    ConditionOf(conditionCalc);
    return std::make_unique<SmProgramIf>(expression, std::move(conditionCalc), std::move(trueCalc));
}

SmProgramIfElse::SmProgramIfElse(std::string expression, SmBoundList conditionCalc, SmBoundList trueCalc,
                                 SmBoundList falseCalc)
    : SmProgram(std::move(expression)), mConditionCalc(std::move(conditionCalc)),
      mTrueCalc(std::move(trueCalc)), mFalseCalc(std::move(falseCalc)),
      mCondition(ConditionOf(mConditionCalc)) {
    Binding(mConditionCalc, true);
    Binding(mTrueCalc, true);
    Binding(mFalseCalc, true);
}

void SmProgramIfElse::Dispose() {
    if (mDispose) return;
    mDispose = true;
    Binding(mConditionCalc, false);
    Binding(mTrueCalc, false);
    Binding(mFalseCalc, false);
    mConditionCalc.Clear();
    mTrueCalc.Clear();
    mFalseCalc.Clear();
    // It pointed at the last operator of the condition list, which is now cleared.
    mCondition = nullptr;
}

std::unique_ptr<SmProgram> SmProgramIfElse::Create(const std::string& expression, const SmOpList& conditionOp,
                                                   const SmOpList& trueOp, const SmOpList& falseOp,
                                                   SmStorage& storage) {
    SmBoundList conditionCalc = Clone(conditionOp, storage);
    SmBoundList trueCalc = Clone(trueOp, storage);
    SmBoundList falseCalc = Clone(falseOp, storage);
    ConditionOf(conditionCalc);
    return std::make_unique<SmProgramIfElse>(expression, std::move(conditionCalc), std::move(trueCalc),
                                             std::move(falseCalc));
}

} // namespace Nodus::StateMachine
