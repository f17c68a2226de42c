#include "ExpressionHarness.h"

#include "nodus/base/Object.h"
#include "nodus/base/Param.h"
#include "nodus/statemachine/model/SmExpression.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/model/SmPlot.h"
#include "nodus/statemachine/programs/SmProgram.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "support/SmTestMethods.h"
#include "nodus/statemachine/storage/SmParameter.h"
#include "nodus/statemachine/storage/SmStorage.h"
#include "nodus/variant/Var.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    int Fired = 0;
};

const TestSupport::SmTestMethods kOwner = TestSupport::SmTestMethods().Class<Owner>({{"Fire", &Owner::Fire}});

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

const char* kStandard = R"({"Storage": [{"Name": "i", "StartingValue": 0}, {"Name": "r", "StartingValue": 0},
    {"Name": "a", "StartingValue": 10}, {"Name": "b", "StartingValue": 2}, {"Name": "c", "StartingValue": -7},
    {"Name": "m", "StartingValue": -2147483648}, {"Name": "M", "StartingValue": 2147483647},
    {"Name": "g", "StartingValue": 0.0}, {"Name": "f", "StartingValue": 2.5}, {"Name": "z", "StartingValue": -0.0},
    {"Name": "h", "StartingValue": 1.0e30}, {"Name": "n", "StartingValue": 0.0},
    {"Name": "t", "StartingValue": false}, {"Name": "u", "StartingValue": true}]})";

std::string Bits(Param value) {
    switch (value.Type()) {
    case ParamType::Bool:
        return static_cast<bool>(value) ? "true" : "false";
    case ParamType::Int:
        return std::to_string(static_cast<std::int32_t>(value));
    case ParamType::Float:
        break;
    }
    const float f = static_cast<float>(value);
    return std::isnan(f) ? "NaN" : std::to_string(std::bit_cast<std::uint32_t>(f));
}

class SmCompiledCode : public testing::Test {
protected:
    SmCompiledCode() { kOwner.InstallOn(mScene); }

    SmMachine& Make(const std::string& text) {
        mHandles.push_back(mScene.CreateMachine(mOwner, "M" + std::to_string(mHandles.size()), text));
        return *mScene.Machines().back();
    }

    SmMachine& MakeStandard() {
        SmMachine& machine = Make(kStandard);
        machine.Storage().GetFloat("n", kNaN);
        return machine;
    }

    void TearDown() override {
        for (auto& handle : mHandles) handle->Dispose();
    }

    SmScene mScene;
    Owner mOwner;
    std::vector<std::unique_ptr<ISmMachine>> mHandles;
};

// The compiled code leaves every parameter as the reference calculators do,
// bit for bit, run after run: folded literals, an assignment taking the
// operation that computes its value, results read through, and both forms
// of the conditional.
TEST_F(SmCompiledCode, AgreesWithTheCalculatorsOnEveryValue) {
    const char* texts[] = {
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
    };
    for (const char* text : texts) {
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
                cells.Float(start.name,
                            std::string_view(start.name) == "n" ? kNaN : static_cast<float>(start.value));
                break;
            }
        }
        BoundProgram reference(text, cells);
        SmMachine& machine = MakeStandard();
        const std::unique_ptr<SmProgram> compiled = SmProgram::Create(text, machine.Storage());
        for (int run = 0; run < 3; ++run) {
            reference.Run();
            compiled->Calculate();
            for (const Start& start : kStart) {
                Param expected = start.value;
                switch (start.value.Type()) {
                case ParamType::Bool:
                    expected = Param(cells.Get<BoolCell>(start.name).Get());
                    break;
                case ParamType::Int:
                    expected = Param(cells.Get<IntCell>(start.name).Get());
                    break;
                case ParamType::Float:
                    expected = Param(cells.Get<FloatCell>(start.name).Get());
                    break;
                }
                ASSERT_EQ(Bits(machine.Storage()[start.name]), Bits(expected))
                    << text << ": " << start.name << " after run " << run + 1;
            }
        }
        if (compiled->Compiled().Type == SmProgramType::Expression) {
            const Nodus::IData* value = reference.True().Result();
            if (const auto* b = dynamic_cast<const Nodus::IBoolGet*>(value)) {
                EXPECT_EQ(dynamic_cast<Nodus::IBoolGet&>(*compiled).Get(), b->Get()) << text;
            } else if (const auto* n = dynamic_cast<const Nodus::IIntGet*>(value)) {
                EXPECT_EQ(dynamic_cast<Nodus::IIntGet&>(*compiled).Get(), n->Get()) << text;
            } else if (const auto* f = dynamic_cast<const Nodus::IFloatGet*>(value)) {
                EXPECT_EQ(Bits(Param(dynamic_cast<Nodus::IFloatGet&>(*compiled).Get())),
                          Bits(Param(f->Get())))
                    << text;
            }
        }
        compiled->Dispose();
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
    for (int round = 0; round < 10; ++round) {
        for (const Refusal& refusal : refusals) {
            std::string message;
            try {
                SmProgram::Create(refusal.text, machine.Storage());
            } catch (const std::exception& e) {
                message = e.what();
            }
            EXPECT_EQ(message, refusal.message) << refusal.text;
        }
        if (round == 0) slots = machine.Block().Size();
    }
    EXPECT_EQ(machine.Block().Size(), slots);
    EXPECT_EQ(machine.Storage().GetSmParameter("a").Ref(), 0);
    EXPECT_EQ(machine.Storage().GetSmParameter("r").Ref(), 0);
}

