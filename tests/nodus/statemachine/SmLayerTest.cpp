#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmStorage.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace SmLayerTests {
namespace {

using namespace Nodus::StateMachine;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

class Owner final : public Nodus::Object {};

// Runs a one-layer definition in which every action of every state,
// transition and union records when it ran: each gets its own int parameter,
// set from a shared counter. A step yields the actions run in that step, in
// order, as "A.OnEnter" or "A->B.OnExecute". Padding lengthens every action
// by that many programs; alone steps the layer by itself, not the scene.
class LayerTrace {
public:
    explicit LayerTrace(json definition, std::size_t padding = 0, bool alone = false)
        : mPadding(padding), mAlone(alone) {
        json& storage = definition["Storage"];
        storage.push_back({{"Name", "Seq"}, {"StartingValue", 0}});
        storage.push_back({{"Name", "Pad"}, {"StartingValue", 0}});
        json& layer = definition["Layers"][0];
        json& states = layer["States"];
        if (!states.contains("Any")) states["Any"] = json::object();
        for (auto& [name, state] : states.items()) {
            const std::vector<std::string> actions =
                name == "Any"
                    ? std::vector<std::string>{"OnEnter", "OnUpdate"}
                    : std::vector<std::string>{"OnEnter", "OnUpdate", "OnExit", "OnAbort", "OnFinally"};
            for (const std::string& action : actions) Trace(state[action], name, name, action, storage);
        }
        if (layer.contains("Transitions")) {
            for (json& transition : layer["Transitions"]) {
                const std::string from = transition["WhereFrom"];
                const std::string to = transition["WhereTo"];
                for (const char* action : {"OnEnable", "OnDisable", "OnExecute", "OnFinally"}) {
                    Trace(transition[action], from + "->" + to, from + "_" + to, action, storage);
                }
            }
        }
        if (layer.contains("Unions")) {
            for (auto& [name, region] : layer["Unions"].items()) {
                for (const char* action : {"OnEnter", "OnUpdate", "OnExit"}) {
                    Trace(region[action], name, name, action, storage);
                }
            }
        }
        mHandle = mScene.CreateMachine(mOwner, "Traced", definition.dump());
        mMachine = mScene.FindMachine("Traced");
    }

    std::vector<std::string> Step() {
        if (mAlone) {
            Layer().Update();
        } else {
            mScene.Update(true);
        }
        std::vector<std::pair<std::int32_t, std::string>> ran;
        for (const auto& [parameter, label] : mLabels) {
            const auto at = static_cast<std::int32_t>(Storage()[parameter]);
            if (at > mSeen) ran.emplace_back(at, label);
        }
        std::sort(ran.begin(), ran.end());
        mSeen = static_cast<std::int32_t>(Storage()["Seq"]);
        std::vector<std::string> labels;
        for (auto& entry : ran) labels.push_back(std::move(entry.second));
        return labels;
    }

    void Set(const std::string& name, bool value) { Storage().GetBool(name).Set(value); }
    SmStorage& Storage() const { return mMachine->Storage(); }
    SmLayer& Layer() const { return *mMachine->Layers().front(); }
    SmTransition& Transition(const std::string& name) const {
        for (const auto& transition : Layer().Transitions()) {
            if (transition->Name() == name) return *transition;
        }
        throw std::out_of_range(name);
    }

private:
    void Trace(json& action, const std::string& label, const std::string& prefix, const std::string& slot,
               json& storage) {
        const std::string parameter = prefix + "_" + slot;
        action["Code"].push_back({{"Expression", "Seq++"}});
        action["Code"].push_back({{"Expression", parameter + " = Seq"}});
        for (std::size_t i = 0; i < mPadding; ++i) action["Code"].push_back({{"Expression", "Pad++"}});
        storage.push_back({{"Name", parameter}, {"StartingValue", 0}});
        mLabels.emplace(parameter, label + "." + slot);
    }

