/*
 * Runs small state machines, written as JSON text, inside a scene that records outgoing commands,
 * and checks how their storage behaves. The fixture installs the callable methods on the scene,
 * then each test makes a machine from text and reaches its parameters through the storage, a
 * handle or a compiled program. Most checks turn on reference counts: programs and handles hold
 * parameters and method slots, and these can go once the count is back to zero. Other tests
 * separate edit requests, which are sent as commands, from the Sys operations that apply them.
 */
#include "nodus/statemachine/storage/SmStorage.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/SmMethod.h"
#include "nodus/statemachine/model/SmCondition.h"
#include "nodus/statemachine/model/SmExpression.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/programs/SmProgram.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmParameter.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "support/SmTestMethods.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SmStorageTests {
namespace {

using namespace Nodus::StateMachine;
using Nodus::Param;
using Nodus::Variant::Var;

class Owner final : public Nodus::Object {
public:
    void Ping() { ++Pings; }
    int Pings = 0;
};

// Maps the name used in expression text to the member function. The fixture installs it before a
// machine is made, so that programs calling Ping can be bound.
const TestSupport::SmTestMethods kMethods =
    TestSupport::SmTestMethods().Class<Owner>({{"Ping", &Owner::Ping}});

// One recorded command; the data is kept as JSON text so that tests can compare it as a string.
struct Sent {
    SmNetCommands command;
    std::int32_t component;
    std::string data;
};

// A scene that keeps the commands its machines send to viewers.
class RecordingScene final : public SmScene {
public:
    // Wraps the value under the key Data before saving it, exactly as the Data helper does for
    // expected values. The two must change together or the comparisons fail.
    void SendCommand(SmNetCommands command, std::int32_t, std::int32_t idComponent, Var data) override {
        Commands.push_back({command, idComponent, Var::SaveToStringJson(Var::CreateTree({{"Data", data}}))});
    }
    std::vector<Sent> Commands;
};

// Builds the expected text of a command. The values are parsed and saved again instead of being
// compared as typed, so spacing and number format come from the same serializer as the recorded
// text.
std::string Data(const std::string& values) {
    return Var::SaveToStringJson(
        Var::CreateTree({{"Data", Var::LoadFromStringJson("{\"v\": " + values + "}")["v"]}}));
}

class SmStorageParameters : public testing::Test {
protected:
    SmStorageParameters() { kMethods.InstallOn(mScene); }

    // Names machines M0, M1 and so on by the number of handles kept so far, and returns the last
    // machine of the scene, which relies on CreateMachine appending the new one. The handle stays
    // in the fixture until the test ends.
    SmMachine& Make(const std::string& text) {
        mHandles.push_back(mScene.CreateMachine(mOwner, "M" + std::to_string(mHandles.size()), text));
        return *mScene.Machines().back();
    }

    // Gives the text of the exception the action throws, or an empty string if it throws nothing,
    // so comparing with a message also proves that something was thrown.
    std::string MessageOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    // Members are destroyed in reverse order: the handles go first, while the owner and the scene
    // they refer to still exist.
    RecordingScene mScene;
    Owner mOwner;
    std::vector<std::unique_ptr<ISmMachine>> mHandles;
};

// The kind of each starting value decides the parameter's type: 4 makes an Int, 1.5 a Float and
// false a Bool.
const char* kParameters = R"({"Storage": [
    {"Name": "Count", "StartingValue": 4},
    {"Name": "Speed", "StartingValue": 1.5},
    {"Name": "Open", "StartingValue": false}]})";

TEST_F(SmStorageParameters, TypedLookupsNameWhatIsWrong) {
    SmStorage& storage = Make(kParameters).Storage();
    EXPECT_EQ(MessageOf([&] { storage.GetBool("Count"); }),
              "Unable to cast object of type 'SmInt' to type 'SmBool'.");
    EXPECT_EQ(MessageOf([&] { storage.GetBool("Missing"); }), "parameter not found: Missing");
    // Param(2) holds an integer, and it is refused for a Float parameter instead of being
    // converted.
    EXPECT_EQ(MessageOf([&] { storage.SetValue("Speed", Param(2)); }),
              "variable type does not match current type: Float");
    EXPECT_THROW(storage["Missing"], Nodus::KeyNotFoundException);
    // The second argument is written to the parameter, so the 1.5 from the definition becomes 2.5
    // for the reads that follow.
    EXPECT_EQ(storage.GetFloat("Speed", 2.5f).Get(), 2.5f);
    EXPECT_EQ(static_cast<float>(storage["Speed"]), 2.5f);
    storage.SetValue("Count", Param(9));
    EXPECT_EQ(storage.GetInt("Count").Get(), 9);
    // This 4 is the number of parameters, not the value of the one named Count, which is 9 by now:
    // the three declared ones and the built-in DeltaTime.
    EXPECT_EQ(storage.ToString(), "Count: 4");
    EXPECT_EQ(storage.GetSmParameter("Speed").ToString(), "Float Speed 2.5");
}

