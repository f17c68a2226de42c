#pragma once

#include "nodus/network/Client.h"
#include "nodus/timers/Timer.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace Nodus::Network {

// The connecting side of the debug link: connects to a server on a thread of its own, sends its title
// (service identifier and name), takes the server's title answer and from then on is a Client like any
// other. Its owner calls Update once per frame of its own loop.
//
// Course: Start -> (first Update) Connect -> (connected, title sent) Authorization -> (answer taken) Work,
// raising the status callback with true. A failed attempt to connect is tried again 250 ms later on a new
// socket while the status stays Connect. A handshake that fails (the server refused the title, or its
// answer holds no id) goes back to Start and the next Update connects again, 250 ms later, with no
// callback. A connection
// lost in Work ends in Destroy, raising false, and the object is finished: its owner makes a new one.
class NetClient final : public Client {
public:
    // Opens nothing until the first Update. An address that is no IPv4 address throws ArgumentException.
    NetClient(std::span<const std::uint8_t> id, std::string address, std::uint16_t port, std::string name,
              EventStatus onStatus, EventReceive onReceive, EventCome onCome = {});
    ~NetClient() override;

    // The connecting side's policy: the current status does nothing, Start is taken from anywhere, and
    // otherwise Start -> Connect | Close | Destroy; Connect -> Authorization | Close | Destroy;
    // Authorization -> Work (raises true) | Destroy | Close, which leaves Start; Work -> Close | Destroy
    // (raises false); Close -> Destroy (raises false) | Connect; Destroy takes nothing. Any other move
    // throws ArgumentOutOfRangeException and changes nothing.
    void SetStatus(StatusClient value) override;
    // Closes the socket first, so a connect in progress fails at once, then waits for every thread.
    void Close() override;
    // Destroy (raising false from Work or Close) and Close; nothing when already destroyed.
    void Dispose();
    void Update();

    // Seconds since the client was made, on the installed clock.
    double FullTime() const { return mTimer.FullTime; }
    // Connects tried since the client was made.
    std::int32_t ConnectAttempts() const { return mConnectAttempts.load(std::memory_order_relaxed); }

protected:
    // Only a connection in use fails: a thread of an old connection ending after its handshake failed
    // leaves the status alone.
    void Fail() override;

private:
    struct Connecting;

    void Start();
    void ConnectLoop(bool pauseFirst);
    bool WriteTitle(TcpSocket& socket);
    void UpdateConnect();
    void EndConnector();

    std::vector<std::uint8_t> mServiceId;
    std::unique_ptr<Connecting> mConnecting;
    std::thread mConnector;
    // Guards the socket while the connect thread may replace it, and the connector's end.
    std::mutex mConnectLock;
    std::condition_variable mConnectChanged;
    bool mConnectorDone = true;
    // Set when a handshake failed: the next connect waits first, so a server that refuses the title is not
    // asked again in every frame.
    std::atomic<bool> mPauseFirst{false};
    std::atomic<std::int32_t> mConnectAttempts{0};
    Timers::Timer mTimer;
};

} // namespace Nodus::Network
