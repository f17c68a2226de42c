/*
 * Times one state machine in three implementations and checks that they stay equal. Level builds,
 * for each index, a scene machine from JSON text, a Table::Machine and a SwitchMachine, each with
 * an Actor of its own. The benchmark steps the three groups equally often: to warm up, around the
 * count of heap allocations, and in timed turns. Both peers run their layers in the order Motion,
 * Combat, Life on one shared set of parameters, so the later layers see the Steps that Motion has
 * just raised. Counters are published only if Level::Mismatch finds no difference, so a rule
 * changed in one implementation must be changed in the other two.
 */
#include "AllocCounter.h"
#include "ThreadClock.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmStorage.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "support/SmTestMethods.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The machine scene's per-step update over a level's worth of machines of a
// typical size: three layers, twelve states, a union, conditions and actions
// that read and write parameters and call back into their object; beside it
// the same machine as a data-driven table of function pointers and as a
// fully specialised switch, run in turns with it.
namespace {

using namespace Nodus::StateMachine;

// The literal needs its J delimiter: expressions such as Tick() put a closing parenthesis right
// before a quote, which would end a plain raw string. Starting values, thresholds and the order of
// transitions are repeated in both peers. Where a condition lists two expressions, as from Run to
// Stop, the peers join them with ||.
const char* kDefinition = R"J({
    "Storage": [
        {"Name": "Timer", "StartingValue": 0.0}, {"Name": "Speed", "StartingValue": 0.0},
        {"Name": "Energy", "StartingValue": 1.0}, {"Name": "Steps", "StartingValue": 0},
        {"Name": "Hp", "StartingValue": 10}, {"Name": "Dir", "StartingValue": 1},
        {"Name": "Fly", "StartingValue": false}, {"Name": "Ready", "StartingValue": true}
    ],
    "Layers": [
        {"Name": "Motion",
         "States": {
            "Any": {"Pause": {"Code": [{"Expression": "Hp < -PAUSE"}]},
                    "OnUpdate": {"Code": [{"Expression": "Timer += DeltaTime"}, {"Expression": "Steps++"}]}},
            "Idle": {"OnEnter": {"Code": [{"Expression": "Speed = 0.0"}]}},
            "Walk": {"OnUpdate": {"Code": [{"Expression": "Speed = Speed + DeltaTime * 4.0"}]}},
            "Run": {"OnUpdate": {"Code": [{"Expression": "Speed = (pzero)(Speed - DeltaTime)"}]}},
            "Stop": {"OnEnter": {"Code": [{"Expression": "Speed = 0.0"}, {"Expression": "Tick()"}]}}},
         "Transitions": [
            {"WhereFrom": "Any", "WhereTo": "Idle", "Condition": {"Code": [{"Expression": "!Fly"}]}},
            {"WhereFrom": "Idle", "WhereTo": "Walk", "Condition": {"Code": [{"Expression": "Timer > 0.25"}]},
             "OnExecute": {"Code": [{"Expression": "Timer = 0.0"}]}},
            {"WhereFrom": "Walk", "WhereTo": "Run", "Condition": {"Code": [{"Expression": "Speed >= 3.0 && Ready"}]}},
            {"WhereFrom": "Run", "WhereTo": "Stop", "Condition": {"Code": [{"Expression": "Timer > 0.5"},
                                                                         {"Expression": "Hp <= 0"}]}},
            {"WhereFrom": "Stop", "WhereTo": "Idle", "Condition": {"Code": [{"Expression": "Timer > 0.1"}]},
             "OnExecute": {"Code": [{"Expression": "Timer = 0.0"}]}}]},
        {"Name": "Combat",
         "States": {
            "Calm": {},
            "Alert": {"OnEnter": {"Code": [{"Expression": "Dir = -Dir"}]}},
            "Attack": {"OnEnter": {"Code": [{"Expression": "Energy = Energy - 0.5"}, {"Expression": "Hp = Hp - 1"}]}},
            "Rest": {"OnUpdate": {"Code": [{"Expression": "Energy = Energy + DeltaTime"}]}}},
         "Transitions": [
            {"WhereFrom": "Any", "WhereTo": "Calm", "Condition": {"Code": [{"Expression": "true"}]}},
            {"WhereFrom": "Calm", "WhereTo": "Alert", "Condition": {"Code": [{"Expression": "Steps % 16 == 0"}]}},
            {"WhereFrom": "Alert", "WhereTo": "Attack", "Condition": {"Code": [{"Expression": "Energy > 0.5"}]},
             "OnExecute": {"Code": [{"Expression": "Tick()"}]}},
            {"WhereFrom": "Alert", "WhereTo": "Calm", "Condition": {"Code": [{"Expression": "Steps % 16 == 8"}]}},
            {"WhereFrom": "Attack", "WhereTo": "Rest", "Condition": {"Code": [{"Expression": "true"}]}},
            {"WhereFrom": "Rest", "WhereTo": "Calm", "Condition": {"Code": [{"Expression": "Energy >= 1.0"}]}}],
         "Unions": {
            "Tired": {"Condition": {"Code": [{"Expression": "Energy < 0.25"}]},
                      "OnEnter": {"Code": [{"Expression": "Ready = false"}]},
                      "OnExit": {"Code": [{"Expression": "Ready = true"}]}}}},
        {"Name": "Life",
         "States": {
            "Alive": {},
            "Hurt": {"OnEnter": {"Code": [{"Expression": "Tick()"}]}},
            "Heal": {"OnEnter": {"Code": [{"Expression": "Hp = Hp + 3"}]}},
            "Check": {"OnEnter": {"Code": [{"Expression": "Fly = Dir < 0 && Steps % 128 == 0"}]}}},
         "Transitions": [
            {"WhereFrom": "Any", "WhereTo": "Alive", "Condition": {"Code": [{"Expression": "true"}]}},
            {"WhereFrom": "Alive", "WhereTo": "Hurt", "Condition": {"Code": [{"Expression": "Hp < 5"}]}},
            {"WhereFrom": "Alive", "WhereTo": "Check", "Condition": {"Code": [{"Expression": "Steps % 64 == 0"}]}},
            {"WhereFrom": "Hurt", "WhereTo": "Heal", "Condition": {"Code": [{"Expression": "true"}]}},
            {"WhereFrom": "Heal", "WhereTo": "Alive", "Condition": {"Code": [{"Expression": "Hp >= 5"}]}},
            {"WhereFrom": "Check", "WhereTo": "Alive", "Condition": {"Code": [{"Expression": "true"}]}}]}
    ]
})J";

