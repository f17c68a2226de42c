#include "AllocCounter.h"
#include "ThreadClock.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/model/SmPlot.h"
#include "nodus/statemachine/parser/Parser.h"
#include "nodus/statemachine/programs/SmCode.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "support/SmTestMethods.h"
#include "nodus/statemachine/storage/SmStorage.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <benchmark/benchmark.h>

#if COGMIRE_BENCH_LUA
#include <lua.hpp>
#endif

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Compiled expressions as a machine runs them every fixed step: compiled and
// bound once against a machine's storage, then run as one action over its
// block. Beside them, when Lua is there, the same texts as precompiled Lua in
// two forms, run in turns with them: one function over a table of the same
// parameters, and Lua's fastest form, one function over the parameters as
// local variables it holds as upvalues. An operator counts when it computes
// in that run: the branch of a conditional that is not taken, a pass of a
// single value and an operation over literals only (computed once when the
// text is bound) are not counted. The conditions prove they ran: their
// inputs change after every batch, so that most results change, and after
// every batch the results must be those of the inputs the batch ran on.
namespace {

using namespace Nodus::StateMachine;

struct Text {
    const char* expression;
    const char* lua;
    // A condition's result on the starting parameters and on those of Change(true).
    bool before = false;
    bool after = false;
};

const std::vector<Text>& Actions() {
    static const std::vector<Text> texts = {
        {"speedX = (mpone)(speedX + input * accel * DeltaTime)",
         "p.speedX = mpone(p.speedX + p.input * p.accel * p.DeltaTime)"},
        {"speedY = speedY - gravity * DeltaTime", "p.speedY = p.speedY - p.gravity * p.DeltaTime"},
        {"timer = (pzero)(timer - DeltaTime)", "p.timer = pzero(p.timer - p.DeltaTime)"},
        {"jumps += 1", "p.jumps = p.jumps + 1"},
        {"steps++", "p.steps = p.steps + 1"},
        {"hp = hp - (int)(damage * 1.5)", "p.hp = p.hp - toint(p.damage * 1.5)"},
        {"dir = (abs)dir * -1", "p.dir = abs(p.dir) * -1"},
        {"timer <= 0.0 ? Fire() : Idle()", "if p.timer <= 0.0 then Fire() else Idle() end"},
        {"onGround ? jumps = 0", "if p.onGround then p.jumps = 0 end"},
        {"crouch = down && onGround && !jumpPressed",
         "p.crouch = p.down and p.onGround and not p.jumpPressed"},
    };
    return texts;
}

const std::vector<Text>& Conditions() {
    static const std::vector<Text> texts = {
        {"onGround && !jumpPressed", "r[1] = p.onGround and not p.jumpPressed", true, false},
        {"speedY < -0.5 && !onGround", "r[2] = p.speedY < -0.5 and not p.onGround", false, true},
        {"hp <= 0 || fell", "r[3] = p.hp <= 0 or p.fell", false, true},
        {"timer == 0.0", "r[4] = feq(p.timer, 0.0)", false, true},
        {"jumps < 2 && jumpPressed", "r[5] = p.jumps < 2 and p.jumpPressed", false, true},
        {"(abs)speedX > 0.1 && onGround", "r[6] = abs(p.speedX) > 0.1 and p.onGround", false, false},
        {"dead", "r[7] = p.dead", false, true},
        {"steps % 4 == 0", "r[8] = p.steps % 4 == 0", true, false},
    };
    return texts;
}

const char* kParameters = R"J({"Storage": [
    {"Name": "speedX", "StartingValue": 0.0}, {"Name": "speedY", "StartingValue": 0.0},
    {"Name": "input", "StartingValue": 1.0}, {"Name": "accel", "StartingValue": 12.0},
    {"Name": "gravity", "StartingValue": 30.0}, {"Name": "timer", "StartingValue": 0.5},
    {"Name": "damage", "StartingValue": 2.0}, {"Name": "jumps", "StartingValue": 0},
    {"Name": "steps", "StartingValue": 0}, {"Name": "hp", "StartingValue": 1000000},
    {"Name": "dir", "StartingValue": 1}, {"Name": "onGround", "StartingValue": true},
    {"Name": "jumpPressed", "StartingValue": false}, {"Name": "down", "StartingValue": false},
    {"Name": "crouch", "StartingValue": false}, {"Name": "fell", "StartingValue": false},
    {"Name": "dead", "StartingValue": false}]})J";

class Player final : public Nodus::Object {
public:
    void Fire() { ++Calls; }
    void Idle() { ++Calls; }
    std::uint64_t Calls = 0;
};

const TestSupport::SmTestMethods kPlayer =
    TestSupport::SmTestMethods().Class<Player>({{"Fire", &Player::Fire}, {"Idle", &Player::Idle}});

