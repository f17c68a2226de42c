/*
 * Binds the assignments to value types: plain ones for bool, int and float, compound ones for int
 * and float. Initialization demands a readable and writable left operand and a merely readable
 * right one. Calculate writes the target, and Get reads the target afresh instead of a stored
 * result.
 */
#pragma once

#include "nodus/statemachine/parser/operations/Arithmetic.h"
#include "nodus/statemachine/parser/operations/CalculatorFamilies.h"

namespace Nodus::StateMachine {

// Plain assignment calls Set without reading the old value. Since Get goes back to the target, a
// write made after Calculate shows in the result.
class AssignmentBool final : public AssignmentCalculator<bool> {};
class AssignmentInt final : public AssignmentCalculator<std::int32_t> {};
class AssignmentFloat final : public AssignmentCalculator<float> {};

class AdditionAssignmentInt final : public CompoundAssignmentCalculator<std::int32_t, &Arithmetic::AddInt> {};
class AdditionAssignmentFloat final : public CompoundAssignmentCalculator<float, &Arithmetic::AddFloat> {};
// The target is the first argument: with a at 5, a -= 2 sets a to SubtractInt(5, 2). Both reads
// come before the write, so a -= a passes the old value twice.
class SubtractionAssignmentInt final
    : public CompoundAssignmentCalculator<std::int32_t, &Arithmetic::SubtractInt> {};
class SubtractionAssignmentFloat final
    : public CompoundAssignmentCalculator<float, &Arithmetic::SubtractFloat> {};
class MultiplyAssignmentInt final
    : public CompoundAssignmentCalculator<std::int32_t, &Arithmetic::MultiplyInt> {};
class MultiplyAssignmentFloat final : public CompoundAssignmentCalculator<float, &Arithmetic::MultiplyFloat> {
};
class DivideAssignmentInt final : public CompoundAssignmentCalculator<std::int32_t, &Arithmetic::DivideInt> {
};
class DivideAssignmentFloat final : public CompoundAssignmentCalculator<float, &Arithmetic::DivideFloat> {};
class RemainderAssignmentInt final
    : public CompoundAssignmentCalculator<std::int32_t, &Arithmetic::RemainderInt> {};
class RemainderAssignmentFloat final
    : public CompoundAssignmentCalculator<float, &Arithmetic::RemainderFloat> {};

} // namespace Nodus::StateMachine
