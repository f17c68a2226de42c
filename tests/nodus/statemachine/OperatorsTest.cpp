/*
 * Runs short expressions over named cells and checks what the operators leave behind, with
 * overflow, division by zero, NaN and signed zero as the main edges. In the table tests the text
 * and a fresh set of cells go into a BoundProgram, Run executes it, and Read and Show turn the
 * target cell into text for comparison. Further tests keep hold of result objects to see when they
 * re-read their operand, count reads on operators made directly through BaseOp::Create, and pin
 * the message raised when no operator fits the operand types. Binding happens while BoundProgram
 * is constructed, so those type errors appear before Run.
 */
#include "ExpressionHarness.h"

#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/parser/operations/BaseOp.h"
#include "nodus/statemachine/parser/operations/binary/BinaryOperations.h"
#include "nodus/statemachine/parser/operations/compare/CompareOperations.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

namespace {

using ExpressionHarness::BoolCell;
using ExpressionHarness::BoundList;
using ExpressionHarness::BoundProgram;
using ExpressionHarness::Cells;
using ExpressionHarness::FloatCell;
using ExpressionHarness::IntCell;
using Nodus::StateMachine::BaseOp;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();
// Never equal to itself, so expected values go through Show, which turns NaN into the same text on
// both sides.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using Value = std::variant<bool, std::int32_t, float>;

// The parameters every case starts from.
void Standard(Cells& cells) {
    // The targets i, r, g and t start at zero or false, so a skipped assignment shows up as the
    // start value: "a < 5 ? r = 1" has to leave r at 0.
    cells.Int("i", 0);
    cells.Int("r", 0);
    cells.Int("a", 10);
    cells.Int("b", 2);
    cells.Int("c", 3);
    cells.Int("d", 4);
    // The limits come in as cells because a minus sign is an operator of its own: writing the
    // minimum as a literal would first need 2147483648, which does not fit an int32.
    cells.Int("m", kMin);
    cells.Int("M", kMax);
    cells.Float("g", 0.0f);
    cells.Float("f", 2.0f);
    cells.Float("n", kNaN);
    cells.Bool("t", false);
    cells.Bool("u", true);
}

// Bit-exact for floats (so -0 differs from +0), any NaN matching any NaN.
std::string Show(const Value& v) {
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
    const float f = std::get<float>(v);
    if (std::isnan(f)) return "NaN";
    // The suffix marks the sign bit, which a numeric comparison would miss, since -0.0f == 0.0f is
    // true.
    return std::to_string(f) + (std::signbit(f) ? " (neg)" : "");
}

// Only the alternative held by like matters, not its value: it picks the cell type to ask for. An
// expected value of another type than the target cell would therefore ask for the wrong kind of
// cell.
Value Read(Cells& cells, const std::string& name, const Value& like) {
    if (std::holds_alternative<bool>(like)) return cells.Get<BoolCell>(name).Get();
    if (std::holds_alternative<std::int32_t>(like)) return cells.Get<IntCell>(name).Get();
    return cells.Get<FloatCell>(name).Get();
}

// The target is named apart from the text because one expression can change two cells: "b = a++"
// appears twice, once checking b and once checking a.
struct RunCase {
    const char* text;
    const char* target;
    // Write the literal in the type of the target cell, 10.0f for g and 10 for r, because the
    // variant's alternative decides how the cell is read.
    Value expected;
};

// gtest prints a parameter through this operator, so a failing case shows its expression instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const RunCase& c) {
    return out << c.text;
}

class Runs : public testing::TestWithParam<RunCase> {};

// Cells are rebuilt for each case, because many expressions overwrite their own inputs, such as
// "M++" or "a /= 0".
TEST_P(Runs, LeaveTheExpectedValue) {
    const RunCase& c = GetParam();
    Cells cells;
    Standard(cells);
    BoundProgram program(c.text, cells);
    program.Run();
    EXPECT_EQ(Show(Read(cells, c.target, c.expected)), Show(c.expected)) << c.text;
}

