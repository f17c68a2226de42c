#pragma once

#include "nodus/statemachine/programs/SmBaseCode.h"

#include <cstddef>

namespace Nodus::StateMachine {

// The code of a plot action: every program runs, in list order.
class SmCode final : public SmCodeBlock<SmProgram> {
public:
    explicit SmCode(SmStorage& storage) : SmCodeBlock(storage) {}

    void Calculate() {
        for (std::size_t i = 0; i != mPrograms.size(); ++i) mPrograms[i]->Calculate();
    }

protected:
    std::unique_ptr<SmProgram> Compile(const std::string& expressions) override;
};

} // namespace Nodus::StateMachine