    std::size_t mPadding;
    bool mAlone;
    SmScene mScene;
    Owner mOwner;
    std::unique_ptr<ISmMachine> mHandle;
    SmMachine* mMachine = nullptr;
    std::map<std::string, std::string> mLabels;
    std::int32_t mSeen = 0;
};

json Condition(const std::string& expression) {
    return {{"Code", json::array({{{"Expression", expression}}})}};
}

json Bools(std::initializer_list<const char*> names) {
    json storage = json::array();
    for (const char* name : names) storage.push_back({{"Name", name}, {"StartingValue", false}});
    return storage;
}

json Link(const std::string& from, const std::string& to, const std::string& condition) {
    return {{"WhereFrom", from}, {"WhereTo", to}, {"Condition", Condition(condition)}};
}

json OneLayer(json storage, json states, json transitions, json unions = json::object()) {
    return {{"Storage", std::move(storage)},
            {"Layers", json::array({{{"Name", "L"},
                                     {"States", std::move(states)},
                                     {"Transitions", std::move(transitions)},
                                     {"Unions", std::move(unions)}}})}};
}

struct Step {
    std::vector<std::pair<std::string, bool>> set;
    std::vector<std::string> ran;
};

struct RuleCase {
    const char* name;
    json definition;
    std::vector<Step> steps;
};

std::ostream& operator<<(std::ostream& out, const RuleCase& c) {
    return out << c.name;
}

class SmStepRules : public testing::TestWithParam<RuleCase> {};

TEST_P(SmStepRules, RunTheActionsInOrder) {
    const RuleCase& c = GetParam();
    LayerTrace trace(c.definition);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        for (const auto& [name, value] : c.steps[i].set) trace.Set(name, value);
        EXPECT_EQ(trace.Step(), c.steps[i].ran) << "step " << i + 1;
    }
}

// The same order when the actions are long enough to be called from where
// they run rather than copied there, and when the layer steps by itself.
TEST_P(SmStepRules, HoldForLongActionsAndForALayerSteppedAlone) {
    const RuleCase& c = GetParam();
    const std::pair<std::size_t, bool> modes[] = {{8, false}, {0, true}, {8, true}};
    for (const auto& [padding, alone] : modes) {
        LayerTrace trace(c.definition, padding, alone);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            for (const auto& [name, value] : c.steps[i].set) trace.Set(name, value);
            EXPECT_EQ(trace.Step(), c.steps[i].ran)
                << "step " << i + 1 << (padding != 0 ? ", long actions" : "") << (alone ? ", alone" : "");
        }
    }
}

const json kState = json::object();