// Integer arithmetic wraps and does not trap: M + 1 gives kMin, and m / -1 stays kMin. Dividing by
// zero yields 0 and the remainder keeps the dividend, so 7 / 0 is 0 and 7 % 0 is 7. Division
// truncates toward zero, hence -7 / 2 is -3. With a=10, b=2, c=3, d=4, "a - b * c + d" is 10 - (6
// + 4) = 0, because the addition runs before the subtraction. "(i = 1) + (i = 2)" is 4, because
// both operands read i after both assignments have run.
INSTANTIATE_TEST_SUITE_P(
    IntArithmetic, Runs,
    testing::Values(RunCase{"r = 7 / 0", "r", 0}, RunCase{"r = 7 % 0", "r", 7},
                    RunCase{"r = m / -1", "r", kMin}, RunCase{"r = m % -1", "r", 0},
                    RunCase{"r = 5 % -1", "r", 0}, RunCase{"r = -7 / 2", "r", -3},
                    RunCase{"r = -7 % 2", "r", -1}, RunCase{"r = 7 % -2", "r", 1},
                    RunCase{"r = M + 1", "r", kMin}, RunCase{"r = m - 1", "r", kMax},
                    RunCase{"r = M * 2", "r", -2}, RunCase{"r = -m", "r", kMin}, RunCase{"r = +a", "r", 10},
                    RunCase{"r = (abs)m", "r", kMin}, RunCase{"r = (abs)-5", "r", 5},
                    RunCase{"M++", "M", kMin}, RunCase{"m--", "m", kMax}, RunCase{"M += 1", "M", kMin},
                    RunCase{"r = a - b * c + d", "r", 0}, RunCase{"r = 20 - 5 - 3", "r", 12},
                    RunCase{"r = 2 - -1", "r", 3}, RunCase{"b = a++", "b", 11}, RunCase{"b = a++", "a", 11},
                    RunCase{"r = (i = 1) + (i = 2)", "r", 4}, RunCase{"a -= 3", "a", 7},
                    RunCase{"a *= 3", "a", 30}, RunCase{"a /= 4", "a", 2}, RunCase{"a %= 4", "a", 2},
                    RunCase{"a /= 0", "a", 0}, RunCase{"a %= 0", "a", 10}, RunCase{"m /= -1", "m", kMin}));

// Conversion to int truncates toward zero, turns NaN into 0 and saturates: 3000000000.0 becomes
// kMax, where integer arithmetic would wrap. 16777217 is 2^24 + 1, which a float cannot hold, so
// it rounds to 16777216.
INSTANTIATE_TEST_SUITE_P(
    Casts, Runs,
    testing::Values(RunCase{"r = (int)2.9", "r", 2}, RunCase{"r = (int)-2.9", "r", -2},
                    RunCase{"r = (int)n", "r", 0}, RunCase{"r = (int)(1.0 / 0.0)", "r", kMax},
                    RunCase{"r = (int)-(1.0 / 0.0)", "r", kMin}, RunCase{"r = (int)3000000000.0", "r", kMax},
                    RunCase{"r = (int)-3000000000.0", "r", kMin}, RunCase{"r = (int)a", "r", 10},
                    RunCase{"g = (float)16777217", "g", 16777216.0f}, RunCase{"g = (float)a", "g", 10.0f},
                    RunCase{"g = (float)f", "g", 2.0f}, RunCase{"g = (abs)-2.5", "g", 2.5f}));

