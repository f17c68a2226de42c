#pragma once

#include "nodus/statemachine/parser/operations/IData.h"
#include "nodus/statemachine/programs/SmProgram.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Nodus::StateMachine {

// A plain expression; the class is chosen by the kind of its last operator.
class SmProgramExpression : public SmProgram {
public:
    void Calculate() override { SmProgram::Calculate(mExpressionCalc); }
    void Dispose() override;

    // Void, then bool, then int, else float.
    static std::unique_ptr<SmProgram> Create(const std::string& expression, const SmOpList& expressionOp,
                                             SmStorage& storage);

protected:
    SmProgramExpression(std::string expression, SmBoundList expressionCalc);

    SmBoundList mExpressionCalc;
};

class SmProgramExpressionVoid final : public SmProgramExpression, public IVoidGet {
public:
    SmProgramExpressionVoid(std::string expression, SmBoundList expressionCalc);
};

class SmProgramExpressionBool final : public SmProgramExpression, public IBoolGet {
public:
    SmProgramExpressionBool(std::string expression, SmBoundList expressionCalc);
    bool Get() const override { return mResult->Get(); }
    void Dispose() override;

private:
    const IBoolGet* mResult;
};

class SmProgramExpressionInt final : public SmProgramExpression, public IIntGet {
public:
    SmProgramExpressionInt(std::string expression, SmBoundList expressionCalc);
    std::int32_t Get() const override { return mResult->Get(); }
    void Dispose() override;

private:
    const IIntGet* mResult;
};

class SmProgramExpressionFloat final : public SmProgramExpression, public IFloatGet {
public:
    // A last operator without a float result fails with InvalidCastException.
    SmProgramExpressionFloat(std::string expression, SmBoundList expressionCalc);
    float Get() const override { return mResult->Get(); }
    void Dispose() override;

private:
    const IFloatGet* mResult;
};

} // namespace Nodus::StateMachine
