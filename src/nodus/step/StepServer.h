#pragma once

#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/StoragePool.h"
#include "nodus/network/NetServer.h"
#include "nodus/step/IStepObserver.h"
#include "nodus/step/StepSettings.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Nodus {

class Step;

// The step driver's debug server, beside the driver it observes: it listens while the driver's debugging
// is on and is served once per tick, before the tick's step. A viewer that connects is told the driver's
// work flag; every change of the flag goes to every viewer; what a viewer sends is the driver's Receive.
// Each message is a Data payload of 127 bytes, of which the first carry the meaning.
class StepServer final : public IStepObserver {
public:
    static constexpr std::int32_t MessageSize = 127;

    // Attaches itself to the step, which must outlive it; opens at once when the step debugs already.
    explicit StepServer(Step& step, std::string address = "127.0.0.1",
                        std::uint16_t port = StepSettings::Port, Network::NetServer::Log log = {});
    StepServer(const StepServer&) = delete;
    StepServer& operator=(const StepServer&) = delete;
    ~StepServer() override;

    void OnDebug(bool on) override;
    void OnWorkChanged(bool work) override;
    void OnUpdate() override;

    // The server while it listens, else none.
    Network::NetServer* Server() const { return mServer.get(); }
    bool Listening() const { return mServer != nullptr; }
    // Why the server did not open when debugging last went on; empty when it opened.
    const std::string& Problem() const { return mProblem; }
    const std::string& Address() const { return mAddress; }
    // The port listened on, else the one asked for.
    std::uint16_t Port() const { return mServer != nullptr ? mServer->Port() : mPort; }
    // Viewers that completed their handshake with this driver's server.
    std::int32_t ViewersSeen() const { return mViewersSeen; }

private:
    void Open();
    void SendWork(Network::Client* to, bool work);

    Step& mStep;
    std::string mAddress;
    std::uint16_t mPort;
    Network::NetServer::Log mLog;
    // Outlives the server: its connections release the messages into it.
    StoragePool<MemoryPacking> mMemoryPacking;
    std::unique_ptr<Network::NetServer> mServer;
    std::string mProblem;
    std::int32_t mViewersSeen = 0;
};

} // namespace Nodus
