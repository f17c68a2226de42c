#pragma once

#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/parser/SmProgramTemplate.h"
#include "nodus/statemachine/run/SmInstruction.h"

#include <cstdint>
#include <vector>

namespace Nodus::StateMachine {

class SmIReference;

// What a value of compiled code is, as the overload table sees it: a
// parameter (writable), a read-only value, a call target, or nothing.
enum class SmValueKind : std::uint8_t {
    Empty,
    BoolVar,
    IntVar,
    FloatVar,
    Bool,
    Int,
    Float,
    Void,
    Call,
};

// One program text bound to one machine's block: its lists as one run of
// instructions that ends with Return, the slot of its result, and what it
// holds. A literal rides in the instruction that reads it where a form with
// a constant operand exists, else it takes a slot of its own; an operation
// over literals only is computed here once; an assignment takes the operation
// that computes its value directly into the parameter, a compound assignment
// is that operation with the parameter on both sides, and a negation feeds
// the "and" or "or" that reads it.
struct SmCompiledProgram {
    std::vector<SmInstruction> Code;
    SmProgramType Type = SmProgramType::Expression;
    // The kind and slot of the plain form's result; the kind is Void for a call.
    SmValueKind ResultKind = SmValueKind::Void;
    std::uint16_t Result = 0;
    // The result lives in a slot of this program that the last instruction
    // writes and nothing else reads, so a machine's step may fold the
    // instruction into the branch that reads the result.
    bool ResultTemporary = false;
    // The result is a constant: the text computes nothing when it runs.
    bool ResultConstant = false;
    // The slot of the condition of the two conditional forms.
    std::uint16_t Condition = 0;
    // Operators of each list that compute when the list runs; passes and
    // operations folded at compile time are not counted.
    std::int32_t ConditionOperators = 0;
    std::int32_t TrueOperators = 0;
    std::int32_t FalseOperators = 0;
    // One entry per occurrence of a parameter or a method, for the counts.
    std::vector<SmIReference*> References;
    // Slots of its literals and results, freed with the program.
    std::vector<std::uint16_t> Slots;
};

// Binds a template to the storage's cells, method slots and block. The
// failures are those of binding: "undefined name: ", the overload table's
// "not found operator: ", "critical error", "empty expression" and "the
// return value of the condition can only be bool", in that order of checks;
// a failure leaves the block as it was.
SmCompiledProgram CompileProgram(const SmProgramTemplate& compiled, SmStorage& storage);

// Gives back the slots of a compiled program.
void ReleaseSlots(SmCompiledProgram& program, SmBlock& block);

} // namespace Nodus::StateMachine
