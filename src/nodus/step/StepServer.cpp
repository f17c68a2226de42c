/*
 * Runs a network server for as long as the observed step debugs, and passes traffic both ways.
 * Debug notices open and drop the server, update notices serve it, and work notices are broadcast.
 * Incoming packets go to the step from inside the server's callback. A failed opening leaves no
 * server and keeps the reason in mProblem, so the step runs on without viewers.
 */
#include "nodus/step/StepServer.h"

#include "nodus/step/Step.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Nodus {

StepServer::StepServer(Step& step, std::string address, std::uint16_t port, Network::NetServer::Log log)
    : mStep(step), mAddress(std::move(address)), mPort(port), mLog(std::move(log)) {
    mStep.AddObserver(*this);
    if (mStep.Debug()) Open();
}

StepServer::~StepServer() {
    // Detached first, so no notice can reach an object whose server is going.
    mStep.RemoveObserver(*this);
    mServer.reset();
}

void StepServer::OnDebug(bool on) {
    if (on) {
        Open();
        return;
    }
    mServer.reset();
}

void StepServer::Open() {
    if (mServer != nullptr) return;
    constexpr auto id = StepSettings::Id();
    try {
        mServer = std::make_unique<Network::NetServer>(
            id, mPort,
            [this](Network::Client& viewer, bool work) {
                if (!work) return;
                ++mViewersSeen;
                SendWork(&viewer, mStep.Work());
            },
            [this](Network::Client&, MemoryUnpacking& packet) {
                // Gives the packet back on leaving the callback, also when Receive throws.
                struct Release {
                    MemoryUnpacking& Packet;
                    ~Release() { Packet.Dispose(); }
                } release{packet};
                mStep.Receive(packet);
            },
            nullptr, mAddress, mLog);
        mProblem.clear();
    } catch (const std::exception& error) {
        mServer.reset();
        mProblem = error.what();
    }
}

void StepServer::OnWorkChanged(bool work) {
    if (mServer != nullptr) SendWork(nullptr, work);
}

void StepServer::OnUpdate() {
    if (mServer != nullptr) mServer->Update();
}

void StepServer::SendWork(Network::Client* to, bool work) {
    MemoryPacking* message = mMemoryPacking.CreateStorage(MessageSize);
    const auto bytes = message->Buffer().first(MessageSize);
    // One byte carries the flag; the other 126 go out as zeros.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
    bytes[0] = work ? 1 : 0;
    if (to != nullptr)
        mServer->Send(to, message);
    else
        mServer->SendToAll(message);
}

} // namespace Nodus
