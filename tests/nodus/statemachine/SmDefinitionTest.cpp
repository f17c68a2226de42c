/*
 * Loads machines from JSON definitions and checks what they hold, what a save writes back and how
 * a faulty definition fails. The tests make their machines through the Make overloads and read
 * saves through Saved, which parses them for comparison. A plain save carries the definition, and
 * a full save also carries ids, current states and working values, so a reloaded copy can run on
 * from there. The parameterized fixtures run the same checks over the content files and over a
 * table of faulty definitions.
 */
#include "nodus/base/Exceptions.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmParameter.h"
#include "nodus/statemachine/storage/SmStorage.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/variant/VariantExceptions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace SmDefinitionTests {
namespace {

using namespace Nodus::StateMachine;
using nlohmann::json;
using Nodus::Variant::Var;

class Owner final : public Nodus::Object {};

// One scene with its machines made from definition texts.
class SmDefinitions : public testing::Test {
protected:
    // The owner is stored first because CreateMachine takes a reference to it, and it is held by
    // pointer so that a growing vector does not move it. A throwing CreateMachine adds no handle,
    // so the next attempt uses the same name again.
    SmMachine& Make(const std::string& text) {
        const std::string name = "M" + std::to_string(mHandles.size() + 1);
        mOwners.push_back(std::make_unique<Owner>());
        mHandles.push_back(mScene.CreateMachine(*mOwners.back(), name, text));
        return *mScene.FindMachine(name);
    }
    SmMachine& Make(const json& definition) { return Make(definition.dump()); }
    // A string literal converts equally well to std::string and to json, so a call with one would
    // be ambiguous without this overload.
    SmMachine& Make(const char* text) { return Make(std::string(text)); }

    // Parsing the saved text makes comparisons independent of the order of keys in an object. The
    // order of array elements, such as parameters and transitions, still counts.
    static json Saved(const SmMachine& machine, bool full) {
        return json::parse(Var::SaveToStringJson(machine.Save(full)));
    }

    SmScene mScene;
    std::vector<std::unique_ptr<Owner>> mOwners;
    // Members are destroyed in reverse order, so the handles go first, then the owners, then the
    // scene.
    std::vector<std::unique_ptr<ISmMachine>> mHandles;
};

// The entry a machine has even when its definition names no parameters. The value is 1/64, which a
// float holds exactly, so it comes back from the saved text unchanged.
const json kDeltaTime = {{"Name", "DeltaTime"},
                         {"StartingValue", 0.015625},
                         {"Access", "R"},
                         {"Destination", "time step system constant"}};

// A non-full save writes what the format asks: geometry always, empty actions
// never, "States", "Transitions" and "Unions" always, widths clamped.
TEST_F(SmDefinitions, NonFullSaveWritesTheAuthoredForm) {
    const json source = json::parse(R"({
        "Storage": [{"Name": "Speed", "StartingValue": 1.5, "Destination": "d"}],
        "Layers": [{
            "Name": "L",
            "States": {
                "B": {"Width": 10, "Height": 200, "Description": "wide",
                      "OnEnter": {"Code": [{"Expression": "Speed = 2.0"}]}, "OnExit": {}},
                "A": {"X": -4, "Pause": {"Code": [{"Expression": "true"}]}}
            },
            "Transitions": [{"WhereFrom": "A", "WhereTo": "B"}]
        }]
    })");
    // Shows what loading fills in: DeltaTime at the front, the Any state, "RW" access, and 160 by
    // 40 for a state without a size. B's width of 10 is raised to 28 while its height of 200
    // stays, and its empty "OnExit" is gone.
    const json expected = json::parse(R"({
        "Storage": [
            {"Name": "DeltaTime", "StartingValue": 0.015625, "Access": "R", "Destination": "time step system constant"},
            {"Name": "Speed", "StartingValue": 1.5, "Access": "RW", "Destination": "d"}
        ],
        "Layers": [{
            "Name": "L",
            "States": {
                "Any": {"X": 0, "Y": 0, "Width": 160, "Height": 40},
                "A": {"X": -4, "Y": 0, "Width": 160, "Height": 40},
                "B": {"X": 0, "Y": 0, "Width": 28, "Height": 200, "Description": "wide",
                      "OnEnter": {"Code": [{"Expression": "Speed = 2.0"}]}}
            },
            "Transitions": [{"X": 0, "Y": 0, "Width": 28, "Height": 28, "WhereFrom": "A", "WhereTo": "B"}],
            "Unions": {}
        }]
    })");
    EXPECT_EQ(Saved(Make(source), false), expected);
}

