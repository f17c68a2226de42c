#include "nodus/statemachine/model/SmTransition.h"

#include "nodus/statemachine/model/SmState.h"

namespace Nodus::StateMachine {

using Variant::Var;

SmTransition::SmTransition(SmMachine& machine, SmLayer& layer, SmState& whereFrom, SmState& whereTo,
                           std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
    : SmVisualComponent(machine, layer, SmVisualComponentType::Transition, x, y, width, height),
      mCondition(machine, "Condition"), mOnEnable(machine, "OnEnable"), mOnDisable(machine, "OnDisable"),
      mOnExecute(machine, "OnExecute"), mOnFinally(machine, "OnFinally"), mWhereFrom(&whereFrom),
      mWhereTo(&whereTo) {
    whereFrom.AddOutputTransition(*this);
    whereTo.AddInputTransition(*this);
    mActions = {&mCondition, &mOnEnable, &mOnDisable, &mOnExecute, &mOnFinally};
    OnPropertyChanged("Actions");
    SysUpdateName();
}

void SmTransition::SetPriority(std::int32_t priority) {
    mPriority = priority;
    OnPropertyChanged("Priority");
}

void SmTransition::SysUpdateName() {
    mName = mWhereFrom->Name() + "->" + mWhereTo->Name();
    OnPropertyChanged("Name");
}

void SmTransition::Dispose() {
    if (mDispose) return;
    mDispose = true;
    mCondition.Dispose();
    mOnEnable.Dispose();
    mOnDisable.Dispose();
    mOnExecute.Dispose();
    mOnFinally.Dispose();
    mWhereFrom->RemoveOutputTransition(*this);
    mWhereTo->RemoveInputTransition(*this);
    SmVisualComponent::Dispose();
}

void SmTransition::Load(const Var& node) {
    SmVisualComponent::Load(node);
    mCondition.Load(node.Find("Condition"));
    mOnEnable.Load(node.Find("OnEnable"));
    mOnDisable.Load(node.Find("OnDisable"));
    mOnExecute.Load(node.Find("OnExecute"));
    mOnFinally.Load(node.Find("OnFinally"));
}

Var SmTransition::Save(bool full) const {
    Var tree = SmVisualComponent::Save(full);
    SaveActions(tree, full);
    tree.Add("WhereFrom", Var(mWhereFrom->Name()));
    tree.Add("WhereTo", Var(mWhereTo->Name()));
    return tree;
}

} // namespace Nodus::StateMachine
