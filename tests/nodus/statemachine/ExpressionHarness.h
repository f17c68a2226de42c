/*
 * Binds compiled operator lists to plain value cells and runs them without a machine. Cells owns
 * the named parameters and the method counters. BoundList turns operator arguments into pointers
 * to cells, to constants it owns or to earlier operators, and BoundProgram holds a program's
 * condition, true and false lists and picks which of them to run. The bound objects keep raw
 * pointers into Cells, so the Cells must outlive them.
 */
#pragma once

#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/parser/Parser.h"
#include "nodus/statemachine/parser/operations/BaseOp.h"
#include "nodus/statemachine/parser/operations/IData.h"
#include "nodus/statemachine/parser/operations/Operator.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Stand-ins for a machine's storage and a program's binding, so compiled
// lists can be bound and run by tests, the benchmark and the fuzzer.
namespace ExpressionHarness {

template <class Interface, class T> class Cell final : public Interface {
public:
    explicit Cell(T value) : mValue(value) {}
    T Get() const override { return mValue; }
    void Set(T value) override { mValue = value; }

private:
    T mValue;
};

using BoolCell = Cell<Nodus::IBoolGetSet, bool>;
using IntCell = Cell<Nodus::IIntGetSet, std::int32_t>;
using FloatCell = Cell<Nodus::IFloatGetSet, float>;

// Offers Get but no Set, so unlike Cell it fits only the read interfaces.
template <class Interface, class T> class Constant final : public Interface {
public:
    explicit Constant(T value) : mValue(value) {}
    T Get() const override { return mValue; }

private:
    const T mValue;
};

class MethodSlot final : public Nodus::ICall {
public:
    void Call() override { ++mCalls; }
    int Calls() const { return mCalls; }

private:
    int mCalls = 0;
};

// Parameter cells and method slots by name. A method slot is made on first
// use, as a machine does; a missing parameter is made only when autoCreate
// is set, with a kind picked from the name's length (bool, int, float).
class Cells {
public:
    explicit Cells(bool autoCreate = false) : mAutoCreate(autoCreate) {}

    BoolCell& Bool(const std::string& name, bool value) { return Add<BoolCell>(name, value); }
    IntCell& Int(const std::string& name, std::int32_t value) { return Add<IntCell>(name, value); }
    FloatCell& Float(const std::string& name, float value) { return Add<FloatCell>(name, value); }

    // Throws std::out_of_range for a name without a cell and std::bad_cast for a cell of another
    // kind than C.
    template <class C> C& Get(const std::string& name) { return dynamic_cast<C&>(*mParams.at(name)); }

    Nodus::IData* Param(const std::string& name) {
        const auto it = mParams.find(name);
        if (it != mParams.end()) return it->second.get();
        if (!mAutoCreate) throw Nodus::StateMachine::SmException("undefined name: " + name);
        // The same name gets the same kind in every run: "abc" (length 3) a bool, "x" (1) an int,
        // "hp" (2) a float.
        switch (name.size() % 3) {
        case 0:
            return &Bool(name, false);
        case 1:
            return &Int(name, 0);
        default:
            return &Float(name, 0.0f);
        }
    }

    MethodSlot& Method(const std::string& name) {
        // For a new name operator[] makes an empty entry, which the next line fills; later calls
        // return the same slot, so its count adds up.
        std::unique_ptr<MethodSlot>& slot = mMethods[name];
        if (!slot) slot = std::make_unique<MethodSlot>();
        return *slot;
    }

private:
    template <class C, class T> C& Add(const std::string& name, T value) {
        auto cell = std::make_unique<C>(value);
        C& ref = *cell;
        // Destroys a cell already held under this name, so a parameter must not be added again
        // once a list is bound to it.
        mParams[name] = std::move(cell);
        return ref;
    }

    bool mAutoCreate;
    std::map<std::string, std::unique_ptr<Nodus::IData>> mParams;
    std::map<std::string, std::unique_ptr<MethodSlot>> mMethods;
};

// One operator list bound to cells: names to cells, literals to constants of
// its own, offsets to the calculators made before.
class BoundList {
public:
    BoundList() = default;
    BoundList(const Nodus::StateMachine::SmOpList& list, Cells& cells) {
        using namespace Nodus::StateMachine;
        for (const auto& op : list) {
            std::vector<Nodus::IData*> args;
            for (const auto& value : op->Values) args.push_back(Bind(value.get(), cells));
            mOperators.push_back(BaseOp::Create(*op, args));
        }
    }

