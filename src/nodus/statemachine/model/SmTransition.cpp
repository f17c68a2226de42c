/*
 * Links two states of a layer and carries the condition and programs of that link. The constructor
 * enters the transition in both states' lists and Dispose takes it out again, so both states must
 * exist for as long as it is linked. The source state hands out the priority. SetWhereFrom and
 * SetWhereTo send a command with the state's name, and the Sys methods of the same names do the
 * actual re-linking.
 */
#include "nodus/statemachine/model/SmTransition.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/model/SmState.h"

namespace Nodus::StateMachine {

using Variant::Var;

SmTransition::SmTransition(SmMachine& machine, SmLayer& layer, SmState& whereFrom, SmState& whereTo,
                           std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
    : SmVisualComponent(machine, layer, SmVisualComponentType::Transition, x, y, width, height),
      mCondition(machine, "Condition"), mOnEnable(machine, "OnEnable"), mOnDisable(machine, "OnDisable"),
      mOnExecute(machine, "OnExecute"), mOnFinally(machine, "OnFinally"), mWhereFrom(&whereFrom),
      mWhereTo(&whereTo) {
    // The source calls SetPriority on this object while its constructor is still running. That
    // works because all members, mPriority with its -1 included, are initialized before the body
    // starts.
    whereFrom.AddOutputTransition(*this);
    whereTo.AddInputTransition(*this);
    mActions = {&mCondition, &mOnEnable, &mOnDisable, &mOnExecute, &mOnFinally};
    OnPropertyChanged("Actions");
    SysUpdateName();
}

// Stores the number only. The order itself is that of the source's output list, so a call from
// elsewhere would not move the transition.
void SmTransition::SetPriority(std::int32_t priority) {
    mPriority = priority;
    OnPropertyChanged("Priority");
}

void SmTransition::SysUpdateName() {
    mName = mWhereFrom->Name() + "->" + mWhereTo->Name();
    OnPropertyChanged("Name");
}

void SmTransition::SysSetWhereFrom(const std::string& whereFrom) {
    // All checks and the lookup of the new state come before the first change, so an exception
    // from any of them leaves the old link whole.
    Conversion::NameValidation(whereFrom);
    if (whereFrom == mWhereTo->Name()) throw SmException("a ring is formed, WhereFrom == WhereTo");
    SmLayer& layer = *Layer();
    layer.AlreadyDefinedTransition(whereFrom, mWhereTo->Name());
    SmState& from = layer.NotFoundState(whereFrom);
    // Must run while mWhereFrom still points at the old source, which then renumbers the outputs
    // it keeps. If the new source has two outputs already, this one arrives there with priority 2.
    mWhereFrom->RemoveOutputTransition(*this);
    mWhereFrom = &from;
    from.AddOutputTransition(*this);
    SysUpdateName();
    OnPropertyChanged("WhereFrom");
}

void SmTransition::SysSetWhereTo(const std::string& whereTo) {
    Conversion::NameValidation(whereTo);
    if (whereTo == mWhereFrom->Name()) throw SmException("a ring is formed, WhereFrom == WhereTo");
    SmLayer& layer = *Layer();
    layer.AlreadyDefinedTransition(mWhereFrom->Name(), whereTo);
    SmState& to = layer.NotFoundState(whereTo);
    // Inputs carry no priority, so changing the target leaves the transition's place among the
    // source's outputs as it was.
    mWhereTo->RemoveInputTransition(*this);
    mWhereTo = &to;
    to.AddInputTransition(*this);
    SysUpdateName();
    mActions = {&mCondition, &mOnEnable, &mOnDisable, &mOnExecute, &mOnFinally};
    OnPropertyChanged("Actions");
    OnPropertyChanged("WhereTo");
}

void SmTransition::SysChangeWhereFromIndex(std::int32_t delta) {
    mWhereFrom->SysChangeOutputTransitionIndex(*this, delta);
}

void SmTransition::SysDestroy() {
    Layer()->SysDestroyTransition(*this);
}

// Null throws and the current source returns early with no command. Otherwise just the name is
// sent, and mWhereFrom keeps its value here.
void SmTransition::SetWhereFrom(const SmState* state) {
    if (state == nullptr) throw NullReferenceException();
    if (state == mWhereFrom) return;
    OnPropertyChanged("WhereFrom");
    Machine()->SendCommand(SmNetCommands::ChangeWhereFrom, *this, {Var(state->Name())});
}

void SmTransition::SetWhereTo(const SmState* state) {
    if (state == nullptr) throw NullReferenceException();
    if (state == mWhereTo) return;
    OnPropertyChanged("WhereTo");
    Machine()->SendCommand(SmNetCommands::ChangeWhereTo, *this, {Var(state->Name())});
}

void SmTransition::ChangeWhereFromIndex(std::int32_t delta) {
    Machine()->SendCommand(SmNetCommands::ChangeWhereFromIndex, *this, {Var(delta)});
}

void SmTransition::Destroy() {
    Machine()->SendCommand(SmNetCommands::DestroyTransition, *this, {});
}

void SmTransition::Dispose() {
    if (mDispose) return;
    mDispose = true;
    mCondition.Dispose();
    mOnEnable.Dispose();
    mOnDisable.Dispose();
    mOnExecute.Dispose();
    mOnFinally.Dispose();
    // Uses both end pointers, so the states may not be destroyed before their transition is
    // disposed. The mDispose test above keeps a second call from reaching them.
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
    // The ends are saved by state name, not by id. Load does not read them back, since the
    // constructor needs both states before Load can be called.
    tree.Add("WhereFrom", Var(mWhereFrom->Name()));
    tree.Add("WhereTo", Var(mWhereTo->Name()));
    return tree;
}

} // namespace Nodus::StateMachine
