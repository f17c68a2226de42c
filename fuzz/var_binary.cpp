#include "nodus/base/Exceptions.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/variant/Var.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

// Reads arbitrary bytes as a variant byte form, as save files and network
// packets reach the reader. Bytes either fail with one of the framework's
// failures or give a tree that writes back, reads back and writes the same
// bytes again; anything else aborts so that the fuzzer reports it.
namespace {

using Nodus::Variant::Var;
using Bytes = std::vector<std::uint8_t>;

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

Bytes Write(const Var& tree) {
    Bytes bytes(static_cast<std::size_t>(Var::GetBinarySize(tree)));
    Nodus::MemoryPacking packing{std::span<std::uint8_t>(bytes)};
    Var::SaveToMemoryBinary(packing, tree);
    if (static_cast<std::size_t>(packing.Offset()) != bytes.size())
        Fault("the written form is not its computed size");
    return bytes;
}

Var Read(Bytes bytes) {
    Nodus::MemoryUnpacking unpacking(std::move(bytes));
    return Var::LoadFromMemoryBinary(unpacking);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Var tree = nullptr;
    try {
        tree = Read(Bytes(data, data + size));
    } catch (const Nodus::Exception&) {
        return 0;
    }
    Bytes first;
    Var again = nullptr;
    try {
        first = Write(tree);
        again = Read(first);
    } catch (const Nodus::Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Fault("a tree that was read does not survive its own byte form");
    }
    if (Write(again) != first) Fault("the byte form changed on a second trip");
    // The text writers either write or refuse the kinds they cannot hold.
    try {
        (void)Var::SaveToStringJson(tree);
    } catch (const Nodus::Exception&) {}
    try {
        (void)Var::SaveToStringXml(tree);
    } catch (const Nodus::Exception&) {}
    (void)Var::Clone(tree);
    return 0;
}
