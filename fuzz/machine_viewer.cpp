#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/statemachine/SmViewer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/variant/Var.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>
#include <utility>
#include <vector>

namespace {

const char* const kFixture = R"J({"Storage": [{"Name": "Speed", "StartingValue": 1}],
    "Layers": [{"Name": "L", "States": {"Any": {}, "A": {}, "B": {}},
                "Transitions": [{"WhereFrom": "A", "WhereTo": "B"}], "Unions": {"U": {}}}]})J";

void Deliver(Nodus::StateMachine::SmViewer& viewer, std::vector<std::uint8_t> bytes) {
    Nodus::MemoryUnpacking message(std::move(bytes));
    viewer.Receive(message);
}

} // namespace

// Reads arbitrary bytes as a message from the game to a viewer that watches a fixture machine. A message
// of the wrong shape fails as the connection's update would catch it; the copy that is left, if any, still
// saves. Anything else aborts so that the fuzzer reports it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Nodus::Variant::Var;
    Nodus::StateMachine::SmViewer viewer("127.0.0.1", 1, nullptr, nullptr);
    viewer.SetSelectedName(std::string("Walker"));
    const Var machine = Var::CreateList(
        {Var(0), Var(2), Var::CreateList({Var("Walker"), Var(1), Var::LoadFromStringJson(kFixture)})});
    std::vector<std::uint8_t> fixture(static_cast<std::size_t>(Var::GetBinarySize(machine)));
    Nodus::MemoryPacking writer{std::span<std::uint8_t>(fixture)};
    Var::SaveToMemoryBinary(writer, machine);
    Deliver(viewer, std::move(fixture));
    try {
        Deliver(viewer, std::vector<std::uint8_t>(data, data + size));
    } catch (const std::exception&) {
    }
    try {
        if (viewer.SelectedMachine() != nullptr) Nodus::StateMachine::SmViewer::Save(viewer.SelectedMachine());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the copy did not survive the message: %s\n", error.what());
        std::abort();
    }
    return 0;
}
