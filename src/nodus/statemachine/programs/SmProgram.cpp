/*
 * Binds expression texts to a machine and runs them. Create takes the cached template, compiles it
 * against the storage and picks the class from the program type or, for a plain expression, from
 * the result kind. The constructed program raises the count of each reference in its list, and
 * Dispose lowers the same counts and frees the slots.
 */
#include "nodus/statemachine/programs/SmProgram.h"

#include "nodus/statemachine/parser/Parser.h"
#include "nodus/statemachine/programs/SmProgramExpression.h"
#include "nodus/statemachine/programs/SmProgramIf.h"
#include "nodus/statemachine/run/SmExecute.h"
#include "nodus/statemachine/storage/SmIReference.h"
#include "nodus/statemachine/storage/SmStorage.h"

#include <unordered_map>
#include <utility>

namespace Nodus::StateMachine {

namespace {

std::unordered_map<std::string, SmProgramTemplate>& Templates() {
    // One cache per thread, so no lock is needed. A reference into it outlives later insertions,
    // since this map never moves its elements, but not ResetTemplates.
    thread_local std::unordered_map<std::string, SmProgramTemplate> templates;
    return templates;
}

} // namespace

SmProgram::SmProgram(std::string expression, SmCompiledProgram compiled, SmBlock& block)
    : mExpression(std::move(expression)), mCompiled(std::move(compiled)), mBlock(&block) {
    // A name used twice in the text is listed twice and counted twice; Dispose walks the same
    // list, so the counts balance.
    for (SmIReference* reference : mCompiled.References) reference->SetRef(reference->Ref() + 1);
}

void SmProgram::Calculate() {
    Execute::Run(mCompiled.Code.data(), *mBlock);
}

void SmProgram::Dispose() {
    if (mDispose) return;
    mDispose = true;
    // A slot whose count falls to 0 is freed here; it is named by no later
    // entry of this program, or its count would not be 0.
    for (SmIReference* reference : mCompiled.References) reference->SetRef(reference->Ref() - 1);
    mCompiled.References.clear();
    ReleaseSlots(mCompiled, *mBlock);
    // A lone Return is left, so running a disposed program touches none of the freed slots.
    mCompiled.Code.assign(1, SmInstruction{SmOpcode::Return, 0, 0, 0});
}

// With 2 condition and 3 true operators, an If gives 5 when its condition holds and 2 when it does
// not.
std::int32_t SmProgram::LastOperators() const {
    const SmCompiledProgram& c = mCompiled;
    switch (c.Type) {
    case SmProgramType::Expression:
        return c.TrueOperators;
    case SmProgramType::If:
        return c.ConditionOperators + (mBlock->GetBool(c.Condition) ? c.TrueOperators : 0);
    case SmProgramType::IfElse:
        break;
    }
    return c.ConditionOperators + (mBlock->GetBool(c.Condition) ? c.TrueOperators : c.FalseOperators);
}

std::unique_ptr<SmProgram> SmProgram::Create(const std::string& expression, SmStorage& storage) {
    // A failed compile throws before a program exists, so no reference count has been raised yet.
    SmCompiledProgram compiled = CompileProgram(Parsing(expression), storage);
    SmBlock& block = storage.Block();
    switch (compiled.Type) {
    case SmProgramType::Expression:
        break;
    case SmProgramType::If:
        return std::make_unique<SmProgramIf>(expression, std::move(compiled), block);
    case SmProgramType::IfElse:
        return std::make_unique<SmProgramIfElse>(expression, std::move(compiled), block);
    }
    switch (compiled.ResultKind) {
    case SmValueKind::Void:
        return std::make_unique<SmProgramExpressionVoid>(expression, std::move(compiled), block);
    case SmValueKind::Bool:
        return std::make_unique<SmProgramExpressionBool>(expression, std::move(compiled), block);
    case SmValueKind::Int:
        return std::make_unique<SmProgramExpressionInt>(expression, std::move(compiled), block);
    default:
        return std::make_unique<SmProgramExpressionFloat>(expression, std::move(compiled), block);
    }
}

const SmProgramTemplate& SmProgram::Parsing(const std::string& expression) {
    auto& templates = Templates();
    if (const auto it = templates.find(expression); it != templates.end()) return it->second;
    return templates.emplace(expression, Parser::Parsing(expression)).first->second;
}

const SmProgramTemplate* SmProgram::FindTemplate(const std::string& expression) {
    const auto& templates = Templates();
    const auto it = templates.find(expression);
    return it == templates.end() ? nullptr : &it->second;
}

void SmProgram::ResetTemplates() {
    Templates().clear();
}

} // namespace Nodus::StateMachine