// Programs and level objects share the one cell of a parameter.
TEST_F(SmStorageParameters, HandlesAndProgramsShareOneCell) {
    SmMachine& machine = Make(R"({"Storage": [{"Name": "Shared", "StartingValue": 0}],
        "Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [{"Expression": "Shared += 10"}]}}}}]})");
    Owner part;
    // Asks for a second handle, on behalf of another object, to the machine made for mOwner.
    const std::unique_ptr<ISmMachine> other = mScene.GetMachine(part, mOwner);
    // Writes 5 through the first handle. The second one reads the same 5, and one update of the
    // program adds 10, giving 15.
    SmInt& mine = mHandles.front()->GetInt("Shared", 5);
    SmInt& theirs = other->GetInt("Shared");
    EXPECT_EQ(&mine, &theirs);
    EXPECT_EQ(theirs.Get(), 5);
    machine.Update();
    EXPECT_EQ(mine.Get(), 15);
    other->Dispose();
}

// A parameter in use by a program or a handle cannot be destroyed.
TEST_F(SmStorageParameters, AReferencedParameterCannotBeDestroyed) {
    SmMachine& machine =
        Make(R"({"Storage": [{"Name": "Used", "StartingValue": 1}, {"Name": "Held", "StartingValue": 1}],
        "Layers": [{"Name": "L", "States": {"A": {"OnEnter": {"Code": [{"Expression": "Used = Used * 2"}]}}}}]})");
    SmStorage& storage = machine.Storage();
    SmParameter& used = storage.GetSmParameter("Used");
    // Each mention in a program counts: the expression names Used once as target and once as
    // operand, so one program holds two references.
    EXPECT_EQ(used.Ref(), 2);
    EXPECT_EQ(MessageOf([&] { used.SysDestroy(); }), "not all links were deleted on the parameter: Used");

    SmAction& onEnter = machine.Layers().front()->FindState("A")->OnEnter();
    // Destroying the expression gives back both references, which is what allows the parameter to
    // be destroyed next.
    onEnter.Expressions().front()->SysDestroy();
    EXPECT_EQ(used.Ref(), 0);
    used.SysDestroy();
    EXPECT_FALSE(storage.ContainsName("Used"));

    Owner part;
    std::unique_ptr<ISmMachine> handle = mScene.GetMachine(part, mOwner);
    handle->GetInt("Held");
    // A handle counts once per parameter however often it asks for it, so the count below is 1 and
    // a single Dispose releases it.
    handle->GetInt("Held");
    SmParameter& held = storage.GetSmParameter("Held");
    EXPECT_EQ(held.Ref(), 1);
    EXPECT_EQ(MessageOf([&] { held.SysDestroy(); }), "not all links were deleted on the parameter: Held");
    handle->Dispose();
    held.SysDestroy();
    // DeltaTime is what remains after Used and Held are gone, and it refuses to be destroyed
    // whatever its count.
    EXPECT_EQ(storage.Count(), 1);
    EXPECT_EQ(MessageOf([&] { storage.GetSmParameter("DeltaTime").SysDestroy(); }),
              "can not remove delta time");
}

