#pragma once

#include "nodus/base/GuidEx.h"
#include "nodus/network/debugging/DebugSettings.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>

namespace Nodus::Network {
class UdpSocket;
}

namespace Nodus::Network::Debugging {

// What both ends of the discovery service share: the two ports, the identifier, the three datagrams they
// send, and one socket with a thread of its own that waits for datagrams and hands each to the end's
// OnDatagram. A receive that cannot be started is tried again 250 ms later, until the end is disposed.
class DebugCommon {
public:
    // Identifier, then the status byte.
    static constexpr std::size_t DatagramSize = 17;
    static constexpr std::size_t DebugOffset = GuidEx::PackedSize;
    static constexpr std::chrono::milliseconds ReceiveRetry{250};
    using Datagram = std::array<std::uint8_t, DatagramSize>;

    DebugCommon(const DebugCommon&) = delete;
    DebugCommon& operator=(const DebugCommon&) = delete;
    // A derived end disposes itself first: its OnDatagram runs on the thread.
    virtual ~DebugCommon();

    // Stops receiving and lets the socket go; the thread has ended when it returns. Once only.
    virtual void Dispose();
    bool Destroyed() const { return mDestroyed.load(std::memory_order_acquire); }

    // The port the responder listens on, and the one the tool listens on for answers.
    const std::uint16_t ServerPort;
    const std::uint16_t ClientPort;
    const std::array<std::uint8_t, GuidEx::PackedSize> Id;
    const Datagram None;
    const Datagram Off;
    const Datagram On;

    // The status byte of a datagram of exactly 17 bytes that starts with the identifier; none otherwise.
    static std::optional<std::uint8_t> ReadStatus(std::span<const std::uint8_t> datagram,
                                                  std::span<const std::uint8_t> id);
    static Datagram MakeDatagram(const GuidEx& id, DebugStatus status);

    // Receives started since the end was made, and those that failed to start.
    std::int32_t ReceiveAttempts() const { return mAttempts.load(std::memory_order_relaxed); }
    std::int32_t FailedReceives() const { return mFailed.load(std::memory_order_relaxed); }
    // Fault hook: the next count receives fail to start, as a broken socket's would.
    void FailNextReceives(std::int32_t count) { mFailNext.store(count, std::memory_order_relaxed); }

protected:
    DebugCommon(const GuidEx& id, std::uint16_t port);

    // Binds the socket (address, port) and starts the thread; fails as the socket does.
    void Open(const std::string& address, std::uint16_t port, bool broadcast);
    // On the receiving thread: a datagram and its sender's address. One longer than 17 bytes comes cut to 18,
    // which is as wrong a length as its own.
    virtual void OnDatagram(std::span<const std::uint8_t> datagram, const std::string& from) = 0;
    // Sends without waiting; a failure is dropped.
    void SendTo(std::span<const std::uint8_t> datagram, const std::string& address, std::uint16_t port);
    // The socket's own port once open.
    std::uint16_t BoundPort() const;

private:
    void ReceiveLoop();

    std::unique_ptr<UdpSocket> mUdp;
    std::thread mReceiver;
    std::atomic<bool> mDestroyed{false};
    bool mDisposed = false;
    std::mutex mWaitLock;
    std::condition_variable mWait;
    std::atomic<std::int32_t> mAttempts{0};
    std::atomic<std::int32_t> mFailed{0};
    std::atomic<std::int32_t> mFailNext{0};
};

} // namespace Nodus::Network::Debugging
