/*
 * Runs the socket, the receiving thread and the datagram format for both ends of the discovery
 * service. Open binds and starts the thread, ReceiveLoop passes what arrives to the derived end's
 * OnDatagram, and Dispose stops it all. The destroyed flag is what the two threads share to end
 * the loop, and SendTo does nothing once it is set.
 */
#include "nodus/network/debugging/DebugCommon.h"

#include "nodus/network/UdpSocket.h"

#include <algorithm>

namespace Nodus::Network::Debugging {

namespace {

std::array<std::uint8_t, GuidEx::PackedSize> PackedId(const GuidEx& id) {
    const std::vector<std::uint8_t> bytes = id.ToByteArray();
    std::array<std::uint8_t, GuidEx::PackedSize> packed{};
    std::copy_n(bytes.begin(), packed.size(), packed.begin());
    return packed;
}

// How long the receiving thread waits at a time before it looks at the disposed flag again.
constexpr int kReceiveWait = 100;

} // namespace

DebugCommon::DebugCommon(const GuidEx& id, std::uint16_t port)
    : ServerPort(port), ClientPort(static_cast<std::uint16_t>(port + 1)), Id(PackedId(id)),
      None(MakeDatagram(id, DebugStatus::None)), Off(MakeDatagram(id, DebugStatus::Off)),
      On(MakeDatagram(id, DebugStatus::On)) {}

DebugCommon::~DebugCommon() {
    DebugCommon::Dispose();
}

DebugCommon::Datagram DebugCommon::MakeDatagram(const GuidEx& id, DebugStatus status) {
    Datagram datagram{};
    const auto packed = PackedId(id);
    std::copy(packed.begin(), packed.end(), datagram.begin());
    datagram[DebugOffset] = static_cast<std::uint8_t>(status);
    return datagram;
}

std::optional<std::uint8_t> DebugCommon::ReadStatus(std::span<const std::uint8_t> datagram,
                                                    std::span<const std::uint8_t> id) {
    // Both sizes are checked before the comparison, which would otherwise read past a short
    // datagram. The status byte is returned as it came, without a check that it is a known value.
    if (datagram.size() != DatagramSize || id.size() != DebugOffset) return std::nullopt;
    if (!std::equal(id.begin(), id.end(), datagram.begin())) return std::nullopt;
    return datagram[DebugOffset];
}

void DebugCommon::Open(const std::string& address, std::uint16_t port, bool broadcast) {
    // The socket must exist before the thread, which uses it without a check; if binding throws,
    // no thread has been started.
    mUdp = std::make_unique<UdpSocket>(address, port, broadcast);
    mReceiver = std::thread([this] { ReceiveLoop(); });
}

std::uint16_t DebugCommon::BoundPort() const {
    return mUdp != nullptr ? mUdp->LocalPort() : 0;
}

void DebugCommon::ReceiveLoop() {
    std::array<std::uint8_t, DatagramSize + 1> buffer{};
    while (!Destroyed()) {
        mAttempts.fetch_add(1, std::memory_order_relaxed);
        UdpSocket::Received received;
        std::int32_t failNext = mFailNext.load(std::memory_order_relaxed);
        // The exchange takes one off the count only if it is unchanged, so a count stored
        // meanwhile by FailNextReceives is not overwritten.
        if (failNext > 0 && mFailNext.compare_exchange_strong(failNext, failNext - 1))
            received.What = UdpSocket::Received::Kind::Failed;
        else
            received = mUdp->Receive(buffer, kReceiveWait);
        if (received.What == UdpSocket::Received::Kind::Failed) {
            mFailed.fetch_add(1, std::memory_order_relaxed);
            std::unique_lock lock(mWaitLock);
            // Pausing keeps a lasting failure from spinning the thread; Dispose ends the pause
            // early.
            mWait.wait_for(lock, ReceiveRetry, [this] { return Destroyed(); });
            continue;
        }
        if (received.What == UdpSocket::Received::Kind::Datagram && !Destroyed()) {
            // An exception leaving the thread's function would end the whole process, so it costs
            // only this datagram.
            try {
                OnDatagram(
                    std::span<const std::uint8_t>(buffer).first(std::min(received.Length, buffer.size())),
                    received.From);
            } catch (...) {}
        }
        buffer.fill(0);
    }
}

void DebugCommon::SendTo(std::span<const std::uint8_t> datagram, const std::string& address,
                         std::uint16_t port) {
    if (mUdp != nullptr && !Destroyed()) mUdp->SendTo(datagram, address, port);
}

void DebugCommon::Dispose() {
    // The flag is a plain bool, so calls must come from one thread, and not from OnDatagram: the
    // receiving thread cannot join itself.
    if (mDisposed) return;
    mDisposed = true;
    {
        // Setting the flag under the lock stops the receiver from testing it, missing the
        // notification and then sleeping the full pause.
        const std::lock_guard lock(mWaitLock);
        mDestroyed.store(true, std::memory_order_release);
    }
    mWait.notify_all();
    // Wake, join, then release: freeing the socket before the join would take it from under the
    // loop.
    if (mUdp != nullptr) mUdp->Shutdown();
    if (mReceiver.joinable()) mReceiver.join();
    mUdp.reset();
}

} // namespace Nodus::Network::Debugging
