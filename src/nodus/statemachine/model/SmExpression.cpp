/*
 * Passes work on one program text along two routes: the Sys methods apply a change through the
 * owning action, while the plain edit methods send a command naming this component through the
 * machine.
 */
#include "nodus/statemachine/model/SmExpression.h"

#include "nodus/statemachine/model/SmAction.h"
#include "nodus/statemachine/model/SmMachine.h"

#include <utility>

namespace Nodus::StateMachine {

using Variant::Var;

SmExpression::SmExpression(SmMachine& machine, SmAction& action, std::string expression)
    : SmComponent(machine), mAction(action), mExpression(std::move(expression)) {}

void SmExpression::SysSetExpression(const std::string& expression) {
    // The action goes first: if it throws, the old text stays and no listener is told.
    mAction.SysSetExpression(*this, expression);
    mExpression = expression;
    OnPropertyChanged("Expression");
}

void SmExpression::SysDestroy() {
    // The action frees this object during the call, so no member may be used afterwards.
    mAction.SysDestroyExpression(*this);
}

void SmExpression::SysChangeIndex(std::int32_t delta) {
    mAction.SysChangeIndex(*this, delta);
}

void SmExpression::SetExpression(const std::optional<std::string>& text) {
    Machine()->SendCommand(SmNetCommands::ChangeExpression, *this, {Var(TrimmedText(text))});
    OnPropertyChanged("Expression");
}

void SmExpression::Destroy() {
    Machine()->SendCommand(SmNetCommands::DestroyExpression, *this, {});
}

void SmExpression::ChangeIndex(std::int32_t delta) {
    Machine()->SendCommand(SmNetCommands::ChangeExpressionIndex, *this, {Var(delta)});
}

Var SmExpression::Save(bool full) const {
    Var tree = SmComponent::Save(full);
    tree.Add("Expression", Var(mExpression));
    return tree;
}

} // namespace Nodus::StateMachine
