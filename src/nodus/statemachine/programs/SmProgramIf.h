#pragma once

#include "nodus/statemachine/parser/operations/IData.h"
#include "nodus/statemachine/programs/SmProgram.h"

#include <string>
#include <utility>

namespace Nodus::StateMachine {

// "condition ? whenTrue": the condition's code, a jump over the true part
// when it fails, the true part.
class SmProgramIf final : public SmProgram, public IVoidGet {
public:
    SmProgramIf(std::string expression, SmCompiledProgram compiled, SmBlock& block)
        : SmProgram(std::move(expression), std::move(compiled), block) {}
};

// "condition ? whenTrue : whenFalse".
class SmProgramIfElse final : public SmProgram, public IVoidGet {
public:
    SmProgramIfElse(std::string expression, SmCompiledProgram compiled, SmBlock& block)
        : SmProgram(std::move(expression), std::move(compiled), block) {}
};

} // namespace Nodus::StateMachine
