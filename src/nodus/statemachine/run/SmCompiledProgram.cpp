#include "nodus/statemachine/run/SmCompiledProgram.h"

#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/SmMethod.h"
#include "nodus/statemachine/parser/SmIParam.h"
#include "nodus/statemachine/parser/operations/BaseOp.h"
#include "nodus/statemachine/parser/operations/Operator.h"
#include "nodus/statemachine/parser/operations/binary/ArithmeticCalculators.h"
#include "nodus/statemachine/parser/operations/binary/AssignmentCalculators.h"
#include "nodus/statemachine/parser/operations/compare/CompareCalculators.h"
#include "nodus/statemachine/parser/operations/unary/CallVoid.h"
#include "nodus/statemachine/parser/operations/unary/StepCalculators.h"
#include "nodus/statemachine/parser/operations/unary/TerminateCalculators.h"
#include "nodus/statemachine/parser/operations/unary/UnaryValueCalculators.h"
#include "nodus/statemachine/run/SmBlock.h"
#include "nodus/statemachine/run/SmExecute.h"
#include "nodus/statemachine/storage/SmIReference.h"
#include "nodus/statemachine/storage/SmParameter.h"
#include "nodus/statemachine/storage/SmStorage.h"

#include <array>
#include <span>
#include <typeindex>
#include <unordered_map>

