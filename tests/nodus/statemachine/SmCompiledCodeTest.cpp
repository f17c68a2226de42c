/*
 * Runs expression texts both as compiled programs and through the reference calculators of
 * ExpressionHarness, then compares the parameters and results the two sides leave. Both sides
 * start from the same named values: kStart fills the reference cells, and kStandard fills the
 * storage of a machine. The compiled side runs either through SmProgram::Calculate or as an action
 * or condition inside a machine's Update. Values are compared as the text that Bits makes, so a
 * float that is off by one bit or has the wrong sign of zero fails. The remaining tests cover
 * refused texts, the sharing of one program between machines, and the events a step raises.
 */
#include "ExpressionHarness.h"

#include "nodus/base/Object.h"
#include "nodus/base/Param.h"
#include "nodus/statemachine/model/SmCondition.h"
#include "nodus/statemachine/model/SmExpression.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/model/SmPlot.h"
#include "nodus/statemachine/model/SmState.h"
#include "nodus/statemachine/model/SmUnion.h"
#include "nodus/statemachine/programs/SmProgram.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "support/SmTestMethods.h"
#include "nodus/statemachine/storage/SmParameter.h"
#include "nodus/statemachine/storage/SmStorage.h"
#include "nodus/variant/Var.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace SmCompiledCodeTests {
namespace {

using namespace Nodus::StateMachine;
using ExpressionHarness::BoolCell;
using ExpressionHarness::BoundProgram;
using ExpressionHarness::Cells;
using ExpressionHarness::FloatCell;
using ExpressionHarness::IntCell;
using Nodus::Param;
using Nodus::ParamType;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class Owner final : public Nodus::Object {
public:
    void Fire() { ++Fired; }
    // The change test reads this count inside its listener, to tell whether a state was announced
    // before or after its OnEnter action ran.
    int Fired = 0;
};

// Makes "Fire" callable by name from expression texts. The refusal of "r = Fire()" depends on it:
// its message speaks of a void result, so the name has to be found first.
const TestSupport::SmTestMethods kOwner = TestSupport::SmTestMethods().Class<Owner>({{"Fire", &Owner::Fire}});

// One named parameter and its starting value. The type held by the value also decides which kind
// of reference cell is made and read for that name.
struct Start {
    const char* name;
    Param value;
};

// Edge values of every kind; the definition cannot spell a NaN, so it is
// written after the machine is made.
const Start kStart[] = {
    {"i", Param(0)},     {"r", Param(0)},    {"a", Param(10)},    {"b", Param(2)},    {"c", Param(-7)},
    {"m", Param(kMin)},  {"M", Param(kMax)}, {"g", Param(0.0f)},  {"f", Param(2.5f)}, {"z", Param(-0.0f)},
    {"h", Param(1e30f)}, {"n", Param(0.0f)}, {"t", Param(false)}, {"u", Param(true)},
};

// Has to list the same names, kinds and values as kStart, because the reference cells come from
// one and the storage from the other. The spelling of a number picks its kind: 0 makes an int and
// 0.0 a float, so the decimal points can't be dropped.
const char* kStandard = R"({"Storage": [{"Name": "i", "StartingValue": 0}, {"Name": "r", "StartingValue": 0},
    {"Name": "a", "StartingValue": 10}, {"Name": "b", "StartingValue": 2}, {"Name": "c", "StartingValue": -7},
    {"Name": "m", "StartingValue": -2147483648}, {"Name": "M", "StartingValue": 2147483647},
    {"Name": "g", "StartingValue": 0.0}, {"Name": "f", "StartingValue": 2.5}, {"Name": "z", "StartingValue": -0.0},
    {"Name": "h", "StartingValue": 1.0e30}, {"Name": "n", "StartingValue": 0.0},
    {"Name": "t", "StartingValue": false}, {"Name": "u", "StartingValue": true}]})";