// Definition number k: its pause bound is one no machine reaches, so every definition behaves alike, while
// each text compiles to programs of its own, as the many kinds of machine of a level do.
std::string Definition(std::size_t k) {
    std::string text = kDefinition;
    // The search is case sensitive, so it passes over the key "Pause" and finds the placeholder in
    // the expression. The minus sign stays in the text: k = 0 gives Hp < -100 and k = 49 gives Hp
    // < -149. Without the placeholder, find would return npos and replace would throw
    // std::out_of_range.
    text.replace(text.find("PAUSE"), 5, std::to_string(100 + k));
    return text;
}

// Target of the machines' callback. Each implementation gets its own instance per index, so the
// three Ticks can be compared to show that the callbacks were made equally often.
class Actor final : public Nodus::Object {
public:
    void Tick() { ++Ticks; }
    std::uint64_t Ticks = 0;
};

// Binds the name that the definition's Tick() expressions use to the C++ method; the two spellings
// must match.
const TestSupport::SmTestMethods kMethods =
    TestSupport::SmTestMethods().Class<Actor>({{"Tick", &Actor::Tick}});

// The same machine as a data-driven table in plain C++: the parameters as a
// struct, per layer an array of states, per state its enter and update
// actions and a range of transitions {condition, action, target}, all
// function pointers, run by one small engine that follows the layer step
// rules for what the table holds. State 0 is "Any": its enter runs on the
// first step, its update every step, and its transitions interrupt.
namespace Table {

// The starting values must equal the StartingValue entries of the definition and the fields of
// SwitchMachine. Owner is not owned, and must be set before an action that calls Tick runs;
// Machine's constructor does that.
struct Vars {
    float Timer = 0.0f, Speed = 0.0f, Energy = 1.0f;
    std::int32_t Steps = 0, Hp = 10, Dir = 1;
    bool Fly = false, Ready = true;
    Actor* Owner = nullptr;
};

using Condition = bool (*)(Vars&);
using Action = void (*)(Vars&);

// When is called without a null test, so an unconditional transition needs a function returning
// true. Run may be null. Target indexes the layer's States.
struct Transition {
    Condition When;
    Action Run;
    std::uint8_t Target;
};
// First and Count select a run of neighbouring entries in the layer's Transitions, tried in that
// order. First + Count must not exceed 255: the loops count in a std::uint8_t, which would wrap
// before reaching a larger end.
struct State {
    Action Enter;
    Action Update;
    std::uint8_t First, Count;
};
struct Union {
    Condition When;
    Action Enter, Update, Exit;
};
// Pause may be null, meaning the layer never pauses. Unions may be null only while UnionCount is
// 0. UnionCount must not exceed the size of LayerRun::Unions, which is 2.
struct Layer {
    Condition Pause;
    const State* States;
    const Transition* Transitions;
    const Union* Unions;
    std::uint8_t UnionCount;
};

// Stands for no branch taken yet. No transition may use it as Target, since Step would take that
// transition for the branch already held and stop there.
constexpr std::uint8_t kNoBranch = 0xFF;
// What one layer remembers between steps. Enter means that the enter action of Current is still
// owed; Branch is the target of the last transition taken out of state 0, and stays set while the
// layer moves on through other states; Unions holds each union's condition as of the last step.
struct LayerRun {
    std::uint8_t Current = 0;
    std::uint8_t Branch = kNoBranch;
    bool Enter = true;
    bool First = false;
    bool Unions[2] = {false, false};
};

// 1/64 is exact in binary, as are the other amounts added to Timer, Speed and Energy. Their small
// sums therefore carry no rounding error, which lets Mismatch compare floats with ==.
constexpr float DeltaTime = 1.0f / 64.0f;

// Lets the tables leave out an action by giving null.
inline void Do(Action action, Vars& v) {
    if (action != nullptr) action(v);
}

// Runs the current state's update, then takes the first of its transitions whose condition holds.
// The update comes first, so conditions see its result: Walk raises Speed from 2.9375 to 3.0 and
// can leave in that same step.
inline void UpdateState(const Layer& layer, LayerRun& run, Vars& v) {
    if (run.Current == 0) return;
    const State& state = layer.States[run.Current];
    Do(state.Update, v);
    for (std::uint8_t i = state.First; i < state.First + state.Count; ++i) {
        const Transition& t = layer.Transitions[i];
        if (!t.When(v)) continue;
        Do(t.Run, v);
        run.Current = t.Target;
        // The target's enter action is only marked here and runs in the next Step, before that
        // state's first update. Returning keeps later transitions from being tried against the old
        // state.
        run.Enter = true;
        return;
    }
}

// Runs one layer for one step in a fixed order: update of state 0, unions, owed enter action,
// transitions out of state 0, then the current state. SwitchMachine follows the same order, and
// moving a part would change which values the later parts read.
inline void Step(const Layer& layer, LayerRun& run, Vars& v) {
    const State& any = layer.States[0];
    if (!run.First) {
        Do(any.Enter, v);
        run.First = true;
    }
    // A paused layer skips everything below, including the update of state 0, so in Motion both
    // Timer and Steps stand still.
    if (layer.Pause != nullptr && layer.Pause(v)) return;
    Do(any.Update, v);
    for (std::uint8_t i = 0; i < layer.UnionCount; ++i) {
        const Union& u = layer.Unions[i];
        // Comparing the last result with the new one makes Enter and Exit run only when the
        // condition flips: false to true runs Enter, true to false runs Exit. Update runs in each
        // step in which the condition holds, the first included.
        const bool was = run.Unions[i];
        const bool now = u.When(v);
        run.Unions[i] = now;
        if (!was && now) Do(u.Enter, v);
        if (was && !now) Do(u.Exit, v);
        if (now) Do(u.Update, v);
    }
    if (run.Enter) {
        // Cleared before the action, so each change of state is entered once. In the first step
        // Current is 0, and the flag then only leaves Branch unset.
        run.Enter = false;
        if (run.Current != 0) Do(layer.States[run.Current].Enter, v);
        if (run.Current == 0) run.Branch = kNoBranch;
    }
    for (std::uint8_t i = any.First; i < any.First + any.Count; ++i) {
        const Transition& t = layer.Transitions[i];
        // Transitions listed before the held branch may still interrupt; the branch itself and
        // those after it are not tried. With a single transition per layer, as here, the loop
        // stops at its first entry once that transition has fired.
        if (t.Target == run.Branch) break;
        if (!t.When(v)) continue;
        Do(t.Run, v);
        run.Current = t.Target;
        run.Branch = t.Target;
        // The target is entered and updated within this same step, unlike the target of an
        // ordinary transition, which waits for the next one. Enter stays false, so the action is
        // not repeated. In step 1 Motion thus enters Idle and already tests Timer > 0.25.
        Do(layer.States[t.Target].Enter, v);
        UpdateState(layer, run, v);
        return;
    }
    UpdateState(layer, run, v);
}

// Motion: Any, Idle, Walk, Run, Stop.
const Transition kMotionTransitions[] = {
    {[](Vars& v) { return !v.Fly; }, nullptr, 1},
    {[](Vars& v) { return v.Timer > 0.25f; }, [](Vars& v) { v.Timer = 0.0f; }, 2},
    {[](Vars& v) { return v.Speed >= 3.0f && v.Ready; }, nullptr, 3},
    {[](Vars& v) { return v.Timer > 0.5f || v.Hp <= 0; }, nullptr, 4},
    {[](Vars& v) { return v.Timer > 0.1f; }, [](Vars& v) { v.Timer = 0.0f; }, 1},
};
// Rows stand in the order of the Target numbers. Traced from the start: Timer is 16/64 in step 16,
// not yet above 0.25, so Idle leaves in step 17 and resets it. Walk adds 1/16 to Speed from step
// 18 and reaches 3.0 in step 65. Timer is by then 48/64, so Run leaves after one step and Stop,
// entered in step 67, does too.
const State kMotionStates[] = {
    {nullptr,
     [](Vars& v) {
         v.Timer = v.Timer + DeltaTime;
         ++v.Steps;
     },
     0, 1},
    {[](Vars& v) { v.Speed = 0.0f; }, nullptr, 1, 1},
    {nullptr, [](Vars& v) { v.Speed = v.Speed + DeltaTime * 4.0f; }, 2, 1},
    {nullptr,
     [](Vars& v) {
         // Counterpart of (pzero) in the definition: a difference below zero becomes zero, so
         // Speed never turns negative here.
         const float slower = v.Speed - DeltaTime;
         v.Speed = slower > 0.0f ? slower : 0.0f;
     },
     3, 1},
    {[](Vars& v) {
         v.Speed = 0.0f;
         v.Owner->Tick();
     },
     nullptr, 4, 1},
};

// Combat: Any, Calm, Alert, Attack, Rest, and the union Tired.
const Transition kCombatTransitions[] = {
    {[](Vars&) { return true; }, nullptr, 1},
    {[](Vars& v) { return v.Steps % 16 == 0; }, nullptr, 2},
    {[](Vars& v) { return v.Energy > 0.5f; }, [](Vars& v) { v.Owner->Tick(); }, 3},
    {[](Vars& v) { return v.Steps % 16 == 8; }, nullptr, 1},
    {[](Vars&) { return true; }, nullptr, 4},
    {[](Vars& v) { return v.Energy >= 1.0f; }, nullptr, 1},
};
const State kCombatStates[] = {
    {nullptr, nullptr, 0, 1},
    {nullptr, nullptr, 1, 1},
    {[](Vars& v) { v.Dir = -v.Dir; }, nullptr, 2, 2},
    {[](Vars& v) {
         v.Energy = v.Energy - 0.5f;
         v.Hp = v.Hp - 1;
     },
     nullptr, 4, 1},
    {nullptr, [](Vars& v) { v.Energy = v.Energy + DeltaTime; }, 5, 1},
};
const Union kCombatUnions[] = {
    {[](Vars& v) { return v.Energy < 0.25f; }, [](Vars& v) { v.Ready = false; }, nullptr,
     [](Vars& v) { v.Ready = true; }},
};

// Life: Any, Alive, Hurt, Heal, Check.
const Transition kLifeTransitions[] = {
    {[](Vars&) { return true; }, nullptr, 1},
    {[](Vars& v) { return v.Hp < 5; }, nullptr, 2},
    {[](Vars& v) { return v.Steps % 64 == 0; }, nullptr, 4},
    {[](Vars&) { return true; }, nullptr, 3},
    {[](Vars& v) { return v.Hp >= 5; }, nullptr, 1},
    {[](Vars&) { return true; }, nullptr, 1},
};
// In Alive the test on Hp comes before the one on Steps, so a low Hp wins when both hold. With Hp
// at 4, Hurt is entered one step later and Heal the step after, where Hp becomes 7 and the layer
// turns back to Alive.
const State kLifeStates[] = {
    {nullptr, nullptr, 0, 1},
    {nullptr, nullptr, 1, 2},
    {[](Vars& v) { v.Owner->Tick(); }, nullptr, 3, 1},
    {[](Vars& v) { v.Hp = v.Hp + 3; }, nullptr, 4, 1},
    {[](Vars& v) { v.Fly = v.Dir < 0 && v.Steps % 128 == 0; }, nullptr, 5, 1},
};

// The order of the rows is the order of execution. Motion must come first, because it advances
// Steps and the conditions of the other two layers test it in the same step.
const Layer kLayers[] = {
    {[](Vars& v) { return v.Hp < -100; }, kMotionStates, kMotionTransitions, nullptr, 0},
    {nullptr, kCombatStates, kCombatTransitions, kCombatUnions, 1},
    {nullptr, kLifeStates, kLifeTransitions, nullptr, 0},
};

struct Machine {
    explicit Machine(Actor& actor) { Values.Owner = &actor; }
    void Step() {
        // The qualifier is needed: inside this struct plain Step names the member function, which
        // takes no arguments.
        for (std::size_t i = 0; i < std::size(kLayers); ++i) Table::Step(kLayers[i], Runs[i], Values);
    }
    Vars Values;
    LayerRun Runs[std::size(kLayers)];
};

} // namespace Table

