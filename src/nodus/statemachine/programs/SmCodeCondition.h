#pragma once

#include "nodus/statemachine/programs/SmBaseCode.h"
#include "nodus/statemachine/programs/SmProgramExpression.h"

#include <cstddef>

namespace Nodus::StateMachine {

// The code of a condition action: the OR of its bool programs, left to right
// with short circuit, so a later program runs only when the earlier ones
// yield false. An empty condition is false.
class SmCodeCondition final : public SmCodeBlock<SmProgramExpressionBool> {
public:
    explicit SmCodeCondition(SmStorage& storage) : SmCodeBlock(storage) {}

    bool Calculate() {
        for (std::size_t i = 0; i != mPrograms.size(); ++i) {
            SmProgramExpressionBool& program = *mPrograms[i];
            program.Calculate();
            if (program.Get()) return true;
        }
        return false;
    }

protected:
    // Only a bool expression is accepted.
    std::unique_ptr<SmProgramExpressionBool> Compile(const std::string& expressions) override;
};

} // namespace Nodus::StateMachine
