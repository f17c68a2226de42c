/*
 * Moves messages between the owner's thread and one socket. Outgoing payloads become packets in
 * mOutList, which the writer thread copies into batches when mSendEvent wakes it; the reader
 * thread cuts what it receives into packets in mInQueue, which the owner drains through ReadData.
 * A failing thread reports through Fail and ends, leaving the cleanup to CloseConnection. The
 * socket must be in place before StartReadWrite, since both threads use it without a lock.
 */
#include "nodus/network/Client.h"

#include "nodus/base/Exceptions.h"
#include "nodus/memory/Memory.h"
#include "nodus/network/FrameReader.h"
#include "nodus/network/TcpSocket.h"

#include <pthread.h>

#include <cmath>
#include <cstring>
#include <span>
#include <utility>

namespace Nodus::Network {

namespace {

// A writer's batch: every queued packet, up to a frame of the largest payload.
constexpr std::int64_t BatchBytes = NetConstants::MaxPacketSize + NetConstants::SizePacketHead;

void NameThread(std::thread& thread, const std::string& name) {
    // The system keeps 15 characters of a thread's name.
    pthread_setname_np(thread.native_handle(), name.substr(0, 15).c_str());
}

} // namespace

Client::Client(EventStatus onStatus, EventReceive onReceive, EventCome onCome)
    : mOnStatus(std::move(onStatus)), mOnReceive(std::move(onReceive)), mOnCome(std::move(onCome)),
      mPackingPackets([this] { return std::make_unique<PacketPacking>(mPackingPackets); },
                      [](PacketPacking&) {}),
      mUnpackingPackets([this] { return std::make_unique<PacketUnpacking>(mUnpackingPackets); },
                        [](PacketUnpacking&) {}) {}

Client::~Client() {
    CloseConnection();
}

void Client::SetStatus(StatusClient value) {
    const std::lock_guard lock(mStatusLock);
    StoreStatus(value);
}

void Client::Close() {
    CloseConnection();
}

// Must not run on the reader or writer thread, which would join itself. A second call finds no
// joinable thread, no socket and empty queues, so a derived close and the destructors can all call
// it.
void Client::CloseConnection() {
    // Set before the shutdown, so that Fail does not report the send or receive it breaks off as a
    // lost connection.
    mClosing.store(true, std::memory_order_release);
    if (mSocket) mSocket->Shutdown();
    // The shutdown ends a blocked Receive or SendAll, but a writer asleep on the event needs this
    // wake too, or the join would wait forever.
    mSendEvent.Set();
    if (mWriter.joinable()) mWriter.join();
    if (mReader.joinable()) mReader.join();
    if (mSocket) {
        mSocket->Close();
        mSocket.reset();
    }
    ReleaseQueued();
}

void Client::SetSocket(std::unique_ptr<TcpSocket> socket) {
    mSocket = std::move(socket);
}

void Client::Send(MemoryPacking* data) {
    if (data == nullptr) return;
    if (data->Size() > NetConstants::MaxPacketSize) {
        data->Dispose();
        throw ArgumentOutOfRangeException("a debug-link message must not pass 16777216 bytes");
    }
    if (Status() != StatusClient::Work) {
        data->Dispose();
        return;
    }
    mOutBytes += data->Size();
    mOutSecond += data->Size();
    // This only queues; Send() without arguments wakes the writer, so messages queued between two
    // wakes can share a batch.
    WriteOut(MakePacket(NetConstants::CommandData, data));
}

PacketPacking* Client::MakePacket(std::uint8_t command, MemoryPacking* memory) {
    return &mPackingPackets.Create()->Init(command, memory);
}

void Client::WriteOut(PacketPacking* packet) {
    const std::lock_guard lock(mOutLock);
    mOutList.push_back(packet);
}

// Advances mInHead instead of erasing at the front. With three packets queued it goes to 1, then
// 2; at 3 it meets the size, and the vector is cleared with its room kept.
PacketUnpacking* Client::Read() {
    const std::lock_guard lock(mInLock);
    if (mInHead == mInQueue.size()) return nullptr;
    PacketUnpacking* packet = mInQueue[mInHead++];
    if (mInHead == mInQueue.size()) {
        mInQueue.clear();
        mInHead = 0;
    }
    return packet;
}

void Client::ReadData(double fullTime) {
    // Checked before each packet, since a callback may close the connection. The packet in hand
    // has already left the queue, so ReleaseQueued cannot release it a second time.
    while (Status() == StatusClient::Work) {
        PacketUnpacking* packet = Read();
        if (packet == nullptr) return;
        MemoryUnpacking& payload = *packet->Memory;
        const std::span<const std::uint8_t> bytes = payload.Data();
        switch (packet->Command) {
        case NetConstants::CommandData:
            mInBytes += payload.Size();
            mInSecond += payload.Size();
            if (mOnReceive) {
                // The callback gets a holder of its own, so it may keep the payload after the
                // packet is disposed.
                auto* own = static_cast<MemoryUnpacking*>(payload.Clone());
                try {
                    mOnReceive(*this, *own);
                } catch (...) {}
            }
            break;
        case NetConstants::CommandPingAnswer:
            if (bytes.size() == static_cast<std::size_t>(NetConstants::SizePing)) {
                // The answer carries the time this end put into its Ping: 12.25 answered at 12.5
                // gives 250 ms.
                const double milliseconds = (fullTime - Memory::UnpackingDouble(bytes, 0)) * 1000.0;
                // An answer that is no time of ours, or one no int64 holds, measures nothing.
                if (std::isfinite(milliseconds) && std::fabs(milliseconds) < 9.0e18)
                    mPing = static_cast<std::int64_t>(milliseconds);
            }
            break;
        case NetConstants::CommandPing: {
            MemoryPacking* answer = mPackingPool.CreateStorage(payload.Size());
            if (!bytes.empty()) std::memcpy(answer->Buffer().data(), bytes.data(), bytes.size());
            WriteOut(MakePacket(NetConstants::CommandPingAnswer, answer));
            break;
        }
        default:
            break;
        }
        packet->Dispose();
    }
}

void Client::WritePing(double time) {
    const StatusClient status = Status();
    if (status != StatusClient::Authorization && status != StatusClient::Work) return;
    MemoryPacking* ping = mPackingPool.CreateStorage(NetConstants::SizePing);
    ping->Packing(time);
    WriteOut(MakePacket(NetConstants::CommandPing, ping));
}

void Client::TickSecond(double fullTime) {
    mOutBytesPerSecond = std::exchange(mOutSecond, 0);
    mInBytesPerSecond = std::exchange(mInSecond, 0);
    WritePing(fullTime);
}

void Client::StartReadWrite() {
    // Cleared before the threads exist: the event may still be set from the last CloseConnection,
    // and the writer would take a leftover mClosing as its order to end.
    mClosing.store(false, std::memory_order_release);
    mWriter = std::thread([this] { WriteLoop(); });
    // The prefix uses 12 of the 15 characters, so a client named Server shows as ClientWrite_Ser.
    NameThread(mWriter, "ClientWrite_" + mName);
    mReader = std::thread([this] { ReadLoop(); });
    NameThread(mReader, "ClientRead_" + mName);
}

void Client::Send() {
    mSendEvent.Set();
}

void Client::RaiseStatus(bool work) {
    if (!mOnStatus) return;
    try {
        mOnStatus(*this, work);
    } catch (...) {}
}

void Client::Fail() {
    if (mClosing.load(std::memory_order_acquire)) return;
    SetStatus(StatusClient::Close);
}

// Sleeps until Send() or CloseConnection sets the event. If the reader has set Close meanwhile,
// the writer learns of it at that wake and ends without sending what is queued.
void Client::WriteLoop() {
    for (;;) {
        mSendEvent.Wait();
        const StatusClient status = Status();
        if (mClosing.load(std::memory_order_acquire) || status == StatusClient::Close ||
            status == StatusClient::Destroy)
            return;
        if (!SendQueued()) {
            Fail();
            return;
        }
    }
}

// Packets are copied under mOutLock but sent outside it, so the owner can go on queueing during a
// slow send. The loop then looks again for packets that came meanwhile.
bool Client::SendQueued() {
    for (;;) {
        MemoryPacking* batch = nullptr;
        std::int32_t total = 0;
        {
            const std::lock_guard lock(mOutLock);
            if (mOutList.empty()) return true;
            std::size_t count = 0;
            std::int64_t sum = 0;
            for (const PacketPacking* packet : mOutList) {
                const std::int64_t frame = NetConstants::SizePacketHead + packet->Memory->Size();
                // The first packet is taken whatever its size, so a batch is never empty. Payloads
                // of 100 and 200 bytes, each with its 5-byte head, make a batch of 310.
                if (count > 0 && sum + frame > BatchBytes) break;
                sum += frame;
                ++count;
            }
            total = static_cast<std::int32_t>(sum);
            try {
                batch = mPackingPool.CreateStorage(total);
            } catch (...) {
                return false;
            }
            const std::span<std::uint8_t> out = batch->Buffer();
            std::int32_t at = 0;
            for (std::size_t i = 0; i < count; ++i) {
                PacketPacking* packet = mOutList[i];
                const std::int32_t length = packet->Memory->Size();
                Memory::Packing(out, &at, packet->Command);
                Memory::Packing(out, &at, length);
                if (length > 0) std::memcpy(out.data() + at, packet->Memory->Buffer().data(), length);
                at += length;
                packet->Dispose();
            }
            mOutList.erase(mOutList.begin(), mOutList.begin() + static_cast<std::ptrdiff_t>(count));
        }
        const bool sent = mSocket->SendAll(std::span<const std::uint8_t>(batch->Buffer().data(), total));
        batch->Dispose();
        if (!sent) return false;
    }
}

void Client::ReadLoop() {
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(mSocket->ReceiveBufferSize()));
    FrameReader frames(mUnpackingPool);
    const auto queue = [this](std::uint8_t command, MemoryUnpacking* payload) {
        PacketUnpacking* packet = nullptr;
        try {
            packet = &mUnpackingPackets.Create()->Init(command, payload);
        } catch (...) {
            // Feed gave this reference away, so it is released here when no packet could take it;
            // the rethrow ends the loop through the catch around Feed.
            payload->Dispose();
            throw;
        }
        const std::lock_guard lock(mInLock);
        mInQueue.push_back(packet);
    };
    for (;;) {
        const std::int64_t received = mSocket->Receive(buffer);
        if (received <= 0) break;
        bool parsed = false;
        try {
            parsed = frames.Feed(
                std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(received)), queue);
        } catch (...) {
            parsed = false;
        }
        // After a refused head the start of the next frame is unknown, so reading cannot go on.
        if (!parsed) break;
    }
    Fail();
}

// Runs after the joins, when neither thread can touch the queues. Read takes mInLock itself, and
// that mutex is not re-entrant, so it must not be held here.
void Client::ReleaseQueued() {
    std::vector<PacketPacking*> out;
    {
        const std::lock_guard lock(mOutLock);
        out.swap(mOutList);
    }
    for (PacketPacking* packet : out) packet->Dispose();
    while (PacketUnpacking* packet = Read()) packet->Dispose();
}

} // namespace Nodus::Network
