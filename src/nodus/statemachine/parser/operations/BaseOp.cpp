/*
 * Turns an operator descriptor and its bound operands into a ready calculator. A table built once
 * maps each descriptor class to its display text and an ordered list of overloads, each a set of
 * operand interfaces with a factory. Create looks up the class, lets Find pick the first overload
 * whose interfaces the operands implement, then fills and initializes the new calculator. The text
 * functions read the same table to word the failure when no overload fits.
 */
#include "nodus/statemachine/parser/operations/BaseOp.h"

#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/parser/operations/binary/ArithmeticCalculators.h"
#include "nodus/statemachine/parser/operations/binary/AssignmentCalculators.h"
#include "nodus/statemachine/parser/operations/binary/BinaryOperations.h"
#include "nodus/statemachine/parser/operations/compare/CompareCalculators.h"
#include "nodus/statemachine/parser/operations/compare/CompareOperations.h"
#include "nodus/statemachine/parser/operations/unary/CallVoid.h"
#include "nodus/statemachine/parser/operations/unary/StepCalculators.h"
#include "nodus/statemachine/parser/operations/unary/TerminateCalculators.h"
#include "nodus/statemachine/parser/operations/unary/UnaryOperations.h"
#include "nodus/statemachine/parser/operations/unary/UnaryValueCalculators.h"

#include <unordered_map>

