/*
 * Builds a plain expression from its cloned operators, tells its kind by the interface that the
 * last one implements, and has the bool, int and float classes keep a typed pointer to that
 * operator. Disposal unbinds the operators, clears the list and then drops the pointer, in that
 * order.
 */
#include "nodus/statemachine/programs/SmProgramExpression.h"

#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/SmException.h"

#include <utility>

namespace Nodus::StateMachine {

namespace {

// A null last operator fails like one of the wrong kind, because a cast of null yields null.
template <class Result> const Result* RequireResult(const SmBoundList& list) {
    const auto* result = dynamic_cast<const Result*>(list.Last());
    if (result == nullptr)
        throw InvalidCastException("the last operator has no result of the program's kind");
    return result;
}

} // namespace

SmProgramExpression::SmProgramExpression(std::string expression, SmBoundList expressionCalc)
    : SmProgram(std::move(expression)), mExpressionCalc(std::move(expressionCalc)) {}

void SmProgramExpression::Dispose() {
    if (mDispose) return;
    mDispose = true;
    // The operators are unbound while the list still holds them; after Clear there would be
    // nothing left to unbind.
    Binding(mExpressionCalc, false);
    mExpressionCalc.Clear();
}

std::unique_ptr<SmProgram> SmProgramExpression::Create(const std::string& expression,
                                                       const SmOpList& expressionOp, SmStorage& storage) {
    SmBoundList list = Clone(expressionOp, storage);
    const IData* last = list.Last();
    if (last == nullptr) throw SmException("empty expression");
    if (dynamic_cast<const IVoidGet*>(last))
        return std::make_unique<SmProgramExpressionVoid>(expression, std::move(list));
    if (dynamic_cast<const IBoolGet*>(last))
        return std::make_unique<SmProgramExpressionBool>(expression, std::move(list));
    if (dynamic_cast<const IIntGet*>(last))
        return std::make_unique<SmProgramExpressionInt>(expression, std::move(list));
    // Float is what remains after the other kinds; a last operator without a float result makes
    // this constructor throw.
    return std::make_unique<SmProgramExpressionFloat>(expression, std::move(list));
}

SmProgramExpressionVoid::SmProgramExpressionVoid(std::string expression, SmBoundList expressionCalc)
    : SmProgramExpression(std::move(expression), std::move(expressionCalc)) {
    Binding(mExpressionCalc, true);
}

SmProgramExpressionBool::SmProgramExpressionBool(std::string expression, SmBoundList expressionCalc)
    : SmProgramExpression(std::move(expression), std::move(expressionCalc)),
      mResult(RequireResult<IBoolGet>(mExpressionCalc)) {
    // Runs after mResult is set, so a result of the wrong kind throws before the list is bound.
    Binding(mExpressionCalc, true);
}

void SmProgramExpressionBool::Dispose() {
    SmProgramExpression::Dispose();
    // It pointed at the last operator of the list just cleared; a second Dispose merely sets null
    // again.
    mResult = nullptr;
}

SmProgramExpressionInt::SmProgramExpressionInt(std::string expression, SmBoundList expressionCalc)
    : SmProgramExpression(std::move(expression), std::move(expressionCalc)),
      mResult(RequireResult<IIntGet>(mExpressionCalc)) {
    Binding(mExpressionCalc, true);
}

void SmProgramExpressionInt::Dispose() {
    SmProgramExpression::Dispose();
    mResult = nullptr;
}

SmProgramExpressionFloat::SmProgramExpressionFloat(std::string expression, SmBoundList expressionCalc)
    : SmProgramExpression(std::move(expression), std::move(expressionCalc)),
      mResult(RequireResult<IFloatGet>(mExpressionCalc)) {
    Binding(mExpressionCalc, true);
}

void SmProgramExpressionFloat::Dispose() {
    SmProgramExpression::Dispose();
    mResult = nullptr;
}

} // namespace Nodus::StateMachine