// The same machine written by hand: its parameters as fields and each layer
// a switch over its states, following the layer step rules. Every layer's
// one transition out of "Any" fires in the first step and is then the
// branch, so from the second step on it is never evaluated again.
class SwitchMachine {
public:
    // The actor is not owned and must outlive the machine.
    explicit SwitchMachine(Actor& actor) : mActor(&actor) {}

    void Step() {
        Motion();
        Combat();
        Life();
    }

    // Public so that Level::Mismatch can read them.
    float Timer = 0.0f, Speed = 0.0f, Energy = 1.0f;
    std::int32_t Steps = 0, Hp = 10, Dir = 1;
    bool Fly = false, Ready = true;

private:
    static constexpr float DeltaTime = 1.0f / 64.0f;
    // The enumerators of all three enums share the class scope, so the three "Any" states need
    // different names.
    enum MotionState : std::uint8_t { MAny, Idle, Walk, Run, Stop };
    enum CombatState : std::uint8_t { CAny, Calm, Alert, Attack, Rest };
    enum LifeState : std::uint8_t { LAny, Alive, Hurt, Heal, Check };

    // Returning at the pause bound comes before Timer and Steps advance, as in the table. Idle and
    // Stop are the only states here with an enter action, so only they are tested under the flag.
    void Motion() {
        if (Hp < -100) return;
        Timer += DeltaTime;
        ++Steps;
        if (mMotionEnter) {
            mMotionEnter = false;
            if (mMotion == Idle || mMotion == Stop) Speed = 0.0f;
            if (mMotion == Stop) mActor->Tick();
        }
        // Enters Idle directly, without setting the flag, and falls through to the switch, so Idle
        // is also updated in this step.
        if (mMotion == MAny) {
            if (Fly) return;
            mMotion = Idle;
            Speed = 0.0f;
        }
        switch (mMotion) {
        case Idle:
            if (Timer > 0.25f) {
                Timer = 0.0f;
                Enter(mMotion, mMotionEnter, Walk);
            }
            break;
        case Walk:
            Speed = Speed + DeltaTime * 4.0f;
            if (Speed >= 3.0f && Ready) Enter(mMotion, mMotionEnter, Run);
            break;
        case Run: {
            // Clamped at zero like the table's Run update; Timer is tested afterwards and is not
            // reset on leaving.
            const float slower = Speed - DeltaTime;
            Speed = slower > 0.0f ? slower : 0.0f;
            if (Timer > 0.5f || Hp <= 0) Enter(mMotion, mMotionEnter, Stop);
            break;
        }
        case Stop:
            if (Timer > 0.1f) {
                Timer = 0.0f;
                Enter(mMotion, mMotionEnter, Idle);
            }
            break;
        default:
            break;
        }
    }

