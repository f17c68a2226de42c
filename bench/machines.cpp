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
// the same machine as a hand-written table, run in turns with it.
namespace {

using namespace Nodus::StateMachine;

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
            "Any": {"Pause": {"Code": [{"Expression": "Hp < -100"}]},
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

class Actor final : public Nodus::Object {
public:
    void Tick() { ++Ticks; }
    std::uint64_t Ticks = 0;
};

const TestSupport::SmTestMethods kMethods =
    TestSupport::SmTestMethods().Class<Actor>({{"Tick", &Actor::Tick}});

// The same machine written by hand: its parameters as fields and each layer
// a switch over its states, following the layer step rules. Every layer's
// one transition out of "Any" fires in the first step and is then the
// branch, so from the second step on it is never evaluated again.
class TableMachine {
public:
    explicit TableMachine(Actor& actor) : mActor(&actor) {}

    void Step() {
        Motion();
        Combat();
        Life();
    }

    float Timer = 0.0f, Speed = 0.0f, Energy = 1.0f;
    std::int32_t Steps = 0, Hp = 10, Dir = 1;
    bool Fly = false, Ready = true;

private:
    static constexpr float DeltaTime = 1.0f / 64.0f;
    enum MotionState : std::uint8_t { MAny, Idle, Walk, Run, Stop };
    enum CombatState : std::uint8_t { CAny, Calm, Alert, Attack, Rest };
    enum LifeState : std::uint8_t { LAny, Alive, Hurt, Heal, Check };

    void Motion() {
        if (Hp < -100) return;
        Timer += DeltaTime;
        ++Steps;
        if (mMotionEnter) {
            mMotionEnter = false;
            if (mMotion == Idle || mMotion == Stop) Speed = 0.0f;
            if (mMotion == Stop) mActor->Tick();
        }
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

    template <class State> static void Enter(State& state, bool& enter, State next) {
        state = next;
        enter = true;
    }

    Actor* mActor;
    MotionState mMotion = MAny;
    CombatState mCombat = CAny;
    LifeState mLife = LAny;
    bool mMotionEnter = false, mCombatEnter = false, mLifeEnter = false, mTired = false;
};

struct Level {
    explicit Level(std::size_t count) {
        kMethods.InstallOn(scene);
        for (std::size_t i = 0; i < count; ++i) {
            actors.push_back(std::make_unique<Actor>());
            handles.push_back(
                scene.CreateMachine(*actors.back(), "Machine-" + std::to_string(i), kDefinition));
            tableActors.push_back(std::make_unique<Actor>());
            tables.emplace_back(*tableActors.back());
        }
    }
    ~Level() {
        for (auto& handle : handles) handle->Dispose();
    }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    void StepTables() {
        for (TableMachine& table : tables) table.Step();
    }

    // The machines and the hand-written tables agree on every parameter and
    // on the callbacks made, so both did the same work.
    std::string Mismatch() const {
        for (std::size_t i = 0; i < tables.size(); ++i) {
            SmStorage& storage = scene.Machines()[i]->Storage();
            const TableMachine& t = tables[i];
            const bool same =
                storage.GetFloat("Timer").Get() == t.Timer && storage.GetFloat("Speed").Get() == t.Speed &&
                storage.GetFloat("Energy").Get() == t.Energy && storage.GetInt("Steps").Get() == t.Steps &&
                storage.GetInt("Hp").Get() == t.Hp && storage.GetInt("Dir").Get() == t.Dir &&
                storage.GetBool("Fly").Get() == t.Fly && storage.GetBool("Ready").Get() == t.Ready &&
                actors[i]->Ticks == tableActors[i]->Ticks;
            if (!same) return "machine " + std::to_string(i) + " and its table differ";
        }
        return {};
    }

    SmScene scene;
    std::vector<std::unique_ptr<Actor>> actors;
    std::vector<std::unique_ptr<ISmMachine>> handles;
    std::vector<std::unique_ptr<Actor>> tableActors;
    std::vector<TableMachine> tables;
};

void BM_MachineSceneUpdate(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Level level(count);
    // Warm: every state, transition and union has run at least once.
    constexpr int warmSteps = 256;
    for (int i = 0; i < warmSteps; ++i) {
        level.scene.Update(true);
        level.StepTables();
    }

    constexpr int probeSteps = 64;
    std::uint64_t allocations = 0;
    {
        const Bench::AllocationScope probe;
        for (int i = 0; i < probeSteps; ++i) level.scene.Update(true);
        allocations = probe.Count();
    }
    for (int i = 0; i < probeSteps; ++i) level.StepTables();

    // The two run in turns, so that the machine's load weighs on both alike;
    // each turn is long enough for the clock's own cost not to count.
    const std::int64_t batch = std::max<std::int64_t>(1, 4000 / static_cast<std::int64_t>(count));
    double machines = 0.0;
    double tables = 0.0;
    for (auto _ : state) {
        const double a = Bench::ThreadNanoseconds();
        for (std::int64_t i = 0; i < batch; ++i) level.scene.Update(true);
        benchmark::ClobberMemory();
        const double b = Bench::ThreadNanoseconds();
        for (std::int64_t i = 0; i < batch; ++i) level.StepTables();
        benchmark::ClobberMemory();
        const double c = Bench::ThreadNanoseconds();
        machines += b - a;
        tables += c - b;
    }
    const auto iterations = static_cast<double>(state.iterations() * batch);
    const auto steps = static_cast<std::int64_t>(warmSteps + probeSteps) + state.iterations() * batch;
    if (const std::string mismatch = level.Mismatch(); !mismatch.empty()) {
        state.SkipWithError(mismatch.c_str());
        return;
    }
    if (level.scene.Machines().front()->Storage().GetInt("Steps").Get() != steps) {
        state.SkipWithError("the machines did not run every step");
        return;
    }
    std::uint64_t ticks = 0;
    for (const auto& actor : level.actors) ticks += actor->Ticks;

    const double perMachine = iterations * static_cast<double>(count);
    const double machineNs = machines / perMachine;
    const double tableNs = tables / perMachine;
    state.counters["us_per_step"] = machineNs * static_cast<double>(count) / 1000.0;
    state.counters["ns_per_machine"] = machineNs;
    state.counters["table_ns_per_machine"] = tableNs;
    state.counters["ratio_to_table"] = tableNs > 0.0 ? machineNs / tableNs : 0.0;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / probeSteps;
    state.counters["calls_per_machine_step"] =
        static_cast<double>(ticks) / (static_cast<double>(steps) * static_cast<double>(count));
}

} // namespace

BENCHMARK(BM_MachineSceneUpdate)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
