#pragma once

#include <string>
#include <utility>

namespace Nodus::Network::Debugging {

class DebugClient;

// A device a tool's discovery found: the client that found it, its address and the debug state it answered
// with last.
class AvailableServer {
public:
    AvailableServer(DebugClient& client, std::string address, bool debug)
        : mClient(client), mAddress(std::move(address)), mDebug(debug) {}
    AvailableServer(const AvailableServer&) = delete;
    AvailableServer& operator=(const AvailableServer&) = delete;
    virtual ~AvailableServer() = default;

    DebugClient& Client() const { return mClient; }
    const std::string& Address() const { return mAddress; }
    bool Debug() const { return mDebug; }

protected:
    DebugClient& mClient;
    std::string mAddress;
    bool mDebug;
};

// The client's own record of a device: its state settable, and the seconds since it last answered.
class DebugAvailableServer final : public AvailableServer {
public:
    using AvailableServer::AvailableServer;

    void SetDebug(bool value) { mDebug = value; }
    float PastTime = 0.0f;
};

} // namespace Nodus::Network::Debugging