TEST_F(SmDefinitions, AMachineWithoutLayersSavesItsStorageOnly) {
    SmMachine& machine = Make("{}");
    EXPECT_EQ(Saved(machine, false), json({{"Storage", json::array({kDeltaTime})}}));
    ASSERT_EQ(machine.Storage().Count(), 1);
    // A step of a machine without layers must simply return; an exception from it would fail the
    // test.
    machine.Update();
}

struct ContentCase {
    const char* file;
};

// Lets GoogleTest print the file name of a failing case; without an operator it would fall back to
// dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ContentCase& c) {
    return out << c.file;
}

std::string ReadContent(const std::string& file) {
    const Var tree = Var::LoadFromFileJson(std::string(COGMIRE_SOURCE_DIR) + "/content/machines/" + file);
    return Var::SaveToStringJson(tree);
}

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test, so
// Make and Saved can be used as they are.
class SmSavedDefinitions : public SmDefinitions, public testing::WithParamInterface<ContentCase> {};

// Saving and loading back is a fixed point, for the definition and for the
// running state of a full save.
TEST_P(SmSavedDefinitions, LoadAndSaveBackEqual) {
    SmMachine& first = Make(ReadContent(GetParam().file));
    // Taken before the first Update, so it describes the definition as loaded.
    const json plain = Saved(first, false);
    EXPECT_EQ(Saved(Make(plain), false), plain);

    for (int i = 0; i < 5; ++i) first.Update();
    const json full = Saved(first, true);
    SmMachine& copy = Make(full);
    EXPECT_EQ(Saved(copy, true), full);
    // Equal saves could still miss something the step depends on. Running both machines on for
    // five steps makes such a gap show as a difference in the second comparison.
    for (int i = 0; i < 5; ++i) {
        first.Update();
        copy.Update();
    }
    EXPECT_EQ(Saved(copy, true), Saved(first, true));
}

INSTANTIATE_TEST_SUITE_P(
    Content, SmSavedDefinitions, testing::Values(ContentCase{"walker.json"}, ContentCase{"switch.json"}),
    [](const testing::TestParamInfo<ContentCase>& info) {
        // Cuts the name at the dot, "walker.json" to "walker", because a GoogleTest name may hold
        // only letters, digits and underscores.
        return std::string(info.param.file).substr(0, std::string(info.param.file).find('.'));
    });

