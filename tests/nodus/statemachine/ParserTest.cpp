/*
 * Checks how Parser::Parsing turns text into operator lists for a condition, a true branch and a
 * false branch, and how it reports text it refuses. Format and Operand render a list as one line,
 * in which [n] stands for the result of operator n of the same list, so that tables of strings can
 * describe whole programs. FailureOf flattens a thrown exception into a record that can be
 * compared the same way. Names are not bound to cells here, so structure and order are tested but
 * not types: "a = b = 1" parses.
 */
#include "nodus/statemachine/parser/Parser.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/parser/SmIParam.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <exception>
#include <ostream>
#include <string>
#include <typeinfo>

namespace {

using Nodus::StateMachine::BaseOp;
using Nodus::StateMachine::Parser;
using Nodus::StateMachine::SmException;
using Nodus::StateMachine::SmOpList;
using Nodus::StateMachine::SmProgramType;

// Tries the parameter classes one after another through dynamic_cast. A null pointer or an
// unlisted class ends as "?", which makes the comparison fail visibly instead of crashing.
std::string Operand(const Nodus::StateMachine::SmIParam* value) {
    using namespace Nodus::StateMachine;
    if (const auto* name = dynamic_cast<const SmNameParam*>(value)) return name->Get();
    // The prefix keeps a called method apart from a plain name, so Fire as a value and Fire()
    // cannot render alike.
    if (const auto* method = dynamic_cast<const SmNameMethod*>(value)) return "method " + method->Get();
    // Shows whether a word was taken as a literal: "False" comes out as the bool "false", while
    // "TRUE" stays a name and keeps its capitals.
    if (const auto* b = dynamic_cast<const SmBoolParam*>(value)) return b->Get() ? "true" : "false";
    if (const auto* i = dynamic_cast<const SmIntParam*>(value)) return Nodus::Conversion::ToString(i->Get());
    // The suffix separates literal types that print the same digits: "x = 1.0" gives 1f and "x =
    // 1" gives 1.
    if (const auto* f = dynamic_cast<const SmFloatParam*>(value))
        return Nodus::Conversion::ToString(f->Get()) + "f";
    // An offset refers back to an earlier operator of the list. In "a = b + 1" the assignment
    // takes [0], the sum just computed.
    if (const auto* o = dynamic_cast<const SmOffsetParam*>(value))
        return "[" + std::to_string(o->Get()) + "]";
    return "?";
}

// "[0] Addition(b, 1); [1] Assignment(a, [0])", or "-" for an empty list.
std::string Format(const SmOpList& list) {
    // Gives a list that the program form does not use a visible mark in the tables.
    if (list.empty()) return "-";
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i != 0) text += "; ";
        // Formatted, not "[" + text: gcc 12 at -O3 sees a false overlap (-Wrestrict) in a text put first.
        text += fmt::format("[{}] {}(", i, OperationName(list[i]->Operation));
        for (std::size_t k = 0; k < list[i]->Values.size(); ++k) {
            if (k != 0) text += ", ";
            text += Operand(list[i]->Values[k].get());
        }
        text += ")";
    }
    return text;
}

// One row holds the source text, the program form and the rendering of its three lists. Expression
// fills just the true list, If adds the condition, IfElse uses the three of them.
struct CompileCase {
    const char* text;
    SmProgramType form;
    const char* condition;
    const char* whenTrue;
    const char* whenFalse;
};

std::ostream& operator<<(std::ostream& out, const CompileCase& c) {
    return out << c.text;
}

class CompiledForms : public testing::TestWithParam<CompileCase> {};

// Compares the form as well as the lists, so a text sorted into the wrong form fails even where
// the lists happen to match.
TEST_P(CompiledForms, GiveTheExpectedOperatorLists) {
    const CompileCase& c = GetParam();
    const auto compiled = Parser::Parsing(c.text);
    EXPECT_EQ(compiled.ProgramType, c.form);
    EXPECT_EQ(Format(compiled.ConditionOp), c.condition);
    EXPECT_EQ(Format(compiled.TrueOp), c.whenTrue);
    EXPECT_EQ(Format(compiled.FalseOp), c.whenFalse);
}

// Keeps the rows of the table below short.
constexpr SmProgramType E = SmProgramType::Expression;