// The texts as one action of a machine: the programs of the built-in
// state's update, which the machine's step runs as one run of code.
std::string Definition(const std::vector<Text>& texts) {
    std::string code;
    for (const Text& text : texts) {
        if (!code.empty()) code += ", ";
        code += std::string(R"({"Expression": ")") + text.expression + "\"}";
    }
    std::string definition = kParameters;
    definition.pop_back();
    return definition + R"(, "Layers": [{"Name": "L", "States": {"Any": {"OnUpdate": {"Code": [)" + code +
           "]}}}}]}";
}

struct Bound {
    explicit Bound(const std::vector<Text>& texts) {
        kPlayer.InstallOn(scene);
        handle = scene.CreateMachine(player, "Bench", Definition(texts));
        machine = scene.Machines().front().get();
    }
    ~Bound() { handle->Dispose(); }
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;

    void Run() { machine->Update(); }
    // The operators that compute, over the runs made from a fresh start, by
    // running the same programs one by one.
    double OperatorsOver(std::int64_t runs) {
        auto& code = static_cast<SmCode&>(machine->Layers().front()->AnyState().OnUpdate().Code());
        std::int64_t operators = 0;
        for (std::int64_t i = 0; i < runs; ++i) {
            for (const auto& program : code.Programs()) {
                program->Calculate();
                operators += program->LastOperators();
            }
        }
        return static_cast<double>(operators);
    }
    std::int32_t Steps() { return machine->Storage().GetInt("steps").Get(); }
    // The results of the programs that give a bool, in order.
    std::vector<bool> Results() {
        auto& code = static_cast<SmCode&>(machine->Layers().front()->AnyState().OnUpdate().Code());
        std::vector<bool> results;
        for (const auto& program : code.Programs())
            if (const auto* result = dynamic_cast<const Nodus::IBoolGet*>(program.get()))
                results.push_back(result->Get());
        return results;
    }
    // The inputs the conditions read: changed so that most of their results
    // change, or back at their starting values.
    void Change(bool changed) {
        SmStorage& storage = machine->Storage();
        storage.GetBool("onGround").Set(!changed);
        storage.GetBool("jumpPressed").Set(changed);
        storage.GetFloat("speedY").Set(changed ? -1.0f : 0.0f);
        storage.GetInt("hp").Set(changed ? 0 : 1000000);
        storage.GetFloat("timer").Set(changed ? 0.0f : 0.5f);
        storage.GetInt("jumps").Set(changed ? 1 : 0);
        storage.GetFloat("speedX").Set(changed ? 0.5f : 0.0f);
        storage.GetBool("dead").Set(changed);
        storage.GetInt("steps").Set(changed ? 3 : 0);
    }

    SmScene scene;
    Player player;
    std::unique_ptr<ISmMachine> handle;
    SmMachine* machine = nullptr;
};

#if COGMIRE_BENCH_LUA
// How the Lua peer holds the parameters: fields of a table, or local
// variables of the chunk, which its function reaches as upvalues.
enum class LuaForm { Table, Upvalues };

// The table form's text with the parameters as variables: "p.x" -> "x", "r[1]" -> "r1".
std::string AsUpvalues(std::string text) {
    for (std::size_t at = text.find("p."); at != std::string::npos; at = text.find("p.", at)) {
        const bool inName = at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) != 0);
        if (inName) {
            at += 2;
            continue;
        }
        text.erase(at, 2);
    }
    for (std::size_t at = text.find("r["); at != std::string::npos; at = text.find("r[", at)) {
        const std::size_t close = text.find(']', at);
        text = text.substr(0, at) + "r" + text.substr(at + 2, close - at - 2) + text.substr(close + 1);
    }
    return text;
}

