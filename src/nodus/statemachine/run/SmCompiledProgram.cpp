/*
 * Turns a parsed template into flat instructions over the slots of one machine's block.
 * CompileProgram runs a Compiler over each operator list; every operator finds its overload by the
 * kinds of its operands, and the calculator class of that overload decides which instruction is
 * emitted. Operations on constants are computed at once, and an instruction may be merged into the
 * ones just before it. The slots taken are recorded in the result, so that a failure here or a
 * later disposal can return them; references are listed but not counted.
 */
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
#include "nodus/statemachine/run/SmOpcodeForms.h"
#include "nodus/statemachine/storage/SmIReference.h"
#include "nodus/statemachine/storage/SmParameter.h"
#include "nodus/statemachine/storage/SmStorage.h"

#include <algorithm>
#include <array>
#include <optional>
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

// One shared object per kind and thread is enough, because only its type matters. Empty gives
// null, so the overload lookup sees a missing operand as a null argument.
IData* StandIn(SmValueKind kind) {
    thread_local BoolVar boolVar;
    thread_local IntVar intVar;
    thread_local FloatVar floatVar;
    thread_local BoolValue boolValue;
    thread_local IntValue intValue;
    thread_local FloatValue floatValue;
    thread_local VoidValue voidValue;
    thread_local CallValue callValue;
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

// How an operator uses its operands: Value writes a new result slot, Assign stores the right
// operand in the left, Write computes into its left operand, Step changes that operand by 1, Pass
// hands it on without an instruction, and Call invokes a method slot.
enum class Family : std::uint8_t { Value, Assign, Write, Step, Pass, Call };

struct Emit {
    Family Shape;
    // Read for Value, Write and Step only; the other families emit fixed opcodes or nothing.
    SmOpcode Op;
    SmValueKind Result;
};

// The key is the exact class. A class derived from a listed calculator would not be found under
// its base.
template <class Calculator>
std::pair<std::type_index, Emit> Row(Family shape, SmOpcode op, SmValueKind result) {
    return {std::type_index(typeid(Calculator)), Emit{shape, op, result}};
}

// What each calculator class of the overload table becomes. A compound
// assignment is its operation written back to the target; a step adds 1 or -1.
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
        Row<AssignmentBool>(F::Assign, O::Copy, B),
        Row<AssignmentInt>(F::Assign, O::Copy, I),
        Row<AssignmentFloat>(F::Assign, O::Copy, R),
        Row<AdditionAssignmentInt>(F::Write, O::AddInt, I),
        Row<SubtractionAssignmentInt>(F::Write, O::SubtractInt, I),
        Row<MultiplyAssignmentInt>(F::Write, O::MultiplyInt, I),
        Row<DivideAssignmentInt>(F::Write, O::DivideInt, I),
        Row<RemainderAssignmentInt>(F::Write, O::RemainderInt, I),
        Row<AdditionAssignmentFloat>(F::Write, O::AddFloat, R),
        Row<SubtractionAssignmentFloat>(F::Write, O::SubtractFloat, R),
        Row<MultiplyAssignmentFloat>(F::Write, O::MultiplyFloat, R),
        Row<DivideAssignmentFloat>(F::Write, O::DivideFloat, R),
        Row<RemainderAssignmentFloat>(F::Write, O::RemainderFloat, R),
        Row<IncrementInt>(F::Step, O::AddIntK, I),
        Row<DecrementInt>(F::Step, O::SubtractIntK, I),
        Row<TerminateBool>(F::Pass, O::Copy, B),
        Row<TerminateInt>(F::Pass, O::Copy, I),
        Row<TerminateFloat>(F::Pass, O::Copy, R),
        Row<CallVoid>(F::Call, O::Call, SmValueKind::Void),
    };
    // Built once and never changed, so pointers to its entries, as EmitOf keeps them, stay valid.
    return table;
}