// Division by zero follows IEEE rules here, unlike the integer case: infinity for /, NaN for %.
// The remainder takes the sign of the dividend, so -5.5 % 2.0 is -1.5. The last three rows pin the
// sign of zero: (pzero) turns -0.0 into +0.0, while (mone) leaves -0.0 alone.
INSTANTIATE_TEST_SUITE_P(
    FloatArithmetic, Runs,
    testing::Values(RunCase{"g = 5.5 % 2.0", "g", 1.5f}, RunCase{"g = -5.5 % 2.0", "g", -1.5f},
                    RunCase{"g = 1.0 % 0.0", "g", kNaN}, RunCase{"g = 1.0 / 0.0", "g", kInf},
                    RunCase{"g = -1.0 / 0.0", "g", -kInf}, RunCase{"g = -0.0", "g", -0.0f},
                    RunCase{"g = 0.25 + 0.5 * f", "g", 1.25f}, RunCase{"f -= 0.5", "f", 1.5f},
                    RunCase{"f *= 1.5", "f", 3.0f}, RunCase{"f /= 0.0", "f", kInf},
                    RunCase{"f %= 0.0", "f", kNaN}, RunCase{"f += n", "f", kNaN},
                    RunCase{"g = (pzero)-0.0", "g", 0.0f}, RunCase{"g = (mzero)0.0", "g", 0.0f},
                    RunCase{"g = (mone)-0.0", "g", -0.0f}));

// Float equality has a tolerance but < has none, so 1.0 and 1.00005 are both equal and ordered,
// while 1.0 and 1.001 are already unequal. With NaN on either side just != is true; "n == n" is
// false.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, Runs,
    testing::Values(RunCase{"t = 1.0 == 1.00005", "t", true}, RunCase{"t = 1.0 != 1.00005", "t", false},
                    RunCase{"t = 1.0 < 1.00005", "t", true}, RunCase{"t = 1.0 == 1.001", "t", false},
                    RunCase{"t = 1.0 <= 1.0", "t", true}, RunCase{"t = 2.0 > 1.0", "t", true},
                    RunCase{"t = n < 1.0", "t", false}, RunCase{"t = n >= n", "t", false},
                    RunCase{"t = n == n", "t", false}, RunCase{"t = n != n", "t", true},
                    RunCase{"t = m < 0", "t", true}, RunCase{"t = M > m", "t", true},
                    RunCase{"t = 3 <= 3", "t", true}, RunCase{"t = 3 >= 4", "t", false},
                    RunCase{"t = 3 == 3", "t", true}, RunCase{"t = 3 != 3", "t", false},
                    RunCase{"t = true == false", "t", false}, RunCase{"t = true != false", "t", true},
                    RunCase{"t = !u", "t", false}, RunCase{"t = u && !u", "t", false},
                    RunCase{"t = u || t", "t", true}, RunCase{"t = 1.0 > 0.5 && u", "t", true},
                    // Every operator of a list runs: the assignment happens although t is false.
                    RunCase{"t = t && (u = false)", "u", false}));

// A condition without an else part leaves the target untouched when it is false: a is 10, so "a <
// 5 ? r = 1" keeps r at 0.
INSTANTIATE_TEST_SUITE_P(Conditionals, Runs,
                         testing::Values(RunCase{"a > 5 ? r = 1 : r = 2", "r", 1},
                                         RunCase{"a < 5 ? r = 1 : r = 2", "r", 2},
                                         RunCase{"a < 5 ? r = 1", "r", 0}, RunCase{"u ? r = 3", "r", 3}));

struct ClampCase {
    const char* clamp;
    float in;
    float out;
};

