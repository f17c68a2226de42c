/*
 * Lets remote viewers watch and edit the machines of a scene over the network. It observes the
 * scene: debug switches open and close the server, and each scene update also drives the server.
 * Incoming packets are either subscriptions, handled here, or edits, which the scene applies and
 * which are then echoed to the machine's subscribers. A viewer's subscription is kept as a machine
 * id in its client object, and the machine's Ref must rise and fall together with it, since
 * reports are built only while Ref is not 0.
 */
#include "nodus/statemachine/scene/SmServer.h"

#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"

#include <algorithm>
#include <any>
#include <exception>
#include <utility>

namespace Nodus::StateMachine {

using Variant::Var;

namespace SmServerParts {

// The message of the failure, then those of the failures nested in it, in turn.
void AddMessages(Var& list, const std::exception_ptr& error) {
    // An exception_ptr can be read only by throwing it again. A failure "B" that wraps "A" gives
    // the list B, A. Without a nested failure nothing is thrown and the recursion ends, and one
    // not derived from std::exception closes the list with a fixed text.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        list.Add(Var(std::string(failure.what())));
        try {
            std::rethrow_if_nested(failure);
        } catch (...) {
            AddMessages(list, std::current_exception());
        }
    } catch (...) {
        list.Add(Var("unknown failure"));
    }
}

} // namespace SmServerParts

SmServer::SmServer(SmScene& scene, std::string address, std::uint16_t port, Network::NetServer::Log log)
    : mScene(scene), mAddress(std::move(address)), mPort(port), mLog(std::move(log)) {
    mScene.AddObserver(*this);
    // The scene announces only changes of its debug mode, so a mode already on has to be picked up
    // here.
    if (mScene.Debug()) CreateServer();
}

SmServer::~SmServer() {
    mScene.RemoveObserver(*this);
    DestroyServer();
}

// Calling it while the server is open does nothing. A failed start, such as a port in use, does
// not reach the scene: the server stays null and the reason is kept in mProblem until a later
// start succeeds.
void SmServer::CreateServer() {
    if (mServer != nullptr) return;
    constexpr auto id = SmNetworkSettings::Id();
    try {
        mServer = std::make_unique<Network::NetServer>(
            id, mPort, [this](Network::Client& client, bool status) { ClientStatus(client, status); },
            [this](Network::Client& client, MemoryUnpacking& memory) { ClientReceive(client, memory); },
            nullptr, mAddress, mLog);
        mProblem.clear();
    } catch (const std::exception& error) {
        mServer.reset();
        mProblem = error.what();
    }
}

void SmServer::DestroyServer() {
    if (mServer != nullptr) mServer->Dispose();
    mServer.reset();
}

void SmServer::OnDebug(bool on) {
    on ? CreateServer() : DestroyServer();
}

void SmServer::OnMachineCreated(const SmMachine& machine) {
    SendCreatedMachine(machine.Name());
}

void SmServer::OnMachineDestroyed(const SmMachine& machine) {
    SendDestroyedMachine(machine.Name());
}

void SmServer::OnCommand(SmNetCommands command, std::int32_t idMachine, std::int32_t idComponent,
                         const Var& data) {
    const SmMachine* machine = mScene.FindMachine(idMachine);
    // Built only for a machine that a viewer watches.
    if (mServer == nullptr || machine == nullptr || machine->Ref() == 0) return;
    Send(mScene.Packing(command, idMachine, idComponent, data), machine);
}

// Runs for held updates as well, so viewers are still served while the machines stand still.
void SmServer::OnUpdate(bool) {
    if (mServer != nullptr) mServer->Update();
}

// The pointer form of any_cast gives null for an empty object or another type instead of throwing.
// It matches the exact type, so a subscription must be stored as std::int32_t. Scene ids start at
// 1, so -1 matches no machine.
std::int32_t SmServer::Subscription(const Network::Client& client) {
    const auto* id = std::any_cast<std::int32_t>(&client.Object);
    return id != nullptr ? *id : -1;
}

void SmServer::Send(MemoryPacking* packing) {
    if (mServer == nullptr) {
        packing->Dispose();
        return;
    }
    mServer->SendToAll(packing);
}

// Each subscriber gets its own clone and the caller's packing is disposed at the end in every
// case. With two subscribers that makes two clones and one dispose; with no server, just the
// dispose.
void SmServer::Send(MemoryPacking* packing, const SmMachine* machine) {
    if (mServer != nullptr && machine != nullptr) {
        for (const auto& client : mServer->Clients()) {
            if (Subscription(*client) == machine->Id()) client->Send(static_cast<MemoryPacking*>(packing->Clone()));
        }
    }
    packing->Dispose();
}