// Floats become the decimal form of their 32 bits: 0.0 gives "0" and -0.0 gives "2147483648",
// though == calls them equal. The kind is not part of the text, so an int 0 and a float 0.0 both
// give "0".
std::string Bits(Param value) {
    switch (value.Type()) {
    case ParamType::Bool:
        return static_cast<bool>(value) ? "true" : "false";
    case ParamType::Int:
        return std::to_string(static_cast<std::int32_t>(value));
    case ParamType::Float:
        // Leaves the switch for the float code below, so the function ends in a return on every
        // path.
        break;
    }
    const float f = static_cast<float>(value);
    // All NaNs map to one word, so the sign and payload of a NaN are not compared, only that both
    // sides hold one.
    return std::isnan(f) ? "NaN" : std::to_string(std::bit_cast<std::uint32_t>(f));
}

// Reference cells holding the edge values the standard machine starts with.
Cells StandardCells() {
    Cells cells;
    for (const Start& start : kStart) {
        switch (start.value.Type()) {
        case ParamType::Bool:
            cells.Bool(start.name, static_cast<bool>(start.value));
            break;
        case ParamType::Int:
            cells.Int(start.name, static_cast<std::int32_t>(start.value));
            break;
        case ParamType::Float:
            // The table carries 0.0 for "n", so the NaN is put in here, as MakeStandard does for
            // the storage. The string_view makes this a comparison of characters; two plain
            // pointers would compare addresses.
            cells.Float(start.name, std::string_view(start.name) == "n" ? kNaN : static_cast<float>(start.value));
            break;
        }
    }
    return cells;
}

// Wraps a reference cell as a Param so that Bits can treat it like a storage value. The kind is
// taken from the table and not from the cell, so the cell must have been made with that kind, as
// StandardCells does.
Param CellValue(Cells& cells, const Start& start) {
    switch (start.value.Type()) {
    case ParamType::Bool:
        return Param(cells.Get<BoolCell>(start.name).Get());
    case ParamType::Int:
        return Param(cells.Get<IntCell>(start.name).Get());
    case ParamType::Float:
        break;
    }
    return Param(cells.Get<FloatCell>(start.name).Get());
}

class SmCompiledCode : public testing::Test {
protected:
    // The methods are installed before a test body can make a machine, so they are there when its
    // texts are bound.
    SmCompiledCode() { kOwner.InstallOn(mScene); }

    // Names the machines M0, M1 and so on by the number of handles held, so no two in a test
    // clash. The handle stays in mHandles until TearDown, which lets a test keep the returned
    // reference for its whole body.
    SmMachine& Make(const std::string& text) {
        mHandles.push_back(mScene.CreateMachine(mOwner, "M" + std::to_string(mHandles.size()), text));
        return *mScene.Machines().back();
    }

    SmMachine& MakeStandard() {
        SmMachine& machine = Make(kStandard);
        // GetFloat with a second argument stores that value, which turns "n" from 0.0 into the NaN
        // the reference cells hold. A machine made with Make(kStandard) alone would differ from
        // them in "n".
        machine.Storage().GetFloat("n", kNaN);
        return machine;
    }

    void TearDown() override {
        // Runs while the scene and the owner still exist, since the members are destroyed only
        // after TearDown.
        for (auto& handle : mHandles) handle->Dispose();
    }

    SmScene mScene;
    Owner mOwner;
    // Declared last, so the handles are destroyed before the owner and the scene they were made
    // from.
    std::vector<std::unique_ptr<ISmMachine>> mHandles;
};

