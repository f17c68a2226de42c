/*
 * Backs a condition's result with a slot in the machine's block while the condition is evaluated
 * and with a plain member otherwise, and carries the value through loading, full saves and
 * disposal.
 */
#include "nodus/statemachine/model/SmCondition.h"

#include "nodus/statemachine/SmVarReading.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/storage/SmStorage.h"

#include <optional>
#include <utility>

namespace Nodus::StateMachine {

using Variant::Var;

SmCondition::SmCondition(SmMachine& machine, std::string name, bool evaluated)
    : SmAction(machine, std::move(name)), mCode(machine.Storage()),
      mBlock(evaluated ? &machine.Storage().Block() : nullptr), mSlot(evaluated ? mBlock->Allocate() : 0) {}

void SmCondition::Dispose() {
    if (mBlock != nullptr) {
        // Read before the slot is freed; once mBlock is null, Result() answers from mResult and a
        // second Dispose does not free the slot again.
        mResult = mBlock->GetBool(mSlot);
        mBlock->Free(mSlot);
        mBlock = nullptr;
    }
    SmAction::Dispose();
}

void SmCondition::Load(const Var& node) {
    SmAction::Load(node);
    if (!node) return;
    if (const std::optional<bool> result = VarReading::OptionalBool(node, "Result")) SetResult(*result);
}

Var SmCondition::Save(bool full) const {
    Var tree = SaveTree(full);
    if (full) tree.Add("Result", Var(Result()));
    if (tree.Count() == 0) return nullptr;
    return tree;
}

} // namespace Nodus::StateMachine