// Operators appear in execution order, operands before their users. In "r = a - b * c + d" the
// arriving + takes the waiting * off but leaves the -, so the addition runs before the
// subtraction: a - ((b * c) + d). Without a tighter operator in between, "a - b - c" still groups
// from the left. A lone operand gets a Terminate operator, so "hit" yields a list that is not
// empty. A cast may stand before or after its operand: "v = f(int)" gives CastToInt(f).
INSTANTIATE_TEST_SUITE_P(
    Texts, CompiledForms,
    testing::Values(
        CompileCase{"a = b + 1", E, "-", "[0] Addition(b, 1); [1] Assignment(a, [0])", "-"},
        CompileCase{"x = (a + b) * 2", E, "-",
                    "[0] Addition(a, b); [1] Multiply([0], 2); [2] Assignment(x, [1])", "-"},
        CompileCase{"!flag && count >= 3", E, "-",
                    "[0] Inversion(flag); [1] MoreOrEqual(count, 3); [2] And([0], [1])", "-"},
        CompileCase{"count += 1", E, "-", "[0] AdditionAssignment(count, 1)", "-"},
        CompileCase{"count++", E, "-", "[0] Increment(count)", "-"},
        CompileCase{"++count", E, "-", "[0] Increment(count)", "-"},
        CompileCase{"count--", E, "-", "[0] Decrement(count)", "-"},
        CompileCase{"Fire()", E, "-", "[0] Call(method Fire)", "-"},
        CompileCase{"Fire ( )", E, "-", "[0] Call(method Fire)", "-"},
        CompileCase{"hit", E, "-", "[0] Terminate(hit)", "-"},
        CompileCase{"(hit)", E, "-", "[0] Terminate(hit)", "-"},
        CompileCase{"1", E, "-", "[0] Terminate(1)", "-"},
        CompileCase{"r = -a * b", E, "-", "[0] Minus(a); [1] Multiply([0], b); [2] Assignment(r, [1])", "-"},
        CompileCase{"speed = (mpone)(speed * 0.5)", E, "-",
                    "[0] Multiply(speed, 0.5f); [1] CastToMPOne([0]); [2] Assignment(speed, [1])", "-"},
        CompileCase{"v = (int)f % 3", E, "-",
                    "[0] CastToInt(f); [1] Remainder([0], 3); [2] Assignment(v, [1])", "-"},
        CompileCase{"v = f(int)", E, "-", "[0] CastToInt(f); [1] Assignment(v, [0])", "-"},
        // A binary operator pops at most one binary operator.
        CompileCase{
            "r = a - b * c + d", E, "-",
            "[0] Multiply(b, c); [1] Addition([0], d); [2] Subtraction(a, [1]); [3] Assignment(r, [2])", "-"},
        CompileCase{
            "x = a == b && c == d || e", E, "-",
            "[0] Equal(a, b); [1] Equal(c, d); [2] Or([1], e); [3] And([0], [2]); [4] Assignment(x, [3])",
            "-"},
        CompileCase{"r = (a) - b", E, "-", "[0] Subtraction(a, b); [1] Assignment(r, [0])", "-"},
        CompileCase{"Fire() - 1", E, "-", "[0] Call(method Fire); [1] Subtraction([0], 1)", "-"},
        CompileCase{"a - b - c", E, "-", "[0] Subtraction(a, b); [1] Subtraction([0], c)", "-"},
        CompileCase{"a && (b = true)", E, "-", "[0] Assignment(b, true); [1] And(a, [0])", "-"},
        CompileCase{"a = b = 1", E, "-", "[0] Assignment(a, b); [1] Assignment([0], 1)", "-"},
        CompileCase{"k = -1", E, "-", "[0] Minus(1); [1] Assignment(k, [0])", "-"},
        CompileCase{"k = -(1)", E, "-", "[0] Minus(1); [1] Assignment(k, [0])", "-"},
        CompileCase{"k = 2 - -1", E, "-", "[0] Minus(1); [1] Subtraction(2, [0]); [2] Assignment(k, [1])",
                    "-"},
        CompileCase{"k=+a", E, "-", "[0] Plus(a); [1] Assignment(k, [0])", "-"},
        CompileCase{"flag = TRUE", E, "-", "[0] Assignment(flag, TRUE)", "-"},
        CompileCase{"flag = False", E, "-", "[0] Assignment(flag, false)", "-"},
        CompileCase{"x = 1", E, "-", "[0] Assignment(x, 1)", "-"},
        CompileCase{"x = 1.0", E, "-", "[0] Assignment(x, 1f)", "-"},
        CompileCase{"t=a!=b||c<=d", E, "-",
                    "[0] NotEqual(a, b); [1] LessOrEqual(c, d); [2] Or([0], [1]); [3] Assignment(t, [2])",
                    "-"},
        CompileCase{"g = (pzeroone)-g", E, "-",
                    "[0] Minus(g); [1] CastToPZeroOne([0]); [2] Assignment(g, [1])", "-"},
        CompileCase{"x>0? y=1", SmProgramType::If, "[0] More(x, 0)", "[0] Assignment(y, 1)", "-"},
        CompileCase{"a ? b", SmProgramType::If, "[0] Terminate(a)", "[0] Terminate(b)", "-"},
        CompileCase{"x == 1 ? Open() : Close()", SmProgramType::IfElse, "[0] Equal(x, 1)",
                    "[0] Call(method Open)", "[0] Call(method Close)"}));