// Texts over the edge values: wrapping integers, division by zero, NaN, -0,
// infinities and every clamp.
const char* const kTexts[] = {
    "r = a + b * c",
    "r = a - b - c",
    "r = M + a",
    "r = m - 1",
    "r = M * b",
    "r = a / c",
    "r = m / -1",
    "r = a / 0",
    "r = a % c",
    "r = c % b",
    "r = m % -1",
    "r = a % 0",
    "r = -m",
    "r = +c",
    "r = (abs)c",
    "r = (abs)m",
    "r = (int)f",
    "r = (int)-f",
    "r = (int)n",
    "r = (int)h",
    "r = (int)-h",
    "r = (int)a",
    "g = (float)M",
    "g = (float)f",
    "g = f + h",
    "g = f - h * h",
    "g = f * z",
    "g = f / g",
    "g = z / g",
    "g = f % 0.75",
    "g = -f % 1.0",
    "g = f % g",
    "g = n + f",
    "g = -z",
    "g = (abs)-f",
    "g = (abs)z",
    "g = (pone)f",
    "g = (pzero)z",
    "g = (mone)-f",
    "g = (mzero)z",
    "g = (mpone)h",
    "g = (monezero)n",
    "g = (pzeroone)-0.0",
    "g = (pzeroone)f",
    "t = f == 2.50005",
    "t = f != 2.50005",
    "t = n == n",
    "t = n != n",
    "t = n < f",
    "t = f <= f",
    "t = f > z",
    "t = z >= g",
    "t = a == 10",
    "t = a != c",
    "t = c < b",
    "t = m <= M",
    "t = a > b",
    "t = b >= a",
    "t = u == t",
    "t = u != t",
    "t = !u",
    "t = u && !t",
    "t = t || u",
    "t = t && (u = false)",
    "a += c",
    "a -= c",
    "a *= c",
    "a /= c",
    "a %= c",
    "a /= 0",
    "a %= 0",
    "M += 1",
    "f += h",
    "f -= 0.5",
    "f *= f",
    "f /= g",
    "f %= 1.0",
    "a++",
    "m--",
    "b = a++",
    "r = (i = 1) + (i = 2)",
    "a = a * a + 1",
    "r = 2 - -1",
    "g = (abs)-2.5",
    "r = (int)-(1.0 / 0.0)",
    "t = 1.0 < 2.0 && 3 > 2",
    "a > 5 ? r = 1 : r = 2",
    "a < 5 ? r = 1 : r = 2",
    "a < 5 ? r = 1",
    "u ? r = 3",
    "t ? r = 3 : a++",
    "f > 1.0 ? f = (mpone)(f * 0.5)",
    "u",
    "a",
    "f",
    "1.5",
    "a + b",
    "f * 2.0 > 4.0",
    "g = f + h * z",
    "g = f - f * 2.0",
    "g = n - f * f",
    "f -= g * f",
    "f += f * 0.5",
    "g = (pzero)(f - 3.0)",
    "g = (pzero)(z * 1.0)",
    "g = (mpone)(f * h)",
    "g = (pzeroone)(f / 4.0)",
    "g = (monezero)(f - h)",
    "g = (mone)(f * -2.0)",
    "g = (pone)(f + n)",
    "t = f > 1.0 && u",
    "t = a < 5 && !t",
    "t = a >= 3 || u",
    "t = g <= 0.0 || !u",
    "t = n < 0.0 || !u",
    "t = u && 2 < a",
    "t = 1.0 > f",
    "t = !t && f > 1.0",
    "t = !u || b == 2",
    "t = a > 1 && (a = 0) == 0",
    "t = (b > 1) && (u = (b = 0) == 0)",
    "t = !u && (u = false) == false",
    "a -= 3",
    "a *= -2",
    "b = 7",
    "f = 0.25",
    "u ? g = 1.5 : g = (pzero)(f - 9.0)",
    "r = c % 4",
    "r = m % 8",
    "r = M % 1073741824",
    "r = a % 1",
    "c %= 2",
    "t = u && u && !t",
    "t = u && t && u",
    "r = (int)(f * 1.5)",
    "r = (int)(f * h)",
    "r = (int)(n + f)",
    "r = (int)(mpone)(f - 0.5)",
    "r = a - (int)(f * -1.5)",
    "r = (int)(f + f * f)",
    "g = (float)(int)(f / 4.0)",
    "g = f + f * h * z",
    "g = z + h * h * z",
    "g = n - f * f * f",
    "f -= f * h * h",
    "g = (pone)(f + f * f * f)",
    "g = f + (z = f * f) * f",
};