void SmServer::Send(const MemoryUnpacking& memory, const SmMachine* machine) {
    if (mServer == nullptr || machine == nullptr) return;
    // The received buffer is released when ClientReceive returns, so the bytes are copied into
    // storage from the scene's own pool. Only the first Size() bytes of the buffer are taken.
    MemoryPacking* copy = mScene.PackingPool().CreateStorage(memory.Size());
    const auto bytes = memory.Buffer().first(static_cast<std::size_t>(memory.Size()));
    std::copy(bytes.begin(), bytes.end(), copy->Buffer().begin());
    Send(copy, machine);
}

void SmServer::SendCreatedMachine(const std::string& machineName) {
    if (mServer != nullptr) Send(mScene.Packing(SmNetCommands::CreatedMachine, Var(machineName)));
}

void SmServer::SendDestroyedMachine(const std::string& machineName) {
    if (mServer != nullptr) Send(mScene.Packing(SmNetCommands::DestroyedMachine, Var(machineName)));
}

void SmServer::SendEndFrame() {
    if (mServer != nullptr) Send(mScene.Packing(SmNetCommands::EndFrame, Var(Variant::VarType::Null)));
}

void SmServer::SendListOfMachines(Network::Client& client) {
    Var names = Var::CreateList();
    for (const auto& machine : mScene.Machines()) names.Add(Var(machine->Name()));
    client.Send(mScene.Packing(SmNetCommands::ListMachine, names));
}

// A leaving viewer must give back its count, or the machine would go on building reports for
// nobody. The number of viewers seen only grows.
void SmServer::ClientStatus(Network::Client& client, bool status) {
    if (status) {
        ++mViewersSeen;
        SendListOfMachines(client);
        return;
    }
    UnsubscribeFromMachine(client);
}

void SmServer::ClientReceive(Network::Client& client, MemoryUnpacking& memory) {
    // The buffer goes back to its pool however the packet is handled.
    struct Release {
        MemoryUnpacking& memory;
        ~Release() { memory.Dispose(); }
    } release{memory};
    try {
        const Var packet = Var::LoadFromMemoryBinary(memory);
        if (!packet.IsList()) throw SmException("a packet is a list");
        const auto command = static_cast<SmNetCommands>(packet[1].ToInt());
        if (command == SmNetCommands::SubscribeToMachine || command == SmNetCommands::UnsubscribeFromMachine) {
            ParsingSpecificCommands(client, packet);
            return;
        }
        // A null result means there is no machine whose viewers need the packet, so nothing is
        // echoed.
        if (const SmMachine* machine = mScene.ParsingBasicCommands(packet)) Send(memory, machine);
    } catch (...) {
        SendError(client, std::current_exception());
    }
}

void SmServer::ParsingSpecificCommands(Network::Client& client, const Var& packet) {
    if (static_cast<SmNetCommands>(packet[1].ToInt()) == SmNetCommands::SubscribeToMachine) {
        SubscribeToMachine(client, packet[2]);
    } else {
        UnsubscribeFromMachine(client);
    }
}

void SmServer::SubscribeToMachine(Network::Client& client, const Var& data) {
    // A viewer watches at most one machine. Subscribing again to the same one takes its Ref from 1
    // to 0 and back to 1, and sends the full save anew. An unknown name leaves the viewer with no
    // subscription and no reply.
    UnsubscribeFromMachine(client);
    SmMachine* machine = mScene.FindMachine(std::string_view(data.ToString()));
    if (machine == nullptr) return;
    client.Object = machine->Id();
    machine->IncRef();
    client.Send(mScene.Packing(SmNetCommands::Machine,
                               Var::CreateList({Var(machine->Name()), Var(machine->Id()), machine->Save(true)})));
}

void SmServer::UnsubscribeFromMachine(Network::Client& client) {
    const std::int32_t id = Subscription(client);
    client.Object.reset();
    if (id < 0) return;
    // The machine may have been destroyed since. Ids come from a rising counter, so an old id
    // finds nothing rather than lowering another machine's count.
    if (SmMachine* machine = mScene.FindMachine(id)) machine->DecRef();
}

void SmServer::SendError(Network::Client& client, std::exception_ptr error) {
    Var messages = Var::CreateList();
    SmServerParts::AddMessages(messages, error);
    client.Send(mScene.Packing(SmNetCommands::Error, messages));
}

} // namespace Nodus::StateMachine