TEST_F(SmDefinitions, ParametersTakeTheirTypeFromTheStartingValue) {
    SmMachine& machine = Make(json::parse(R"({"Storage": [
        {"Name": "Count", "StartingValue": 0},
        {"Name": "Level", "StartingValue": 0.0, "Access": "T"},
        {"Name": "Open", "StartingValue": true, "Access": "X"},
        {"Name": "Rest", "StartingValue": 3, "WorkingValue": 7},
        {"Name": "DeltaTime", "StartingValue": 1.0, "Access": "W"}
    ]})"));
    const SmStorage& storage = machine.Storage();
    // Four parameters plus DeltaTime. The definition's own DeltaTime entry is merged into the
    // built-in one and does not add a sixth.
    ASSERT_EQ(storage.Count(), 5);
    EXPECT_EQ(storage.GetSmParameter("Count").Type(), Nodus::ParamType::Int);
    EXPECT_EQ(storage.GetSmParameter("Level").Type(), Nodus::ParamType::Float);
    EXPECT_EQ(storage.GetSmParameter("Level").Access(), SmAccess::T);
    EXPECT_EQ(storage.GetSmParameter("Open").Type(), Nodus::ParamType::Bool);
    // "X" is no known access, and it loads as RW, just like the missing access of "Count".
    EXPECT_EQ(storage.GetSmParameter("Open").Access(), SmAccess::RW);
    EXPECT_EQ(storage.GetSmParameter("Count").Access(), SmAccess::RW);
    // A working value sets the current value and leaves the starting value alone, so "Rest" reads
    // 7 but still starts from 3.
    EXPECT_EQ(static_cast<std::int32_t>(storage["Rest"]), 7);
    EXPECT_EQ(storage.GetSmParameter("Rest").StartingParam(), Nodus::Param(3));
    // DeltaTime belongs to the machine. The 1.0 and "W" in the definition are ignored, and it
    // stays first in the list.
    const SmParameter& delta = storage.GetSmParameter("DeltaTime");
    EXPECT_EQ(storage.Parameters().front().get(), &delta);
    EXPECT_EQ(static_cast<float>(delta.GetValue()), 0.015625f);
    EXPECT_EQ(delta.Access(), SmAccess::R);
    EXPECT_EQ(delta.Destination(), "time step system constant");
}

struct FailCase {
    const char* name;
    const char* definition;
    const char* message;
    // An empty text means that no nested exception is expected.
    const char* inner = "";
};

std::ostream& operator<<(std::ostream& out, const FailCase& c) {
    return out << c.name;
}

class SmBadDefinitions : public SmDefinitions, public testing::WithParamInterface<FailCase> {};

// A failing definition makes no machine and names what failed.
TEST_P(SmBadDefinitions, FailAndMakeNoMachine) {
    const FailCase& c = GetParam();
    // Both texts stay empty when nothing is thrown, so a definition that loads after all fails the
    // comparison of messages.
    std::string message;
    std::string inner;
    try {
        Make(c.definition);
    } catch (const std::exception& e) {
        message = e.what();
        // rethrow_if_nested throws the inner exception if there is one and does nothing otherwise.
        // It needs a try of its own, or the inner exception would leave the handler and end the
        // test.
        try {
            std::rethrow_if_nested(e);
        } catch (const std::exception& nested) {
            inner = nested.what();
        }
    }
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(inner, c.inner);
    EXPECT_TRUE(mScene.Machines().empty());
    EXPECT_EQ(mScene.Id(), 1);
}