// The compiled code leaves every parameter as the reference calculators do,
// bit for bit, run after run: folded literals, an assignment taking the
// operation that computes its value, results read through, and both forms
// of the conditional.
TEST_F(SmCompiledCode, AgreesWithTheCalculatorsOnEveryValue) {
    for (const char* text : kTexts) {
        // Both sides are made anew for each text, so one that changes "a" or "u" has no effect on
        // the next.
        Cells cells = StandardCells();
        BoundProgram reference(text, cells);
        SmMachine& machine = MakeStandard();
        const std::unique_ptr<SmProgram> compiled = SmProgram::Create(text, machine.Storage());
        // Later runs start from what earlier ones wrote. "a = a * a + 1" takes "a" from 10 to 101,
        // then 10202, then 104080805, so a wrong value carried over between runs shows up.
        for (int run = 0; run < 3; ++run) {
            reference.Run();
            compiled->Calculate();
            // All parameters are compared, not only the one assigned, so a write that lands in
            // another slot fails too.
            for (const Start& start : kStart) {
                ASSERT_EQ(Bits(machine.Storage()[start.name]), Bits(CellValue(cells, start)))
                    << text << ": " << start.name << " after run " << run + 1;
            }
        }
        // Only a program compiled as an expression has its own value compared, such as the sum of
        // "a + b".
        if (compiled->Compiled().Type == SmProgramType::Expression) {
            // The calculator decides the kind. The compiled program is then cast by reference to
            // the matching interface, so a program of another kind throws std::bad_cast and fails
            // the test instead of passing unnoticed.
            const Nodus::IData* value = reference.True().Result();
            if (const auto* b = dynamic_cast<const Nodus::IBoolGet*>(value)) {
                EXPECT_EQ(dynamic_cast<Nodus::IBoolGet&>(*compiled).Get(), b->Get()) << text;
            } else if (const auto* n = dynamic_cast<const Nodus::IIntGet*>(value)) {
                EXPECT_EQ(dynamic_cast<Nodus::IIntGet&>(*compiled).Get(), n->Get()) << text;
            } else if (const auto* f = dynamic_cast<const Nodus::IFloatGet*>(value)) {
                // Goes through Bits because a plain comparison would fail on two equal NaN results
                // and would accept 0.0 for -0.0.
                EXPECT_EQ(Bits(Param(dynamic_cast<Nodus::IFloatGet&>(*compiled).Get())),
                          Bits(Param(f->Get())))
                    << text;
            }
        }
        compiled->Dispose();
    }
}

// The step runs the same texts from the machine's own flat code, in which
// the handlers are reached through their addresses, and leaves every
// parameter as the calculators do, step after step.
TEST_F(SmCompiledCode, TheStepAgreesWithTheCalculatorsOnEveryValue) {
    for (const char* text : kTexts) {
        Cells cells = StandardCells();
        BoundProgram reference(text, cells);
        SmMachine& machine = MakeStandard();
        // An update action of the Any state runs in each step, so one Update stands against one
        // run of the reference.
        machine.SysCreateLayer("L").AnyState().OnUpdate().SysCreateExpression(text);
        for (int step = 0; step < 3; ++step) {
            reference.Run();
            machine.Update();
            for (const Start& start : kStart) {
                ASSERT_EQ(Bits(machine.Storage()[start.name]), Bits(CellValue(cells, start)))
                    << text << ": " << start.name << " after step " << step + 1;
            }
        }
    }
}

