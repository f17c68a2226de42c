#pragma once

#include "nodus/statemachine/model/SmAction.h"
#include "nodus/statemachine/programs/SmCodeCondition.h"
#include "nodus/statemachine/run/SmBlock.h"

#include <cstdint>

#include <string>

namespace Nodus::StateMachine {

// An action that decides: the OR of its programs. Result keeps the value of
// the last evaluation, false until the first, in a slot of the machine's
// block that the machine's flat program writes too; a condition that the
// step never evaluates keeps it outside the block.
class SmCondition final : public SmAction {
public:
    SmCondition(SmMachine& machine, std::string name, bool evaluated = true);

    SmBaseCode& Code() override { return mCode; }
    const SmCodeCondition& CodeBlock() const { return mCode; }
    bool Update() {
        const bool result = mCode.Calculate();
        SetResult(result);
        return result;
    }
    bool Result() const { return mBlock != nullptr ? mBlock->GetBool(mSlot) : mResult; }
    void SetResult(bool value) {
        if (mBlock != nullptr) {
            mBlock->SetBool(mSlot, value);
        } else {
            mResult = value;
        }
    }
    std::uint16_t ResultSlot() const { return mSlot; }

    // Keeps the last result and gives its slot back.
    void Dispose() override;

    // Also takes "Result" when present.
    void Load(const Variant::Var& node) override;
    // Also writes "Result" in a full save.
    Variant::Var Save(bool full) const override;

private:
    SmCodeCondition mCode;
    SmBlock* mBlock;
    std::uint16_t mSlot;
    bool mResult = false;
};

} // namespace Nodus::StateMachine