// Edit requests only send; the applying operations check the type.
TEST_F(SmStorageParameters, ValueEditsAreSentAndCheckedWhenApplied) {
    SmParameter& speed = Make(kParameters).Storage().GetSmParameter("Speed");
    speed.SetStartingValue("3");
    speed.SetStartingValue("3.5");
    // Text that is no number is dropped without a command, so these four calls leave three
    // commands.
    speed.SetStartingValue("fast");
    speed.SetWorkingValue("4");
    ASSERT_EQ(mScene.Commands.size(), 3u);
    EXPECT_EQ(mScene.Commands[0].command, SmNetCommands::ChangeStartingParameter);
    EXPECT_EQ(mScene.Commands[0].component, speed.Id());
    EXPECT_EQ(mScene.Commands[0].data, Data("[3]"));
    EXPECT_EQ(mScene.Commands[1].data, Data("[3.5]"));
    EXPECT_EQ(mScene.Commands[2].command, SmNetCommands::ChangeWorkingParameter);
    // The working value typed as 4 goes out as 4.0, while the starting value typed as 3 went out
    // as the integer 3.
    EXPECT_EQ(mScene.Commands[2].data, Data("[4.0]"));
    // Sending a request leaves the parameter itself untouched: it still has the 1.5 of its
    // definition.
    EXPECT_EQ(speed.StartingParam(), Param(1.5f));

    EXPECT_EQ(MessageOf([&] { speed.SysChangeStartingParameter(Param(3)); }),
              "variable type does not match current type: Float");
    speed.SysChangeStartingParameter(Param(3.5f));
    speed.SysChangeWorkingParameter(Param(4.0f));
    EXPECT_EQ(speed.StartingValue(), "3.5");
    EXPECT_EQ(speed.WorkingValue(), "4");
}

// Running changes are reported only while a viewer watches the machine.
TEST_F(SmStorageParameters, WritesAndStateChangesAreReportedToViewers) {
    SmMachine& machine = Make(R"({"Storage": [{"Name": "N", "StartingValue": 0}], "Layers": [{"Name": "L",
        "States": {"A": {}}, "Transitions": [{"WhereFrom": "Any", "WhereTo": "A",
        "Condition": {"Code": [{"Expression": "true"}]}}]}]})");
    SmInt& n = machine.Storage().GetInt("N");
    // Drops whatever was recorded while the machine was made, so the counts below start from zero.
    mScene.Commands.clear();
    n.Set(1);
    EXPECT_TRUE(mScene.Commands.empty());

    // Stands in for a viewer starting to watch; the DecRef at the end balances it.
    machine.IncRef();
    // N already holds 1, and writing the same value again is still expected to be reported. The
    // update then takes the transition to A, which gives the second command.
    n.Set(1);
    machine.Update();
    ASSERT_EQ(mScene.Commands.size(), 2u);
    EXPECT_EQ(mScene.Commands[0].command, SmNetCommands::ChangeWorkingParameter);
    EXPECT_EQ(mScene.Commands[0].data, Data("[1]"));
    EXPECT_EQ(mScene.Commands[1].command, SmNetCommands::ChangeCurrentState);
    // A state change is addressed to the layer and carries the id of the state entered.
    EXPECT_EQ(mScene.Commands[1].component, machine.Layers().front()->Id());
    EXPECT_EQ(mScene.Commands[1].data,
              Data("[" + std::to_string(machine.Layers().front()->FindState("A")->Id()) + "]"));
    machine.DecRef();
}

// The first update calls Ping once and raises N to 1; from the second on, both expressions call
// it, so two updates make 1 + 2 = 3 calls.
const char* kTwoCallers =
    R"J({"Storage": [{"Name": "N", "StartingValue": 0}], "Layers": [{"Name": "L", "States": {
    "Any": {"OnUpdate": {"Code": [{"Expression": "Ping()"}, {"Expression": "N > 0 ? Ping() : N++"}]}}}}]})J";

// Programs that call one name share one slot, which lives as long as one of
// them does.
TEST_F(SmStorageParameters, MethodSlotsAreSharedAndCounted) {
    SmMachine& machine = Make(kTwoCallers);
    SmStorage& storage = machine.Storage();
    ASSERT_TRUE(storage.ContainsMethod("Ping"));
    SmMethod& slot = storage.GetSmMethod("Ping");
    EXPECT_EQ(slot.Ref(), 2);
    EXPECT_EQ(slot.ToString(), "void Ping()");
    machine.Update();
    machine.Update();
    EXPECT_EQ(mOwner.Pings, 3);

    SmAction& onUpdate = machine.Layers().front()->AnyState().OnUpdate();
    onUpdate.Expressions().front()->SysDestroy();
    EXPECT_EQ(slot.Ref(), 1);
    machine.Update();
    EXPECT_EQ(mOwner.Pings, 4);
    // The former second expression is now at the front. With it the last reference goes and the
    // storage drops the slot, so the check asks by name and no longer touches the slot reference.
    onUpdate.Expressions().front()->SysDestroy();
    EXPECT_FALSE(storage.ContainsMethod("Ping"));
}