TEST(Clamps, BoundTheirRangeAndLetNaNThrough) {
    // Inputs lie below, inside or above the bounds. (mpone), for example, takes 3.5 to 1 and -7.25
    // to -1 but keeps 0.5. The NaN rows matter because a clamp built from swapped comparisons
    // could return a bound instead of NaN.
    const ClampCase cases[] = {
        {"(pone)", 2.0f, 1.0f},      {"(pone)", -2.0f, -2.0f},     {"(pone)", 0.5f, 0.5f},
        {"(pzero)", -2.0f, 0.0f},    {"(pzero)", 2.0f, 2.0f},      {"(mone)", -2.0f, -1.0f},
        {"(mone)", 2.0f, 2.0f},      {"(mzero)", 2.0f, 0.0f},      {"(mzero)", -2.0f, -2.0f},
        {"(mpone)", 3.5f, 1.0f},     {"(mpone)", -7.25f, -1.0f},   {"(mpone)", 0.5f, 0.5f},
        {"(monezero)", 0.5f, 0.0f},  {"(monezero)", -2.0f, -1.0f}, {"(monezero)", -0.5f, -0.5f},
        {"(pzeroone)", -0.5f, 0.0f}, {"(pzeroone)", 2.0f, 1.0f},   {"(pzeroone)", 0.5f, 0.5f},
        {"(pone)", kNaN, kNaN},      {"(pzero)", kNaN, kNaN},      {"(mone)", kNaN, kNaN},
        {"(mzero)", kNaN, kNaN},     {"(mpone)", kNaN, kNaN},      {"(monezero)", kNaN, kNaN},
        {"(pzeroone)", kNaN, kNaN},
    };
    for (const ClampCase& c : cases) {
        Cells cells;
        // Passing the input through a cell allows NaN and negative values without adding a Minus
        // operator to the expression.
        FloatCell& v = cells.Float("v", c.in);
        cells.Float("g", 0.0f);
        BoundProgram program(std::string("g = ") + c.clamp + "v", cells);
        program.Run();
        EXPECT_EQ(Show(cells.Get<FloatCell>("g").Get()), Show(c.out)) << c.clamp << " " << v.Get();
    }
}

TEST(Results, PassAndStepReadTheirOperandWhenAsked) {
    Cells cells;
    BoolCell& hit = cells.Bool("hit", true);
    IntCell& a = cells.Int("a", 1);

    BoundProgram pass("hit", cells);
    pass.Run();
    // A reference cast throws std::bad_cast on a mismatch, so a result of the wrong type fails the
    // test here.
    const auto& passResult = dynamic_cast<const Nodus::IBoolGet&>(*pass.True().Result());
    EXPECT_TRUE(passResult.Get());
    // No Run follows this change, so the new value can only arrive if the result reads the cell on
    // demand.
    hit.Set(false);
    EXPECT_FALSE(passResult.Get());

    BoundProgram step("a++", cells);
    step.Run();
    const auto& stepResult = dynamic_cast<const Nodus::IIntGet&>(*step.True().Result());
    EXPECT_EQ(stepResult.Get(), 2);
    // The step result follows the cell too: 2 after a++ on 1, then 40 without another run. This
    // also leaves a at 40 for the sum below.
    a.Set(40);
    EXPECT_EQ(stepResult.Get(), 40);

    // A value calculator keeps what it computed.
    BoundProgram sum("a + 1", cells);
    const auto& sumResult = dynamic_cast<const Nodus::IIntGet&>(*sum.True().Result());
    // Read before the first Run, so this pins the initial value of a calculator.
    EXPECT_EQ(sumResult.Get(), 0);
    sum.Run();
    // Clearing a after the run separates the two behaviours: a stored sum stays 40 + 1 = 41, while
    // one computed on demand would give 1.
    a.Set(0);
    EXPECT_EQ(sumResult.Get(), 41);
}

TEST(Results, CallsReachTheirSlotOncePerRun) {
    Cells cells;
    cells.Int("x", 1);
    BoundProgram fire("Fire()", cells);
    fire.Run();
    fire.Run();
    EXPECT_EQ(cells.Method("Fire").Calls(), 2);

    // Method slots are counted by name, so the branch not taken has to show zero calls, not merely
    // a smaller number.
    BoundProgram choose("x == 1 ? Open() : Close()", cells);
    choose.Run();
    EXPECT_EQ(cells.Method("Open").Calls(), 1);
    EXPECT_EQ(cells.Method("Close").Calls(), 0);
}

// Operand that counts how often it is read, which makes a skipped read observable.
class CountingBool final : public Nodus::IBoolGet {
public:
    explicit CountingBool(bool value) : mValue(value) {}
    bool Get() const override {
        ++mReads;
        return mValue;
    }
    int Reads() const { return mReads; }

private:
    bool mValue;
    // Mutable because Get is const in the interface but still has to count.
    mutable int mReads = 0;
};