// Binding refuses what the overload table refuses, with its messages, and a
// refused text leaves no slot of the block taken.
TEST_F(SmCompiledCode, RefusalsKeepTheirMessagesAndTakeNoSlot) {
    SmMachine& machine = MakeStandard();
    struct Refusal {
        const char* text;
        const char* message;
    };
    // Literals are const int, and no entry turns one into a float, hence the refusal of "g = 1".
    // In "a = b = 1" the part "a = b" is taken first and yields a const int, which can't be
    // assigned to; that is why const int stands on both sides of the message.
    const Refusal refusals[] = {
        {"g = 1", "not found operator: float = const int"},
        {"r = Fire()", "not found operator: int = void"},
        {"g = (pone)a", "not found operator: (pone) int"},
        {"t = t + 1", "not found operator: bool + const int"},
        {"a = b = 1", "not found operator: const int = const int"},
        {"r = 2 + x", "undefined name: x"},
        {"a + 1 ? r = 1", "the return value of the condition can only be bool"},
    };
    std::size_t slots = 0;
    // The seven texts are refused ten times over. The first round may still grow the block, but a
    // slot kept by a refusal would make it larger in the nine rounds that follow.
    for (int round = 0; round < 10; ++round) {
        for (const Refusal& refusal : refusals) {
            // Stays empty when nothing is thrown, so a text that is wrongly accepted fails the
            // comparison below.
            std::string message;
            try {
                SmProgram::Create(refusal.text, machine.Storage());
            } catch (const std::exception& e) {
                message = e.what();
            }
            EXPECT_EQ(message, refusal.message) << refusal.text;
        }
        // The size is taken after the first round, so only growth in later rounds counts as a
        // leak.
        if (round == 0) slots = machine.Block().Size();
    }
    EXPECT_EQ(machine.Block().Size(), slots);
    // Both names occur in refused texts, so a count above zero would mean that a failed binding
    // still holds its parameter.
    EXPECT_EQ(machine.Storage().GetSmParameter("a").Ref(), 0);
    EXPECT_EQ(machine.Storage().GetSmParameter("r").Ref(), 0);
}

// Each step adds 7 to "N", and the first positive value lets the layer go to A. Nothing leads to B
// until a test adds a transition.
const char* kCounter = R"({"Storage": [{"Name": "N", "StartingValue": 0}], "Layers": [{"Name": "L",
    "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "N = N + 7"}]}}, "A": {}, "B": {}},
    "Transitions": [{"WhereFrom": "Any", "WhereTo": "A", "Condition": {"Code": [{"Expression": "N > 0"}]}}]}]})";

// Machines of one definition share one flat program until one of them is
// edited; the edited one then runs its own, and the other runs on unchanged.
TEST_F(SmCompiledCode, AnEditedMachineStopsSharingItsProgram) {
    SmMachine& first = Make(kCounter);
    SmMachine& second = Make(kCounter);
    // Compares addresses: the two machines run the very same program object, not two equal ones.
    EXPECT_EQ(&first.RunProgram(), &second.RunProgram());
    first.Update();
    second.Update();

    SmLayer& layer = *first.Layers().front();
    // From here a step of the first machine adds 7 + 100. Its "N" goes from 7 to 114, which does
    // not yet meet the new condition "N > 200", while the second machine goes from 7 to 14.
    layer.AnyState().OnUpdate().SysCreateExpression("N = N + 100");
    layer.SysCreateTransition("A", "B").Condition().SysCreateExpression("N > 200");
    first.Update();
    second.Update();
    EXPECT_NE(&first.RunProgram(), &second.RunProgram());
    EXPECT_EQ(static_cast<std::int32_t>(first.Storage()["N"]), 7 + 107);
    EXPECT_EQ(static_cast<std::int32_t>(second.Storage()["N"]), 14);
    // This step takes "N" from 114 to 221, past 200, and the added transition leads to B in the
    // same step. The second machine has no such transition and stays in A.
    first.Update();
    EXPECT_EQ(layer.CurrentState()->Name(), "B");
    EXPECT_EQ(second.Layers().front()->CurrentState()->Name(), "A");

    // The last expression is the added "N = N + 100". It is rewritten to subtract 1 and moved one
    // place forward, so the next step changes "N" by -1 + 7 = 6.
    SmExpression& added = *layer.AnyState().OnUpdate().Expressions().back();
    added.SysSetExpression("N = N - 1");
    added.SysChangeIndex(-1);
    first.Update();
    EXPECT_EQ(static_cast<std::int32_t>(first.Storage()["N"]), 7 + 107 + 107 + 6);
    // After the move the front expression is "N = N - 1", and destroying it leaves a step of +7.
    // Had the move not taken effect, "N = N + 7" would go instead and the step would subtract 1.
    layer.AnyState().OnUpdate().Expressions().front()->SysDestroy();
    first.Update();
    EXPECT_EQ(static_cast<std::int32_t>(first.Storage()["N"]), 7 + 107 + 107 + 6 + 7);

    // A machine made later from the text still takes the shared program.
    EXPECT_EQ(&Make(kCounter).RunProgram(), &second.RunProgram());
}