// Faults in an expression arrive in two layers: the outer message quotes the text and the inner
// one gives the cause. The other faults carry a single message. DuplicateIds clashes because id 1
// is already held by DeltaTime.
INSTANTIATE_TEST_SUITE_P(
    Loading, SmBadDefinitions,
    testing::Values(
        FailCase{"MissingState", R"({"Layers": [{"Name": "L", "States": {"A": {}},
                 "Transitions": [{"WhereFrom": "A", "WhereTo": "C"}]}]})",
                 "not found: C"},
        FailCase{"DuplicateTransition", R"({"Layers": [{"Name": "L", "States": {"A": {}, "B": {}},
                 "Transitions": [{"WhereFrom": "A", "WhereTo": "B"}, {"WhereFrom": "A", "WhereTo": "B"}]}]})",
                 "already defined: A->B"},
        FailCase{"DuplicateLayer", R"({"Layers": [{"Name": "L"}, {"Name": "L"}]})", "already defined: L"},
        FailCase{"BadStateName", R"({"Layers": [{"Name": "L", "States": {"A1": {}}}]})",
                 "invalid name: A1, may contain only a-Z characters"},
        FailCase{"DuplicateParameter", R"({"Storage": [{"Name": "S", "StartingValue": 1},
                 {"Name": "S", "StartingValue": 2}]})",
                 "S: 2 parameter already defined"},
        FailCase{"TextStartingValue", R"({"Storage": [{"Name": "S", "StartingValue": "1"}]})",
                 "impossible to convert var to param"},
        FailCase{"UndefinedName", R"({"Layers": [{"Name": "L", "States": {"A": {"OnEnter":
                 {"Code": [{"Expression": "Missing = 1"}]}}}}]})",
                 "error adding expression: Missing = 1", "undefined name: Missing"},
        FailCase{"NotABoolCondition",
                 R"({"Storage": [{"Name": "N", "StartingValue": 1}], "Layers": [{"Name": "L",
                 "Transitions": [{"WhereFrom": "Any", "WhereTo": "Any", "Condition": {"Code": [{"Expression": "N + 1"}]}}]}]})",
                 "error adding expression: N + 1", "the return value of the expression can only be bool"},
        // A saved current state must be a state of its own layer.
        FailCase{"CurrentStateOfAnotherLayer", R"({"Layers": [{"Name": "L", "States": {"A": {"Id": 40}}},
                 {"Name": "K", "CurrentState": 40}]})",
                 "not found: 40"},
        FailCase{"CurrentStateThatIsATransition", R"({"Layers": [{"Name": "L", "States": {"A": {}},
                 "Transitions": [{"WhereFrom": "A", "WhereTo": "A", "Id": 50}], "CurrentState": 50}]})",
                 "not found: 50"},
        FailCase{"CurrentBranchThatIsMissing", R"({"Layers": [{"Name": "L", "States": {"A": {"Id": 60}},
                 "CurrentState": 60, "CurrentBranch": 61}]})",
                 "not found: 61"},
        FailCase{"DuplicateIds", R"({"Layers": [{"Name": "L", "States": {"A": {"Id": 1}}}]})",
                 "An item with the same key has already been added. Key: 1"}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

TEST_F(SmDefinitions, RequiredKeysAndKindsAreEnforced) {
    // A missing key, here "Expression" and then the layer's "Name", is a path error. A value of
    // the wrong kind, like 1.5 for a whole-number "X", is a convert error.
    EXPECT_THROW(Make(R"({"Layers": [{"Name": "L", "States": {"A": {"OnEnter": {"Code": [{"Id": 3}]}}}}]})"),
                 Nodus::Variant::VariantPathException);
    EXPECT_THROW(Make(R"({"Layers": [{"States": {}}]})"), Nodus::Variant::VariantPathException);
    EXPECT_THROW(Make(R"({"Layers": [{"Name": "L", "States": {"A": {"X": 1.5}}}]})"),
                 Nodus::Variant::VariantConvertException);
    // Written as a try block because the message is checked as well as the type. Without
    // ADD_FAILURE a definition that loads would pass unnoticed.
    try {
        Make(R"({"Storage": [{"Name": "S", "StartingValue": 1, "WorkingValue": true}]})");
        ADD_FAILURE() << "a working value of another kind loaded";
    } catch (const Nodus::Exception& e) {
        EXPECT_STREQ(e.what(), "impossible cast: Bool to Int");
    }
    EXPECT_THROW(Make("{not json"), Nodus::FormatException);
    // Checked once at the end, so it covers all the failed attempts above.
    EXPECT_TRUE(mScene.Machines().empty());
}

TEST_F(SmDefinitions, AFreshMachineRegistersItselfAndDeltaTime) {
    SmMachine& machine = Make("{}");
    // Ids are given in order of creation: 0 to the machine and 1 to DeltaTime. Nothing holds 2
    // yet, and that is the number GetId returns.
    EXPECT_EQ(machine.GetObject(0), &machine);
    EXPECT_EQ(machine.GetObject(1), &machine.Storage().GetSmParameter("DeltaTime"));
    EXPECT_EQ(machine.GetObject(2), nullptr);
    EXPECT_EQ(machine.GetId(), 2);
}

