#pragma once

#include "nodus/statemachine/parser/operations/Operator.h"

#include <cstdint>

// The shapes the calculators share. A calculator class names its operand and
// result types and the function it computes; the families give the fields,
// Initialization, Get and the order in which operands are read.
namespace Nodus::StateMachine {

template <class T> struct DataOf;
template <> struct DataOf<bool> {
    using Get = IBoolGet;
    using GetSet = IBoolGetSet;
};
template <> struct DataOf<std::int32_t> {
    using Get = IIntGet;
    using GetSet = IIntGetSet;
};
template <> struct DataOf<float> {
    using Get = IFloatGet;
    using GetSet = IFloatGetSet;
};

template <class T> using GetOf = typename DataOf<T>::Get;
template <class T> using GetSetOf = typename DataOf<T>::GetSet;

// Reads left, then right, and keeps the result of the last run.
template <class OperandT, class ResultT>
class BinaryValueCalculator : public Operator, public GetOf<ResultT> {
public:
    ResultT Get() const final { return mResult; }
    void Initialization() final {
        mLeft = Require<const GetOf<OperandT>>(0);
        mRight = Require<const GetOf<OperandT>>(1);
    }

protected:
    ResultT mResult{};
    const GetOf<OperandT>* mLeft = nullptr;
    const GetOf<OperandT>* mRight = nullptr;
};

template <class OperandT, class ResultT, ResultT (*Compute)(OperandT, OperandT)>
class BinaryCalculator : public BinaryValueCalculator<OperandT, ResultT> {
public:
    void Calculate() final {
        const OperandT l = this->mLeft->Get();
        const OperandT r = this->mRight->Get();
        this->mResult = Compute(l, r);
    }
};

// Reads its operand and keeps the result of the last run.
template <class OperandT, class ResultT, ResultT (*Compute)(OperandT)>
class UnaryCalculator : public Operator, public GetOf<ResultT> {
public:
    ResultT Get() const final { return mResult; }
    void Initialization() final { mValue = Require<const GetOf<OperandT>>(0); }
    void Calculate() final { mResult = Compute(mValue->Get()); }

protected:
    ResultT mResult{};
    const GetOf<OperandT>* mValue = nullptr;
};

// Writes its left operand; its result is the target's value when asked.
template <class T> class AssignmentCalculatorBase : public Operator, public GetOf<T> {
public:
    T Get() const final { return mLeft->Get(); }
    void Initialization() final {
        mLeft = Require<GetSetOf<T>>(0);
        mRight = Require<const GetOf<T>>(1);
    }

protected:
    GetSetOf<T>* mLeft = nullptr;
    const GetOf<T>* mRight = nullptr;
};

template <class T> class AssignmentCalculator : public AssignmentCalculatorBase<T> {
public:
    void Calculate() final { this->mLeft->Set(this->mRight->Get()); }
};

// The target is read before the right operand.
template <class T, T (*Compute)(T, T)>
class CompoundAssignmentCalculator : public AssignmentCalculatorBase<T> {
public:
    void Calculate() final {
        const T l = this->mLeft->Get();
        const T r = this->mRight->Get();
        this->mLeft->Set(Compute(l, r));
    }
};

} // namespace Nodus::StateMachine
