#include "nodus/base/Exceptions.h"
#include "nodus/variant/Var.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Reads arbitrary texts as JSON variant trees, as machine definitions arrive.
// A text either fails with one of the framework's failures or gives a tree
// whose JSON text reads back and writes the same text again; anything else
// aborts so that the fuzzer reports it.
namespace {

using Nodus::Variant::Var;

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Var tree = nullptr;
    try {
        tree = Var::LoadFromStringJson(text);
    } catch (const Nodus::Exception&) {
        return 0;
    }
    std::string first;
    Var again = nullptr;
    try {
        first = Var::SaveToStringJson(tree);
        again = Var::LoadFromStringJson(first);
    } catch (const Nodus::Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Fault("a tree read from JSON does not survive its own JSON text");
    }
    if (Var::SaveToStringJson(again) != first) Fault("the JSON text changed on a second trip");
    (void)Var::SaveToJson(tree);
    (void)Var::GetBinarySize(tree);
    return 0;
}
