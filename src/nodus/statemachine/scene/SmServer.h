#pragma once

#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/network/NetServer.h"
#include "nodus/statemachine/SmNetworkSettings.h"
#include "nodus/statemachine/scene/ISmObserver.h"
#include "nodus/variant/Var.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Nodus::StateMachine {

class SmScene;

// The machine scene's debug server, beside the scene it observes: it listens while the scene's debugging is
// on. A viewer that connects gets the list of machines; it may subscribe to one machine, whose full save it
// then gets, followed by every report and every edit of that machine. An edit a viewer sends is applied to
// the game's machine and passed on unchanged to all of the machine's viewers, the sender included; a
// refused one comes back to the sender alone as an error. Each machine counts its viewers in its Ref.
class SmServer final : public ISmObserver {
public:
    // Attaches itself to the scene, which must outlive it; opens at once when the scene debugs already.
    explicit SmServer(SmScene& scene, std::string address = "127.0.0.1",
                      std::uint16_t port = SmNetworkSettings::Port, Network::NetServer::Log log = {});
    SmServer(const SmServer&) = delete;
    SmServer& operator=(const SmServer&) = delete;
    ~SmServer() override;

    void OnDebug(bool on) override;
    void OnMachineCreated(const SmMachine& machine) override;
    void OnMachineDestroyed(const SmMachine& machine) override;
    void OnCommand(SmNetCommands command, std::int32_t idMachine, std::int32_t idComponent,
                   const Variant::Var& data) override;
    void OnUpdate(bool work) override;

    void CreateServer();
    void DestroyServer();

    // To every connected viewer; to the viewers subscribed to the machine; a copy of received bytes to
    // those viewers. Each takes the caller's share of the buffer.
    void Send(MemoryPacking* packing);
    void Send(MemoryPacking* packing, const SmMachine* machine);
    void Send(const MemoryUnpacking& memory, const SmMachine* machine);
    void SendCreatedMachine(const std::string& machineName);
    void SendDestroyedMachine(const std::string& machineName);
    void SendEndFrame();
    void SendListOfMachines(Network::Client& client);

    // The viewer's side of a packet, as the debug link hands it over; public for the fuzz target.
    void ClientReceive(Network::Client& client, MemoryUnpacking& memory);
    void ClientStatus(Network::Client& client, bool status);

    Network::NetServer* Server() const { return mServer.get(); }
    bool Listening() const { return mServer != nullptr; }
    const std::string& Problem() const { return mProblem; }
    std::uint16_t Port() const { return mServer != nullptr ? mServer->Port() : mPort; }
    std::int32_t ViewersSeen() const { return mViewersSeen; }

    // The id of the machine the viewer watches, or -1.
    static std::int32_t Subscription(const Network::Client& client);

private:
    void ParsingSpecificCommands(Network::Client& client, const Variant::Var& packet);
    void SubscribeToMachine(Network::Client& client, const Variant::Var& data);
    void UnsubscribeFromMachine(Network::Client& client);
    void SendError(Network::Client& client, std::exception_ptr error);

    SmScene& mScene;
    std::string mAddress;
    std::uint16_t mPort;
    Network::NetServer::Log mLog;
    std::unique_ptr<Network::NetServer> mServer;
    std::string mProblem;
    std::int32_t mViewersSeen = 0;
};

} // namespace Nodus::StateMachine
