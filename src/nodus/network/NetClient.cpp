/*
 * Takes a connection from the first attempt to Work, driven by the owner's calls of Update. Start
 * launches a connector thread that retries until it is connected and the title is sent, then
 * starts the reader and writer; UpdateConnect takes the id from the answer and enters Work. A
 * failed handshake returns to Start and connects again, while a connection lost in Work ends in
 * Destroy. SetStatus decides which moves are allowed.
 */
#include "nodus/network/NetClient.h"

#include "nodus/base/Exceptions.h"
#include "nodus/network/TcpSocket.h"
#include "nodus/network/TitleBlock.h"

#include <array>
#include <chrono>
#include <utility>

namespace Nodus::Network {

struct NetClient::Connecting {
    asio::io_context Context;
    asio::ip::tcp::endpoint Server;
};

NetClient::NetClient(std::span<const std::uint8_t> id, std::string address, std::uint16_t port,
                     std::string name, EventStatus onStatus, EventReceive onReceive, EventCome onCome)
    : Client(std::move(onStatus), std::move(onReceive), std::move(onCome)), mServiceId(id.begin(), id.end()),
      mConnecting(std::make_unique<Connecting>()) {
    mConnecting->Server = asio::ip::tcp::endpoint(ParseAddress(address), port);
    mRemoteIp = std::move(address);
    mPort = port;
    mName = std::move(name);
    mTimer.OnTick.Add([this] { TickSecond(mTimer.FullTime); });
}

// Dispose returns at once when the status is already Destroy, so the threads are ended here as
// well. The socket must go before mConnecting, whose io_context it is built on, and the base
// destructor would come too late for that.
NetClient::~NetClient() {
    Dispose();
    EndConnector();
    CloseConnection();
}

void NetClient::SetStatus(StatusClient value) {
    const std::lock_guard lock(StatusLock());
    const StatusClient from = Status();
    if (value == from) return;
    if (value == StatusClient::Start) {
        StoreStatus(value);
        return;
    }
    using S = StatusClient;
    bool accepted = false;
    bool raise = false;
    bool work = false;
    switch (from) {
    case S::Start:
        accepted = value == S::Connect || value == S::Close || value == S::Destroy;
        break;
    case S::Connect:
        accepted = value == S::Authorization || value == S::Close || value == S::Destroy;
        break;
    case S::Authorization:
        if (value == S::Close) {
            // The handshake failed: the connection is made again from the start.
            StoreStatus(S::Start);
            // Makes the next connector wait ConnectRetry before its first attempt, so a server
            // that refuses is not called again at once.
            mPauseFirst = true;
            return;
        }
        accepted = value == S::Work || value == S::Destroy;
        raise = work = value == S::Work;
        break;
    case S::Work:
        // Losing the connection raises nothing yet: Update answers Close with Dispose, and the
        // move from Close to Destroy raises the callback with false.
        accepted = value == S::Close || value == S::Destroy;
        raise = value == S::Destroy;
        break;
    case S::Close:
        accepted = value == S::Destroy || value == S::Connect;
        raise = value == S::Destroy;
        break;
    case S::Destroy:
        return;
    }
    if (!accepted)
        throw ArgumentOutOfRangeException("no move of a connecting client from status " +
                                          std::to_string(static_cast<int>(from)) + " to " +
                                          std::to_string(static_cast<int>(value)));
    StoreStatus(value);
    if (raise) RaiseStatus(work);
}

void NetClient::Fail() {
    // Reader and writer can both fail in one handshake. The first failure turns Authorization into
    // Start; without this check the second would move Start to Close, and Update would dispose the
    // client instead of connecting again. The lock keeps the status from changing between check
    // and move.
    const std::lock_guard lock(StatusLock());
    const StatusClient status = Status();
    if (status == StatusClient::Authorization || status == StatusClient::Work) Client::Fail();
}

void NetClient::Update() {
    if (Status() == StatusClient::Destroy) return;
    mTimer.Update();
    try {
        if (Status() == StatusClient::Start) {
            Close();
            Start();
        }
        // This may enter Work, so ReadData can hand over in the same pass what followed the
        // answer. Send comes last to wake the writer for everything the pass queued.
        UpdateConnect();
        ReadData(mTimer.FullTime);
        Send();
        if (Status() == StatusClient::Close) Dispose();
    } catch (...) {}
}

void NetClient::Start() {
    SetStatus(StatusClient::Connect);
    {
        const std::lock_guard lock(mConnectLock);
        SetSocket(std::make_unique<TcpSocket>(mConnecting->Context));
        mConnectorDone = false;
    }
    const bool pauseFirst = mPauseFirst.exchange(false);
    mConnector = std::thread([this, pauseFirst] { ConnectLoop(pauseFirst); });
}

void NetClient::ConnectLoop(bool pauseFirst) {
    TcpSocket* socket = nullptr;
    bool stopped = false;
    {
        std::unique_lock lock(mConnectLock);
        socket = Socket();
        if (pauseFirst)
            stopped = mConnectChanged.wait_for(lock, NetConstants::ConnectRetry,
                                               [this] { return Status() != StatusClient::Connect; });
    }
    while (!stopped && Status() == StatusClient::Connect) {
        std::string error;
        mConnectAttempts.fetch_add(1, std::memory_order_relaxed);
        // Runs without mConnectLock, which EndConnector needs to shut this socket down in
        // mid-connect.
        if (socket->Connect(mConnecting->Server, error) && WriteTitle(*socket)) {
            // Held from the check until the threads are started: a Close from the owner comes
            // either before, and nothing starts, or after, and CloseConnection finds the threads
            // to join.
            const std::lock_guard lock(StatusLock());
            if (Status() == StatusClient::Connect) {
                mLocalIp = socket->LocalAddress();
                SetStatus(StatusClient::Authorization);
                StartReadWrite();
            }
            break;
        }
        std::unique_lock lock(mConnectLock);
        if (mConnectChanged.wait_for(lock, NetConstants::ConnectRetry,
                                     [this] { return Status() != StatusClient::Connect; }))
            break;
        // A socket whose connect failed is not used again.
        SetSocket(std::make_unique<TcpSocket>(mConnecting->Context));
        socket = Socket();
    }
    {
        const std::lock_guard lock(mConnectLock);
        mConnectorDone = true;
    }
    mConnectChanged.notify_all();
}

// Sends on the socket directly, as the writer thread is not started yet. A failure counts like a
// failed connect, and ConnectLoop tries again with a new socket.
bool NetClient::WriteTitle(TcpSocket& socket) {
    MemoryPacking* title = PackingPool().CreateStorage(NetConstants::SizeTile);
    bool sent = false;
    try {
        TitleBlock::Write(title->Buffer().first(NetConstants::SizeTile), mServiceId, mName);
        sent = socket.SendAll(title->Buffer().first(NetConstants::SizeTile));
    } catch (...) {
        sent = false;
    }
    title->Dispose();
    return sent;
}

void NetClient::UpdateConnect() {
    if (Status() != StatusClient::Authorization) return;
    PacketUnpacking* packet = Read();
    if (packet == nullptr) return;
    const std::optional<std::int16_t> id = TitleBlock::ReadAnswer(packet->Memory->Data());
    packet->Dispose();
    if (!id) {
        SetStatus(StatusClient::Close);
        return;
    }
    // Stored first, since entering Work raises the status callback, which may read Id().
    mId = *id;
    SetStatus(StatusClient::Work);
}

void NetClient::Close() {
    // From Authorization this lands in Start, so the next Update connects again. The status lock
    // is released before the joins below, because the threads they wait for may need it to end.
    SetStatus(StatusClient::Close);
    EndConnector();
    CloseConnection();
}

void NetClient::EndConnector() {
    std::unique_lock lock(mConnectLock);
    // A connect may have been entered just after a shutdown, so the shutdown is repeated until it ends.
    while (!mConnectorDone) {
        if (TcpSocket* socket = Socket()) socket->Shutdown();
        mConnectChanged.notify_all();
        mConnectChanged.wait_for(lock, std::chrono::milliseconds(20), [this] { return mConnectorDone; });
    }
    lock.unlock();
    if (mConnector.joinable()) mConnector.join();
}

void NetClient::Dispose() {
    if (Status() == StatusClient::Destroy) return;
    // Set first: it makes ConnectLoop stop trying, and the status change that Close then asks for
    // is ignored in Destroy.
    SetStatus(StatusClient::Destroy);
    Close();
}

} // namespace Nodus::Network