namespace Nodus::StateMachine {

namespace {

// Stand-ins of each kind, so that the overload table and its messages judge
// compiled code exactly as they judge bound calculators.
class BoolVar final : public IBoolGetSet {
public:
    bool Get() const override { return false; }
    void Set(bool) override {}
};
class IntVar final : public IIntGetSet {
public:
    std::int32_t Get() const override { return 0; }
    void Set(std::int32_t) override {}
};
class FloatVar final : public IFloatGetSet {
public:
    float Get() const override { return 0.0f; }
    void Set(float) override {}
};
class BoolValue final : public IBoolGet {
public:
    bool Get() const override { return false; }
};
class IntValue final : public IIntGet {
public:
    std::int32_t Get() const override { return 0; }
};
class FloatValue final : public IFloatGet {
public:
    float Get() const override { return 0.0f; }
};
class VoidValue final : public IVoidGet {};
class CallValue final : public ICall {
public:
    void Call() override {}
};

IData* StandIn(SmValueKind kind) {
    static BoolVar boolVar;
    static IntVar intVar;
    static FloatVar floatVar;
    static BoolValue boolValue;
    static IntValue intValue;
    static FloatValue floatValue;
    static VoidValue voidValue;
    static CallValue callValue;
    switch (kind) {
    case SmValueKind::Empty:
        return nullptr;
    case SmValueKind::BoolVar:
        return &boolVar;
    case SmValueKind::IntVar:
        return &intVar;
    case SmValueKind::FloatVar:
        return &floatVar;
    case SmValueKind::Bool:
        return &boolValue;
    case SmValueKind::Int:
        return &intValue;
    case SmValueKind::Float:
        return &floatValue;
    case SmValueKind::Void:
        return &voidValue;
    case SmValueKind::Call:
        return &callValue;
    }
    return nullptr;
}

enum class Family : std::uint8_t { Value, Assign, Write, Pass, Call };

struct Emit {
    Family Shape;
    SmOpcode Op;
    SmValueKind Result;
};

template <class Calculator>
std::pair<std::type_index, Emit> Row(Family shape, SmOpcode op, SmValueKind result) {
    return {std::type_index(typeid(Calculator)), Emit{shape, op, result}};
}

// What each calculator class of the overload table becomes.
const std::unordered_map<std::type_index, Emit>& Emits() {
    using F = Family;
    using O = SmOpcode;
    constexpr SmValueKind B = SmValueKind::Bool;
    constexpr SmValueKind I = SmValueKind::Int;
    constexpr SmValueKind R = SmValueKind::Float;
    static const std::unordered_map<std::type_index, Emit> table = {
        Row<AdditionInt>(F::Value, O::AddInt, I),
        Row<SubtractionInt>(F::Value, O::SubtractInt, I),
        Row<MultiplyInt>(F::Value, O::MultiplyInt, I),
        Row<DivideInt>(F::Value, O::DivideInt, I),
        Row<RemainderInt>(F::Value, O::RemainderInt, I),
        Row<AdditionFloat>(F::Value, O::AddFloat, R),
        Row<SubtractionFloat>(F::Value, O::SubtractFloat, R),
        Row<MultiplyFloat>(F::Value, O::MultiplyFloat, R),
        Row<DivideFloat>(F::Value, O::DivideFloat, R),
        Row<RemainderFloat>(F::Value, O::RemainderFloat, R),
        Row<EqualBool>(F::Value, O::EqualBool, B),
        Row<NotEqualBool>(F::Value, O::NotEqualBool, B),
        Row<EqualInt>(F::Value, O::EqualInt, B),
        Row<NotEqualInt>(F::Value, O::NotEqualInt, B),
        Row<LessInt>(F::Value, O::LessInt, B),
        Row<LessOrEqualInt>(F::Value, O::LessOrEqualInt, B),
        Row<MoreInt>(F::Value, O::MoreInt, B),
        Row<MoreOrEqualInt>(F::Value, O::MoreOrEqualInt, B),
        Row<EqualFloat>(F::Value, O::EqualFloat, B),
        Row<NotEqualFloat>(F::Value, O::NotEqualFloat, B),
        Row<LessFloat>(F::Value, O::LessFloat, B),
        Row<LessOrEqualFloat>(F::Value, O::LessOrEqualFloat, B),
        Row<MoreFloat>(F::Value, O::MoreFloat, B),
        Row<MoreOrEqualFloat>(F::Value, O::MoreOrEqualFloat, B),
        Row<AndBool>(F::Value, O::And, B),
        Row<OrBool>(F::Value, O::Or, B),
        Row<PlusInt>(F::Value, O::Copy, I),
        Row<PlusFloat>(F::Value, O::Copy, R),
        Row<CastToIntInt>(F::Value, O::Copy, I),
        Row<CastToFloatFloat>(F::Value, O::Copy, R),
        Row<InversionBool>(F::Value, O::Not, B),
        Row<MinusInt>(F::Value, O::MinusInt, I),
        Row<MinusFloat>(F::Value, O::MinusFloat, R),
        Row<AbsInt>(F::Value, O::AbsInt, I),
        Row<AbsFloat>(F::Value, O::AbsFloat, R),
        Row<CastToIntFloat>(F::Value, O::IntOfFloat, I),
        Row<CastToFloatInt>(F::Value, O::FloatOfInt, R),
        Row<CastToPOneFloat>(F::Value, O::ClampPOne, R),
        Row<CastToPZeroFloat>(F::Value, O::ClampPZero, R),
        Row<CastToMOneFloat>(F::Value, O::ClampMOne, R),
        Row<CastToMZeroFloat>(F::Value, O::ClampMZero, R),
        Row<CastToMPOneFloat>(F::Value, O::ClampMPOne, R),
        Row<CastToMOneZeroFloat>(F::Value, O::ClampMOneZero, R),
        Row<CastToPZeroOneFloat>(F::Value, O::ClampPZeroOne, R),
        Row<AssignmentBool>(F::Assign, O::Assign, B),
        Row<AssignmentInt>(F::Assign, O::Assign, I),
        Row<AssignmentFloat>(F::Assign, O::Assign, R),
        Row<AdditionAssignmentInt>(F::Write, O::AddAssignInt, I),
        Row<SubtractionAssignmentInt>(F::Write, O::SubtractAssignInt, I),
        Row<MultiplyAssignmentInt>(F::Write, O::MultiplyAssignInt, I),
        Row<DivideAssignmentInt>(F::Write, O::DivideAssignInt, I),
        Row<RemainderAssignmentInt>(F::Write, O::RemainderAssignInt, I),
        Row<AdditionAssignmentFloat>(F::Write, O::AddAssignFloat, R),
        Row<SubtractionAssignmentFloat>(F::Write, O::SubtractAssignFloat, R),
        Row<MultiplyAssignmentFloat>(F::Write, O::MultiplyAssignFloat, R),
        Row<DivideAssignmentFloat>(F::Write, O::DivideAssignFloat, R),
        Row<RemainderAssignmentFloat>(F::Write, O::RemainderAssignFloat, R),
        Row<IncrementInt>(F::Write, O::Increment, I),
        Row<DecrementInt>(F::Write, O::Decrement, I),
        Row<TerminateBool>(F::Pass, O::Copy, B),
        Row<TerminateInt>(F::Pass, O::Copy, I),
        Row<TerminateFloat>(F::Pass, O::Copy, R),
        Row<CallVoid>(F::Call, O::Call, SmValueKind::Void),
    };
    return table;
}

// The calculator class an overload makes, learnt once per overload.
const Emit& EmitOf(BaseOp::Factory factory) {
    static std::unordered_map<BaseOp::Factory, const Emit*> known;
    const auto it = known.find(factory);
    if (it != known.end()) return *it->second;
    const std::unique_ptr<Operator> sample = factory();
    const Operator& made = *sample;
    const auto row = Emits().find(std::type_index(typeid(made)));
    if (row == Emits().end()) throw InvalidOperationException("a calculator without compiled form");
    known.emplace(factory, &row->second);
    return row->second;
}

SmValueKind VarKind(ParamType type) {
    switch (type) {
    case ParamType::Bool:
        return SmValueKind::BoolVar;
    case ParamType::Int:
        return SmValueKind::IntVar;
    case ParamType::Float:
        break;
    }
    return SmValueKind::FloatVar;
}

// One operand or result while a list is compiled.
struct Value {
    SmValueKind Kind = SmValueKind::Empty;
    std::uint16_t Slot = 0;
    // A literal, or an operation over literals only.
    bool Known = false;
    // A result slot of the operator just emitted, owned by this program.
    bool Temporary = false;
};

class Compiler {
public:
    Compiler(SmStorage& storage, SmCompiledProgram& out)
        : mStorage(storage), mBlock(storage.Block()), mOut(out) {}