    void Combat() {
        // Taken before the enter actions below, so the 0.5 that Attack takes from Energy reaches
        // this test only in the next step. Ready changes only when the result differs from mTired.
        const bool tired = Energy < 0.25f;
        if (!mTired && tired) Ready = false;
        if (mTired && !tired) Ready = true;
        mTired = tired;
        if (mCombatEnter) {
            mCombatEnter = false;
            if (mCombat == Alert) Dir = -Dir;
            if (mCombat == Attack) {
                Energy = Energy - 0.5f;
                Hp = Hp - 1;
            }
        }
        // Calm has no enter action, so the change of state is all there is to do before the
        // switch.
        if (mCombat == CAny) mCombat = Calm;
        switch (mCombat) {
        case Calm:
            if (Steps % 16 == 0) Enter(mCombat, mCombatEnter, Alert);
            break;
        case Alert:
            if (Energy > 0.5f) {
                mActor->Tick();
                Enter(mCombat, mCombatEnter, Attack);
            } else if (Steps % 16 == 8) {
                Enter(mCombat, mCombatEnter, Calm);
            }
            break;
        case Attack:
            // The enter action has already run above in this step, so Attack lasts exactly one
            // step, and Rest adds its first 1/64 in the next.
            Enter(mCombat, mCombatEnter, Rest);
            break;
        case Rest:
            Energy = Energy + DeltaTime;
            if (Energy >= 1.0f) Enter(mCombat, mCombatEnter, Calm);
            break;
        default:
            break;
        }
    }