const char* kCounter = R"({"Storage": [{"Name": "N", "StartingValue": 0}], "Layers": [{"Name": "L",
    "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "N = N + 7"}]}}, "A": {}, "B": {}},
    "Transitions": [{"WhereFrom": "Any", "WhereTo": "A", "Condition": {"Code": [{"Expression": "N > 0"}]}}]}]})";

// Machines of one definition share one flat program until one of them is
// edited; the edited one then runs its own, and the other runs on unchanged.
TEST_F(SmCompiledCode, AnEditedMachineStopsSharingItsProgram) {
    SmMachine& first = Make(kCounter);
    SmMachine& second = Make(kCounter);
    EXPECT_EQ(&first.RunProgram(), &second.RunProgram());
    first.Update();
    second.Update();

    SmLayer& layer = *first.Layers().front();
    layer.AnyState().OnUpdate().SysCreateExpression("N = N + 100");
    layer.SysCreateTransition("A", "B").Condition().SysCreateExpression("N > 200");
    first.Update();
    second.Update();
    EXPECT_NE(&first.RunProgram(), &second.RunProgram());
    EXPECT_EQ(static_cast<std::int32_t>(first.Storage()["N"]), 7 + 107);
    EXPECT_EQ(static_cast<std::int32_t>(second.Storage()["N"]), 14);
    first.Update();
    EXPECT_EQ(layer.CurrentState()->Name(), "B");
    EXPECT_EQ(second.Layers().front()->CurrentState()->Name(), "A");

    SmExpression& added = *layer.AnyState().OnUpdate().Expressions().back();
    added.SysSetExpression("N = N - 1");
    added.SysChangeIndex(-1);
    first.Update();
    EXPECT_EQ(static_cast<std::int32_t>(first.Storage()["N"]), 7 + 107 + 107 + 6);
    layer.AnyState().OnUpdate().Expressions().front()->SysDestroy();
    first.Update();
    EXPECT_EQ(static_cast<std::int32_t>(first.Storage()["N"]), 7 + 107 + 107 + 6 + 7);

    // A machine made later from the text still takes the shared program.
    EXPECT_EQ(&Make(kCounter).RunProgram(), &second.RunProgram());
}

// The step tells listeners of the layer about every state it enters, in the
// order the actions run.
TEST_F(SmCompiledCode, TheStepRaisesTheChangesOfTheCurrentState) {
    SmMachine& machine = Make(R"J({"Storage": [{"Name": "N", "StartingValue": 0}], "Layers": [{"Name": "L",
        "States": {"A": {"OnEnter": {"Code": [{"Expression": "Fire()"}]}}, "B": {}},
        "Transitions": [{"WhereFrom": "Any", "WhereTo": "A", "Condition": {"Code": [{"Expression": "true"}]}},
        {"WhereFrom": "A", "WhereTo": "B", "Condition": {"Code": [{"Expression": "N > 1"}]}}]}]})J");
    SmLayer& layer = *machine.Layers().front();
    std::vector<std::string> seen;
    const Nodus::EventToken token = layer.PropertyChanged.Add([&](SmObject&, std::string_view property) {
        seen.push_back(std::string(property) + " " + layer.CurrentState()->Name() + " fired " +
                       std::to_string(mOwner.Fired));
    });
    for (int i = 0; i < 3; ++i) {
        machine.Storage().GetInt("N", i);
        machine.Update();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"CurrentState A fired 0", "CurrentState B fired 1"}));
    EXPECT_TRUE(layer.PropertyChanged.Remove(token));
    EXPECT_FALSE(SmPropertyChangedEvent::AnyAttached());
}

} // namespace