// The calculator class an overload makes, learnt once per overload.
const Emit& EmitOf(BaseOp::Factory factory) {
    // Kept per thread, so it needs no lock. It spares later operators with the same overload the
    // making of a sample calculator.
    thread_local std::unordered_map<BaseOp::Factory, const Emit*> known;
    const auto it = known.find(factory);
    if (it != known.end()) return *it->second;
    const std::unique_ptr<Operator> sample = factory();
    // Through this reference typeid gives the class of the object that was made, not Operator.
    const Operator& made = *sample;
    const auto row = Emits().find(std::type_index(typeid(made)));
    // Thrown before anything is remembered, so the next use of the overload fails in the same way.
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
    // For a Call this is the method's index, not a place among the block's values.
    std::uint16_t Slot = 0;
    // A literal, or an operation over literals only, of these bits; it has
    // a slot only once an instruction needed it in one.
    bool Known = false;
    // True for parameters and results, which live in a slot from the start; KnownValue turns it
    // off.
    bool InSlot = true;
    // The raw 32-bit pattern as a slot would hold it: the float 1.5 is 0x3FC00000, the int 1 is 1.
    std::uint32_t Bits = 0;
    // A result slot owned by this program, written by one instruction and
    // read by one later operator (each result has one reader).
    bool Temporary = false;
};

Value KnownValue(SmValueKind kind, std::uint32_t bits) {
    Value value;
    value.Kind = kind;
    value.Known = true;
    value.InSlot = false;
    value.Bits = bits;
    return value;
}

// Computes an operation over constants once, by the interpreter itself.
std::uint32_t Fold(SmOpcode opcode, std::uint32_t a, std::uint32_t b) {
    // Static because the block keeps the address of the counter; its zero means that nobody
    // watches the scratch block.
    static const std::int32_t unwatched = 0;
    SmBlock scratch(unwatched);
    // Slot 0 takes the result, slots 1 and 2 the operands: AddInt over 2 and 3 leaves 5 in slot 0.
    // A one-operand operation gets 0 as its unused second operand. Using the interpreter keeps
    // folded results equal to those computed in a run.
    scratch.AllocateRange(3);
    scratch.Data()[1] = a;
    scratch.Data()[2] = b;
    const SmInstruction code[] = {{opcode, 0, 1, 2}, {SmOpcode::Return}};
    Execute::Run<false>(code, scratch);
    return scratch.Data()[0];
}

// Compiles the lists of one program into one output. List may be called several times, for a
// condition and then its branches, and the code simply continues.
class Compiler {
public:
    Compiler(SmStorage& storage, SmCompiledProgram& out)
        : mStorage(storage), mBlock(storage.Block()), mOut(out) {}

    // Compiles one list; its last value is the list's result.
    Value List(const SmOpList& list, std::int32_t& operators) {
        // Offsets in the template count from the start of their own list, so each call has its own
        // results and no operator reads those of another list.
        std::vector<Value> results;
        results.reserve(list.size());
        // An operator sees only the results before it: the third one may name offsets 0 and 1,
        // while 2 would be itself and is refused in Operand.
        for (const auto& op : list) results.push_back(One(*op, results, operators));
        // An empty list yields the kind Empty, which is an error for an expression or a condition
        // but allowed for a branch.
        return results.empty() ? Value{} : results.back();
    }

    // Gives a constant the slot that an instruction reads it from.
    void Materialize(Value& value) {
        if (!value.Known || value.InSlot) return;
        value.Slot = Own(mBlock.Allocate());
        // Written at compile time, so no instruction is needed to load the constant and
        // WrittenLast still sees the same last instruction. Data is asked for after Allocate,
        // which may move the values.
        mBlock.Data()[value.Slot] = value.Bits;
        value.InSlot = true;
    }

    // Whether the last instruction is the one that wrote this temporary.
    bool WrittenLast(const Value& value) const {
        return value.Temporary && !mOut.Code.empty() && mOut.Code.back().Dst == value.Slot;
    }

private:
    std::uint16_t Own(SmBlock::Slot slot) {
        // Each slot taken from the machine's block passes through here; one that is not listed
        // would not be released with the program.
        mOut.Slots.push_back(slot);
        return slot;
    }