    // Compiles one list; its last value is the list's result.
    Value List(const SmOpList& list, std::int32_t& operators) {
        std::vector<Value> results;
        results.reserve(list.size());
        for (const auto& op : list) results.push_back(One(*op, results, operators));
        return results.empty() ? Value{} : results.back();
    }

    std::uint16_t Own(SmBlock::Slot slot) {
        mOut.Slots.push_back(slot);
        return slot;
    }

private:
    Value Operand(const SmIParam* value, const std::vector<Value>& results) {
        if (value == nullptr) return Value{};
        if (const auto* name = dynamic_cast<const SmNameParam*>(value)) {
            if (!mStorage.ContainsName(name->Get())) throw SmException("undefined name: " + name->Get());
            SmParameter& parameter = mStorage.GetSmParameter(name->Get());
            mOut.References.push_back(&parameter.Reference());
            return Value{VarKind(parameter.Type()), parameter.Slot(), false, false};
        }
        if (const auto* b = dynamic_cast<const SmBoolParam*>(value)) {
            const std::uint16_t slot = Own(mBlock.Allocate());
            mBlock.SetBool(slot, b->Get());
            return Value{SmValueKind::Bool, slot, true, false};
        }
        if (const auto* n = dynamic_cast<const SmIntParam*>(value)) {
            const std::uint16_t slot = Own(mBlock.Allocate());
            mBlock.SetInt(slot, n->Get());
            return Value{SmValueKind::Int, slot, true, false};
        }
        if (const auto* f = dynamic_cast<const SmFloatParam*>(value)) {
            const std::uint16_t slot = Own(mBlock.Allocate());
            mBlock.SetFloat(slot, f->Get());
            return Value{SmValueKind::Float, slot, true, false};
        }
        if (const auto* offset = dynamic_cast<const SmOffsetParam*>(value)) {
            const std::int32_t at = offset->Get();
            if (at < 0 || static_cast<std::size_t>(at) >= results.size()) throw SmException("critical error");
            Value result = results[static_cast<std::size_t>(at)];
            result.Temporary = result.Temporary && static_cast<std::size_t>(at) + 1 == results.size();
            return result;
        }
        if (const auto* method = dynamic_cast<const SmNameMethod*>(value)) {
            SmMethod& slot = mStorage.GetSmMethod(method->Get());
            mOut.References.push_back(&slot);
            return Value{SmValueKind::Call, slot.Index(), false, false};
        }
        return Value{};
    }