// While a full save loads, components made without a saved id take negative
// ones, so they can never clash with the saved ids taken back.
TEST_F(SmDefinitions, AFullSaveHandsOutProvisionalNegativeIds) {
    SmMachine& machine = Make(R"({"FullSave": true, "Id": 30, "Layers": [{"Name": "L", "Id": 7,
        "States": {"A": {"Id": 8}}}]})");
    const SmLayer& layer = *machine.Layers().front();
    EXPECT_EQ(layer.Id(), 7);
    EXPECT_EQ(layer.FindState("A")->Id(), 8);
    // The definition gives the Any state no id, nor its OnEnter action, so both show the
    // provisional range.
    EXPECT_LT(layer.AnyState().Id(), 0);
    EXPECT_LT(layer.AnyState().OnEnter().Id(), 0);
    // The flag holds only during loading. After it the counter goes on from the saved 30, so the
    // next id is 31 and not a negative one.
    EXPECT_FALSE(machine.FullSave());
    EXPECT_EQ(machine.GetId(), 31);
}

// A layer standing in a state without a branch (a state forced by the debug
// link) comes back in that state.
TEST_F(SmDefinitions, AFullSaveWithoutABranchReloadsItsState) {
    SmMachine& machine = Make(R"({"Layers": [{"Name": "L", "States": {"A": {}, "B": {}}}]})");
    SmLayer& layer = *machine.Layers().front();
    // Forces the layer into B with no transition taken, which is how it comes to stand in a state
    // without a branch.
    layer.SysChangeCurrentState(*layer.FindState("B"));
    machine.Update();
    // The rest of the test means something only in this situation, so it stops here if a branch is
    // set.
    ASSERT_EQ(layer.CurrentBranch(), nullptr);
    const json full = Saved(machine, true);
    EXPECT_FALSE(full["Layers"][0].contains("CurrentBranch"));

    const SmLayer& copy = *Make(full).Layers().front();
    EXPECT_EQ(copy.CurrentState()->Name(), "B");
    EXPECT_EQ(copy.CurrentBranch(), nullptr);
    EXPECT_FALSE(copy.EnterStateStep());
    EXPECT_TRUE(copy.FirstStep());
}

TEST_F(SmDefinitions, AFullSaveRestoresBranchResultsAndWorkingValues) {
    SmMachine& machine = Make(R"({"Storage": [{"Name": "N", "StartingValue": 1}],
        "Layers": [{"Name": "L", "States": {"A": {"OnUpdate": {"Code": [{"Expression": "N++"}]}}},
        "Transitions": [{"WhereFrom": "Any", "WhereTo": "A", "Condition": {"Code": [{"Expression": "true"}]}}],
        "Unions": {"U": {"Condition": {"Code": [{"Expression": "N > 2"}]}}}}]})");
    // Each step enters or stays in A and runs "N++", so "N" goes from 1 to 4 in three steps and
    // the union's condition "N > 2" holds when the save is taken.
    for (int i = 0; i < 3; ++i) machine.Update();
    SmMachine& copy = Make(Saved(machine, true));
    const SmLayer& layer = *copy.Layers().front();
    EXPECT_EQ(layer.CurrentState()->Name(), "A");
    // The condition of the transition into A holds in each step, and the branch in force is then
    // the state itself. Comparing pointers shows that the copy links to its own state object.
    EXPECT_EQ(layer.CurrentBranch(), layer.CurrentState());
    EXPECT_TRUE(layer.Unions().front()->Condition().Result());
    // The copy is never updated, so the 4 comes from the saved working value, while the starting
    // value is still 1.
    EXPECT_EQ(static_cast<std::int32_t>(copy.Storage()["N"]), 4);
    EXPECT_EQ(copy.Storage().GetSmParameter("N").StartingParam(), Nodus::Param(1));
}

} // namespace
} // namespace SmDefinitionTests