// The step tells listeners of the layer about every state it enters, in the
// order the actions run.
TEST_F(SmCompiledCode, TheStepRaisesTheChangesOfTheCurrentState) {
    // The raw string needs the delimiter J because the text "Fire()" is followed by a quote, and
    // that pair of characters would end a plain raw string.
    SmMachine& machine = Make(R"J({"Storage": [{"Name": "N", "StartingValue": 0}], "Layers": [{"Name": "L",
        "States": {"A": {"OnEnter": {"Code": [{"Expression": "Fire()"}]}}, "B": {}},
        "Transitions": [{"WhereFrom": "Any", "WhereTo": "A", "Condition": {"Code": [{"Expression": "true"}]}},
        {"WhereFrom": "A", "WhereTo": "B", "Condition": {"Code": [{"Expression": "N > 1"}]}}]}]})J");
    SmLayer& layer = *machine.Layers().front();
    std::vector<std::string> seen;
    // The listener notes the state and the count of Fire calls at the moment of the event, which
    // is what shows the order of announcement and action.
    Nodus::Subscription watch = layer.PropertyChanged.Subscribe([&](SmObject&, std::string_view property) {
        seen.push_back(std::string(property) + " " + layer.CurrentState()->Name() + " fired " +
                       std::to_string(mOwner.Fired));
    });
    for (int i = 0; i < 3; ++i) {
        // Only the last pass, with "N" at 2, meets "N > 1". Three steps give two entries, so a
        // step that changes no state raises nothing.
        machine.Storage().GetInt("N", i);
        machine.Update();
    }
    // A is announced with a count of 0, before its OnEnter calls Fire. The count of 1 at B shows
    // that Fire ran once in between.
    EXPECT_EQ(seen, (std::vector<std::string>{"CurrentState A fired 0", "CurrentState B fired 1"}));
    EXPECT_TRUE(watch);
    // AnyAttached is asked of the event type and not of this layer, so the last check needs every
    // other subscription to be gone as well.
    EXPECT_TRUE(SmPropertyChangedEvent::AnyAttached());
    watch.Reset();
    EXPECT_FALSE(SmPropertyChangedEvent::AnyAttached());
}