TEST_F(SmStorageParameters, DisposingAProgramTwiceCountsOnce) {
    SmMachine& machine = Make(kTwoCallers);
    SmParameter& n = machine.Storage().GetSmParameter("N");
    std::unique_ptr<SmProgram> program = SmProgram::Create("N = N + 1", machine.Storage());
    // Two references come from the conditional expression of the machine, which names N twice, and
    // two from the new program. A second Dispose that counted again would bring this to 0 instead
    // of 2.
    EXPECT_EQ(n.Ref(), 4);
    program->Dispose();
    program->Dispose();
    EXPECT_EQ(n.Ref(), 2);
    EXPECT_TRUE(program->IsDisposed());
}

// A replacement that fails to compile keeps the old program running.
TEST_F(SmStorageParameters, AFailedChangeKeepsTheOldProgram) {
    SmMachine& machine =
        Make(R"({"Storage": [{"Name": "N", "StartingValue": 0}], "Layers": [{"Name": "L", "States": {
        "Any": {"OnUpdate": {"Code": [{"Expression": "N++"}]}}}}]})");
    SmExpression& expression = *machine.Layers().front()->AnyState().OnUpdate().Expressions().front();
    std::string inner;
    try {
        // The outer exception names the rejected text and carries the compile error nested inside,
        // so the cause has to be unwrapped with rethrow_if_nested.
        expression.SysSetExpression("Lost++");
        ADD_FAILURE() << "an undefined name compiled";
    } catch (const SmException& e) {
        EXPECT_STREQ(e.what(), "error change expression: Lost++");
        try {
            std::rethrow_if_nested(e);
        } catch (const std::exception& nested) {
            inner = nested.what();
        }
    }
    EXPECT_EQ(inner, "undefined name: Lost");
    EXPECT_EQ(expression.Expression(), "N++");
    machine.Update();
    EXPECT_EQ(static_cast<std::int32_t>(machine.Storage()["N"]), 1);

    expression.SysSetExpression("N += 5");
    machine.Update();
    EXPECT_EQ(static_cast<std::int32_t>(machine.Storage()["N"]), 6);
    // The new text names N once. A count of 1 shows that the replaced program returned its
    // reference and the failed attempt left none behind.
    EXPECT_EQ(machine.Storage().GetSmParameter("N").Ref(), 1);
}

TEST_F(SmStorageParameters, ProgramFormsAreCheckedWhenBound) {
    SmStorage& storage = Make(kParameters).Storage();
    // Count + 1 yields an integer, which cannot serve as a condition. References taken before the
    // failure must be given back, hence the zero counts below.
    EXPECT_EQ(MessageOf([&] { SmProgram::Create("Count + 1 ? Open = true", storage); }),
              "the return value of the condition can only be bool");
    EXPECT_EQ(storage.GetSmParameter("Count").Ref(), 0);
    EXPECT_EQ(storage.GetSmParameter("Open").Ref(), 0);
    SmCondition empty(*storage.Machine(), "Empty");
    // A condition without any expression is false, not true.
    EXPECT_FALSE(empty.Update());
    empty.Dispose();
}

// Two machines of one text parse it once; each binds its own parameters.
TEST_F(SmStorageParameters, MachinesShareTemplatesButNotCells) {
    const char* text =
        R"({"Storage": [{"Name": "N", "StartingValue": 0}], "Layers": [{"Name": "L", "States": {
        "Any": {"OnUpdate": {"Code": [{"Expression": "N = N + 7"}]}}}}]})";
    SmMachine& first = Make(text);
    const SmProgramTemplate* compiled = SmProgram::FindTemplate("N = N + 7");
    ASSERT_NE(compiled, nullptr);
    SmMachine& second = Make(text);
    // The same pointer after the second machine shows that the template is found by its text and
    // reused. The values stay apart: two updates give 14 in the first machine and one gives 7 in
    // the second.
    EXPECT_EQ(SmProgram::FindTemplate("N = N + 7"), compiled);
    first.Update();
    first.Update();
    second.Update();
    EXPECT_EQ(static_cast<std::int32_t>(first.Storage()["N"]), 14);
    EXPECT_EQ(static_cast<std::int32_t>(second.Storage()["N"]), 7);
}

} // namespace
} // namespace SmStorageTests