    // Runs last, so it sees the Hp that Combat may have lowered in this step. Hurt and Check leave
    // in the step in which they are entered; Heal stays until Hp is at least 5.
    void Life() {
        if (mLifeEnter) {
            mLifeEnter = false;
            if (mLife == Hurt) mActor->Tick();
            if (mLife == Heal) Hp = Hp + 3;
            if (mLife == Check) Fly = Dir < 0 && Steps % 128 == 0;
        }
        if (mLife == LAny) mLife = Alive;
        switch (mLife) {
        case Alive:
            if (Hp < 5) {
                Enter(mLife, mLifeEnter, Hurt);
            } else if (Steps % 64 == 0) {
                Enter(mLife, mLifeEnter, Check);
            }
            break;
        case Hurt:
            Enter(mLife, mLifeEnter, Heal);
            break;
        case Heal:
            if (Hp >= 5) Enter(mLife, mLifeEnter, Alive);
            break;
        case Check:
            Enter(mLife, mLifeEnter, Alive);
            break;
        default:
            break;
        }
    }

    // Only records the change; the enter action runs at the start of the layer's next step. Both
    // state arguments must have the same enum type, so mixing up the states of two layers does not
    // compile.
    template <class State> static void Enter(State& state, bool& enter, State next) {
        state = next;
        enter = true;
    }

