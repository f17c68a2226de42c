#pragma once

#include "nodus/network/debugging/AvailableServer.h"
#include "nodus/network/debugging/DebugCommon.h"
#include "nodus/timers/SmallTimer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Nodus::Network::Debugging {

// The tool's side of the discovery service: queries five times a second, keeps the devices that answer in the
// order they were found, drops one silent for more than a second, and switches a device's debug state.
// Answers are read on the socket's own thread into a list under its lock; everything else, the callbacks
// included, runs on the tool's thread in Update.
class DebugClient final : public DebugCommon {
public:
    // A device was added (true) or removed (false).
    using EventStatus = std::function<void(AvailableServer& server, bool added)>;
    // A device's debug state, when it is added and on each change.
    using EventDebug = std::function<void(AvailableServer& server, bool debug)>;

    static constexpr double QueryEvery = 0.2;
    static constexpr float SilenceLimit = 1.0f;

    // Queries the target at ServerPort: 127.0.0.1 unless told another, which may be a device's address or the
    // broadcast address 255.255.255.255. Listens on ClientPort, on loopback when the target is on it, else on
    // every address. Fails with IOException when the port cannot be bound.
    DebugClient(const GuidEx& id, std::uint16_t port, EventStatus onStatus, EventDebug onDebug,
                std::string target = "127.0.0.1");
    ~DebugClient() override;

    // Once per frame of the tool: the device bookkeeping, then a query when its time has come.
    void Update();
    std::size_t Count() const { return mServers.size(); }
    AvailableServer& Get(std::size_t index) const { return *mServers.at(index); }
    // Asks the device for On (true) or Off at its ServerPort.
    void Send(const AvailableServer& server, bool debug);

    // The state a device's answer tells, when the datagram is one. Bytes only, so a fuzzer can read it.
    static std::optional<bool> ReadAnswer(std::span<const std::uint8_t> datagram,
                                          std::span<const std::uint8_t> id);

    const std::string& Target() const { return mTarget; }
    // Answers received and not yet taken by an Update.
    std::size_t PendingAnswers() const;

private:
    void OnDatagram(std::span<const std::uint8_t> datagram, const std::string& from) override;
    void Bookkeeping(float dt);
    void Query();

    EventStatus mOnStatus;
    EventDebug mOnDebug;
    std::vector<std::unique_ptr<DebugAvailableServer>> mServers;
    std::vector<std::unique_ptr<DebugAvailableServer>> mToAdd;
    std::vector<DebugAvailableServer*> mToRemove;
    std::vector<DebugAvailableServer*> mToReport;
    mutable std::mutex mReceivedLock;
    std::vector<std::pair<std::string, bool>> mReceived;
    std::string mTarget;
    Timers::SmallTimer mTimer;
    double mSinceQuery = 0.0;
};

} // namespace Nodus::Network::Debugging