INSTANTIATE_TEST_SUITE_P(
    Layers, SmStepRules,
    testing::Values(
        // The first step runs OnEnter of "Any" even when paused; a paused
        // layer does nothing else and keeps its entry pending.
        RuleCase{"PauseHoldsEverythingButTheFirstEntry",
                 OneLayer(Bools({"Paused", "Go"}), {{"Any", {{"Pause", Condition("Paused")}}}, {"A", kState}},
                          json::array({Link("Any", "A", "Go")}), {{"U", {{"Condition", Condition("true")}}}}),
                 {{{{"Paused", true}}, {"Any.OnEnter"}},
                  {{}, {}},
                  {{{"Paused", false}}, {"Any.OnUpdate", "U.OnEnter", "U.OnUpdate", "Any->A.OnEnable"}},
                  {{}, {"Any.OnUpdate", "U.OnUpdate"}}}},
        // A union runs OnEnter and OnUpdate on the step it turns on, OnUpdate
        // while it holds, and OnExit alone on the step it turns off.
        RuleCase{
            "UnionsFollowTheEdgesOfTheirCondition",
            OneLayer(Bools({"In"}), json::object(), json::array(), {{"U", {{"Condition", Condition("In")}}}}),
            {{{}, {"Any.OnEnter", "Any.OnUpdate"}},
             {{{"In", true}}, {"Any.OnUpdate", "U.OnEnter", "U.OnUpdate"}},
             {{}, {"Any.OnUpdate", "U.OnUpdate"}},
             {{{"In", false}}, {"Any.OnUpdate", "U.OnExit"}},
             {{}, {"Any.OnUpdate"}}}},
        // A transition of "Any" that holds at once enters its target and
        // updates it in the first step; a normal transition leaves at once and
        // enters in the next step.
        RuleCase{
            "AnyEntersAtOnceNormalTransitionsEnterNextStep",
            OneLayer(Bools({"Next"}), {{"A", kState}, {"B", kState}},
                     json::array({Link("Any", "A", "true"), Link("A", "B", "Next")})),
            {{{},
              {"Any.OnEnter", "Any.OnUpdate", "Any->A.OnEnable", "Any->A.OnExecute", "Any->A.OnFinally",
               "A.OnEnter", "A->B.OnEnable", "A.OnUpdate"}},
             {{{"Next", true}},
              {"Any.OnUpdate", "A.OnUpdate", "A->B.OnExecute", "A->B.OnFinally", "A.OnExit", "A.OnFinally"}},
             {{}, {"Any.OnUpdate", "B.OnEnter", "B.OnUpdate"}}}},
        // The earlier of two true outputs wins; the other runs OnDisable and
        // OnFinally.
        RuleCase{"TheFirstTrueOutputWins",
                 OneLayer(Bools({"Leave"}), {{"A", kState}, {"B", kState}, {"C", kState}},
                          json::array({Link("Any", "A", "true"), Link("A", "B", "Leave"),
                                       Link("A", "C", "Leave")})),
                 {{{},
                   {"Any.OnEnter", "Any.OnUpdate", "Any->A.OnEnable", "Any->A.OnExecute", "Any->A.OnFinally",
                    "A.OnEnter", "A->B.OnEnable", "A->C.OnEnable", "A.OnUpdate"}},
                  {{{"Leave", true}},
                   {"Any.OnUpdate", "A.OnUpdate", "A->B.OnExecute", "A->B.OnFinally", "A->C.OnDisable",
                    "A->C.OnFinally", "A.OnExit", "A.OnFinally"}},
                  {{}, {"Any.OnUpdate", "B.OnEnter", "B.OnUpdate"}}}},
        // A state with a transition to itself leaves in one step and comes
        // back in the next, every step.
        RuleCase{"ASelfTransitionLeavesAndReenters",
                 OneLayer(Bools({}), {{"X", kState}},
                          json::array({Link("Any", "X", "true"), Link("X", "X", "true")})),
                 {{{},
                   {"Any.OnEnter", "Any.OnUpdate", "Any->X.OnEnable", "Any->X.OnExecute", "Any->X.OnFinally",
                    "X.OnEnter", "X->X.OnEnable", "X.OnUpdate", "X->X.OnExecute", "X->X.OnFinally",
                    "X.OnExit", "X.OnFinally"}},
                  {{},
                   {"Any.OnUpdate", "X.OnEnter", "X->X.OnEnable", "X.OnUpdate", "X->X.OnExecute",
                    "X->X.OnFinally", "X.OnExit", "X.OnFinally"}}}},
        // An interrupt from "Any" runs OnAbort and OnFinally of the state it
        // leaves, never its OnExit, and enters the target in the same step.
        RuleCase{
            "AnInterruptAbortsTheCurrentState",
            OneLayer(Bools({"Alarm"}), {{"A", kState}, {"Hurt", kState}},
                     json::array({Link("Any", "Hurt", "Alarm"), Link("Any", "A", "true")})),
            {{{},
              {"Any.OnEnter", "Any.OnUpdate", "Any->Hurt.OnEnable", "Any->A.OnEnable", "Any->Hurt.OnDisable",
               "Any->Hurt.OnFinally", "Any->A.OnExecute", "Any->A.OnFinally", "A.OnEnter", "A.OnUpdate"}},
             {{{"Alarm", true}},
              {"Any.OnUpdate", "Any->Hurt.OnExecute", "Any->Hurt.OnFinally", "Any->A.OnDisable",
               "Any->A.OnFinally", "A.OnAbort", "A.OnFinally", "Hurt.OnEnter", "Hurt.OnUpdate"}},
             // Hurt is the branch now: neither interrupt can fire again.
             {{}, {"Any.OnUpdate", "Hurt.OnUpdate"}}}},
        // Coming back to "Any" clears the branch at the next entry and runs
        // OnEnable of every transition of "Any" again, not OnEnter of "Any".
        RuleCase{"ReturningToAnyRearmsItsTransitions",
                 OneLayer(Bools({"Back"}), {{"A", kState}},
                          json::array({Link("Any", "A", "!Back"), Link("A", "Any", "Back")})),
                 {{{},
                   {"Any.OnEnter", "Any.OnUpdate", "Any->A.OnEnable", "Any->A.OnExecute", "Any->A.OnFinally",
                    "A.OnEnter", "A->Any.OnEnable", "A.OnUpdate"}},
                  {{{"Back", true}},
                   {"Any.OnUpdate", "A.OnUpdate", "A->Any.OnExecute", "A->Any.OnFinally", "A.OnExit",
                    "A.OnFinally"}},
                  {{}, {"Any.OnUpdate", "Any->A.OnEnable"}},
                  {{{"Back", false}},
                   {"Any.OnUpdate", "Any->A.OnExecute", "Any->A.OnFinally", "A.OnEnter", "A->Any.OnEnable",
                    "A.OnUpdate"}}}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// Transitions of "Any" to A (first) and B (second): from B the one to A still
// interrupts; from A neither fires.
TEST(SmLayerBranch, OnlyEarlierInterruptsPreemptTheBranch) {
    LayerTrace trace(OneLayer(Bools({"GoA", "GoB"}), {{"A", kState}, {"B", kState}},
                              json::array({Link("Any", "A", "GoA"), Link("Any", "B", "GoB")})));
    trace.Set("GoB", true);
    trace.Step();
    EXPECT_EQ(trace.Layer().CurrentState()->Name(), "B");
    EXPECT_EQ(trace.Layer().CurrentBranch()->Name(), "B");

    trace.Set("GoA", true);
    trace.Step();
    EXPECT_EQ(trace.Layer().CurrentState()->Name(), "A");
    EXPECT_EQ(trace.Layer().CurrentBranch()->Name(), "A");

    // Both still hold, but A is the branch and B's interrupt stands after it.
    EXPECT_THAT(trace.Step(), ElementsAre("Any.OnUpdate", "A.OnUpdate"));
    EXPECT_EQ(trace.Layer().CurrentState()->Name(), "A");
}

// The conditions after the first true one are not evaluated: their Result
// keeps its old value and their side effects do not happen.
TEST(SmLayerPriority, LaterConditionsAreNotEvaluated) {
    LayerTrace trace(OneLayer(
        Bools({"Touched"}), {{"A", kState}, {"B", kState}, {"C", kState}},
        json::array({Link("Any", "A", "true"), Link("A", "B", "true"), Link("A", "C", "Touched = true")})));
    trace.Step();
    EXPECT_EQ(trace.Layer().CurrentState()->Name(), "B");
    EXPECT_TRUE(trace.Transition("A->B").Condition().Result());
    EXPECT_FALSE(trace.Transition("A->C").Condition().Result());
    EXPECT_FALSE(trace.Storage().GetBool("Touched").Get());
}

// A condition of two programs is their OR: the second runs only when the
// first yields false.
TEST(SmLayerPriority, AConditionStopsAtItsFirstTrueProgram) {
    json definition =
        OneLayer(Bools({"First", "Touched"}), {{"A", kState}}, json::array({Link("Any", "A", "First")}));
    definition["Layers"][0]["Transitions"][0]["Condition"]["Code"].push_back(
        {{"Expression", "Touched = true"}});
    LayerTrace trace(definition);
    trace.Set("First", true);
    trace.Step();
    EXPECT_FALSE(trace.Storage().GetBool("Touched").Get());

    LayerTrace other(definition);
    other.Step();
    EXPECT_TRUE(other.Storage().GetBool("Touched").Get());
}

TEST(SmLayerFresh, StartsInAnyWithTheEntryPending) {
    LayerTrace trace(OneLayer(Bools({}), {{"A", kState}}, json::array()));
    const SmLayer& layer = trace.Layer();
    EXPECT_TRUE(layer.CurrentState()->IsAny());
    EXPECT_EQ(layer.CurrentBranch(), nullptr);
    EXPECT_TRUE(layer.EnterStateStep());
    EXPECT_FALSE(layer.FirstStep());
    EXPECT_THAT(trace.Step(), ElementsAre("Any.OnEnter", "Any.OnUpdate"));
    EXPECT_TRUE(layer.FirstStep());
    EXPECT_FALSE(layer.EnterStateStep());
    EXPECT_THAT(trace.Step(), ElementsAre("Any.OnUpdate"));
    EXPECT_THAT(
        LayerTrace(OneLayer(Bools({"Paused"}), {{"Any", {{"Pause", Condition("true")}}}}, json::array()))
            .Step(),
        ElementsAre("Any.OnEnter"));
}

} // namespace
} // namespace SmLayerTests