    Actor* mActor;
    MotionState mMotion = MAny;
    CombatState mCombat = CAny;
    LifeState mLife = LAny;
    // The enter flags start false, as the first state of each layer is handled by the tests for
    // MAny, CAny and LAny.
    bool mMotionEnter = false, mCombatEnter = false, mLifeEnter = false, mTired = false;
};

// Machine i runs definition i % definitions.
struct Level {
    // Index i means the same machine in all six vectors. definitions must not be 0, since it is a
    // divisor below; with 50 of them, machine 73 runs definition 23.
    Level(std::size_t count, std::size_t definitions) {
        kMethods.InstallOn(scene);
        std::vector<std::string> texts;
        for (std::size_t k = 0; k < definitions; ++k) texts.push_back(Definition(k));
        for (std::size_t i = 0; i < count; ++i) {
            // Held through unique_ptr so that an actor's address stays put while the vectors grow:
            // the machines, tables and switches refer to their actors by address.
            actors.push_back(std::make_unique<Actor>());
            handles.push_back(scene.CreateMachine(*actors.back(), "Machine-" + std::to_string(i),
                                                  texts[i % definitions]));
            tableActors.push_back(std::make_unique<Actor>());
            tables.emplace_back(*tableActors.back());
            switchActors.push_back(std::make_unique<Actor>());
            switches.emplace_back(*switchActors.back());
        }
    }
    ~Level() {
        // Runs before any member is destroyed, so the scene and the actors still exist while the
        // machines are disposed of.
        for (auto& handle : handles) handle->Dispose();
    }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    void StepTables() {
        for (Table::Machine& table : tables) table.Step();
    }
    void StepSwitches() {
        for (SwitchMachine& machine : switches) machine.Step();
    }

