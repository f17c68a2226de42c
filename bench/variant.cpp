#include "AllocCounter.h"

#include "nodus/base/GuidEx.h"
#include "nodus/base/Version.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/variant/ConversionVariantValues.h"
#include "nodus/variant/Var.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The byte form of a player store as the save container writes and reads it:
// level records, progress variables and settings. The same tree as a
// nlohmann document in CBOR runs beside it for scale.
namespace {

using Nodus::Variant::Var;
using Bytes = std::vector<std::uint8_t>;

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

std::int64_t NodeCount(const Var& v) {
    std::int64_t count = 1;
    if (v.IsComplex()) {
        for (std::int32_t i = 0; i < v.Count(); ++i) count += NodeCount(v.GetValue(i));
    }
    return count;
}

Bytes Write(const Var& tree) {
    Bytes bytes(static_cast<std::size_t>(Var::GetBinarySize(tree)));
    Nodus::MemoryPacking packing{std::span<std::uint8_t>(bytes)};
    Var::SaveToMemoryBinary(packing, tree);
    return bytes;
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
        nlohmann::json array = nlohmann::json::array();
        for (std::int32_t i = 0; i < v.Count(); ++i) array.push_back(ToPeer(v.GetValue(i)));
        return array;
    }
    case Nodus::Variant::VarType::Tree: {
        nlohmann::json object = nlohmann::json::object();
        for (std::int32_t i = 0; i < v.Count(); ++i) object[v.GetKey(i)] = ToPeer(v.GetValue(i));
        return object;
    }
    default:
        return v.ToString();
    }
}

void Report(benchmark::State& state, const Bench::AllocationScope& scope, std::size_t bytes,
            std::int64_t nodes) {
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_op"] = static_cast<double>(scope.Count()) / iterations;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["ns_per_node"] =
        benchmark::Counter(static_cast<double>(nodes),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void BM_VarBinaryWrite(benchmark::State& state) {
    const Var tree = SaveTree();
    const std::size_t size = Write(tree).size();
    const Bench::AllocationScope scope;
    for (auto _ : state) {
        Bytes bytes = Write(tree);
        benchmark::DoNotOptimize(bytes.data());
    }
    Report(state, scope, size, NodeCount(tree));
}

void BM_VarBinaryRead(benchmark::State& state) {
    const Var tree = SaveTree();
    Bytes bytes = Write(tree);
    const Bench::AllocationScope scope;
    for (auto _ : state) {
        Nodus::MemoryUnpacking unpacking{std::span<std::uint8_t>(bytes)};
        Var read = Var::LoadFromMemoryBinary(unpacking);
        benchmark::DoNotOptimize(read);
    }
    Report(state, scope, bytes.size(), NodeCount(tree));
}

void BM_PeerCborWrite(benchmark::State& state) {
    const Var tree = SaveTree();
    const nlohmann::json peer = ToPeer(tree);
    const std::size_t size = nlohmann::json::to_cbor(peer).size();
    const Bench::AllocationScope scope;
    for (auto _ : state) {
        Bytes bytes = nlohmann::json::to_cbor(peer);
        benchmark::DoNotOptimize(bytes.data());
    }
    Report(state, scope, size, NodeCount(tree));
}

void BM_PeerCborRead(benchmark::State& state) {
    const Var tree = SaveTree();
    const Bytes bytes = nlohmann::json::to_cbor(ToPeer(tree));
    const Bench::AllocationScope scope;
    for (auto _ : state) {
        nlohmann::json read = nlohmann::json::from_cbor(bytes);
        benchmark::DoNotOptimize(read);
    }
    Report(state, scope, bytes.size(), NodeCount(tree));
}

} // namespace

BENCHMARK(BM_VarBinaryWrite);
BENCHMARK(BM_VarBinaryRead);
BENCHMARK(BM_PeerCborWrite);
BENCHMARK(BM_PeerCborRead);

BENCHMARK_MAIN();