// Sm stands for SmException, Plain for another Nodus::Exception, Compiles for no exception.
enum class Kind { Compiles, Sm, Plain };

// The defaults describe a text that parsed: no messages, and -1 for a position that is not given.
struct Failure {
    Kind kind = Kind::Compiles;
    std::string message;
    std::string inner;
    std::int32_t begin = -1;
    std::int32_t end = -1;
};

// Parses the text and discards the result; just the way it fails is of interest. SmException is
// caught first so that its positions can be copied. An exception outside Nodus::Exception is not
// caught and fails the calling test.
Failure FailureOf(const std::string& text) {
    Failure f;
    try {
        Parser::Parsing(text);
    } catch (const SmException& e) {
        f = {Kind::Sm, e.what(), "", e.Begin(), e.End()};
    } catch (const Nodus::Exception& e) {
        f.kind = Kind::Plain;
        f.message = e.what();
        try {
            // Throws the nested exception if there is one and otherwise does nothing, so inner
            // stays empty for a plain failure without a cause. A nested exception other than
            // SmException would pass through to the caller.
            std::rethrow_if_nested(e);
        } catch (const SmException& inner) {
            f.inner = inner.what();
        }
    }
    return f;
}

struct FailCase {
    const char* text;
    Kind kind;
    const char* message;
    // Defaults to empty because the Sm rows carry no nested cause.
    const char* inner = "";
};

std::ostream& operator<<(std::ostream& out, const FailCase& c) {
    return out << c.text;
}

class Failures : public testing::TestWithParam<FailCase> {};

// The position is checked here as part of the message text; the Begin and End values have tests of
// their own below.
TEST_P(Failures, CarryTheMessageAndPosition) {
    const FailCase& c = GetParam();
    const Failure f = FailureOf(c.text);
    EXPECT_EQ(f.kind, c.kind);
    EXPECT_EQ(f.message, c.message);
    EXPECT_EQ(f.inner, c.inner);
}