    // The machines and both hand-written peers agree on every parameter and
    // on the callbacks made, so all three did the same work.
    std::string Mismatch() const {
        // Relies on the scene listing its machines in the order of their creation. The first
        // difference ends the search, and an empty result means that all agree.
        for (std::size_t i = 0; i < tables.size(); ++i) {
            SmStorage& storage = scene.Machines()[i]->Storage();
            const Table::Vars& t = tables[i].Values;
            const SwitchMachine& w = switches[i];
            const float timer = storage.GetFloat("Timer").Get(), speed = storage.GetFloat("Speed").Get(),
                        energy = storage.GetFloat("Energy").Get();
            const std::int32_t steps = storage.GetInt("Steps").Get(), hp = storage.GetInt("Hp").Get(),
                               dir = storage.GetInt("Dir").Get();
            const bool fly = storage.GetBool("Fly").Get(), ready = storage.GetBool("Ready").Get();
            const std::uint64_t ticks = actors[i]->Ticks;
            const bool sameTable = timer == t.Timer && speed == t.Speed && energy == t.Energy &&
                                   steps == t.Steps && hp == t.Hp && dir == t.Dir && fly == t.Fly &&
                                   ready == t.Ready && ticks == tableActors[i]->Ticks;
            const bool sameSwitch = timer == w.Timer && speed == w.Speed && energy == w.Energy &&
                                    steps == w.Steps && hp == w.Hp && dir == w.Dir && fly == w.Fly &&
                                    ready == w.Ready && ticks == switchActors[i]->Ticks;
            if (!sameTable) return "machine " + std::to_string(i) + " and its table differ";
            if (!sameSwitch) return "machine " + std::to_string(i) + " and its switch differ";
        }
        return {};
    }

    // Members are destroyed in reverse order, so each group of machines goes before its actors,
    // and the scene goes last.
    SmScene scene;
    std::vector<std::unique_ptr<Actor>> actors;
    std::vector<std::unique_ptr<ISmMachine>> handles;
    std::vector<std::unique_ptr<Actor>> tableActors;
    std::vector<Table::Machine> tables;
    std::vector<std::unique_ptr<Actor>> switchActors;
    std::vector<SwitchMachine> switches;
};

