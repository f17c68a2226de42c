#include "AllocCounter.h"
#include "nodus/statemachine/ExpressionHarness.h"
#include "nodus/statemachine/parser/Parser.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Compiled expressions as a machine runs them every fixed step: compiled and
// bound once, then run over the same parameter cells.
namespace {

using ExpressionHarness::BoundProgram;
using ExpressionHarness::Cells;

const std::vector<std::string>& Actions() {
    static const std::vector<std::string> texts = {
        "speedX = (mpone)(speedX + input * accel * DeltaTime)",
        "speedY = speedY - gravity * DeltaTime",
        "timer = (pzero)(timer - DeltaTime)",
        "jumps += 1",
        "steps++",
        "hp = hp - (int)(damage * 1.5)",
        "dir = (abs)dir * -1",
        "timer <= 0.0 ? Fire() : Idle()",
        "onGround ? jumps = 0",
        "crouch = down && onGround && !jumpPressed",
    };
    return texts;
}

const std::vector<std::string>& Conditions() {
    static const std::vector<std::string> texts = {
        "onGround && !jumpPressed",
        "speedY < -0.5 && !onGround",
        "hp <= 0 || fell",
        "timer == 0.0",
        "jumps < 2 && jumpPressed",
        "(abs)speedX > 0.1 && onGround",
        "dead",
        "steps % 4 == 0",
    };
    return texts;
}

void Parameters(Cells& cells) {
    cells.Float("DeltaTime", 0.015625f);
    cells.Float("speedX", 0.0f);
    cells.Float("speedY", 0.0f);
    cells.Float("input", 1.0f);
    cells.Float("accel", 12.0f);
    cells.Float("gravity", 30.0f);
    cells.Float("timer", 0.5f);
    cells.Float("damage", 2.0f);
    cells.Int("jumps", 0);
    cells.Int("steps", 0);
    cells.Int("hp", 1000000);
    cells.Int("dir", 1);
    cells.Bool("onGround", true);
    cells.Bool("jumpPressed", false);
    cells.Bool("down", false);
    cells.Bool("crouch", false);
    cells.Bool("fell", false);
    cells.Bool("dead", false);
}

struct Bound {
    Cells cells;
    std::vector<std::unique_ptr<BoundProgram>> programs;
    std::size_t operators = 0;

    explicit Bound(const std::vector<std::string>& texts) {
        Parameters(cells);
        for (const std::string& text : texts) {
            programs.push_back(std::make_unique<BoundProgram>(text, cells));
            operators += programs.back()->Operators();
        }
    }

    void Run() {
        for (const auto& program : programs) program->Run();
    }
};

void Evaluate(benchmark::State& state, const std::vector<std::string>& texts) {
    Bound bound(texts);
    constexpr int probeRuns = 1000;
    const Bench::AllocationScope probe;
    for (int i = 0; i < probeRuns; ++i) bound.Run();
    const double allocationsPerEvaluation = static_cast<double>(probe.Count()) / probeRuns;

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        bound.Run();
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    const double operatorsRun =
        static_cast<double>(bound.operators) * static_cast<double>(state.iterations());
    state.counters["ns_per_op"] = operatorsRun > 0 ? elapsed.count() / operatorsRun : 0.0;
    state.counters["ops_per_eval"] = static_cast<double>(bound.operators);
    state.counters["allocs_per_eval"] = allocationsPerEvaluation;
}

void BM_EvaluateActions(benchmark::State& state) {
    Evaluate(state, Actions());
}

void BM_EvaluateConditions(benchmark::State& state) {
    Evaluate(state, Conditions());
}

// Compiling happens once per distinct text; shown for scale.
void BM_CompileActions(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : Actions()) {
            benchmark::DoNotOptimize(Nodus::StateMachine::Parser::Parsing(text));
        }
    }
    state.counters["texts"] = static_cast<double>(Actions().size());
}

} // namespace

BENCHMARK(BM_EvaluateActions);
BENCHMARK(BM_EvaluateConditions);
BENCHMARK(BM_CompileActions);

BENCHMARK_MAIN();
