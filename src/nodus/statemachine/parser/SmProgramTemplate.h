#pragma once

#include "nodus/statemachine/parser/operations/BaseOp.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Nodus::StateMachine {

enum class SmProgramType : std::int32_t {
    Expression = 0,
    If = 1,
    IfElse = 2,
};

// One list of operator descriptions; an SmOffsetParam refers to an earlier
// index of the same list and the last description gives the list's value.
using SmOpList = std::vector<std::unique_ptr<const BaseOp>>;

// The compiled form of one text, shared by every program bound from it.
struct SmProgramTemplate {
    SmOpList ConditionOp;
    SmOpList TrueOp;
    SmOpList FalseOp;
    SmProgramType ProgramType = SmProgramType::Expression;
};

} // namespace Nodus::StateMachine
