/*
 * Keeps a client connected to a step driver and turns its messages into a flag and an event.
 * Update drives the client, and a loss can be reported during that very call; the lost connection
 * is therefore moved to mLost, a successor is made for the same address, and Update drops the old
 * one afterwards. Commands go the other way as a work flag followed by a step count, in messages
 * of the server's fixed size.
 */
#include "nodus/step/StepViewer.h"

#include "nodus/base/GuidEx.h"
#include "nodus/step/StepServer.h"

#include <algorithm>
#include <utility>

namespace Nodus {

StepViewer::StepViewer(std::string address, std::uint16_t port) {
    Connect(address, port);
}

StepViewer::~StepViewer() {
    Dispose();
}

std::string StepViewer::NewName() {
    const std::string digits = GuidEx::NewGuid().ToString();
    return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
           digits.substr(16, 4) + "-" + digits.substr(20, 12);
}

void StepViewer::Connect(const std::string& address, std::uint16_t port) {
    constexpr auto id = StepSettings::Id();
    mClient = std::make_unique<Network::NetClient>(
        id, address, port, NewName(), [this](Network::Client& client, bool work) { OnStatus(client, work); },
        [this](Network::Client&, MemoryUnpacking& message) { OnReceive(message); });
}

void StepViewer::Update() {
    if (mClient == nullptr) return;
    // OnStatus may replace mClient during this call, so the pointer is taken before it.
    Network::NetClient* client = mClient.get();
    client->Update();
    mLost.reset();
}

void StepViewer::OnStatus(Network::Client& client, bool work) {
    if (work) {
        // A new connection is told the flag held here, so a hold survives a reconnect.
        SendCommand(mWork, 0);
        return;
    }
    if (mDisposed) return;
    // The lost connection is still inside its own Update.
    mLost = std::move(mClient);
    Connect(client.RemoteIp(), client.Port());
}

void StepViewer::OnReceive(MemoryUnpacking& message) {
    const std::span<const std::uint8_t> bytes = message.Data();
    const bool known = !bytes.empty();
    const bool work = known && bytes[0] != 0;
    // The bytes belong to the message, so the flag is read out before this.
    message.Dispose();
    if (!known) return;
    mWork = work;
    PropertyChanged.Raise("Work");
}

void StepViewer::SetWork(bool value) {
    if (value == mWork) return;
    mWork = value;
    SendCommand(value, 0);
}

void StepViewer::Step() {
    SendCommand(false, 1);
}

void StepViewer::SendCommand(bool work, std::int32_t count) {
    if (mClient == nullptr) return;
    MemoryPacking* message = mMemoryPacking.CreateStorage(StepServer::MessageSize);
    const auto bytes = message->Buffer().first(StepServer::MessageSize);
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
    message->Packing(static_cast<std::uint8_t>(work ? 1 : 0));
    message->Packing(count);
    mClient->Send(message);
}

void StepViewer::Dispose() {
    if (mDisposed) return;
    // Set before the client goes, so that a loss reported meanwhile makes no new connection.
    mDisposed = true;
    if (mClient != nullptr) mClient->Dispose();
    mClient.reset();
    mLost.reset();
}

} // namespace Nodus
