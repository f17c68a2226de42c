/*
 * Holds an action's expressions in order, in parallel with the entries of Code(): position i in
 * one is position i in the other. The Sys methods change both sides together, while
 * CreateExpression only sends a command. Load and Save carry the expressions under the "Code" key.
 */
#include "nodus/statemachine/model/SmAction.h"

#include "nodus/statemachine/SmNetScene.h"
#include "nodus/statemachine/SmVarReading.h"
#include "nodus/statemachine/model/SmCondition.h"
#include "nodus/statemachine/model/SmExpression.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/model/SmPlot.h"
#include "nodus/statemachine/storage/SmStorage.h"

#include <algorithm>
#include <utility>

namespace Nodus::StateMachine {

using Variant::Var;

SmAction::SmAction(SmMachine& machine, std::string name) : SmComponent(machine), mName(std::move(name)) {}

SmAction::~SmAction() = default;

std::int32_t SmAction::IndexOf(const SmExpression& expression) const {
    for (std::size_t i = 0; i < mExpressions.size(); ++i) {
        if (mExpressions[i].get() == &expression) return static_cast<std::int32_t>(i);
    }
    // The position is used as an index into Code(), so a foreign expression must fail here.
    throw KeyNotFoundException("the expression is not in this action");
}

void SmAction::SysCreateExpression(const std::string& value) {
    // First, so that a text it rejects by throwing leaves the list unchanged and both sides
    // aligned.
    Code().Create(value);
    mExpressions.push_back(std::make_unique<SmExpression>(*Machine(), *this, value));
    OnPropertyChanged("Expressions");
}

void SmAction::SysSetExpression(SmExpression& expression, const std::string& value) {
    Code().Change(IndexOf(expression), value);
}

void SmAction::SysDestroyExpression(SmExpression& expression) {
    const std::int32_t index = IndexOf(expression);
    Code().Destroy(index);
    // Holds the expression past its removal, so it is disposed off the list and freed only after
    // the notice.
    const std::unique_ptr<SmExpression> removed = std::move(mExpressions[static_cast<std::size_t>(index)]);
    mExpressions.erase(mExpressions.begin() + index);
    removed->Dispose();
    OnPropertyChanged("Expressions");
}

void SmAction::SysChangeIndex(SmExpression& expression, std::int32_t delta) {
    const std::int32_t former = SmNetScene::ChangeIndex(mExpressions, expression, delta);
    // Repeats the same one-step move by former index: for b in [a, b, c] with delta -5, former is
    // 1 and the list becomes [b, a, c].
    Code().ChangeIndex(former, delta);
}

void SmAction::CreateExpression(const std::optional<std::string>& value) {
    Machine()->SendCommand(SmNetCommands::CreateExpression, *this, {Var(TrimmedText(value))});
}

void SmAction::Dispose() {
    if (mDispose) return;
    mDispose = true;
    for (const auto& expression : mExpressions) expression->Dispose();
    Code().Dispose();
    mExpressions.clear();
    SmComponent::Dispose();
}

void SmAction::Load(const Var& node) {
    if (!node) return;
    SmComponent::Load(node);
    const Var code = node.Find("Code");
    // A missing key means no expressions, matching SaveTree, which leaves it out for an empty
    // list.
    if (!code) return;
    for (std::int32_t i = 0; i < code.Count(); ++i) {
        const Var element = code.GetValue(i);
        const std::string text = VarReading::RequiredText(element, "Expression");
        // Both sides grow in the same order here too, but without the notice that
        // SysCreateExpression raises.
        Code().Create(text);
        auto expression = std::make_unique<SmExpression>(*Machine(), *this, text);
        expression->Load(element);
        mExpressions.push_back(std::move(expression));
    }
}

Var SmAction::SaveTree(bool full) const {
    Var tree = SmComponent::Save(full);
    if (!mExpressions.empty()) {
        Var list = Var::CreateList();
        for (const auto& expression : mExpressions) list.Add(expression->Save(full));
        tree.Add("Code", list);
    }
    return tree;
}

Var SmAction::Save(bool full) const {
    Var tree = SaveTree(full);
    // An action with nothing to store becomes null, which Load accepts and skips.
    if (tree.Count() == 0) return nullptr;
    return tree;
}

} // namespace Nodus::StateMachine
