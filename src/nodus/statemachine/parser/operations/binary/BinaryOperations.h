/*
 * Describes arithmetic and assignment on two operands before any value is bound. A descriptor owns
 * its operands, and since it is an SmIParam itself, it can be the operand of another, which gives
 * a tree. The concrete class is the key for finding a calculator, while the Operation value passed
 * to the base identifies the operation as data, so the two must agree in each class.
 */
#pragma once

#include "nodus/statemachine/parser/operations/binary/BinaryOp.h"

// One descriptor class per operation; binding looks the class up.
namespace Nodus::StateMachine {

// A nested expression is held as nested descriptors: Addition(a, Multiply(b, 2)) owns a and the
// Multiply, which in turn owns b and 2.
class Addition final : public BinaryOp {
public:
    // Takes over both operands; the caller's pointers are null afterwards. The left one lands in
    // Values[0] and the right one in Values[1], the positions the calculators ask for by index.
    Addition(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : BinaryOp(StateMachine::Operation::Addition, std::move(leftVal), std::move(rightVal)) {}
};

// Not a mere Addition: the left operand is also the target, so it must be bound to something that
// can be both read and written.
class AdditionAssignment final : public BinaryOp {
public:
    AdditionAssignment(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : BinaryOp(StateMachine::Operation::AdditionAssignment, std::move(leftVal), std::move(rightVal)) {}
};

class Assignment final : public BinaryOp {
public:
    Assignment(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : BinaryOp(StateMachine::Operation::Assignment, std::move(leftVal), std::move(rightVal)) {}
};

// Operand order carries meaning: for 7 / 2, Values[0] is the 7 and Values[1] the 2, and swapping
// them would compute 2 / 7.
class Divide final : public BinaryOp {
public:
    Divide(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : BinaryOp(StateMachine::Operation::Divide, std::move(leftVal), std::move(rightVal)) {}
};

class DivideAssignment final : public BinaryOp {
public:
    DivideAssignment(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : BinaryOp(StateMachine::Operation::DivideAssignment, std::move(leftVal), std::move(rightVal)) {}
};

class Multiply final : public BinaryOp {
public:
    Multiply(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : BinaryOp(StateMachine::Operation::Multiply, std::move(leftVal), std::move(rightVal)) {}
};

class MultiplyAssignment final : public BinaryOp {
public:
    MultiplyAssignment(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : BinaryOp(StateMachine::Operation::MultiplyAssignment, std::move(leftVal), std::move(rightVal)) {}
};

class Remainder final : public BinaryOp {
public:
    Remainder(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : BinaryOp(StateMachine::Operation::Remainder, std::move(leftVal), std::move(rightVal)) {}
};

class RemainderAssignment final : public BinaryOp {
public:
    RemainderAssignment(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : BinaryOp(StateMachine::Operation::RemainderAssignment, std::move(leftVal), std::move(rightVal)) {}
};

class Subtraction final : public BinaryOp {
public:
    Subtraction(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : BinaryOp(StateMachine::Operation::Subtraction, std::move(leftVal), std::move(rightVal)) {}
};

// The left operand appears once, as both target and first input, so a -= 2 has two operands and
// not three.
class SubtractionAssignment final : public BinaryOp {
public:
    SubtractionAssignment(std::unique_ptr<SmIParam> leftVal, std::unique_ptr<SmIParam> rightVal)
        : BinaryOp(StateMachine::Operation::SubtractionAssignment, std::move(leftVal), std::move(rightVal)) {}
};

} // namespace Nodus::StateMachine
