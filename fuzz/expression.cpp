/*
 * Runs a text in several ways that must agree. The parser's output is checked for its shape, then
 * ExpressionHarness binds and runs it over cells, whose values, with a bool result if there is
 * one, become the expected outcome. SmProgram and a machine's own step then run the same text on a
 * storage of their own. The sides match because a parameter's kind follows from the length of its
 * name, a rule that Definition and CompareValues share. A mismatch goes to Fault, which aborts.
 */
#include "../tests/nodus/statemachine/ExpressionHarness.h"

#include "nodus/base/Exceptions.h"
#include "nodus/base/Object.h"
#include "nodus/base/Param.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/model/SmCondition.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/model/SmPlot.h"
#include "nodus/statemachine/model/SmUnion.h"
#include "nodus/statemachine/parser/Parser.h"
#include "nodus/statemachine/parser/SmIParam.h"
#include "nodus/statemachine/parser/operations/binary/BinaryOp.h"
#include "nodus/statemachine/parser/operations/compare/CompareOp.h"
#include "nodus/statemachine/parser/operations/unary/UnaryOp.h"
#include "nodus/statemachine/programs/SmProgram.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmStorage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Compiles arbitrary texts. A text either compiles to well-formed lists, which
// are then bound to made-up parameters and run, or fails with one of the
// system's own messages; anything else aborts so that the fuzzer reports it.
namespace {

using namespace Nodus::StateMachine;

[[noreturn]] void Fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Messages without details must match in full, those followed by a position or a name by their
// start. A message worded differently in the parser has to be changed here as well, or the fuzzer
// reports it as a fault.
bool IsCompilerMessage(std::string_view message) {
    static constexpr std::string_view exact[] = {
        "empty expression",     "more than one '?' per line",  "more than one ':' per line",
        "skipped operator '?'", "broken sequence '?' and ':'", "critical error",
    };
    static constexpr std::string_view prefixes[] = {
        "more than two '+' in a row, position: ",
        "more than two '-' in a row, position: ",
        "bad name: ",
        "missing opening bracket, position: ",
        "missing closing bracket, position: ",
        "skipped operator between: ",
        "repetitive operators: ",
        "operator before closing parenthesis: ",
        "missing right argument, position: ",
    };
    for (std::string_view m : exact) {
        if (message == m) return true;
    }
    for (std::string_view p : prefixes) {
        if (StartsWith(message, p)) return true;
    }
    return false;
}

// Failures that are not SmException: a literal that does not fit, an
// operator without operands, the spelling without an operator.
bool IsOtherMessage(std::string_view message) {
    return StartsWith(message, "Cannot convert: ") || StartsWith(message, "operator without operand: ") ||
           message == "no operator is spelt (sign)";
}

// The cause of such a failure travels as a nested exception, which CheckFailure unpacks.
bool IsWrapper(std::string_view message) {
    static constexpr std::string_view wrappers[] = {
        "error in condition (condition)?(expression)",
        "error in expression (condition)?(expression)",
        "error in condition (condition)?(expression1):(expression2)",
        "error in expression1 (condition)?(expression):(expression2)",
        "error in expression2 (condition)?(expression):(expression2)",
    };
    for (std::string_view w : wrappers) {
        if (message == w) return true;
    }
    return false;
}

// The type decides first: an SmException must carry a compiler message. Other failures pass with a
// known text of their own, and a wrapper passes if the failure inside it does. With nested set a
// wrapper is refused, so the recursion goes one level deep at most.
void CheckFailure(const Nodus::Exception& e, bool nested) {
    const std::string message = e.what();
    if (dynamic_cast<const SmException*>(&e)) {
        if (!IsCompilerMessage(message)) Fault("unexpected SmException", message);
        return;
    }
    if (IsOtherMessage(message)) return;
    if (nested || !IsWrapper(message)) Fault("unexpected failure", message);
    try {
        // Does nothing when the exception carries no inner one, and control then reaches the Fault
        // at the end.
        std::rethrow_if_nested(e);
    } catch (const Nodus::Exception& inner) {
        CheckFailure(inner, true);
        return;
    }
    Fault("wrapper without inner failure", message);
}

// An offset operand names another operator of the list by its index, and that one must come
// earlier. At index 2 the offsets 0 and 1 are valid, while 2 or -1 is a fault; the operator at
// index 0 can take no offset.
void CheckList(const SmOpList& list, bool mayBeEmpty) {
    if (list.empty() && !mayBeEmpty) Fault("empty list", "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const BaseOp& op = *list[i];
        // An operator that is not unary is held to two operands.
        const std::size_t arity = dynamic_cast<const UnaryOp*>(&op) ? 1 : 2;
        if (op.Values.size() != arity) Fault("wrong operand count", op.ToString());
        for (const auto& value : op.Values) {
            if (!value) Fault("missing operand", op.ToString());
            if (const auto* offset = dynamic_cast<const SmOffsetParam*>(value.get())) {
                if (offset->Get() < 0 || static_cast<std::size_t>(offset->Get()) >= i) {
                    Fault("offset not before its operator", op.ToString());
                }
            }
        }
    }
}

// The program type fixes which lists are filled: Expression has the true part alone, IfElse has
// all three, another type has the condition and the true part. CheckList merely allows an empty
// list, so the tests after it demand emptiness where a part does not belong.
void CheckTemplate(const SmProgramTemplate& compiled) {
    const bool expression = compiled.ProgramType == SmProgramType::Expression;
    CheckList(compiled.ConditionOp, expression);
    CheckList(compiled.TrueOp, false);
    CheckList(compiled.FalseOp, compiled.ProgramType != SmProgramType::IfElse);
    if (expression && !compiled.ConditionOp.empty()) Fault("condition in a plain expression", "");
    if (compiled.ProgramType != SmProgramType::IfElse && !compiled.FalseOp.empty())
        Fault("stray false part", "");
}

class Owner final : public Nodus::Object {};

// Appends to what is already there, so calling it for three lists in turn gives distinct names in
// order of first appearance.
void Names(const SmOpList& list, std::vector<std::string>& names) {
    for (const auto& op : list) {
        for (const auto& value : op->Values) {
            if (const auto* name = dynamic_cast<const SmNameParam*>(value.get())) {
                if (std::find(names.begin(), names.end(), name->Get()) == names.end())
                    names.push_back(name->Get());
            }
        }
    }
}

// Floats are compared by their bits, which is stricter than ==: 0.0 and -0.0 differ, and 1.0 is
// shown as 1065353216. NaNs are shown alike whatever their bits, since == would never accept one.
std::string Shown(Nodus::Param value) {
    if (value.Type() == Nodus::ParamType::Float) {
        const float f = static_cast<float>(value);
        return std::isnan(f) ? "NaN" : std::to_string(std::bit_cast<std::uint32_t>(f));
    }
    return value.ToString();
}

// The literal sets the parameter's kind by the length of its name: "abc" (3 % 3 = 0) starts as
// false, "x" as 0 and "ab" as 0.0. CompareValues picks its cell type by the same rule, so the two
// must change together.
std::string Definition(const std::vector<std::string>& names) {
    std::string storage;
    for (const std::string& name : names) {
        static constexpr const char* starts[] = {"false", "0", "0.0"};
        if (!storage.empty()) storage += ", ";
        storage += "{\"Name\": \"" + name + "\", \"StartingValue\": " + starts[name.size() % 3] + "}";
    }
    return "{\"Storage\": [" + storage + "]}";
}

void CompareValues(const std::string& text, const std::vector<std::string>& names, SmStorage& values,
                   ExpressionHarness::Cells& cells, const char* where) {
    for (const std::string& name : names) {
        const Nodus::Param expected =
            name.size() % 3 == 0   ? Nodus::Param(cells.Get<ExpressionHarness::BoolCell>(name).Get())
            : name.size() % 3 == 1 ? Nodus::Param(cells.Get<ExpressionHarness::IntCell>(name).Get())
                                   : Nodus::Param(cells.Get<ExpressionHarness::FloatCell>(name).Get());
        if (Shown(values[name]) != Shown(expected))
            Fault(where, text + ": " + name);
    }
}

// A machine's step runs its actions and conditions as one range of code with
// instructions of its own: the text as an action of "Any", watched by a
// viewer so that the reporting run is taken; and a bool text as a union's
// condition and as the pause, whose results must be the text's.
void CompareSteps(const std::string& text, const std::vector<std::string>& names,
                  ExpressionHarness::Cells& cells, const Nodus::IBoolGet* result) {
    enum class Place { Action, Union, Pause };
    for (const Place place : {Place::Action, Place::Union, Place::Pause}) {
        // A text without a bool result cannot serve as a condition, so it is run as an action
        // alone.
        if (place != Place::Action && result == nullptr) continue;
        SmScene scene;
        Owner owner;
        std::unique_ptr<ISmMachine> handle = scene.CreateMachine(owner, "Fuzz", Definition(names));
        SmMachine& machine = *scene.Machines().front();
        SmLayer& layer = machine.SysCreateLayer("L");
        SmCondition* condition = nullptr;
        if (place == Place::Action) {
            layer.AnyState().OnUpdate().SysCreateExpression(text);
            machine.IncRef();
        } else {
            condition = place == Place::Union ? &layer.SysCreateUnion("U").Condition() : &layer.AnyState().Pause();
            condition->SysCreateExpression(text);
        }
        // Two updates, because the harness ran the text twice and what the first pass stores may
        // feed the second: a text that raised a parameter by 1 from 0 would have to show 2 on both
        // sides.
        machine.Update();
        machine.Update();
        CompareValues(text, names, machine.Storage(), cells, "a machine's step computes otherwise");
        // A condition exists in the union and pause cases alone, and those were skipped above if
        // result was null.
        if (condition != nullptr && condition->Result() != result->Get())
            Fault("a machine's condition yields otherwise", text);
        if (place == Place::Action) machine.DecRef();
        handle->Dispose();
    }
}

// The same text compiled against a machine whose parameters have the kinds
// the cells were made with: it binds, fails and computes exactly alike, run
// alone and run by a machine's step.
void CompareCompiled(const std::string& text, const std::vector<std::string>& names,
                     ExpressionHarness::Cells& cells, const std::string& bindFailure,
                     const Nodus::IBoolGet* result) {
    // Texts naming DeltaTime are not compared; the length rule would make it a bool (9 % 3 = 0).
    // The return comes before a scene or program is made here.
    for (const std::string& name : names) {
        if (name == "DeltaTime") return;
    }
    {
        SmScene scene;
        Owner owner;
        std::unique_ptr<ISmMachine> handle = scene.CreateMachine(owner, "Fuzz", Definition(names));
        SmStorage& values = scene.Machines().front()->Storage();
        std::unique_ptr<SmProgram> program;
        // Stays empty on success, so one comparison covers both outcomes: harness and compiled
        // code must both bind, or fail with the same words.
        std::string failure;
        try {
            program = SmProgram::Create(text, values);
        } catch (const Nodus::Exception& e) {
            failure = e.what();
        }
        if (failure != bindFailure)
            Fault("compiled code binds otherwise", text + ": " + failure + " / " + bindFailure);
        if (program) {
            program->Calculate();
            program->Calculate();
            CompareValues(text, names, values, cells, "compiled code computes otherwise");
            const auto* value = dynamic_cast<const Nodus::IBoolGet*>(program.get());
            if (result != nullptr && (value == nullptr || value->Get() != result->Get()))
                Fault("compiled code yields otherwise", text);
            // The program is disposed of before the machine whose storage it was bound to.
            program->Dispose();
        }
        handle->Dispose();
    }
    if (bindFailure.empty()) CompareSteps(text, names, cells, result);
    // Both calls are static and come after the scenes above are gone. They clear what would
    // otherwise carry over, so that an input does not depend on the ones run before it.
    SmProgram::ResetTemplates();
    SmScene::ResetCache();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Longer texts are passed over, which bounds the work for one input; exactly 4096 bytes are
    // still tried.
    if (size > 4096) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    SmProgramTemplate compiled;
    try {
        compiled = Parser::Parsing(text);
    } catch (const Nodus::Exception& e) {
        CheckFailure(e, false);
        return 0;
    }
    CheckTemplate(compiled);

    // Gathered before compiled is moved into the BoundProgram, because its lists cannot be relied
    // on afterwards; from then on the template is reached through program.
    std::vector<std::string> names;
    Names(compiled.ConditionOp, names);
    Names(compiled.TrueOp, names);
    Names(compiled.FalseOp, names);
    ExpressionHarness::Cells cells(true);
    std::string bindFailure;
    std::unique_ptr<ExpressionHarness::BoundProgram> program;
    try {
        program = std::make_unique<ExpressionHarness::BoundProgram>(std::move(compiled), cells);
        // Running is inside the try too, so a failure thrown here is held to the same two messages
        // as one from binding.
        program->Run();
        program->Run();
    } catch (const Nodus::Exception& e) {
        bindFailure = e.what();
        if (!StartsWith(bindFailure, "not found operator: ") &&
            bindFailure != "the return value of the condition can only be bool") {
            Fault("unexpected binding failure", bindFailure);
        }
        program.reset();
    }
    for (const std::string& name : names) cells.Param(name);
    // A plain bool text can also be a condition.
    const Nodus::IBoolGet* result = nullptr;
    // The pointer leads into program, which therefore has to outlive CompareCompiled. It stays
    // null for conditionals, failed bindings and texts that are not bool, and then no result is
    // compared, just the parameters.
    if (program && program->Template().ProgramType == SmProgramType::Expression)
        result = dynamic_cast<const Nodus::IBoolGet*>(program->True().Result());
    CompareCompiled(text, names, cells, bindFailure, result);
    return 0;
}
