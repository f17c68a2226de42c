/*
 * Compiles a condition's text as a general program and keeps it only when that is a bool
 * expression; another kind is disposed before the throw, which returns its counts and slots.
 */
#include "nodus/statemachine/programs/SmCodeCondition.h"

namespace Nodus::StateMachine {

std::unique_ptr<SmProgramExpressionBool> SmCodeCondition::Compile(const std::string& expressions) {
    std::unique_ptr<SmProgram> program = SmProgram::Create(expressions, *mStorage);
    if (dynamic_cast<SmProgramExpressionBool*>(program.get()) == nullptr) {
        program->Dispose();
        throw SmException("the return value of the expression can only be bool");
    }
    return std::unique_ptr<SmProgramExpressionBool>(static_cast<SmProgramExpressionBool*>(program.release()));
}

} // namespace Nodus::StateMachine
