#pragma once

#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/parser/SmIParam.h"
#include "nodus/statemachine/parser/operations/Operation.h"

#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace Nodus::StateMachine {

class Operator;

// Operator description of a compiled template: one operation and its operands,
// left first. Each operation has a class of its own (Addition, Assignment, ...);
// binding picks the typed calculator by that class through the overload table.
class BaseOp : public SmIParam {
public:
    // The interface an operand must implement for one position of an overload.
    enum class ArgType : std::int32_t {
        BoolGet,
        IntGet,
        FloatGet,
        BoolGetSet,
        IntGetSet,
        FloatGetSet,
        Call,
    };

    using Factory = std::unique_ptr<Operator> (*)();

    // One overload of an operation.
    struct Calc {
        Calc(std::vector<ArgType> args, Factory calculator) : Args(std::move(args)), Calculator(calculator) {}
        std::vector<ArgType> Args;
        Factory Calculator;
    };

    std::vector<std::unique_ptr<SmIParam>> Values;
    const StateMachine::Operation Operation;

    // "Addition(b, 1)": the operation's name and its operands.
    std::string ToString() const override;

    // The calculator for one bound descriptor: the first overload of the
    // descriptor class whose interfaces every operand implements. No overload
    // fits: Exception "not found operator: " with the bound descriptor.
    static std::unique_ptr<Operator> Create(std::type_index operation, std::span<IData* const> args);
    static std::unique_ptr<Operator> Create(const BaseOp& operation, std::span<IData* const> args);

    // The first fitting overload's calculator, or null. An overload with
    // another number of operands fails with SmException "critical error".
    static Factory Find(const std::vector<Calc>& list, std::span<IData* const> args);

    static bool Implements(ArgType type, const IData* data);

    // The kind of one operand for messages: "int" for a parameter cell, "const int"
    // for a read-only value, "void", "call", or the empty text.
    static std::string ToString(const IData* data);
    // "float = const int", "(pone) int".
    static std::string ToString(std::type_index operation, std::span<IData* const> args);
    // The operation's spelling in the language; "(call)" for a call, "" for a pass.
    static std::string OperationToString(std::type_index type);

    // The overloads of a descriptor class, or null for a class that has none.
    static const std::vector<Calc>* Overloads(std::type_index operation);

protected:
    explicit BaseOp(StateMachine::Operation operation) : Operation(operation) {}
};

} // namespace Nodus::StateMachine