    Value Operand(const SmIParam* value, const std::vector<Value>& results) {
        if (value == nullptr) return Value{};
        if (const auto* name = dynamic_cast<const SmNameParam*>(value)) {
            if (!mStorage.ContainsName(name->Get())) throw SmException("undefined name: " + name->Get());
            SmParameter& parameter = mStorage.GetSmParameter(name->Get());
            // Listed once for each use, so a + a lists the parameter twice and the program holds
            // two counts on it.
            mOut.References.push_back(&parameter.Reference());
            Value result;
            result.Kind = VarKind(parameter.Type());
            result.Slot = parameter.Slot();
            return result;
        }
        if (const auto* b = dynamic_cast<const SmBoolParam*>(value))
            return KnownValue(SmValueKind::Bool, Execute::Bits(b->Get()));
        if (const auto* n = dynamic_cast<const SmIntParam*>(value))
            return KnownValue(SmValueKind::Int, Execute::Bits(n->Get()));
        if (const auto* f = dynamic_cast<const SmFloatParam*>(value))
            return KnownValue(SmValueKind::Float, Execute::Bits(f->Get()));
        if (const auto* offset = dynamic_cast<const SmOffsetParam*>(value)) {
            const std::int32_t at = offset->Get();
            if (at < 0 || static_cast<std::size_t>(at) >= results.size()) throw SmException("critical error");
            // A copy, with its Known and Temporary marks, so a folded result goes on being a
            // constant in the operator that reads it.
            return results[static_cast<std::size_t>(at)];
        }
        if (const auto* method = dynamic_cast<const SmNameMethod*>(value)) {
            SmMethod& slot = mStorage.GetSmMethod(method->Get());
            mOut.References.push_back(&slot);
            Value result;
            result.Kind = SmValueKind::Call;
            // An index into the block's method slots; the Call instruction carries it in A.
            result.Slot = slot.Index();
            return result;
        }
        return Value{};
    }

    Value One(const BaseOp& op, const std::vector<Value>& results, std::int32_t& operators) {
        std::array<Value, 2> operands{};
        std::array<IData*, 2> standIns{};
        const std::size_t count = op.Values.size();
        if (count > operands.size()) throw SmException("critical error");
        for (std::size_t i = 0; i < count; ++i) {
            // Resolved before the overload is chosen, so an undefined name is reported ahead of a
            // missing operator.
            operands[i] = Operand(op.Values[i].get(), results);
            standIns[i] = StandIn(operands[i].Kind);
        }
        const std::span<IData* const> args(standIns.data(), count);
        const std::type_index operation(typeid(op));
        const std::vector<BaseOp::Calc>* overloads = BaseOp::Overloads(operation);
        if (overloads == nullptr)
            throw KeyNotFoundException("no operator for the descriptor class " +
                                       std::string(operation.name()));
        // The choice rests on the kinds alone, so it is the same for a literal, a folded constant
        // and a computed result of one kind.
        const BaseOp::Factory factory = BaseOp::Find(*overloads, args);
        if (factory == nullptr) throw Exception("not found operator: " + BaseOp::ToString(operation, args));
        const Emit& emit = EmitOf(factory);
        Value& left = operands[0];
        Value& right = operands[1];

        switch (emit.Shape) {
        case Family::Value: {
            const bool known = left.Known && (count == 1 || right.Known);
            // Returns before the operator is counted: in 2 * 3 + x the product becomes the
            // constant 6, and only the sum adds to the count and takes a slot.
            if (known) return KnownValue(emit.Result, Fold(emit.Op, left.Bits, count == 2 ? right.Bits : 0u));
            ++operators;
            // Taken while the operands still hold their slots, so the result never shares a slot
            // with an operand that is freed by a merge.
            const std::uint16_t dst = Own(mBlock.Allocate());
            Value result;
            result.Kind = emit.Result;
            result.Slot = dst;
            result.Temporary = true;
            if (count == 1) {
                Unary(emit.Op, dst, left);
            } else {
                Binary(emit.Op, dst, left, right);
            }
            return result;
        }
        case Family::Assign:
            ++operators;
            // A constant needs no slot here, since SetK carries its bits. For x = a + b the sum is
            // redirected to write x, which saves a copy; anything else, such as another parameter,
            // is copied.
            if (right.Known) {
                mOut.Code.push_back({SmOpcode::SetK, left.Slot, 0, 0, right.Bits});
            } else if (WrittenLast(right)) {
                // The operation that computed the value writes the parameter itself.
                mOut.Code.back().Dst = left.Slot;
                // No instruction names the old result slot any more, so it can be reused at once.
                Disown(right.Slot);
            } else {
                mOut.Code.push_back({SmOpcode::Copy, left.Slot, right.Slot});
            }
            return Target(emit.Result, left);
        case Family::Write:
            // The target is read before the right operand, within one instruction.
            ++operators;
            // The target serves as both left operand and destination. The merges in Binary apply
            // as well, so x += y * z can become a single instruction.
            Binary(emit.Op, left.Slot, left, right);
            return Target(emit.Result, left);
        case Family::Step:
            ++operators;
            // Reads and writes the same slot with the constant 1: a parameter of 5 becomes 6 on an
            // increment and 4 on a decrement.
            mOut.Code.push_back({emit.Op, left.Slot, left.Slot, 0, 1u});
            return Target(emit.Result, left);
        case Family::Pass:
            // Turns a Var kind into its plain one, so a lone bool parameter used as a condition
            // arrives as Bool and passes the check in CompileProgram. The slot and the marks stay
            // as they were.
            left.Kind = emit.Result;
            return left;
        case Family::Call:
            ++operators;
            mOut.Code.push_back({SmOpcode::Call, 0, left.Slot});
            return Value{SmValueKind::Void};
        }
        return Value{};
    }