// The same texts as one precompiled Lua function, with a function that
// reads the steps, one that reads the conditions' results and one that makes
// the change Bound::Change makes or undoes.
class LuaPeer {
public:
    LuaPeer(const std::vector<Text>& texts, LuaForm form) : mState(luaL_newstate()) {
        luaL_openlibs(mState);
        const bool table = form == LuaForm::Table;
        std::string chunk = table ? R"L(
            local p = {speedX = 0.0, speedY = 0.0, input = 1.0, accel = 12.0, gravity = 30.0, timer = 0.5,
                       damage = 2.0, jumps = 0, steps = 0, hp = 1000000, dir = 1, onGround = true,
                       jumpPressed = false, down = false, crouch = false, fell = false, dead = false,
                       DeltaTime = 0.015625, calls = 0}
            local r = {}
            local function results() return r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8] end
            local function change(c)
                if c then
                    p.onGround, p.jumpPressed, p.speedY, p.hp, p.timer = false, true, -1.0, 0, 0.0
                    p.jumps, p.speedX, p.dead, p.steps = 1, 0.5, true, 3
                else
                    p.onGround, p.jumpPressed, p.speedY, p.hp, p.timer = true, false, 0.0, 1000000, 0.5
                    p.jumps, p.speedX, p.dead, p.steps = 0, 0.0, false, 0
                end
            end
            local function steps() return p.steps end
            local function Fire() p.calls = p.calls + 1 end
            local function Idle() p.calls = p.calls + 1 end
        )L"
                                  : R"L(
            local speedX, speedY, input, accel, gravity, timer = 0.0, 0.0, 1.0, 12.0, 30.0, 0.5
            local damage, jumps, steps, hp, dir, onGround = 2.0, 0, 0, 1000000, 1, true
            local jumpPressed, down, crouch, fell, dead = false, false, false, false, false
            local DeltaTime, calls = 0.015625, 0
            local r1, r2, r3, r4, r5, r6, r7, r8
            local function results() return r1, r2, r3, r4, r5, r6, r7, r8 end
            local function change(c)
                if c then
                    onGround, jumpPressed, speedY, hp, timer = false, true, -1.0, 0, 0.0
                    jumps, speedX, dead, steps = 1, 0.5, true, 3
                else
                    onGround, jumpPressed, speedY, hp, timer = true, false, 0.0, 1000000, 0.5
                    jumps, speedX, dead, steps = 0, 0.0, false, 0
                end
            end
            local function stepsOf() return steps end
            local function Fire() calls = calls + 1 end
            local function Idle() calls = calls + 1 end
        )L";
        chunk += R"L(
            local abs, floor, ceil = math.abs, math.floor, math.ceil
            local function mpone(v) if v > 1.0 then return 1.0 elseif v < -1.0 then return -1.0 end return v end
            local function pzero(v) if v < 0.0 then return 0.0 end return v end
            local function toint(v) if v >= 0.0 then return floor(v) end return ceil(v) end
            local function feq(a, b) return abs(a - b) <= 0.0001 end
            return function()
        )L";
        for (const Text& text : texts) chunk += (table ? std::string(text.lua) : AsUpvalues(text.lua)) + "\n";
        chunk += table ? "end, steps, results, change\n" : "end, stepsOf, results, change\n";
        if (luaL_loadstring(mState, chunk.c_str()) != LUA_OK || lua_pcall(mState, 0, 4, 0) != LUA_OK) {
            mError = lua_tostring(mState, -1);
            return;
        }
        mChange = luaL_ref(mState, LUA_REGISTRYINDEX);
        mResults = luaL_ref(mState, LUA_REGISTRYINDEX);
        mSteps = luaL_ref(mState, LUA_REGISTRYINDEX);
        mRun = luaL_ref(mState, LUA_REGISTRYINDEX);
    }
    ~LuaPeer() { lua_close(mState); }
    LuaPeer(const LuaPeer&) = delete;
    LuaPeer& operator=(const LuaPeer&) = delete;

    const std::string& Error() const { return mError; }
    void Run() {
        lua_rawgeti(mState, LUA_REGISTRYINDEX, mRun);
        lua_call(mState, 0, 0);
    }
    std::int64_t Steps() {
        lua_rawgeti(mState, LUA_REGISTRYINDEX, mSteps);
        lua_call(mState, 0, 1);
        const lua_Integer steps = lua_tointeger(mState, -1);
        lua_pop(mState, 1);
        return steps;
    }
    std::vector<bool> Results(std::size_t count) {
        lua_rawgeti(mState, LUA_REGISTRYINDEX, mResults);
        lua_call(mState, 0, 8);
        std::vector<bool> results;
        for (std::size_t i = 0; i < count; ++i)
            results.push_back(lua_toboolean(mState, -8 + static_cast<int>(i)) != 0);
        lua_pop(mState, 8);
        return results;
    }
    void Change(bool changed) {
        lua_rawgeti(mState, LUA_REGISTRYINDEX, mChange);
        lua_pushboolean(mState, changed ? 1 : 0);
        lua_call(mState, 1, 0);
    }

private:
    lua_State* mState;
    std::string mError;
    int mRun = LUA_NOREF;
    int mSteps = LUA_NOREF;
    int mResults = LUA_NOREF;
    int mChange = LUA_NOREF;
};
#endif

// The conditions' results, as their texts say they are before or after the change.
std::vector<bool> Expected(const std::vector<Text>& texts, bool changed) {
    std::vector<bool> expected;
    for (const Text& text : texts) expected.push_back(changed ? text.after : text.before);
    return expected;
}

