#include "nodus/statemachine/programs/SmProgram.h"

#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/SmMethod.h"
#include "nodus/statemachine/parser/Parser.h"
#include "nodus/statemachine/parser/SmIParam.h"
#include "nodus/statemachine/parser/operations/BaseOp.h"
#include "nodus/statemachine/programs/SmConst.h"
#include "nodus/statemachine/programs/SmProgramExpression.h"
#include "nodus/statemachine/programs/SmProgramIf.h"
#include "nodus/statemachine/storage/SmIReference.h"
#include "nodus/statemachine/storage/SmParameter.h"
#include "nodus/statemachine/storage/SmStorage.h"

#include <unordered_map>

namespace Nodus::StateMachine {

namespace {

std::unordered_map<std::string, SmProgramTemplate>& Templates() {
    static std::unordered_map<std::string, SmProgramTemplate> templates;
    return templates;
}

} // namespace

std::unique_ptr<SmProgram> SmProgram::Create(const std::string& expression, SmStorage& storage) {
    const SmProgramTemplate& compiled = Parsing(expression);
    switch (compiled.ProgramType) {
    case SmProgramType::Expression:
        return SmProgramExpression::Create(expression, compiled.TrueOp, storage);
    case SmProgramType::If:
        return SmProgramIf::Create(expression, compiled.ConditionOp, compiled.TrueOp, storage);
    default:
        return SmProgramIfElse::Create(expression, compiled.ConditionOp, compiled.TrueOp, compiled.FalseOp,
                                       storage);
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

SmBoundList SmProgram::Clone(const SmOpList& list, SmStorage& storage) {
    SmBoundList bound;
    bound.Operators.reserve(list.size());
    std::vector<IData*> args;
    for (const auto& op : list) {
        args.assign(op->Values.size(), nullptr);
        for (std::size_t i = 0; i < op->Values.size(); ++i) {
            const SmIParam* value = op->Values[i].get();
            if (value == nullptr) continue;
            if (const auto* name = dynamic_cast<const SmNameParam*>(value)) {
                if (!storage.ContainsName(name->Get())) throw SmException("undefined name: " + name->Get());
                args[i] = &storage.GetSmParameter(name->Get()).GetData();
            } else if (const auto* b = dynamic_cast<const SmBoolParam*>(value)) {
                bound.Constants.push_back(std::make_unique<SmConstB>(b->Get()));
                args[i] = bound.Constants.back().get();
            } else if (const auto* n = dynamic_cast<const SmIntParam*>(value)) {
                bound.Constants.push_back(std::make_unique<SmConstI>(n->Get()));
                args[i] = bound.Constants.back().get();
            } else if (const auto* f = dynamic_cast<const SmFloatParam*>(value)) {
                bound.Constants.push_back(std::make_unique<SmConstF>(f->Get()));
                args[i] = bound.Constants.back().get();
            } else if (const auto* offset = dynamic_cast<const SmOffsetParam*>(value)) {
                const std::int32_t at = offset->Get();
                if (at < 0 || static_cast<std::size_t>(at) >= bound.Operators.size()) {
                    throw SmException("critical error");
                }
                args[i] = bound.Operators[static_cast<std::size_t>(at)].get();
            } else if (const auto* method = dynamic_cast<const SmNameMethod*>(value)) {
                args[i] = &storage.GetSmMethod(method->Get());
            }
        }
        bound.Operators.push_back(BaseOp::Create(*op, args));
    }
    return bound;
}

void SmProgram::Binding(const SmBoundList& list, bool status) {
    const std::int32_t delta = status ? 1 : -1;
    for (const auto& op : list.Operators) {
        for (IData* value : op->Values) {
            // A slot whose count falls to 0 is freed here; it is named by no
            // later operand of this program, or its count would not be 0.
            if (auto* reference = dynamic_cast<SmIReference*>(value))
                reference->SetRef(reference->Ref() + delta);
        }
    }
}

} // namespace Nodus::StateMachine
