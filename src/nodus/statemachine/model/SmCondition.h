#pragma once

#include "nodus/statemachine/model/SmAction.h"
#include "nodus/statemachine/programs/SmCodeCondition.h"

#include <string>

namespace Nodus::StateMachine {

// An action that decides: the OR of its programs. Result keeps the value of
// the last evaluation, false until the first.
class SmCondition final : public SmAction {
public:
    SmCondition(SmMachine& machine, std::string name);

    SmBaseCode& Code() override { return mCode; }
    bool Update() {
        mResult = mCode.Calculate();
        return mResult;
    }
    bool Result() const { return mResult; }
    void SetResult(bool value) { mResult = value; }

    // Also takes "Result" when present.
    void Load(const Variant::Var& node) override;
    // Also writes "Result" in a full save.
    Variant::Var Save(bool full) const override;

private:
    SmCodeCondition mCode;
    bool mResult = false;
};

} // namespace Nodus::StateMachine