// And stops at a false left operand and Or at a true one. This spares just the read of the right
// operand: in a compiled list, an operator producing that operand has already run by then.
TEST(Logic, ReadsTheRightOperandOnlyWhenItDecides) {
    struct Case {
        std::type_index op;
        bool left;
        int rightReads;
    };
    for (const Case& c :
         {Case{typeid(Nodus::StateMachine::And), false, 0}, Case{typeid(Nodus::StateMachine::And), true, 1},
          Case{typeid(Nodus::StateMachine::Or), true, 0}, Case{typeid(Nodus::StateMachine::Or), false, 1}}) {
        CountingBool left(c.left);
        CountingBool right(true);
        // The vector holds plain pointers to the two locals, which are declared before calc and so
        // outlive it.
        std::vector<Nodus::IData*> args{&left, &right};
        auto calc = BaseOp::Create(c.op, args);
        calc->Calculate();
        EXPECT_EQ(right.Reads(), c.rightReads) << c.op.name() << " " << c.left;
    }
}

struct NotFoundCase {
    const char* text;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const NotFoundCase& c) {
    return out << c.text;
}

class NotFound : public testing::TestWithParam<NotFoundCase> {};

// Constructing the program has to throw; Run is never called. The handlers are tried in order, so
// SmException comes first to tell it apart from the plain Nodus::Exception expected here.
TEST_P(NotFound, NamesTheBoundDescriptor) {
    const NotFoundCase& c = GetParam();
    Cells cells;
    Standard(cells);
    try {
        BoundProgram program(c.text, cells);
        ADD_FAILURE() << c.text << " was bound";
    } catch (const Nodus::StateMachine::SmException& e) {
        ADD_FAILURE() << c.text << " failed as SmException: " << e.what();
    } catch (const Nodus::Exception& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
}

// Nothing converts implicitly, so "g = 1" fails as float = const int. Literals and computed values
// are described as const, cells are not. "i = a = 1" groups from the left: i = a binds and yields
// a const int, which then cannot be assigned to. In "u = u == 1" the comparison binds first, so
// the message names bool == const int and not the assignment.
INSTANTIATE_TEST_SUITE_P(
    Descriptors, NotFound,
    testing::Values(NotFoundCase{"g = 1", "not found operator: float = const int"},
                    NotFoundCase{"i = 1.0", "not found operator: int = const float"},
                    NotFoundCase{"i = Fire()", "not found operator: int = void"},
                    NotFoundCase{"g = (pone)i", "not found operator: (pone) int"},
                    NotFoundCase{"u + 1", "not found operator: bool + const int"},
                    NotFoundCase{"i = a = 1", "not found operator: const int = const int"},
                    NotFoundCase{"i = (u == u)", "not found operator: int = const bool"},
                    NotFoundCase{"!i", "not found operator: ! int"},
                    NotFoundCase{"1++", "not found operator: ++ const int"},
                    NotFoundCase{"i && u", "not found operator: int && bool"},
                    NotFoundCase{"Fire()++", "not found operator: ++ call"},
                    NotFoundCase{"g = -u", "not found operator: - bool"},
                    NotFoundCase{"t = 1.0 < 2", "not found operator: const float < const int"},
                    NotFoundCase{"u = u == 1", "not found operator: bool == const int"},
                    NotFoundCase{"g = (float)u", "not found operator: (float) bool"},
                    NotFoundCase{"g += 1", "not found operator: float += const int"},
                    NotFoundCase{"i %= g", "not found operator: int %= float"},
                    NotFoundCase{"(abs)u", "not found operator: (abs) bool"}));

// A wrong operand count is reported as SmException, unlike a wrong operand type, which gives a
// plain exception naming the descriptor. Unary plus does not help here, since the parser emits
// Plus for it and not Addition.
TEST(Create, RefusesAnOperandCountThatNoOverloadHas) {
    ExpressionHarness::IntCell one(1);
    std::vector<Nodus::IData*> args{&one};
    try {
        BaseOp::Create(typeid(Nodus::StateMachine::Addition), args);
        ADD_FAILURE() << "created";
    } catch (const Nodus::StateMachine::SmException& e) {
        EXPECT_STREQ(e.what(), "critical error");
    }
}

} // namespace
