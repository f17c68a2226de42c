/*
 * Describes comparisons and logic on two operands before values are bound. CompareOp stores the
 * operands as BinaryOp does, left first, but is a sibling of it, so a test for BinaryOp does not
 * catch these classes. The concrete class selects the calculator and must match the Operation
 * value it passes on.
 */
#pragma once

#include "nodus/statemachine/parser/operations/compare/CompareOp.h"

// One descriptor class per operation; binding looks the class up.
namespace Nodus::StateMachine {

// The left operand's place matters even though the logic is symmetric, since it is the one read
// first and may decide the result alone.
class And final : public CompareOp {
public:
    And(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : CompareOp(StateMachine::Operation::And, std::move(leftVal), std::move(rightVal)) {}
};

class Equal final : public CompareOp {
public:
    Equal(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : CompareOp(StateMachine::Operation::Equal, std::move(leftVal), std::move(rightVal)) {}
};

// For 2 < 3, Values[0] is the 2 and Values[1] the 3; swapped operands would ask 3 < 2.
class Less final : public CompareOp {
public:
    Less(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : CompareOp(StateMachine::Operation::Less, std::move(leftVal), std::move(rightVal)) {}
};

class LessOrEqual final : public CompareOp {
public:
    LessOrEqual(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : CompareOp(StateMachine::Operation::LessOrEqual, std::move(leftVal), std::move(rightVal)) {}
};

// A class of its own instead of a Less with swapped operands, so the operands keep the order in
// which they were passed.
class More final : public CompareOp {
public:
    More(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : CompareOp(StateMachine::Operation::More, std::move(leftVal), std::move(rightVal)) {}
};

class MoreOrEqual final : public CompareOp {
public:
    MoreOrEqual(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : CompareOp(StateMachine::Operation::MoreOrEqual, std::move(leftVal), std::move(rightVal)) {}
};

// Also stands alone and is not built as an Inversion around an Equal; it needs its own entry when
// classes are looked up.
class NotEqual final : public CompareOp {
public:
    NotEqual(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : CompareOp(StateMachine::Operation::NotEqual, std::move(leftVal), std::move(rightVal)) {}
};

class Or final : public CompareOp {
public:
    Or(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : CompareOp(StateMachine::Operation::Or, std::move(leftVal), std::move(rightVal)) {}
};

} // namespace Nodus::StateMachine
