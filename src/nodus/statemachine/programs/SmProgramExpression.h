#pragma once

#include "nodus/statemachine/parser/operations/IData.h"
#include "nodus/statemachine/programs/SmProgram.h"
#include "nodus/statemachine/run/SmBlock.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Nodus::StateMachine {

// A plain expression; the class is chosen by the kind of its last operator.
class SmProgramExpression : public SmProgram {
public:
    SmProgramExpression(std::string expression, SmCompiledProgram compiled, SmBlock& block)
        : SmProgram(std::move(expression), std::move(compiled), block) {}
};

class SmProgramExpressionVoid final : public SmProgramExpression, public IVoidGet {
public:
    using SmProgramExpression::SmProgramExpression;
};

// Get reads the last operator's result from the block: the value of its last
// run, or the target's current value for an assignment, a step or a pass.
class SmProgramExpressionBool final : public SmProgramExpression, public IBoolGet {
public:
    using SmProgramExpression::SmProgramExpression;
    bool Get() const override { return mBlock->GetBool(mCompiled.Result); }
};

class SmProgramExpressionInt final : public SmProgramExpression, public IIntGet {
public:
    using SmProgramExpression::SmProgramExpression;
    std::int32_t Get() const override { return mBlock->GetInt(mCompiled.Result); }
};

class SmProgramExpressionFloat final : public SmProgramExpression, public IFloatGet {
public:
    using SmProgramExpression::SmProgramExpression;
    float Get() const override { return mBlock->GetFloat(mCompiled.Result); }
};

} // namespace Nodus::StateMachine
