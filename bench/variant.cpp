/*
 * Builds one save-shaped tree with SaveTree and runs it through four benchmarks: written and read
 * in its own binary form, and, once converted by ToPeer, in CBOR. Checks run outside the timed
 * loops and mark a bad run with SkipWithError. RatioReporter files the times by function name and
 * remembers such a mark; main prints the ratios after the runs and turns the mark into exit code
 * 1. Both sides divide by the node count of the Var tree, so their per-node figures can be
 * compared.
 */
#include "AllocCounter.h"

#include "nodus/base/GuidEx.h"
#include "nodus/base/Version.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/variant/ConversionVariantValues.h"
#include "nodus/variant/Var.h"
#include "nodus/variant/VarBlock.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <vector>

// The byte form of a player store as the save container writes and reads it:
// level records, progress variables and settings. The same tree as a
// nlohmann document in CBOR runs beside it in the same run, and the ratios
// are printed after the table. Each benchmark checks that its bytes read back
// as what was written, and the program fails when one does not.
namespace {

using Nodus::Variant::Var;
using Bytes = std::vector<std::uint8_t>;

// The values follow from id alone, so runs work on the same tree. Id 7 gives 3 stars, a best time
// of 19.5, completed (7 % 5 is 2) and a last death at (7, 3); id 15 gives not completed and a null
// last death.
Var LevelRecord(std::int32_t id) {
    Var record = Var::CreateTree();
    record.Add("Id", Var(id));
    record.Add("Stars", Var(id % 4));
    record.Add("BestTime", Var(12.5f + static_cast<float>(id)));
    record.Add("Completed", Var(id % 5 != 0));
    record.Add("Name", Var("Level " + std::to_string(id)));
    record.Add("Bounds", Nodus::Conversion::ToVar(Nodus::Bounds2i(-id, 0, id + 40, 24)));
    record.Add("LastDeath",
               id % 3 == 0 ? Var::Null() : Nodus::Conversion::ToVar(std::optional(Nodus::Vector2i(id, 3))));
    Var collected = Var::CreateList();
    for (int i = 0; i < 5; ++i) collected.Add(Var((id + i) % 2 == 0));
    record.Add("Collected", collected);
    return record;
}

Var SaveTree() {
    Var root = Var::CreateTree();
    root.Add("Version", Nodus::Conversion::ToVar(Nodus::Version("1.2")));
    root.Add("Guid", Nodus::Conversion::ToVar(Nodus::GuidEx(1, 2, 3, 4)));
    Var levels = Var::CreateList();
    for (std::int32_t id = 0; id < 120; ++id) levels.Add(LevelRecord(id));
    root.Add("Levels", levels);
    Var progress = Var::CreateTree();
    for (std::int32_t i = 0; i < 60; ++i) {
        const std::string key = "var_" + std::to_string(i);
        // The kinds take turns, 15 keys of each: var_0 is the int 0, var_1 the float 0.25, var_2
        // the bool false (2 % 3 is not 0) and var_3 the text "value 3".
        switch (i % 4) {
        case 0:
            progress.Add(key, Var(i));
            break;
        case 1:
            progress.Add(key, Var(static_cast<float>(i) * 0.25f));
            break;
        case 2:
            progress.Add(key, Var(i % 3 == 0));
            break;
        default:
            progress.Add(key, Var("value " + std::to_string(i)));
            break;
        }
    }
    root.Add("Progress", progress);
    root.Add(
        "Settings",
        Var::CreateTree(
            {{"Music", Var(0.8f)}, {"Sound", Var(1.0f)}, {"Language", Var("en")}, {"Vibration", Var(true)}}));
    return root;
}

// Containers count as well as leaves, keys do not: a tree holding two ints gives 3.
std::int64_t NodeCount(const Var& v) {
    std::int64_t count = 1;
    if (v.IsComplex()) {
        for (std::int32_t i = 0; i < v.Count(); ++i) count += NodeCount(v.GetValue(i));
    }
    return count;
}

// Same kinds, same data bytes, same keys in the same order, same list order.
bool SameTree(const Var& a, const Var& b) {
    if (a.Type() != b.Type() || a.Data() != b.Data()) return false;
    if (!a.IsComplex()) return true;
    if (a.Count() != b.Count()) return false;
    for (std::int32_t i = 0; i < a.Count(); ++i) {
        // The kinds are already known to be equal, so asking one side whether it is a list is
        // enough.
        if (!a.IsList() && a.GetKey(i) != b.GetKey(i)) return false;
        if (!SameTree(a.GetValue(i), b.GetValue(i))) return false;
    }
    return true;
}

// The buffer gets its full size up front because the packer writes through a span, which cannot
// grow. If writing ends at another offset than GetBinarySize promised, the result is emptied,
// which is how callers recognise a failed write.
Bytes Write(const Var& tree) {
    Bytes bytes(static_cast<std::size_t>(Var::GetBinarySize(tree)));
    Nodus::MemoryPacking packing{std::span<std::uint8_t>(bytes)};
    Var::SaveToMemoryBinary(packing, tree);
    if (static_cast<std::size_t>(packing.Offset()) != bytes.size()) bytes.clear();
    return bytes;
}

// Leftover bytes count as a failed read: with 100 bytes given and the offset at 96, the caller
// gets a null Var instead of the tree.
Var Read(Bytes& bytes) {
    Nodus::MemoryUnpacking unpacking{std::span<std::uint8_t>(bytes)};
    Var read = Var::LoadFromMemoryBinary(unpacking);
    return static_cast<std::size_t>(unpacking.Offset()) == bytes.size() ? read : Var(nullptr);
}

nlohmann::json ToPeer(const Var& v) {
    switch (v.Type()) {
    case Nodus::Variant::VarType::Null:
        return nullptr;
    case Nodus::Variant::VarType::Bool:
        return v.ToBool();
    case Nodus::Variant::VarType::Int:
        return v.ToInt();
    case Nodus::Variant::VarType::Float:
        return v.ToFloat();
    case Nodus::Variant::VarType::ByteArray:
        return nlohmann::json::binary(v.ToByteArray());
    case Nodus::Variant::VarType::List: {
        // Started as an explicit array, because a default json is null and an empty list would
        // stay null.
        nlohmann::json array = nlohmann::json::array();
        for (std::int32_t i = 0; i < v.Count(); ++i) array.push_back(ToPeer(v.GetValue(i)));
        return array;
    }
    case Nodus::Variant::VarType::Tree: {
        nlohmann::json object = nlohmann::json::object();
        // The object sorts its keys, so unlike SameTree a comparison of peer documents does not
        // see the order of insertion.
        for (std::int32_t i = 0; i < v.Count(); ++i) object[v.GetKey(i)] = ToPeer(v.GetValue(i));
        return object;
    }
    default:
        // Kinds without a case above become their text.
        return v.ToString();
    }
}

// Call it after the loop, with a scope opened just before the loop. 600 allocations over 200
// iterations on 100 nodes give 3 per operation and 0.03 per node.
void Report(benchmark::State& state, const Bench::AllocationScope& scope, std::size_t bytes,
            std::int64_t nodes) {
    const auto iterations = static_cast<double>(state.iterations());
    const double allocations = static_cast<double>(scope.Count()) / iterations;
    state.counters["allocs_per_op"] = allocations;
    state.counters["allocs_per_node"] = allocations / static_cast<double>(nodes);
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["nodes"] = static_cast<double>(nodes);
    // The rate flag multiplies the nodes by the iterations and divides by the time; inversion
    // turns that into time per node. 1000 nodes in 100 iterations over 1 ms are 1e8 nodes per
    // second, so the counter holds 1e-8 seconds, which is 10 ns.
    state.counters["ns_per_node"] =
        benchmark::Counter(static_cast<double>(nodes),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void BM_VarBinaryWrite(benchmark::State& state) {
    const Var tree = SaveTree();
    const Bytes first = Write(tree);
    Bytes copy = first;
    if (first.empty() || !SameTree(tree, Read(copy))) {
        state.SkipWithError("the written bytes do not read back as the tree");
        return;
    }
    // Opened after the setup and the check, so that their allocations stay out of the figure.
    const Bench::AllocationScope scope;
    for (auto _ : state) {
        Bytes bytes = Write(tree);
        benchmark::DoNotOptimize(bytes.data());
    }
    Report(state, scope, first.size(), NodeCount(tree));
}

void BM_VarBinaryRead(benchmark::State& state) {
    const Var tree = SaveTree();
    Bytes bytes = Write(tree);
    // The first read of a thread finds no spare chunks: its allocations are
    // the cold figure.
    Nodus::Variant::VarBlock::ReleaseSpareChunks();
    const std::uint64_t coldStart = Bench::AllocationCount();
    Var first = Read(bytes);
    const std::uint64_t cold = Bench::AllocationCount() - coldStart;
    if (bytes.empty() || !first || !SameTree(tree, first)) {
        state.SkipWithError("the bytes read back as another tree");
        return;
    }
    first = nullptr;
    Var read = nullptr;
    const Bench::AllocationScope scope;
    for (auto _ : state) {
        // The new tree is complete before the assignment lets the previous one go, so that release
        // is timed too.
        read = Read(bytes);
        benchmark::DoNotOptimize(read);
    }
    Report(state, scope, bytes.size(), NodeCount(tree));
    state.counters["cold_allocs"] = static_cast<double>(cold);
    // The first read ran cold, so the last one from the loop is checked as well.
    if (!read || !SameTree(tree, read)) state.SkipWithError("the last read gave another tree");
}

void BM_PeerCborWrite(benchmark::State& state) {
    const Var tree = SaveTree();
    const nlohmann::json peer = ToPeer(tree);
    const Bytes first = nlohmann::json::to_cbor(peer);
    if (first.empty() || nlohmann::json::from_cbor(first) != peer) {
        state.SkipWithError("the peer's bytes do not read back as its document");
        return;
    }
    const Bench::AllocationScope scope;
    for (auto _ : state) {
        Bytes bytes = nlohmann::json::to_cbor(peer);
        benchmark::DoNotOptimize(bytes.data());
    }
    Report(state, scope, first.size(), NodeCount(tree));
}

void BM_PeerCborRead(benchmark::State& state) {
    const Var tree = SaveTree();
    const nlohmann::json peer = ToPeer(tree);
    const Bytes bytes = nlohmann::json::to_cbor(peer);
    nlohmann::json read;
    const Bench::AllocationScope scope;
    for (auto _ : state) {
        read = nlohmann::json::from_cbor(bytes);
        benchmark::DoNotOptimize(read);
    }
    Report(state, scope, bytes.size(), NodeCount(tree));
    if (read != peer) state.SkipWithError("the peer read another document");
}

// Keeps every run's time, so that the ratios to the peer can be printed
// after the table, and remembers whether any run failed.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // With repetitions the library reports the single runs first and their aggregates afterwards,
    // so the median replaces the last repetition's time; without them the plain run stands.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Noted before the filter below, so that a failure counts whatever kind of run carries
            // it.
            if (run.error_occurred) mFailed = true;
            if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median") continue;
            if (!run.error_occurred)
                mTimes[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    bool Failed() const { return mFailed; }

    // A pair is left out when one side has no time, for example because a filter skipped it or it
    // failed. With 300000 ns for CBOR and 100000 ns for Var the line shows 100.0 us, 300.0 us and
    // 3.00; above 1 means Var was faster. The division by 1000 relies on nanoseconds, the
    // library's default unit.
    void PrintRatios() const {
        const auto ratio = [this](const char* peer, const char* ours, const char* what) {
            const auto p = mTimes.find(peer);
            const auto o = mTimes.find(ours);
            if (p == mTimes.end() || o == mTimes.end() || o->second.mReal <= 0 || o->second.mCpu <= 0) return;
            std::printf(
                "%s: Var %.1f us, CBOR %.1f us, CBOR / Var = %.2f (CPU time: %.1f us, %.1f us, %.2f)\n", what,
                o->second.mReal / 1000.0, p->second.mReal / 1000.0, p->second.mReal / o->second.mReal,
                o->second.mCpu / 1000.0, p->second.mCpu / 1000.0, p->second.mCpu / o->second.mCpu);
        };
        ratio("BM_PeerCborWrite", "BM_VarBinaryWrite", "write");
        ratio("BM_PeerCborRead", "BM_VarBinaryRead", "read");
    }

private:
    struct Times {
        double mReal;
        double mCpu;
    };
    std::map<std::string, Times> mTimes;
    bool mFailed = false;
};

} // namespace

// The macro registers the function's name as text, and PrintRatios looks the times up by the same
// text, so a rename has to be made in both places.
BENCHMARK(BM_VarBinaryWrite);
BENCHMARK(BM_VarBinaryRead);
BENCHMARK(BM_PeerCborWrite);
BENCHMARK(BM_PeerCborRead);

int main(int argc, char** argv) {
    // Initialize removes the flags it knows from argv, which leaves the unknown ones for the check
    // that follows.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintRatios();
    return reporter.Failed() ? 1 : 0;
}