// Conditions leave their results to be checked; actions step "steps".
void Evaluate(benchmark::State& state, const std::vector<Text>& texts, bool conditions) {
    Bound bound(texts);
    constexpr int probeRuns = 1000;
    std::uint64_t allocations = 0;
    {
        const Bench::AllocationScope probe;
        for (int i = 0; i < probeRuns; ++i) bound.Run();
        allocations = probe.Count();
    }
#if COGMIRE_BENCH_LUA
    LuaPeer lua(texts, LuaForm::Table);
    LuaPeer fast(texts, LuaForm::Upvalues);
    for (LuaPeer* peer : {&lua, &fast}) {
        if (!peer->Error().empty()) {
            state.SkipWithError(peer->Error().c_str());
            return;
        }
        for (int i = 0; i < probeRuns; ++i) peer->Run();
    }
#endif

    // Batches in turns, so that the machine's load weighs on all alike. The
    // conditions' inputs change between batches, outside the clock: after each
    // batch every side's results must be those of the inputs it ran on.
    constexpr int batch = 1024;
    double ours = 0.0;
    [[maybe_unused]] double theirs = 0.0;
    [[maybe_unused]] double fastest = 0.0;
    bool changed = false;
    bool oursWrong = false;
    [[maybe_unused]] bool luaWrong = false;
    std::int64_t checked = 0;
    for (auto _ : state) {
        const double a = Bench::ThreadNanoseconds();
        for (int i = 0; i < batch; ++i) bound.Run();
        benchmark::ClobberMemory();
        const double b = Bench::ThreadNanoseconds();
        ours += b - a;
#if COGMIRE_BENCH_LUA
        for (int i = 0; i < batch; ++i) lua.Run();
        const double c = Bench::ThreadNanoseconds();
        for (int i = 0; i < batch; ++i) fast.Run();
        theirs += c - b;
        fastest += Bench::ThreadNanoseconds() - c;
#endif
        if (!conditions) continue;
        const std::vector<bool> expected = Expected(texts, changed);
        oursWrong = oursWrong || bound.Results() != expected;
        changed = !changed;
        bound.Change(changed);
#if COGMIRE_BENCH_LUA
        for (LuaPeer* peer : {&lua, &fast}) {
            luaWrong = luaWrong || peer->Results(texts.size()) != expected;
            peer->Change(changed);
        }
#endif
        ++checked;
    }
    const std::int64_t runs = probeRuns + state.iterations() * batch;
    // The texts that step "steps" prove that every run ran.
    if (!conditions && bound.Steps() != runs) {
        state.SkipWithError("the programs did not run every time");
        return;
    }
    if (conditions && (oursWrong || checked != state.iterations())) {
        state.SkipWithError("the conditions' results are not those of their inputs");
        return;
    }
    Bound replay(texts);
    replay.OperatorsOver(probeRuns);
    const double operators = replay.OperatorsOver(state.iterations() * batch);
    if (operators <= 0.0) {
        state.SkipWithError("no operator ran");
        return;
    }
    const double nsPerOperator = ours / operators;
    state.counters["ns_per_op"] = nsPerOperator;
    state.counters["ops_per_eval"] = operators / static_cast<double>(state.iterations() * batch);
    state.counters["allocs_per_eval"] = static_cast<double>(allocations) / probeRuns;
#if COGMIRE_BENCH_LUA
    for (LuaPeer* peer : {&lua, &fast}) {
        if (!conditions && peer->Steps() != runs) {
            state.SkipWithError("a Lua peer did not run every time");
            return;
        }
    }
    if (luaWrong) {
        state.SkipWithError("a Lua peer's results are not those of its inputs");
        return;
    }
    const double luaNs = theirs / operators;
    state.counters["lua_ns_per_op"] = luaNs;
    state.counters["lua_over_ours"] = luaNs / nsPerOperator;
    const double fastNs = fastest / operators;
    state.counters["lua_fast_ns_per_op"] = fastNs;
    state.counters["lua_fast_over_ours"] = fastNs / nsPerOperator;
#endif
}

void BM_EvaluateActions(benchmark::State& state) {
    Evaluate(state, Actions(), false);
}

void BM_EvaluateConditions(benchmark::State& state) {
    Evaluate(state, Conditions(), true);
}

// Compiling happens once per distinct text; shown for scale.
void BM_CompileActions(benchmark::State& state) {
    for (auto _ : state) {
        for (const Text& text : Actions()) {
            benchmark::DoNotOptimize(Parser::Parsing(text.expression));
        }
    }
    state.counters["texts"] = static_cast<double>(Actions().size());
}

} // namespace

// Of the repetitions the median row counts.
BENCHMARK(BM_EvaluateActions)->Repetitions(3);
BENCHMARK(BM_EvaluateConditions)->Repetitions(3);
BENCHMARK(BM_CompileActions);

BENCHMARK_MAIN();