    // The result of a write is the target's own slot. It is not marked Temporary, so no later
    // operator redirects the write elsewhere or frees a parameter's slot.
    static Value Target(SmValueKind kind, const Value& target) {
        Value result;
        result.Kind = kind;
        result.Slot = target.Slot;
        return result;
    }

    // Emits a one-operand operation into dst; a clamp of a float result
    // computed just before, and then its conversion to int, become part of
    // the operation that computes it.
    void Unary(SmOpcode op, std::uint16_t dst, const Value& operand) {
        const std::optional<SmClamp> clamp = ClampOf(op);
        const bool finishes = WrittenLast(operand) && OpcodeForms::ClampsItsResult(mOut.Code.back().Op) &&
                              mOut.Code.back().Truncate == 0;
        // An instruction has room for one clamp, followed by one truncation. A sum that is clamped
        // and then made an int ends as one instruction; a second clamp, or anything after the
        // truncation, gets its own.
        if (finishes && (op == SmOpcode::IntOfFloat || (clamp && mOut.Code.back().Post == SmClampNone))) {
            if (clamp) {
                mOut.Code.back().Post = *clamp;
            } else {
                mOut.Code.back().Truncate = 1;
            }
            // The changed instruction now delivers the final value, so it writes the new slot and
            // the slot between is given back.
            mOut.Code.back().Dst = dst;
            Disown(operand.Slot);
            return;
        }
        mOut.Code.push_back({op, dst, operand.Slot});
    }

    static std::optional<SmClamp> ClampOf(SmOpcode op) {
        switch (op) {
        case SmOpcode::ClampPOne:
            return SmClampPOne;
        case SmOpcode::ClampPZero:
            return SmClampPZero;
        case SmOpcode::ClampMOne:
            return SmClampMOne;
        case SmOpcode::ClampMZero:
            return SmClampMZero;
        case SmOpcode::ClampMPOne:
            return SmClampMPOne;
        case SmOpcode::ClampMOneZero:
            return SmClampMOneZero;
        case SmOpcode::ClampPZeroOne:
            return SmClampPZeroOne;
        // Empty tells Unary that the operation is no clamp.
        default:
            return std::nullopt;
        }
    }