// Positions count from zero: in "a = b)" the bracket is at 5. A missing closing bracket is
// reported at the end of the text, 6 for "a = (b". Failures inside a part of a conditional arrive
// as a plain exception naming that part, with the cause nested inside. Their positions still refer
// to the whole line: in "a ? b : c +" the plus is at 10, not at its place within the last part.
INSTANTIATE_TEST_SUITE_P(
    Texts, Failures,
    testing::Values(
        FailCase{"", Kind::Sm, "empty expression"}, FailCase{"   ", Kind::Sm, "empty expression"},
        FailCase{"\t\r\n", Kind::Sm, "empty expression"},
        FailCase{"a = b)", Kind::Sm, "missing opening bracket, position: 5"},
        FailCase{"a = (b", Kind::Sm, "missing closing bracket, position: 6"},
        FailCase{"k = 2--1", Kind::Sm, "skipped operator between: 2--1"},
        FailCase{"a++ + b", Kind::Sm, "skipped operator between: a++ + b"},
        FailCase{"Fire(1)", Kind::Sm, "skipped operator between: Fire(1"},
        FailCase{"a+++b", Kind::Sm, "more than two '+' in a row, position: 1"},
        FailCase{"x = a---b", Kind::Sm, "more than two '-' in a row, position: 5"},
        FailCase{"x = 1e3", Kind::Sm, "bad name: 1e3"}, FailCase{"x = .5", Kind::Sm, "bad name: .5"},
        FailCase{"x = 1.", Kind::Sm, "bad name: 1."}, FailCase{"x = a1", Kind::Sm, "bad name: a1"},
        FailCase{"a\t= 1", Kind::Sm, "bad name: a\t"},
        FailCase{"x = \xC3\xA4", Kind::Sm, "bad name: \xC3\xA4"},
        FailCase{"()", Kind::Sm, "operator before closing parenthesis: ("},
        FailCase{"(a++ )", Kind::Sm, "operator before closing parenthesis: ++ "},
        FailCase{"a = * b", Kind::Sm, "repetitive operators: = *"},
        // "+=" is cut before "++".
        FailCase{"a++=1", Kind::Sm, "repetitive operators: ++="},
        FailCase{"a +", Kind::Sm, "missing right argument, position: 2"},
        FailCase{"Fire() a", Kind::Sm, "critical error"}, FailCase{"a : b", Kind::Sm, "skipped operator '?'"},
        FailCase{"a : b ? c", Kind::Sm, "broken sequence '?' and ':'"},
        FailCase{"a ? b ? c", Kind::Sm, "more than one '?' per line"},
        FailCase{"a ? b : c : d", Kind::Sm, "more than one ':' per line"},
        FailCase{"? a", Kind::Plain, "error in condition (condition)?(expression)", "empty expression"},
        FailCase{"a ?", Kind::Plain, "error in expression (condition)?(expression)", "empty expression"},
        FailCase{"a ? : b", Kind::Plain, "error in expression1 (condition)?(expression):(expression2)",
                 "empty expression"},
        FailCase{"a ? b : c +", Kind::Plain, "error in expression2 (condition)?(expression):(expression2)",
                 "missing right argument, position: 10"},
        // Positions count UTF-16 units: the emoji is two of them.
        FailCase{"(b ? \xF0\x9F\x98\x80", Kind::Plain, "error in condition (condition)?(expression)",
                 "missing closing bracket, position: 7"}));

// The second mark is at 6 in "a ? b ? c". A two-byte UTF-8 letter in front is still one UTF-16
// unit and keeps it at 6, while the four-byte emoji takes two units and moves it to 7. A byte
// count would give 7 and 9.
TEST(ParserFailures, MarksCarryTheirPositionInUtf16Units) {
    struct Case {
        const char* text;
        std::int32_t position;
    };
    for (const Case& c : {Case{"a ? b ? c", 6}, Case{"\xC3\xA4 ? b ? c", 6},
                          Case{"\xF0\x9F\x98\x80 ? b ? c", 7}, Case{"a : b : c", 6}}) {
        const Failure f = FailureOf(c.text);
        EXPECT_EQ(f.kind, Kind::Sm) << c.text;
        EXPECT_EQ(f.begin, c.position) << c.text;
        // A single mark is reported as a range whose two ends coincide.
        EXPECT_EQ(f.end, c.position) << c.text;
    }
}

// The bracket's position, 5, is already written into the message, and the exception then carries
// -1 for both ends. The Failures table pins the message for this same text.
TEST(ParserFailures, RangeFailuresLoseTheirPositionOnceInTheMessage) {
    const Failure f = FailureOf("a = b)");
    EXPECT_EQ(f.begin, -1);
    EXPECT_EQ(f.end, -1);
}

// Failures the language has no message of its own for are not SmException.
TEST(ParserFailures, MissingOperandsAndOversizedLiteralsAreOtherKinds) {
    // A minus directly after an opening bracket is refused, although "k = -1" and "k = -(1)"
    // compile. 99999999999 is beyond the int32 maximum of 2147483647, and (sign) is not accepted
    // as a cast.
    for (const char* text : {"k = (-1)", "(-1)", "* a", "++", "a = 99999999999", "x = (sign)a"}) {
        const Failure f = FailureOf(text);
        EXPECT_EQ(f.kind, Kind::Plain) << text;
        // Asks just for some text, so the wording of these messages can change without breaking
        // the test.
        EXPECT_FALSE(f.message.empty()) << text;
    }
}

// Equal ends count as one pointer, so (4, 4) gives 1 like a single position, while (2, 5) gives 2.
TEST(SmExceptionPointers, CountTheGivenPositions) {
    EXPECT_EQ(SmException("m").Pointers(), 0);
    EXPECT_EQ(SmException("m", 4).Pointers(), 1);
    EXPECT_EQ(SmException("m", 4, 4).Pointers(), 1);
    EXPECT_EQ(SmException("m", 2, 5).Pointers(), 2);
    EXPECT_EQ(SmException("m", 2, 5).End(), 5);
}

} // namespace