namespace Nodus::StateMachine {

namespace {

using ArgType = BaseOp::ArgType;
using Calc = BaseOp::Calc;

// Gives every calculator class a creator of one signature, so its address can be stored in a Calc
// next to the operand types.
template <class T> std::unique_ptr<Operator> Make() {
    return std::make_unique<T>();
}

// The order of Overloads matters, because Find stops at the first one that matches. Text only
// serves messages and need not be unique: unary and binary plus both use "+".
struct Entry {
    std::vector<Calc> Overloads;
    std::string Text;
};

using Table = std::unordered_map<std::type_index, Entry>;

// The key is the exact descriptor class. A second Add for the same class changes nothing, since
// emplace keeps the entry already there.
template <class Descriptor> void Add(Table& table, std::string text, std::vector<Calc> overloads) {
    table.emplace(std::type_index(typeid(Descriptor)), Entry{std::move(overloads), std::move(text)});
}

constexpr ArgType B = ArgType::BoolGet;
constexpr ArgType I = ArgType::IntGet;
constexpr ArgType F = ArgType::FloatGet;
// The Var forms demand an operand that can also be written, so an operand that can only be read
// does not match them.
constexpr ArgType BVar = ArgType::BoolGetSet;
constexpr ArgType IVar = ArgType::IntGetSet;
constexpr ArgType FVar = ArgType::FloatGetSet;

// Both operands must fit the same row. The int row comes first and therefore wins for operands
// that would satisfy both.
template <class IntCalc, class FloatCalc> std::vector<Calc> IntFloat() {
    return {Calc({I, I}, &Make<IntCalc>), Calc({F, F}, &Make<FloatCalc>)};
}

// Compound assignments write their left operand.
template <class IntCalc, class FloatCalc> std::vector<Calc> IntFloatVar() {
    return {Calc({IVar, I}, &Make<IntCalc>), Calc({FVar, F}, &Make<FloatCalc>)};
}

template <class IntCalc, class FloatCalc> std::vector<Calc> UnaryIntFloat() {
    return {Calc({I}, &Make<IntCalc>), Calc({F}, &Make<FloatCalc>)};
}

template <class BoolCalc, class IntCalc, class FloatCalc> std::vector<Calc> BoolIntFloat() {
    return {Calc({B, B}, &Make<BoolCalc>), Calc({I, I}, &Make<IntCalc>), Calc({F, F}, &Make<FloatCalc>)};
}

template <class FloatCalc> std::vector<Calc> FloatOnly() {
    return {Calc({F}, &Make<FloatCalc>)};
}

Table MakeTable() {
    Table t;
    Add<Addition>(t, "+", IntFloat<AdditionInt, AdditionFloat>());
    Add<Subtraction>(t, "-", IntFloat<SubtractionInt, SubtractionFloat>());
    Add<Multiply>(t, "*", IntFloat<MultiplyInt, MultiplyFloat>());
    Add<Divide>(t, "/", IntFloat<DivideInt, DivideFloat>());
    Add<Remainder>(t, "%", IntFloat<RemainderInt, RemainderFloat>());

    Add<AdditionAssignment>(t, "+=", IntFloatVar<AdditionAssignmentInt, AdditionAssignmentFloat>());
    Add<SubtractionAssignment>(t, "-=", IntFloatVar<SubtractionAssignmentInt, SubtractionAssignmentFloat>());
    Add<MultiplyAssignment>(t, "*=", IntFloatVar<MultiplyAssignmentInt, MultiplyAssignmentFloat>());
    Add<DivideAssignment>(t, "/=", IntFloatVar<DivideAssignmentInt, DivideAssignmentFloat>());
    Add<RemainderAssignment>(t, "%=", IntFloatVar<RemainderAssignmentInt, RemainderAssignmentFloat>());
    // Unlike the compound assignments, plain assignment also has a bool row.
    Add<Assignment>(t, "=",
                    {Calc({BVar, B}, &Make<AssignmentBool>), Calc({IVar, I}, &Make<AssignmentInt>),
                     Calc({FVar, F}, &Make<AssignmentFloat>)});

    Add<Equal>(t, "==", BoolIntFloat<EqualBool, EqualInt, EqualFloat>());
    Add<NotEqual>(t, "!=", BoolIntFloat<NotEqualBool, NotEqualInt, NotEqualFloat>());
    // The orderings have no bool row, so two operands that offer only bool match nothing here,
    // while == and != accept them.
    Add<Less>(t, "<", IntFloat<LessInt, LessFloat>());
    Add<LessOrEqual>(t, "<=", IntFloat<LessOrEqualInt, LessOrEqualFloat>());
    Add<More>(t, ">", IntFloat<MoreInt, MoreFloat>());
    Add<MoreOrEqual>(t, ">=", IntFloat<MoreOrEqualInt, MoreOrEqualFloat>());
    Add<And>(t, "&&", {Calc({B, B}, &Make<AndBool>)});
    Add<Or>(t, "||", {Calc({B, B}, &Make<OrBool>)});

    // Unary plus and minus are descriptor classes of their own, because all overloads in one entry
    // must take the same number of operands.
    Add<Plus>(t, "+", UnaryIntFloat<PlusInt, PlusFloat>());
    Add<Minus>(t, "-", UnaryIntFloat<MinusInt, MinusFloat>());
    Add<CastToAbs>(t, "(abs)", UnaryIntFloat<AbsInt, AbsFloat>());
    Add<CastToInt>(t, "(int)", UnaryIntFloat<CastToIntInt, CastToIntFloat>());
    Add<CastToFloat>(t, "(float)", UnaryIntFloat<CastToFloatInt, CastToFloatFloat>());
    // The clamps have a float row only; an operand that does not implement IFloatGet is refused
    // rather than converted.
    Add<CastToPOne>(t, "(pone)", FloatOnly<CastToPOneFloat>());
    Add<CastToPZero>(t, "(pzero)", FloatOnly<CastToPZeroFloat>());
    Add<CastToMOne>(t, "(mone)", FloatOnly<CastToMOneFloat>());
    Add<CastToMZero>(t, "(mzero)", FloatOnly<CastToMZeroFloat>());
    Add<CastToMPOne>(t, "(mpone)", FloatOnly<CastToMPOneFloat>());
    Add<CastToMOneZero>(t, "(monezero)", FloatOnly<CastToMOneZeroFloat>());
    Add<CastToPZeroOne>(t, "(pzeroone)", FloatOnly<CastToPZeroOneFloat>());
    Add<Increment>(t, "++", {Calc({IVar}, &Make<IncrementInt>)});
    Add<Decrement>(t, "--", {Calc({IVar}, &Make<DecrementInt>)});
    Add<Inversion>(t, "!", {Calc({B}, &Make<InversionBool>)});
    Add<Terminate>(
        t, "",
        {Calc({B}, &Make<TerminateBool>), Calc({I}, &Make<TerminateInt>), Calc({F}, &Make<TerminateFloat>)});
    Add<Call>(t, "(call)", {Calc({ArgType::Call}, &Make<CallVoid>)});
    return t;
}

// Made on first use and never changed.
const Table& Tables() {
    static const Table table = MakeTable();
    return table;
}

} // namespace

// A null operand keeps its place: with [0] first and null second, the part after the name reads
// "([0], )".
std::string BaseOp::ToString() const {
    std::string text(OperationName(Operation));
    text += '(';
    for (std::size_t i = 0; i < Values.size(); ++i) {
        if (i != 0) text += ", ";
        if (Values[i]) text += Values[i]->ToString();
    }
    text += ')';
    return text;
}

// Null means the class is not registered. Otherwise the pointer leads into the static table, which
// is never modified, so callers may keep it.
const std::vector<BaseOp::Calc>* BaseOp::Overloads(std::type_index operation) {
    const Table& table = Tables();
    const auto it = table.find(operation);
    return it == table.end() ? nullptr : &it->second.Overloads;
}

std::unique_ptr<Operator> BaseOp::Create(std::type_index operation, std::span<IData* const> args) {
    const std::vector<Calc>* list = Overloads(operation);
    if (!list)
        throw KeyNotFoundException("no operator for the descriptor class " + std::string(operation.name()));
    const Factory factory = Find(*list, args);
    if (!factory) throw Exception("not found operator: " + ToString(operation, args));
    std::unique_ptr<Operator> calculator = factory();
    // Initialization takes no arguments, so the operands have to be in Values before it runs.
    calculator->Values.assign(args.begin(), args.end());
    calculator->Initialization();
    return calculator;
}

// typeid of the reference yields the object's dynamic class, and the lookup is exact: a class
// derived from a registered descriptor needs its own entry.
std::unique_ptr<Operator> BaseOp::Create(const BaseOp& operation, std::span<IData* const> args) {
    return Create(std::type_index(typeid(operation)), args);
}

// A wrong operand count throws, whereas a wrong operand type only moves on to the next overload.
// For Addition with one operand offering just IIntGet and one just IFloatGet, the int row fails on
// the second, the float row on the first, and the null result makes Create throw.
BaseOp::Factory BaseOp::Find(const std::vector<Calc>& list, std::span<IData* const> args) {
    for (const Calc& calc : list) {
        if (calc.Args.size() != args.size()) throw SmException("critical error");
        bool match = true;
        for (std::size_t i = 0; i < args.size() && match; ++i) match = Implements(calc.Args[i], args[i]);
        if (match) return calc.Calculator;
    }
    return nullptr;
}

// A null operand matches no type, because dynamic_cast of a null pointer gives null.
bool BaseOp::Implements(ArgType type, const IData* data) {
    switch (type) {
    case ArgType::BoolGet:
        return dynamic_cast<const IBoolGet*>(data) != nullptr;
    case ArgType::IntGet:
        return dynamic_cast<const IIntGet*>(data) != nullptr;
    case ArgType::FloatGet:
        return dynamic_cast<const IFloatGet*>(data) != nullptr;
    case ArgType::BoolGetSet:
        return dynamic_cast<const IBoolGetSet*>(data) != nullptr;
    case ArgType::IntGetSet:
        return dynamic_cast<const IIntGetSet*>(data) != nullptr;
    case ArgType::FloatGetSet:
        return dynamic_cast<const IFloatGetSet*>(data) != nullptr;
    case ArgType::Call:
        return dynamic_cast<const ICall*>(data) != nullptr;
    }
    return false;
}

// The order of the tests decides the name. The writable interfaces are asked before the read-only
// ones, so "const" appears only when the matching writable test has failed. Null or an unknown
// kind gives an empty text.
std::string BaseOp::ToString(const IData* data) {
    if (dynamic_cast<const IVoidGet*>(data)) return "void";
    if (dynamic_cast<const ICall*>(data)) return "call";
    if (dynamic_cast<const IBoolGetSet*>(data)) return "bool";
    if (dynamic_cast<const IIntGetSet*>(data)) return "int";
    if (dynamic_cast<const IFloatGetSet*>(data)) return "float";
    if (dynamic_cast<const IBoolGet*>(data)) return "const bool";
    if (dynamic_cast<const IIntGet*>(data)) return "const int";
    if (dynamic_cast<const IFloatGet*>(data)) return "const float";
    return "";
}

// One operand is written after the operator, as in "! int", and two are written around it, as in
// "bool + const int". Any other count lists the operand types after the operator.
std::string BaseOp::ToString(std::type_index operation, std::span<IData* const> args) {
    const std::string text = OperationToString(operation);
    if (args.size() == 1) return text + " " + ToString(args[0]);
    if (args.size() == 2) return ToString(args[0]) + " " + text + " " + ToString(args[1]);
    std::string joined = text;
    // Appended piece by piece: gcc 12 at -O3 sees a false overlap (-Wrestrict) in a text put first.
    for (IData* arg : args) {
        joined += ' ';
        joined += ToString(arg);
    }
    return joined;
}

// An unregistered class gives an empty text instead of an exception; Create has already rejected
// such a class before it words its message.
std::string BaseOp::OperationToString(std::type_index type) {
    const Table& table = Tables();
    const auto it = table.find(type);
    return it == table.end() ? std::string() : it->second.Text;
}

} // namespace Nodus::StateMachine