    // Emits a two-operand operation into dst, taking a constant operand into
    // the instruction when a form for it exists.
    void Binary(SmOpcode op, std::uint16_t dst, Value& left, Value& right) {
        // Only one side can be constant here, as two constants were folded before. For x % 8 the
        // power-of-two form is tried first, because the general constant form would otherwise be
        // taken.
        if (right.Known && !left.Known) {
            if (op == SmOpcode::RemainderInt && OpcodeForms::IsPowerOfTwo(right.Bits)) {
                mOut.Code.push_back({SmOpcode::RemainderIntPowerK, dst, left.Slot, 0, right.Bits});
                return;
            }
            if (const auto withK = OpcodeForms::WithConstant(op)) {
                mOut.Code.push_back({*withK, dst, left.Slot, 0, right.Bits});
                return;
            }
        }
        if (left.Known && !right.Known) {
            // Constant forms read the slot as their left operand, so a constant on the left needs
            // the mirrored operation: 3 < x asks the same as x > 3. If there is no mirrored or no
            // constant form, the constant gets a slot below.
            if (const auto swapped = OpcodeForms::Swapped(op, left.Bits)) {
                if (const auto withK = OpcodeForms::WithConstant(*swapped)) {
                    mOut.Code.push_back({*withK, dst, right.Slot, 0, left.Bits});
                    return;
                }
            }
        }
        // From here on both operands are read from slots; for an operand that already has one this
        // does nothing.
        Materialize(left);
        Materialize(right);
        if ((op == SmOpcode::AddFloat || op == SmOpcode::SubtractFloat) && WrittenLast(right)) {
            // Copied, since the instruction is removed before its fields are used.
            const SmInstruction product = mOut.Code.back();
            if ((product.Op == SmOpcode::MultiplyFloat || product.Op == SmOpcode::MultiplyFloatK) &&
                product.Post == SmClampNone && product.Truncate == 0) {
                // The product is computed where the sum reads it, with nothing in between.
                const bool constant = product.Op == SmOpcode::MultiplyFloatK;
                // For a + b * c the product and the sum become one instruction. A product that was
                // clamped or truncated stays apart, because the sum must read the finished value.
                SmOpcode fused = constant ? SmOpcode::AddMultiplyFloatK : SmOpcode::AddMultiplyFloat;
                if (op == SmOpcode::SubtractFloat)
                    fused = constant ? SmOpcode::SubtractMultiplyFloatK : SmOpcode::SubtractMultiplyFloat;
                // Removed before InnerProduct is asked, so that the last instruction is then the
                // one before the product.
                mOut.Code.pop_back();
                Disown(right.Slot);
                if (!constant && InnerProduct(product.A)) {
                    // So is a product of two slots that is the product's left factor.
                    const SmInstruction inner = mOut.Code.back();
                    mOut.Code.pop_back();
                    Disown(product.A);
                    fused = op == SmOpcode::AddFloat ? SmOpcode::AddMultiplyFloat3 : SmOpcode::SubtractMultiplyFloat3;
                    // Two slot indices of 16 bits share the constant field. In a + b * c * d, with
                    // c in slot 5 and d in slot 7, it holds 5 + 7 * 65536 = 458757, while b goes
                    // into field B.
                    const std::uint32_t factors = inner.B | (static_cast<std::uint32_t>(product.B) << 16);
                    mOut.Code.push_back({fused, dst, left.Slot, inner.A, factors});
                    return;
                }
                // Without a constant, the field K carries the slot of the second factor; the
                // opcode tells which of the two it is.
                mOut.Code.push_back({fused, dst, left.Slot, product.A, constant ? product.K : product.B});
                return;
            }
        }
        if (op == SmOpcode::And || op == SmOpcode::Or) {
            // Both operands were computed by earlier instructions, so neither side is skipped at
            // run time and their order is free. A comparison on the right is tried first, then one
            // on the left.
            if (Combine(op, dst, right, left) || Combine(op, dst, left, right)) return;
            const SmOpcode negated = op == SmOpcode::And ? SmOpcode::AndNot : SmOpcode::OrNot;
            // x && !y reads y directly through the negated form. TakeNegation has removed the Not
            // by then, so one of the two ways below must emit an instruction that negates the
            // slot.
            if (const auto source = TakeNegation(right)) {
                // a && b && !c: with the negation gone, the earlier "and" may be the last
                // instruction again and can take c as its third operand.
                if (op == SmOpcode::And && Chain(SmOpcode::AndAndNot, dst, left, *source)) return;
                mOut.Code.push_back({negated, dst, left.Slot, *source});
                return;
            }
            if (const auto source = TakeNegation(left)) {
                // !x && y is emitted as y and not x, since the negated operand has to come second.
                mOut.Code.push_back({negated, dst, right.Slot, *source});
                return;
            }
            // a && b && c becomes one instruction over three slots.
            if (op == SmOpcode::And && Chain(SmOpcode::AndAnd, dst, left, right.Slot)) return;
        }
        mOut.Code.push_back({op, dst, left.Slot, right.Slot});
    }

    // Whether the slot is a result of this program that the last instruction
    // computed as a plain product of two slots.
    bool InnerProduct(std::uint16_t slot) const {
        // Being in the list of owned slots is what sets a temporary apart from a parameter. After
        // x = a * b the last instruction is also a plain product, but it writes x, and removing it
        // would lose that write.
        if (mOut.Code.empty() || std::find(mOut.Slots.begin(), mOut.Slots.end(), slot) == mOut.Slots.end())
            return false;
        const SmInstruction& last = mOut.Code.back();
        return last.Dst == slot && last.Op == SmOpcode::MultiplyFloat && last.Post == SmClampNone &&
               last.Truncate == 0;
    }

