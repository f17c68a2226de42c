/*
 * Checks how a layer of a state machine can be edited while it lives in a scene. The Sys calls
 * change the model at once and throw when they refuse, while the calls without that prefix only
 * send a packet to the scene's observers. The fixture loads one definition into a fresh scene for
 * each test, and the tests compare names with priorities, saved JSON text or recorded packets.
 * Because names are derived from the linked states, a lookup must use the name a transition has
 * after the edits made so far.
 */
#include "nodus/base/Exceptions.h"
#include "nodus/base/Object.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/ISmObserver.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/variant/Var.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SmLayerEditTests {
namespace {

using namespace Nodus::StateMachine;
using Nodus::Conversion::ToString;
using Nodus::Variant::Var;
using testing::ElementsAre;
using testing::IsEmpty;

// A has two outputs, so A->B starts with priority 0 and A->C with 1, while B->C is 0 as the only
// output of B. D has no links, which lets it be destroyed at once or serve as a free end for
// relinking.
const std::string kDefinition = R"J({"Storage": [], "Layers": [{"Name": "L",
    "States": {"Any": {}, "A": {}, "B": {}, "C": {}, "D": {}},
    "Transitions": [{"WhereFrom": "A", "WhereTo": "B"}, {"WhereFrom": "A", "WhereTo": "C"},
                    {"WhereFrom": "B", "WhereTo": "C"}],
    "Unions": {"U": {}, "V": {}}}]})J";

struct Owner final : Nodus::Object {};

// Keeps the component packets the scene would send to a machine's viewers.
class Commands : public ISmObserver {
public:
    std::vector<std::string> lines;

    void OnDebug(bool) override {}
    void OnMachineCreated(const SmMachine&) override {}
    void OnMachineDestroyed(const SmMachine&) override {}
    // Writes a packet as the command number, " @", the component id and then the data items. A
    // space precedes each item even if it is empty, so an empty name followed by 0 shows up as two
    // spaces in a row.
    void OnCommand(SmNetCommands command, std::int32_t, std::int32_t idComponent, const Var& data) override {
        std::string line = ToString(static_cast<std::int32_t>(command));
        line += " @";
        line += ToString(idComponent);
        for (std::int32_t i = 0; i < data.Count(); ++i) {
            line += ' ';
            line += data[i].ToString();
        }
        lines.push_back(line);
    }
    void OnUpdate(bool) override {}
};

// GoogleTest builds a new fixture for each test, so edits made in one never reach another.
class LayerEdit : public testing::Test {
protected:
    LayerEdit() {
        mHandle = mScene.CreateMachine(mOwner, "M", kDefinition);
        mMachine = mScene.FindMachine("M");
    }
    ~LayerEdit() override { mHandle.reset(); }

    SmLayer& Layer() const { return *mMachine->Layers().front(); }
    // The name must belong to an existing state, since the lookup result is dereferenced directly.
    SmState& State(const std::string& name) const { return *Layer().FindState(name); }
    // Finds a transition by its current "From->To" name and throws if there is none, so a stale
    // name fails the test instead of yielding a wrong object.
    SmTransition& Transition(const std::string& name) const {
        for (const auto& transition : Layer().Transitions())
            if (transition->Name() == name) return *transition;
        throw std::runtime_error("no transition " + name);
    }
    std::vector<std::string> TransitionNames() const { return NamesOf(Layer().Transitions()); }
    // Gives "name:priority" in list order. The priority counts within the outputs of one source
    // state, so 0 can appear several times in the list of a whole layer.
    template <class List> static std::vector<std::string> NamesOf(const List& list) {
        std::vector<std::string> names;
        for (const auto& item : list) names.push_back(item->Name() + ":" + ToString(item->Priority()));
        return names;
    }
    std::vector<std::string> StateNames() const {
        std::vector<std::string> names;
        for (const auto& state : Layer().States()) names.push_back(state->Name());
        return names;
    }
    std::string SavedText() const { return Var::SaveToStringJson(mMachine->Save(true)); }

    // Members are destroyed in reverse order, so the handle is released before the scene and the
    // owner.
    Owner mOwner;
    SmScene mScene;
    std::unique_ptr<ISmMachine> mHandle;
    SmMachine* mMachine = nullptr;
};

// Turns the outcome of a call into text. A call that returns normally gives "no failure", so an
// edit that was wrongly accepted shows up as a message mismatch.
template <class Call> std::string Failure(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no failure";
}

