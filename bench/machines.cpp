#include "AllocCounter.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "support/SmTestMethods.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The machine scene's per-step update over a level's worth of machines of a
// typical size: three layers, twelve states, a union, conditions and actions
// that read and write parameters and call back into their object.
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

void BM_MachineSceneUpdate(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    SmScene scene;
    kMethods.InstallOn(scene);
    std::vector<std::unique_ptr<Actor>> actors;
    std::vector<std::unique_ptr<ISmMachine>> handles;
    for (std::size_t i = 0; i < count; ++i) {
        actors.push_back(std::make_unique<Actor>());
        handles.push_back(scene.CreateMachine(*actors.back(), "Machine-" + std::to_string(i), kDefinition));
    }
    // Warm: every state, transition and union has run at least once.
    for (int i = 0; i < 256; ++i) scene.Update(true);

    constexpr int probeSteps = 64;
    const Bench::AllocationScope probe;
    for (int i = 0; i < probeSteps; ++i) scene.Update(true);
    const double allocationsPerStep = static_cast<double>(probe.Count()) / probeSteps;

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        scene.Update(true);
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    const auto iterations = static_cast<double>(state.iterations());
    std::uint64_t ticks = 0;
    for (const auto& actor : actors) ticks += actor->Ticks;

    state.counters["us_per_step"] = elapsed.count() / iterations;
    state.counters["ns_per_machine"] = elapsed.count() * 1000.0 / (iterations * static_cast<double>(count));
    state.counters["allocs_per_step"] = allocationsPerStep;
    state.counters["calls_per_machine_step"] =
        static_cast<double>(ticks) / ((iterations + 256 + probeSteps) * static_cast<double>(count));
    for (auto& handle : handles) handle->Dispose();
}

} // namespace

BENCHMARK(BM_MachineSceneUpdate)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