// Every clamp on the values where its bounds and NaN decide, written alone
// and folded into the product that feeds it, leaves the bits the calculators
// leave.
TEST_F(SmCompiledCode, ClampsAgreeWithTheCalculatorsAtTheirBounds) {
    const char* clamps[] = {"(pone)", "(pzero)", "(mone)", "(mzero)", "(mpone)", "(monezero)", "(pzeroone)"};
    const float values[] = {-0.0f, 0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 2.0f, -2.0f, kNaN,
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    SmMachine& machine = MakeStandard();
    for (const char* clamp : clamps) {
        // Multiplying by 1.0 keeps each of the values, so both texts give the clamp the same
        // input, once directly and once out of a product.
        for (const std::string& text : {std::string("g = ") + clamp + "f", std::string("g = ") + clamp + "(f * 1.0)"}) {
            const std::unique_ptr<SmProgram> compiled = SmProgram::Create(text, machine.Storage());
            for (const float value : values) {
                Cells cells;
                cells.Float("f", value);
                cells.Float("g", 0.0f);
                BoundProgram reference(text, cells);
                reference.Run();
                // The program is compiled once per text and reads "f" anew in each run, so the
                // value must be stored before Calculate. "g" is overwritten by the run and needs
                // no reset.
                machine.Storage().GetFloat("f", value);
                compiled->Calculate();
                EXPECT_EQ(Bits(machine.Storage()["g"]), Bits(Param(cells.Get<FloatCell>("g").Get())))
                    << text << " of " << value;
            }
            compiled->Dispose();
        }
    }
}

// The step runs each float operation that may finish its result in the form
// its instruction needs: the result left as it is, clamped, truncated to int,
// or both. Every operation in every form, on the values where the bounds, NaN,
// the infinities and the range of int decide, leaves the bits the calculators
// leave.
TEST_F(SmCompiledCode, TheStepFinishesFloatResultsAsTheCalculatorsDo) {
    const char* operations[] = {"f + z",     "f - z",     "f * f",         "f / z",         "z + f * f",
                                "z - f * f", "z + f * 2.0", "z - f * 2.0", "z + f * f * f", "z - f * f * f",
                                "f + 0.5",   "f - 0.5",   "f * 2.0",       "f / 4.0"};
    const char* clamps[] = {"(pone)", "(pzero)", "(mone)", "(mzero)", "(mpone)", "(monezero)", "(pzeroone)"};
    // 3e9 and -3e9 lie outside the int range, which ends at 2147483647, as do the infinities, so
    // the cast to int has to settle values it can't represent.
    const float values[] = {-0.0f, 0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 2.0f, -2.0f, kNaN, 3e9f, -3e9f,
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    // Pairs each operation with two of the seven clamps. The first gets numbers 0 and 3, the
    // second 2 and 5, the third 4 and 0; over the fourteen operations each clamp comes up four
    // times. The 7 in the index must match the length of clamps.
    std::size_t turn = 0;
    for (const char* operation : operations) {
        // The parentheses make a clamp or cast put in front apply to the finished result and not
        // to the first operand.
        const std::string x = std::string("(") + operation + ")";
        // Both clamps are picked when the loop starts, so the increment in the body does not shift
        // the second one.
        for (const char* clamp : {clamps[turn % 7], clamps[(turn + 3) % 7]}) {
            ++turn;
            for (const std::string& text : {"g = " + x, "g = " + std::string(clamp) + x, "r = (int)" + x,
                                            "r = (int)" + std::string(clamp) + x}) {
                SmMachine& machine = MakeStandard();
                machine.SysCreateLayer("L").AnyState().OnUpdate().SysCreateExpression(text);
                for (const float value : values) {
                    Cells cells;
                    cells.Float("f", value);
                    // The texts assign only "g" or "r", so "z" keeps its -0.0 in the machine for
                    // all values and these new cells still match it.
                    cells.Float("z", -0.0f);
                    cells.Float("g", 0.0f);
                    cells.Int("r", 0);
                    BoundProgram reference(text, cells);
                    reference.Run();
                    machine.Storage().GetFloat("f", value);
                    machine.Update();
                    // Both targets are checked for each text; the one it does not write must still
                    // hold its starting zero.
                    EXPECT_EQ(Bits(machine.Storage()["g"]), Bits(Param(cells.Get<FloatCell>("g").Get())))
                        << text << " of " << value;
                    EXPECT_EQ(Bits(machine.Storage()["r"]), Bits(Param(cells.Get<IntCell>("r").Get())))
                        << text << " of " << value;
                }
            }
        }
    }
}

// A machine's step evaluates a condition as branches of its own code: as a
// union's condition and as the pause, each text yields what the calculators
// yield and leaves every parameter as they do.
TEST_F(SmCompiledCode, TheStepsConditionsAgreeWithTheCalculators) {
    const char* texts[] = {
        "u",
        "!u",
        "t",
        "f > 2.0 && u",
        "f > 2.0 && !u",
        "a < 5 || t",
        "a < 5 || !u",
        "n < 0.0 || !u",
        "n >= 0.0 && u",
        "z == 0.0",
        "c != -7 || u",
        "b >= 2 && a > 9",
        "(abs)c > 6 && u",
        "a % 4 == 2",
        "true",
        "false",
        "1 < 2",
        "t = a > 1",
        "(t = !t) && u",
        "!u && (u = false) == false",
        "u && u && !t",
        "u && t && u",
        "(int)(f * 1.5) == 3",
    };
    for (const char* text : texts) {
        for (const bool union_ : {true, false}) {
            // Some texts assign while they are evaluated, so each of the two places starts from
            // new cells and a new machine.
            Cells cells = StandardCells();
            BoundProgram reference(text, cells);
            reference.Run();
            const auto* expected = dynamic_cast<const Nodus::IBoolGet*>(reference.True().Result());
            // The result is dereferenced below, so a text that does not yield a bool has to stop
            // the test here.
            ASSERT_NE(expected, nullptr) << text;

            SmMachine& machine = MakeStandard();
            SmLayer& layer = machine.SysCreateLayer("L");
            SmCondition& condition = union_ ? layer.SysCreateUnion("U").Condition() : layer.AnyState().Pause();
            condition.SysCreateExpression(text);
            // One step stands against one run of the reference. "(t = !t) && u" flips "t" to true;
            // a condition evaluated twice in the step would flip it back and fail.
            machine.Update();
            EXPECT_EQ(condition.Result(), expected->Get()) << text << (union_ ? " as a union" : " as the pause");
            for (const Start& start : kStart) {
                EXPECT_EQ(Bits(machine.Storage()[start.name]), Bits(CellValue(cells, start)))
                    << text << ": " << start.name;
            }
        }
    }
}

// Integer steps in a row, which the step may join two at a time, leave every
// parameter as the calculators do, step after step: on one slot twice, wrapping
// at the edges, and with constants on both sides of the 16-bit range.
TEST_F(SmCompiledCode, StepsInARowAgreeWithTheCalculators) {
    // "M += 1" and "m -= 1" wrap in the first step. In "c -= -32768" the constant fits 16 bits but
    // its negation, 32768, does not; the first step takes "c" from -7 to -4 and then to 32764.
    const char* texts[] = {"a++",        "a++",        "b--", "c += 3",     "M += 1",      "m -= 1",
                           "i += 40000", "r -= 40000", "i++", "b += 32767", "c -= -32768", "r -= 2"};
    Cells cells = StandardCells();
    // Held by pointer, so a growing vector moves no BoundProgram.
    std::vector<std::unique_ptr<BoundProgram>> references;
    SmMachine& machine = MakeStandard();
    SmLayer& layer = machine.SysCreateLayer("L");
    for (const char* text : texts) {
        // All references are bound to one set of cells, so each one starts from what the one
        // before it left, as the expressions of one action do.
        references.push_back(std::make_unique<BoundProgram>(text, cells));
        layer.AnyState().OnUpdate().SysCreateExpression(text);
    }
    for (int step = 0; step < 3; ++step) {
        for (const auto& reference : references) reference->Run();
        machine.Update();
        for (const Start& start : kStart) {
            ASSERT_EQ(Bits(machine.Storage()[start.name]), Bits(CellValue(cells, start)))
                << start.name << " after step " << step + 1;
        }
    }
}

} // namespace
} // namespace SmCompiledCodeTests