// Every refused edit names its reason and leaves the whole machine as it was.
TEST_F(LayerEdit, RefusedEditsChangeNothing) {
    const std::string before = SavedText();
    // The calls run later, in the loop, and look their objects up by name at that point. This
    // works because no earlier case may have changed the machine. For example, moving the end of
    // A->B to C would duplicate the existing A->C, and renaming A to its own name is refused too.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { Layer().SysRenameState(State("A"), "B"); }, "already defined: B"},
        {[&] { Layer().SysRenameState(State("A"), "A"); }, "already defined: A"},
        {[&] { Layer().SysRenameState(Layer().AnyState(), "Z"); }, "cannot rename any state"},
        {[&] { Layer().SysDestroyState(Layer().AnyState()); }, "can not remove any state"},
        {[&] { Layer().SysDestroyState(State("A")); }, "not all links removed to state"},
        {[&] { Layer().SysDestroyState(State("C")); }, "not all links removed to state"},
        {[&] { Transition("A->B").SysSetWhereFrom("B"); }, "a ring is formed, WhereFrom == WhereTo"},
        {[&] { Transition("A->B").SysSetWhereTo("A"); }, "a ring is formed, WhereFrom == WhereTo"},
        {[&] { Transition("A->B").SysSetWhereTo("C"); }, "already defined: A->C"},
        {[&] { Transition("A->C").SysSetWhereFrom("B"); }, "already defined: B->C"},
        {[&] { Transition("A->B").SysSetWhereFrom("X"); }, "not found: X"},
        {[&] { Transition("A->B").SysSetWhereTo("X"); }, "not found: X"},
        {[&] { Layer().SysRenameUnion(*Layer().Unions()[0], "V"); }, "already defined: V"},
        {[&] { Layer().CreateTransition(nullptr, &State("B")); }, "whereFrom is null"},
        {[&] { Layer().CreateTransition(&State("B"), nullptr); }, "whereTo is null"},
    };
    for (const auto& [call, message] : cases) {
        EXPECT_EQ(Failure(call), message);
        EXPECT_EQ(SavedText(), before) << message;
    }
    // Only the fact that it throws is checked here, not the message.
    EXPECT_THROW(Layer().SysRenameState(State("A"), "1x"), std::exception);
    EXPECT_THROW(Transition("A->B").SetWhereFrom(nullptr), Nodus::NullReferenceException);
    EXPECT_EQ(SavedText(), before);
}

TEST_F(LayerEdit, RenamedStateRenamesTransitionsAtBothEnds) {
    Layer().SysRenameState(State("B"), "E");
    // Renaming B touches A->B as its target and B->C as its source; order and priorities stay.
    EXPECT_THAT(TransitionNames(), ElementsAre("A->E:0", "A->C:1", "E->C:0"));
    Layer().SysRenameUnion(*Layer().Unions()[0], "W");
    EXPECT_EQ(Layer().Unions()[0]->Name(), "W");
    Layer().SysRename("K");
    EXPECT_EQ(Layer().Name(), "K");
    EXPECT_EQ(Failure([&] { Layer().SysRename("K"); }), "already defined: K");
}

// A state leaves only once unlinked; the current one leaves the layer in "Any" with its entry pending.
TEST_F(LayerEdit, DestroyedStatesAndTheCurrentOne) {
    SmState& d = State("D");
    // The id is taken first because d refers to a destroyed state after the removal.
    const std::int32_t id = d.Id();
    Layer().SysChangeCurrentState(d);
    Layer().SysDestroyState(d);
    EXPECT_THAT(StateNames(), ElementsAre("Any", "A", "B", "C"));
    EXPECT_EQ(mMachine->GetObject(id), nullptr);
    EXPECT_EQ(Layer().CurrentState(), &Layer().AnyState());
    EXPECT_EQ(Layer().CurrentBranch(), nullptr);
    EXPECT_TRUE(Layer().EnterStateStep());

    // C is the target of both A->C and B->C, so both must go before it can be destroyed.
    Layer().SysDestroyTransition(Transition("A->C"));
    Layer().SysDestroyTransition(Transition("B->C"));
    EXPECT_THAT(NamesOf(State("A").OutputTransitions()), ElementsAre("A->B:0"));
    const SmState* current = Layer().CurrentState();
    Layer().SysDestroyState(State("C"));
    EXPECT_EQ(Layer().CurrentState(), current);
    EXPECT_THAT(TransitionNames(), ElementsAre("A->B:0"));

    Layer().SysDestroyUnion(*Layer().Unions()[0]);
    ASSERT_EQ(Layer().Unions().size(), 1U);
    EXPECT_EQ(Layer().Unions()[0]->Name(), "V");
    // The layer still runs with the leftover keys.
    mScene.Update(true);
    // Nothing is asserted about these updates; the test passes if they complete without throwing.
    mScene.Update(true);
}