void BM_MachineSceneUpdate(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto definitions = static_cast<std::size_t>(state.range(1));
    Level level(count, definitions);
    // Warm: every state, transition and union has run at least once.
    constexpr int warmSteps = 256;
    // The three groups must always advance by the same number of steps, or Mismatch would report a
    // difference that is only one of timing.
    for (int i = 0; i < warmSteps; ++i) {
        level.scene.Update(true);
        level.StepTables();
        level.StepSwitches();
    }

    constexpr int probeSteps = 64;
    std::uint64_t allocations = 0;
    {
        const Bench::AllocationScope probe;
        // Only the scene runs inside the scope, so the count holds no allocations of the peers.
        for (int i = 0; i < probeSteps; ++i) level.scene.Update(true);
        allocations = probe.Count();
    }
    // The peers catch up on the 64 steps that the scene took alone.
    for (int i = 0; i < probeSteps; ++i) {
        level.StepTables();
        level.StepSwitches();
    }

    // The three run in turns, so that the machine's load weighs on all alike;
    // each turn is long enough for the clock's own cost not to count.
    const std::int64_t batch = std::max<std::int64_t>(1, 4000 / static_cast<std::int64_t>(count));
    double machines = 0.0;
    double tables = 0.0;
    double switches = 0.0;
    // One iteration is a batch of steps for each group: 400 steps for 10 machines and 4 for 1000,
    // so a turn covers 4000 machine steps either way. Above 4000 machines the division gives 0,
    // which is raised to 1. The library's own time covers all three turns; only the sums below
    // tell them apart.
    for (auto _ : state) {
        const double a = Bench::ThreadNanoseconds();
        for (std::int64_t i = 0; i < batch; ++i) level.scene.Update(true);
        // Makes the compiler treat memory as read and written here, so stores of the batch are not
        // dropped or moved past the next clock reading.
        benchmark::ClobberMemory();
        const double b = Bench::ThreadNanoseconds();
        for (std::int64_t i = 0; i < batch; ++i) level.StepTables();
        benchmark::ClobberMemory();
        const double c = Bench::ThreadNanoseconds();
        for (std::int64_t i = 0; i < batch; ++i) level.StepSwitches();
        benchmark::ClobberMemory();
        const double d = Bench::ThreadNanoseconds();
        machines += b - a;
        tables += c - b;
        switches += d - c;
    }
    const auto iterations = static_cast<double>(state.iterations() * batch);
    // Includes the warm-up and probe steps, because the machines' Steps count from their creation.
    const auto steps = static_cast<std::int64_t>(warmSteps + probeSteps) + state.iterations() * batch;
    if (const std::string mismatch = level.Mismatch(); !mismatch.empty()) {
        state.SkipWithError(mismatch.c_str());
        return;
    }
    // Checking the first machine is enough: Mismatch has tied each machine to its table, and all
    // tables took the same steps. A paused Motion layer would fall short here as well, since it
    // does not count.
    if (level.scene.Machines().front()->Storage().GetInt("Steps").Get() != steps) {
        state.SkipWithError("the machines did not run every step");
        return;
    }
    std::uint64_t ticks = 0;
    for (const auto& actor : level.actors) ticks += actor->Ticks;

    const double perMachine = iterations * static_cast<double>(count);
    const double machineNs = machines / perMachine;
    const double tableNs = tables / perMachine;
    const double switchNs = switches / perMachine;
    // Time for one step of the whole scene: 50 ns per machine with 1000 machines gives 50
    // microseconds.
    state.counters["us_per_step"] = machineNs * static_cast<double>(count) / 1000.0;
    state.counters["ns_per_machine"] = machineNs;
    state.counters["table_ns_per_machine"] = tableNs;
    // Above 1 means that the scene machine took longer than the table. A zero table time gives 0
    // instead of a division by zero.
    state.counters["ratio_to_table"] = tableNs > 0.0 ? machineNs / tableNs : 0.0;
    state.counters["switch_ns_per_machine"] = switchNs;
    state.counters["ratio_to_switch"] = switchNs > 0.0 ? machineNs / switchNs : 0.0;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / probeSteps;
    state.counters["definitions"] = static_cast<double>(definitions);
    // Ticks have been counted since the first step, so they are divided by all steps and not only
    // by the timed ones.
    state.counters["calls_per_machine_step"] =
        static_cast<double>(ticks) / (static_cast<double>(steps) * static_cast<double>(count));
}

} // namespace

// {machines, definitions}: one definition shared by all, and 50 definitions of 20 machines each. Of the
// repetitions the median row counts.
BENCHMARK(BM_MachineSceneUpdate)
    ->Args({10, 1})
    ->Args({1000, 1})
    ->Args({1000, 50})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3);

// Defines main, so this code has to be linked apart from bench/mobs.cpp, which has a main of its
// own.
BENCHMARK_MAIN();