    Value One(const BaseOp& op, const std::vector<Value>& results, std::int32_t& operators) {
        std::array<Value, 2> operands{};
        std::array<IData*, 2> standIns{};
        const std::size_t count = op.Values.size();
        if (count > operands.size()) throw SmException("critical error");
        for (std::size_t i = 0; i < count; ++i) {
            operands[i] = Operand(op.Values[i].get(), results);
            standIns[i] = StandIn(operands[i].Kind);
        }
        const std::span<IData* const> args(standIns.data(), count);
        const std::type_index operation(typeid(op));
        const std::vector<BaseOp::Calc>* overloads = BaseOp::Overloads(operation);
        if (overloads == nullptr)
            throw KeyNotFoundException("no operator for the descriptor class " +
                                       std::string(operation.name()));
        const BaseOp::Factory factory = BaseOp::Find(*overloads, args);
        if (factory == nullptr) throw Exception("not found operator: " + BaseOp::ToString(operation, args));
        const Emit& emit = EmitOf(factory);
        const Value& left = operands[0];
        const Value& right = operands[1];

        switch (emit.Shape) {
        case Family::Value: {
            const bool known = left.Known && (count == 1 || right.Known);
            if (known) {
                const std::uint16_t folded =
                    Fold(emit.Op, left.Slot, count == 2 ? right.Slot : std::uint16_t{0});
                Disown(left.Slot);
                if (count == 2) Disown(right.Slot);
                return Value{emit.Result, folded, true, false};
            }
            ++operators;
            const std::uint16_t dst = Own(mBlock.Allocate());
            mOut.Code.push_back({emit.Op, dst, left.Slot, count == 2 ? right.Slot : std::uint16_t{0}});
            return Value{emit.Result, dst, false, true};
        }
        case Family::Assign:
            ++operators;
            if (right.Temporary && !mOut.Code.empty() && mOut.Code.back().Dst == right.Slot) {
                // The operation that computed the value writes the parameter itself.
                mOut.Code.back().Dst = left.Slot;
                Disown(right.Slot);
            } else {
                mOut.Code.push_back({SmOpcode::Assign, left.Slot, right.Slot, 0});
            }
            return Value{emit.Result, left.Slot, false, false};
        case Family::Write:
            ++operators;
            mOut.Code.push_back({emit.Op, left.Slot, count == 2 ? right.Slot : std::uint16_t{0}, 0});
            return Value{emit.Result, left.Slot, false, false};
        case Family::Pass:
            return Value{emit.Result, left.Slot, left.Known, false};
        case Family::Call:
            ++operators;
            mOut.Code.push_back({SmOpcode::Call, 0, left.Slot, 0});
            return Value{SmValueKind::Void, 0, false, false};
        }
        return Value{};
    }

    // Computes an operation over literals once, by the interpreter itself.
    std::uint16_t Fold(SmOpcode opcode, std::uint16_t a, std::uint16_t b) {
        const std::uint16_t slot = Own(mBlock.Allocate());
        const SmInstruction code[] = {{opcode, slot, a, b}, {SmOpcode::Return, 0, 0, 0}};
        Execute::Run<false>(code, mBlock);
        return slot;
    }

    void Disown(std::uint16_t slot) {
        for (std::size_t i = mOut.Slots.size(); i-- > 0;) {
            if (mOut.Slots[i] == slot) {
                mOut.Slots.erase(mOut.Slots.begin() + static_cast<std::ptrdiff_t>(i));
                mBlock.Free(slot);
                return;
            }
        }
    }

    SmStorage& mStorage;
    SmBlock& mBlock;
    SmCompiledProgram& mOut;
};

} // namespace

SmCompiledProgram CompileProgram(const SmProgramTemplate& compiled, SmStorage& storage) {
    SmCompiledProgram out;
    out.Type = compiled.ProgramType;
    SmBlock& block = storage.Block();
    try {
        Compiler compiler(storage, out);
        if (compiled.ProgramType == SmProgramType::Expression) {
            const Value result = compiler.List(compiled.TrueOp, out.TrueOperators);
            if (result.Kind == SmValueKind::Empty) throw SmException("empty expression");
            out.ResultKind = result.Kind;
            out.Result = result.Slot;
        } else {
            const Value condition = compiler.List(compiled.ConditionOp, out.ConditionOperators);
            const std::size_t jump = out.Code.size();
            out.Code.push_back({SmOpcode::JumpIfFalse, 0, condition.Slot, 0});
            compiler.List(compiled.TrueOp, out.TrueOperators);
            std::size_t skipFalse = 0;
            if (compiled.ProgramType == SmProgramType::IfElse) {
                skipFalse = out.Code.size();
                out.Code.push_back({SmOpcode::Jump, 0, 0, 0});
            }
            out.Code[jump].B = static_cast<std::uint16_t>(out.Code.size() - jump - 1);
            if (compiled.ProgramType == SmProgramType::IfElse) {
                compiler.List(compiled.FalseOp, out.FalseOperators);
                out.Code[skipFalse].B = static_cast<std::uint16_t>(out.Code.size() - skipFalse - 1);
            }
            if (condition.Kind != SmValueKind::Bool)
                throw SmException("the return value of the condition can only be bool");
            out.Condition = condition.Slot;
            out.ResultKind = SmValueKind::Void;
        }
        out.Code.push_back({SmOpcode::Return, 0, 0, 0});
    } catch (...) {
        ReleaseSlots(out, block);
        throw;
    }
    return out;
}

void ReleaseSlots(SmCompiledProgram& program, SmBlock& block) {
    for (const std::uint16_t slot : program.Slots) block.Free(slot);
    program.Slots.clear();
}

} // namespace Nodus::StateMachine
