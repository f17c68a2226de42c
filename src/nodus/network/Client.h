#pragma once

#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/memory/StoragePool.h"
#include "nodus/network/AutoResetEvent.h"
#include "nodus/network/NetConstants.h"
#include "nodus/network/Packet.h"

#include <any>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Nodus::Network {

class TcpSocket;

// One TCP connection of the debug link, the base of both ends: the outgoing list its writer thread sends
// in one batch per wake-up, the queue its reader thread fills with whole frames, the ping, the byte
// counters and the status. Received Data payloads reach the owner's receive callback on the owner's
// thread, in ReadData.
//
// Threads: the writer and the reader of the connection, and the owner's thread for everything else. The
// status changes under a re-entrant lock and the callbacks a change raises run while it is held; the
// status is read without it. A failing receive or send, and the end of the peer's stream, set Close.
class Client {
public:
    // True when the connection enters Work, false when it is lost.
    using EventStatus = std::function<void(Client& client, bool work)>;
    // One Data payload with a reference of its own, which the callee releases (Dispose).
    using EventReceive = std::function<void(Client& client, MemoryUnpacking& data)>;
    // Kept and never raised.
    using EventCome = std::function<void(Client& client, std::uint32_t id)>;

    Client(EventStatus onStatus, EventReceive onReceive, EventCome onCome);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    // A derived end closes itself first: the threads use its status.
    virtual ~Client();

    virtual std::string ToString() const { return mName; }
    virtual void SetStatus(StatusClient value);
    virtual StatusClient Status() const { return mStatus.load(std::memory_order_acquire); }
    // Wakes every thread of the connection (the socket is shut down first), waits for them to end, then lets
    // the socket go with whatever was still queued either way.
    virtual void Close();

    // In Work: counts the payload's Size and queues it for the writer, which sends it at its next wake-up.
    // In any other status nothing is sent or counted. Either way the connection owns the reference from now
    // on. A payload longer than the link's maximum is released and refused with
    // ArgumentOutOfRangeException.
    void Send(MemoryPacking* data);
    bool IsConnected() const { return Status() == StatusClient::Work; }

    const std::string& RemoteIp() const { return mRemoteIp; }
    const std::string& LocalIp() const { return mLocalIp; }
    std::uint16_t Port() const { return mPort; }
    const std::string& Name() const { return mName; }
    // 0 until the server has given one.
    std::int16_t Id() const { return mId; }
    // Payload bytes of Data frames since the connection was made, and over the last whole second.
    std::int64_t OutBytes() const { return mOutBytes; }
    std::int64_t InBytes() const { return mInBytes; }
    std::int64_t OutBytesPerSecond() const { return mOutBytesPerSecond; }
    std::int64_t InBytesPerSecond() const { return mInBytesPerSecond; }
    // Milliseconds from the last Ping queued to its answer handed over, truncated.
    std::int64_t Ping() const { return mPing; }
    // Whatever the owner attaches to the connection.
    std::any Object;

    // Hands the received packets over while in Work: Data to the receive callback, a Ping answered, a
    // PingAnswer measured against fullTime (seconds of the owner's timer). Packets that came before Work
    // wait for it. An exception of the callback is dropped.
    void ReadData(double fullTime);
    // In Authorization or Work, queues a Ping carrying the time.
    void WritePing(double time);
    void WriteOut(PacketPacking* packet);
    // The oldest received packet, which the caller disposes; null when none is queued.
    PacketUnpacking* Read();
    // Starts the writer thread, then the reader thread.
    void StartReadWrite();
    // Wakes the writer.
    void Send();
    // Raises the status callback; an exception it throws is dropped.
    void RaiseStatus(bool work);
    // The once-per-second tick: the per-second counters take the running sums, which start again, and a Ping
    // is queued.
    void TickSecond(double fullTime);

    StoragePool<MemoryPacking>& PackingPool() { return mPackingPool; }

protected:
    // A failure of the reader or writer; nothing while the connection is being closed by its owner.
    virtual void Fail();

    std::recursive_mutex& StatusLock() { return mStatusLock; }
    // Stores a status without a policy.
    void StoreStatus(StatusClient value) { mStatus.store(value, std::memory_order_release); }
    TcpSocket* Socket() const { return mSocket.get(); }
    void SetSocket(std::unique_ptr<TcpSocket> socket);
    PacketPacking* MakePacket(std::uint8_t command, MemoryPacking* memory);
    // Ends the threads and the socket of the connection; a derived Close adds its own parts around it.
    void CloseConnection();

    std::string mRemoteIp;
    std::string mLocalIp;
    std::uint16_t mPort = 0;
    std::string mName;
    std::int16_t mId = 0;

private:
    void WriteLoop();
    void ReadLoop();
    // Sends everything queued, in batches; false when a send failed.
    bool SendQueued();
    void ReleaseQueued();

    EventStatus mOnStatus;
    EventReceive mOnReceive;
    EventCome mOnCome;

    std::int64_t mOutBytes = 0;
    std::int64_t mInBytes = 0;
    std::int64_t mOutBytesPerSecond = 0;
    std::int64_t mInBytesPerSecond = 0;
    std::int64_t mOutSecond = 0;
    std::int64_t mInSecond = 0;
    std::int64_t mPing = 0;

    std::mutex mOutLock;
    std::vector<PacketPacking*> mOutList;
    std::mutex mInLock;
    // A queue that keeps its room: packets are taken from mInHead on.
    std::vector<PacketUnpacking*> mInQueue;
    std::size_t mInHead = 0;

    std::unique_ptr<TcpSocket> mSocket;
    std::thread mWriter;
    std::thread mReader;
    std::recursive_mutex mStatusLock;
    std::atomic<StatusClient> mStatus{StatusClient::Start};
    std::atomic<bool> mClosing{false};
    AutoResetEvent mSendEvent;

    PacketPacking::Pool mPackingPackets;
    StoragePool<MemoryPacking> mPackingPool;
    PacketUnpacking::Pool mUnpackingPackets;
    StoragePool<MemoryUnpacking> mUnpackingPool;
};

} // namespace Nodus::Network