    void Run() {
        const std::size_t count = mOperators.size();
        // Runs in list order, because an operator may read the results of earlier ones through its
        // arguments.
        for (std::size_t i = 0; i < count; ++i) mOperators[i]->Calculate();
    }

    std::size_t Size() const { return mOperators.size(); }
    // The last operator is itself the result; an empty list has none and gives nullptr.
    Nodus::IData* Result() const { return mOperators.empty() ? nullptr : mOperators.back().get(); }

private:
    Nodus::IData* Bind(const Nodus::StateMachine::SmIParam* value, Cells& cells) {
        using namespace Nodus::StateMachine;
        if (const auto* name = dynamic_cast<const SmNameParam*>(value)) return cells.Param(name->Get());
        if (const auto* method = dynamic_cast<const SmNameMethod*>(value))
            return &cells.Method(method->Get());
        if (const auto* b = dynamic_cast<const SmBoolParam*>(value)) {
            return Keep(std::make_unique<Constant<Nodus::IBoolGet, bool>>(b->Get()));
        }
        if (const auto* i = dynamic_cast<const SmIntParam*>(value)) {
            return Keep(std::make_unique<Constant<Nodus::IIntGet, std::int32_t>>(i->Get()));
        }
        if (const auto* f = dynamic_cast<const SmFloatParam*>(value)) {
            return Keep(std::make_unique<Constant<Nodus::IFloatGet, float>>(f->Get()));
        }
        if (const auto* offset = dynamic_cast<const SmOffsetParam*>(value)) {
            // Only the operators before the one being bound are in the vector yet. The third
            // operator can use offsets 0 and 1, while 2 makes at() throw std::out_of_range.
            return mOperators.at(static_cast<std::size_t>(offset->Get())).get();
        }
        return nullptr;
    }

    Nodus::IData* Keep(std::unique_ptr<Nodus::IData> constant) {
        mConstants.push_back(std::move(constant));
        // This pointer stays good when the vector grows, since only the unique_ptr moves and not
        // the constant it owns.
        return mConstants.back().get();
    }

    std::vector<std::unique_ptr<Nodus::IData>> mConstants;
    std::vector<std::unique_ptr<Nodus::StateMachine::Operator>> mOperators;
};

// A whole text bound to cells and run by its form.
class BoundProgram {
public:
    BoundProgram(const std::string& text, Cells& cells)
        : BoundProgram(Nodus::StateMachine::Parser::Parsing(text), cells) {}
    BoundProgram(Nodus::StateMachine::SmProgramTemplate compiled, Cells& cells)
        : mTemplate(std::move(compiled)), mCondition(mTemplate.ConditionOp, cells),
          mTrue(mTemplate.TrueOp, cells), mFalse(mTemplate.FalseOp, cells),
          mConditionResult(dynamic_cast<const Nodus::IBoolGet*>(mCondition.Result())) {
        // A condition list without operators has a null result and fails here too, like one whose
        // result is not bool. An Expression needs no condition.
        if (mTemplate.ProgramType != Nodus::StateMachine::SmProgramType::Expression && !mConditionResult) {
            throw Nodus::StateMachine::SmException("the return value of the condition can only be bool");
        }
    }

    void Run() {
        if (mTemplate.ProgramType == Nodus::StateMachine::SmProgramType::Expression) {
            mTrue.Run();
            return;
        }
        // The condition is worked out anew in each run, and just one of the two branches follows
        // it.
        mCondition.Run();
        if (mConditionResult->Get()) {
            mTrue.Run();
        } else {
            mFalse.Run();
        }
    }

    // Counts all three lists, although a single run uses at most two of them.
    std::size_t Operators() const { return mCondition.Size() + mTrue.Size() + mFalse.Size(); }
    const BoundList& True() const { return mTrue; }
    const Nodus::StateMachine::SmProgramTemplate& Template() const { return mTemplate; }

private:
    // Declared first because members are initialised in declaration order: the lists are built
    // from mTemplate, and mConditionResult is taken from mCondition.
    Nodus::StateMachine::SmProgramTemplate mTemplate;
    BoundList mCondition;
    BoundList mTrue;
    BoundList mFalse;
    const Nodus::IBoolGet* mConditionResult;
};

} // namespace ExpressionHarness