    // An "and" whose left operand the "and" just before computed takes that
    // one's operands as its first two, in one instruction of three operands.
    bool Chain(SmOpcode chained, std::uint16_t dst, const Value& left, std::uint16_t third) {
        if (!WrittenLast(left) || mOut.Code.back().Op != SmOpcode::And) return false;
        SmInstruction& first = mOut.Code.back();
        // The new instruction is complete before it is assigned, so A and B are still the old
        // operands. The third slot travels in the constant field.
        first = {chained, dst, first.A, first.B, third};
        Disown(left.Slot);
        return true;
    }

    // The instruction that computed the value, when it reads only its slot A
    // and can move to where the value is read: nothing after it may write
    // that slot or call out.
    std::optional<std::size_t> Movable(const Value& value, bool (*kind)(const SmInstruction&)) const {
        // Parameters and constants have no instruction of their own that could be moved.
        if (!value.Temporary) return std::nullopt;
        // Searched from the end, so the latest write to the slot is the one judged.
        for (std::size_t i = mOut.Code.size(); i-- > 0;) {
            const SmInstruction& in = mOut.Code[i];
            if (in.Dst != value.Slot) continue;
            if (!kind(in)) return std::nullopt;
            for (std::size_t j = i + 1; j < mOut.Code.size(); ++j) {
                const SmInstruction& later = mOut.Code[j];
                // In !x && (x = y) the negation must read x before the assignment, so it stays
                // where it is.
                if (later.Dst == in.A || OpcodeForms::WritesOutside(later.Op)) return std::nullopt;
            }
            return i;
        }
        return std::nullopt;
    }

    static bool IsNegation(const SmInstruction& in) { return in.Op == SmOpcode::Not; }
    static bool IsComparisonK(const SmInstruction& in) {
        return OpcodeForms::IsComparisonK(in.Op);
    }

    // When the value is a negation that can move to where it is read,
    // removes it and tells the slot it negates.
    std::optional<std::uint16_t> TakeNegation(const Value& value) {
        // On success the Not is gone and its result slot freed, so the caller has to emit an
        // operation that negates the returned slot itself.
        const auto at = Movable(value, &IsNegation);
        if (!at) return std::nullopt;
        const std::uint16_t source = mOut.Code[*at].A;
        mOut.Code.erase(mOut.Code.begin() + static_cast<std::ptrdiff_t>(*at));
        Disown(value.Slot);
        return source;
    }

    // When the value is a comparison with a constant that can move to where
    // the "and" or "or" reads it, it moves there and combines with the other
    // operand itself, a negation of a slot joining as that slot negated.
    bool Combine(SmOpcode op, std::uint16_t dst, const Value& compared, const Value& other) {
        // Both positions are looked up before anything changes, so a failure leaves the code as it
        // was and an erase cannot make a lookup wrong.
        const auto at = Movable(compared, &IsComparisonK);
        if (!at) return false;
        const auto negation = Movable(other, &IsNegation);
        SmInstruction moved = mOut.Code[*at];
        moved.Dst = dst;
        // A comparison with a constant uses A and K, which leaves B for the other operand: x > 3
        // && y becomes one instruction with x in A, 3 in K and y in B.
        moved.B = negation ? mOut.Code[*negation].A : other.Slot;
        const bool negate = negation.has_value();
        using C = OpcodeForms::Combination;
        moved.Op = OpcodeForms::Combined(moved.Op, op == SmOpcode::And ? (negate ? C::AndNot : C::And)
                                                                       : (negate ? C::OrNot : C::Or));
        // The later instruction is erased first, which keeps the earlier index right: with 4 and
        // 6, erasing 4 first would shift the other to 5.
        const std::size_t first = negation ? std::max(*at, *negation) : *at;
        mOut.Code.erase(mOut.Code.begin() + static_cast<std::ptrdiff_t>(first));
        if (negation) {
            const std::size_t second = std::min(*at, *negation);
            mOut.Code.erase(mOut.Code.begin() + static_cast<std::ptrdiff_t>(second));
            Disown(other.Slot);
        }
        Disown(compared.Slot);
        // Placed at the end, after the instruction that computes the other operand.
        mOut.Code.push_back(moved);
        return true;
    }

    // Takes the slot off the program's list and frees it; a slot that is not on the list is left
    // alone. The next Allocate may hand it out again, so no remaining instruction may still use
    // it.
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
    // Also read back during compilation, as the merging steps rewrite or remove its latest
    // instructions.
    SmCompiledProgram& mOut;
};

} // namespace