// Output moves are one place whatever the delta, and the save order follows the priorities.
TEST_F(LayerEdit, MovedOutputKeepsItsPriorityThroughAReload) {
    // A->B is already first, so moving it up has no effect.
    Transition("A->B").SysChangeWhereFromIndex(-1);
    EXPECT_THAT(TransitionNames(), ElementsAre("A->B:0", "A->C:1", "B->C:0"));
    Transition("A->C").SysChangeWhereFromIndex(0);
    EXPECT_THAT(TransitionNames(), ElementsAre("A->B:0", "A->C:1", "B->C:0"));
    // From place 1, a delta of -5 moves A->C up by one to 0 and pushes A->B to 1.
    Transition("A->C").SysChangeWhereFromIndex(-5);
    EXPECT_THAT(NamesOf(State("A").OutputTransitions()), ElementsAre("A->C:0", "A->B:1"));
    EXPECT_THAT(TransitionNames(), ElementsAre("A->C:0", "A->B:1", "B->C:0"));

    Owner third;
    SmScene scene;
    // Loading the saved text into a separate scene shows that the new order comes from the text
    // and not from the edited objects.
    auto handle = scene.CreateMachine(third, "R", Var::SaveToStringJson(mMachine->Save(false)));
    const SmLayer& layer = *scene.FindMachine("R")->Layers().front();
    EXPECT_THAT(NamesOf(layer.FindState("A")->OutputTransitions()), ElementsAre("A->C:0", "A->B:1"));
}

// A re-linked source takes the transition as its last output; the old source renumbers.
TEST_F(LayerEdit, RelinkedEnds) {
    Transition("A->B").SysSetWhereFrom("D");
    EXPECT_THAT(NamesOf(State("A").OutputTransitions()), ElementsAre("A->C:0"));
    EXPECT_THAT(NamesOf(State("D").OutputTransitions()), ElementsAre("D->B:0"));
    // The layer keeps the relinked transition in its old place, and A->C drops from 1 to 0 as the
    // only output left in A.
    EXPECT_THAT(TransitionNames(), ElementsAre("D->B:0", "A->C:0", "B->C:0"));
    Transition("D->B").SysSetWhereTo("A");
    EXPECT_THAT(NamesOf(State("A").InputTransitions()), ElementsAre("D->A:0"));
    EXPECT_THAT(State("B").InputTransitions(), IsEmpty());
    EXPECT_EQ(Transition("D->A").Actions().size(), 5U);
}

// Requests only send their packet; the machine changes when the edit comes back.
TEST_F(LayerEdit, RequestsSendWithoutChanging) {
    Commands commands;
    mScene.AddObserver(commands);
    const std::string before = SavedText();
    // These prefixes repeat the " @id" form built by the observer.
    const std::string layer = " @" + ToString(Layer().Id());
    const std::string a = " @" + ToString(State("A").Id());
    const std::string ab = " @" + ToString(Transition("A->B").Id());
    const std::string u = " @" + ToString(Layer().Unions()[0]->Id());
    // The expected packets show the names without their outer spaces.
    Layer().Rename(std::string(" K "));
    Layer().Destroy();
    Layer().ChangeIndex(2);
    Layer().CreateState(std::nullopt);
    Layer().CreateTransition(&State("D"), &State("A"));
    Layer().CreateUnion(std::string(" W"), 1, 2);
    State("A").Rename(std::string("E "));
    State("A").Destroy();
    // A is already the source, so this sends nothing, as does setting the target to B below. That
    // is why the sixteen calls leave fourteen lines.
    Transition("A->B").SetWhereFrom(&State("A"));
    Transition("A->B").SetWhereFrom(&State("D"));
    Transition("A->B").SetWhereTo(&State("B"));
    Transition("A->B").SetWhereTo(&State("D"));
    Transition("A->B").ChangeWhereFromIndex(-1);
    Transition("A->B").Destroy();
    Layer().Unions()[0]->Rename(std::string("W"));
    Layer().Unions()[0]->Destroy();
    // The packet for a new transition carries the ids of its end states, whereas the relinking
    // packets carry the state name.
    const std::string d = ToString(State("D").Id());
    const std::string ida = ToString(State("A").Id());
    EXPECT_THAT(commands.lines,
                ElementsAre("24" + layer + " K", "23" + layer, "25" + layer + " 2",
                            "27" + layer + "  0 0 160 40", "33" + layer + " " + d + " " + ida + " 0 0 28 28",
                            "30" + layer + " W 1 2 160 40", "29" + a + " E", "28" + a, "35" + ab + " D",
                            "36" + ab + " D", "37" + ab + " -1", "34" + ab, "32" + u + " W", "31" + u));
    EXPECT_EQ(SavedText(), before);
    // The observer is local and dies before the scene, so it must be unregistered here.
    mScene.RemoveObserver(commands);
}

} // namespace
} // namespace SmLayerEditTests
