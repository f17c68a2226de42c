/*
 * Describes operations on one operand: method calls, casts, steps, signs, logical inversion and
 * the pass-through of a lone value. The constructor moves the operand into Values[0], where the
 * calculator later asks for it. The concrete class is the lookup key, so operations that share a
 * shape still need separate classes.
 */
#pragma once

#include "nodus/statemachine/parser/operations/unary/UnaryOp.h"

// One descriptor class per operation; binding looks the class up.
namespace Nodus::StateMachine {

// The operand must be bound to an ICall. The calculator CallVoid yields no value, so a call cannot
// feed an operation that reads its operand.
class Call final : public UnaryOp {
public:
    explicit Call(std::unique_ptr<SmIParam> val) : UnaryOp(StateMachine::Operation::Call, std::move(val)) {}
};

// First of seven limiting casts, values 1 to 7 in Operation. Their calculators take and return
// float, so an int operand needs a CastToFloat around it first.
class CastToPOne final : public UnaryOp {
public:
    explicit CastToPOne(std::unique_ptr<SmIParam> val)
        : UnaryOp(StateMachine::Operation::CastToPOne, std::move(val)) {}
};

class CastToPZero final : public UnaryOp {
public:
    explicit CastToPZero(std::unique_ptr<SmIParam> val)
        : UnaryOp(StateMachine::Operation::CastToPZero, std::move(val)) {}
};

class CastToMOne final : public UnaryOp {
public:
    explicit CastToMOne(std::unique_ptr<SmIParam> val)
        : UnaryOp(StateMachine::Operation::CastToMOne, std::move(val)) {}
};

class CastToMZero final : public UnaryOp {
public:
    explicit CastToMZero(std::unique_ptr<SmIParam> val)
        : UnaryOp(StateMachine::Operation::CastToMZero, std::move(val)) {}
};

class CastToMPOne final : public UnaryOp {
public:
    explicit CastToMPOne(std::unique_ptr<SmIParam> val)
        : UnaryOp(StateMachine::Operation::CastToMPOne, std::move(val)) {}
};

class CastToPZeroOne final : public UnaryOp {
public:
    explicit CastToPZeroOne(std::unique_ptr<SmIParam> val)
        : UnaryOp(StateMachine::Operation::CastToPZeroOne, std::move(val)) {}
};

class CastToMOneZero final : public UnaryOp {
public:
    explicit CastToMOneZero(std::unique_ptr<SmIParam> val)
        : UnaryOp(StateMachine::Operation::CastToMOneZero, std::move(val)) {}
};

// Changes the kind of the value, unlike the limiting casts: its result is read as int, so the
// enclosing operation is matched against int operands.
class CastToInt final : public UnaryOp {
public:
    explicit CastToInt(std::unique_ptr<SmIParam> val)
        : UnaryOp(StateMachine::Operation::CastToInt, std::move(val)) {}
};

class CastToFloat final : public UnaryOp {
public:
    explicit CastToFloat(std::unique_ptr<SmIParam> val)
        : UnaryOp(StateMachine::Operation::CastToFloat, std::move(val)) {}
};

// Keeps the kind of its operand: the calculators for it turn int into int and float into float.
class CastToAbs final : public UnaryOp {
public:
    explicit CastToAbs(std::unique_ptr<SmIParam> val)
        : UnaryOp(StateMachine::Operation::CastToAbs, std::move(val)) {}
};

// Writes its operand, so a constant does not fit; the calculator asks for an IIntGetSet. With a at
// 5, a run sets a to 4 and the result reads 4 as well.
class Decrement final : public UnaryOp {
public:
    explicit Decrement(std::unique_ptr<SmIParam> val)
        : UnaryOp(StateMachine::Operation::Decrement, std::move(val)) {}
};

class Increment final : public UnaryOp {
public:
    explicit Increment(std::unique_ptr<SmIParam> val)
        : UnaryOp(StateMachine::Operation::Increment, std::move(val)) {}
};

class Inversion final : public UnaryOp {
public:
    explicit Inversion(std::unique_ptr<SmIParam> val)
        : UnaryOp(StateMachine::Operation::Inversion, std::move(val)) {}
};

// The sign on a single operand, separate from Subtraction, which has two; the number of operands
// must match the overload's.
class Minus final : public UnaryOp {
public:
    explicit Minus(std::unique_ptr<SmIParam> val) : UnaryOp(StateMachine::Operation::Minus, std::move(val)) {}
};

class Plus final : public UnaryOp {
public:
    explicit Plus(std::unique_ptr<SmIParam> val) : UnaryOp(StateMachine::Operation::Plus, std::move(val)) {}
};

// Wraps a lone operand so that it too has an operator to bind. Its calculator does nothing when
// run and passes on the operand's current value.
class Terminate final : public UnaryOp {
public:
    explicit Terminate(std::unique_ptr<SmIParam> val)
        : UnaryOp(StateMachine::Operation::Terminate, std::move(val)) {}
};

} // namespace Nodus::StateMachine