// An expression is its code and a Return. A conditional is the condition, a test, the true part,
// for IfElse a jump and the false part, and then the Return. The reference counts are raised by
// the program that receives the result, so a failure has only slots to give back.
SmCompiledProgram CompileProgram(const SmProgramTemplate& compiled, SmStorage& storage) {
    SmCompiledProgram out;
    out.Type = compiled.ProgramType;
    SmBlock& block = storage.Block();
    try {
        Compiler compiler(storage, out);
        if (compiled.ProgramType == SmProgramType::Expression) {
            Value result = compiler.List(compiled.TrueOp, out.TrueOperators);
            if (result.Kind == SmValueKind::Empty) throw SmException("empty expression");
            out.ResultConstant = result.Known;
            // Must come before the slot is read below, since a constant result such as plain 5 has
            // no slot until now.
            compiler.Materialize(result);
            out.ResultKind = result.Kind;
            out.Result = result.Slot;
            out.ResultTemporary = compiler.WrittenLast(result);
        } else {
            Value condition = compiler.List(compiled.ConditionOp, out.ConditionOperators);
            // The test reads a slot, so a constant condition needs one too.
            compiler.Materialize(condition);
            // The operation that computes the condition branches on it too.
            const auto test = compiler.WrittenLast(condition) ? OpcodeForms::AsTest(out.Code.back().Op)
                                                              : std::nullopt;
            if (test) {
                out.Code.back().Op = *test;
            } else {
                out.Code.push_back({SmOpcode::JumpIfFalse, 0, condition.Slot});
            }
            // The distance is filled in once the true part is known. Merging inside a branch
            // changes only instructions of that branch, so this index stays right.
            const std::size_t jump = out.Code.size() - 1;
            compiler.List(compiled.TrueOp, out.TrueOperators);
            std::size_t skipFalse = 0;
            if (compiled.ProgramType == SmProgramType::IfElse) {
                // A call that ends the first branch jumps over the second itself.
                if (out.Code.size() > jump + 1 && out.Code.back().Op == SmOpcode::Call) {
                    // The size check keeps an empty true part from being mistaken for one that
                    // ends with a call.
                    skipFalse = out.Code.size() - 1;
                } else {
                    skipFalse = out.Code.size();
                    out.Code.push_back({SmOpcode::Jump});
                }
            }
            // Distances count from the instruction after the jump. With the jump at 2, three true
            // instructions and a closing Jump at 6, the size is 7 and the distance 4, which leads
            // to 7, the start of the false part.
            out.Code[jump].J = static_cast<std::int32_t>(out.Code.size() - jump - 1);
            if (compiled.ProgramType == SmProgramType::IfElse) {
                compiler.List(compiled.FalseOp, out.FalseOperators);
                // Measured in the same way: from 6, with two false instructions and a size of 9,
                // the distance is 2 and leads to the Return at 9.
                out.Code[skipFalse].J = static_cast<std::int32_t>(out.Code.size() - skipFalse - 1);
            }
            // A constant written only when a bool holds is one instruction.
            if (compiled.ProgramType == SmProgramType::If && out.Code[jump].Op == SmOpcode::JumpIfFalse &&
                out.Code.size() == jump + 2 && out.Code.back().Op == SmOpcode::SetK) {
                // For c ? x = 3 the jump and the SetK become one SetKIf. A test that also computes
                // the condition is not replaced, since that computation would be lost.
                const SmInstruction write = out.Code.back();
                out.Code.pop_back();
                out.Code.back() = {SmOpcode::SetKIf, write.Dst, condition.Slot, 0, write.K};
            }
            // An empty condition ends here as well, because its kind is Empty. Errors in the
            // branches are thrown first.
            if (condition.Kind != SmValueKind::Bool)
                throw SmException("the return value of the condition can only be bool");
            // Kept for LastOperators, which reads this slot after a run to tell which branch was
            // taken.
            out.Condition = condition.Slot;
            out.ResultKind = SmValueKind::Void;
        }
        // Jumps over the last part land on this instruction.
        out.Code.push_back({SmOpcode::Return});
    } catch (...) {
        // Without this, each text that fails to compile would use up slots of the machine for
        // good.
        ReleaseSlots(out, block);
        throw;
    }
    return out;
}

void ReleaseSlots(SmCompiledProgram& program, SmBlock& block) {
    for (const std::uint16_t slot : program.Slots) block.Free(slot);
    // Emptied so that a second call frees nothing; a slot freed twice could be handed to two
    // owners.
    program.Slots.clear();
}

} // namespace Nodus::StateMachine
