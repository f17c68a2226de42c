#include "nodus/base/Object.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/network/NetClient.h"
#include "nodus/statemachine/SmNetworkSettings.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/scene/SmServer.h"
#include "nodus/variant/Var.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

const char* const kFixture = R"J({"Storage": [{"Name": "Speed", "StartingValue": 1}],
    "Layers": [{"Name": "L", "States": {"Any": {}, "A": {"OnUpdate": {"Code": [{"Expression": "Speed = Speed"}]}},
                "B": {}}, "Transitions": [{"WhereFrom": "A", "WhereTo": "B"}], "Unions": {"U": {}}},
               {"Name": "M", "States": {"Any": {}, "C": {}}}]})J";

struct Owner final : Nodus::Object {};

} // namespace

// Reads arbitrary bytes as a packet from a machine viewer, as the game's server does, against a fixture
// machine, then steps the scene and saves and reloads the machine. Whatever the bytes, the packet is
// applied or refused whole, the scene steps, and the saved machine loads again; anything else aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Owner owner;
    Nodus::StateMachine::SmScene scene;
    Nodus::StateMachine::SmServer server(scene, "127.0.0.1", 0);
    auto handle = scene.CreateMachine(owner, "Walker", kFixture);
    constexpr auto id = Nodus::StateMachine::SmNetworkSettings::Id();
    Nodus::Network::NetClient sender(id, "127.0.0.1", 1, "fuzz", nullptr, nullptr);
    Nodus::MemoryUnpacking packet(std::vector<std::uint8_t>(data, data + size));
    server.ClientReceive(sender, packet);
    try {
        // An edited program may fail as it runs; that is the machine's failure, not the reader's.
        scene.SetFailureHandler([](const Nodus::StateMachine::SmMachine&, std::exception_ptr) {});
        scene.Update(true);
        Owner copyOwner;
        const std::string saved = Nodus::Variant::Var::SaveToStringJson(scene.FindMachine("Walker")->Save(false));
        auto copy = scene.CreateMachine(copyOwner, "Copy", saved);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the machine did not survive the packet: %s\n", error.what());
        std::abort();
    }
    return 0;
}
