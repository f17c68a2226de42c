/*
 * Accepts connections on a listener thread and does the rest of the work on the thread that calls
 * Update. The listener only wraps sockets as clients with an id and puts them in the pending list;
 * Update completes their titles, moves them to the served list, reads and sends for them, and
 * drops those whose status is Close. The pending lock guards the pending list, the name and id
 * maps and the listener's queued lines; the listener never touches the served list, which changes
 * without that lock. Dispose joins the listener before it empties the lists.
 */
#include "nodus/network/NetServer.h"

#include "nodus/base/Exceptions.h"
#include "nodus/network/TcpSocket.h"
#include "nodus/network/TitleBlock.h"

#include <pthread.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <system_error>
#include <utility>

namespace Nodus::Network {

namespace {

// A peer's name as the log may show it: a name is the peer's own text, so it cannot start lines of its own.
std::string Printable(std::string_view text) {
    // Cut to 64 bytes first, then each control byte becomes a question mark, so a line break
    // inside a name stays on the log's line.
    std::string shown(text.substr(0, 64));
    for (char& c : shown)
        if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
    return shown;
}

// An empty name counts as blank too, since all_of over nothing is true.
bool IsBlank(std::string_view name) {
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

struct NetServer::Listening {
    asio::io_context Context;
    // Has to stay declared after Context: members are destroyed in reverse order, so the acceptor
    // ends while its context still lives.
    asio::ip::tcp::acceptor Acceptor{Context};
    // Lets the listener pause after an accept failure, and Dispose end that pause.
    std::mutex PauseLock;
    std::condition_variable Pause;
};

NetServer::NetServer(std::span<const std::uint8_t> id, std::uint16_t port, Client::EventStatus onStatus,
                     Client::EventReceive onReceive, Client::EventCome onCome, const std::string& address,
                     Log log)
    : mOnStatus(std::move(onStatus)), mOnReceive(std::move(onReceive)), mOnCome(std::move(onCome)),
      mId(id.begin(), id.end()), mAddress(address), mLog(std::move(log)) {
    // Admission stops at MaxClients, so neither vector has to grow after this.
    mDisconnect.reserve(NetConstants::MaxClients);
    mClients.reserve(NetConstants::MaxClients);
    mTimer.OnTick.Add([this] {
        for (const std::unique_ptr<SClient>& client : mClients) client->TickSecond(mTimer.FullTime);
    });
    const asio::ip::address_v4 bindTo = ParseAddress(address);
    mListening = std::make_unique<Listening>();
    asio::ip::tcp::acceptor& acceptor = mListening->Acceptor;
    try {
        const asio::ip::tcp::endpoint endpoint(bindTo, port);
        acceptor.open(endpoint.protocol());
        // A level made again binds its port at once, past the connections of the last one still closing.
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen(2147483647);
        // Read back from the socket, because with port 0 the system picks the number.
        mPort = acceptor.local_endpoint().port();
    } catch (const std::system_error& error) {
        // The overload with an error code keeps close from throwing in place of the IOException
        // below.
        asio::error_code ignored;
        acceptor.close(ignored);
        throw IOException("cannot listen on " + address + ":" + std::to_string(port) + ": " +
                          error.code().message());
    }
    // Started only after the steps that report a bad address or port: an exception leaving the
    // constructor while this thread is joinable would terminate the program.
    mListener = std::thread([this] { Listen(); });
    // Linux takes at most 15 characters for a thread name; the longest here, Listener_65535, has
    // 14.
    pthread_setname_np(mListener.native_handle(), ("Listener_" + std::to_string(mPort)).c_str());
}

NetServer::~NetServer() {
    Dispose();
}

// Runs until Dispose sets the flag. Accept blocks without the pending lock, so Update never waits
// for a connection to arrive.
void NetServer::Listen() {
    asio::ip::tcp::acceptor& acceptor = mListening->Acceptor;
    while (!Disposed()) {
        asio::ip::tcp::socket socket(mListening->Context);
        asio::error_code error;
        acceptor.accept(socket, error);
        if (error) {
            // A failing accept (no descriptor left, say) is tried again after a pause, not in a spin.
            std::unique_lock lock(mListening->PauseLock);
            // The predicate is checked before waiting, so a Dispose that has already set the flag
            // costs no 50 ms.
            mListening->Pause.wait_for(lock, std::chrono::milliseconds(50), [this] { return Disposed(); });
            continue;
        }
        auto accepted = std::make_unique<TcpSocket>(std::move(socket));
        // Held to the end of the turn, so that the size check, the choice of the id and the push
        // are one step as Update sees them.
        const std::lock_guard lock(mPendingLock);
        if (mPending.size() >= NetConstants::MaxPending) {
            // A flood of refusals while the owner does not update keeps only its first lines.
            if (mListenerLines.size() < 2 * NetConstants::MaxPending)
                mListenerLines.push_back("viewer from " + accepted->RemoteAddress() + ":" +
                                         std::to_string(accepted->RemotePort()) +
                                         " refused: too many connections wait for their title");
            accepted->Shutdown();
            continue;
        }
        // Pending connections are searched as well, because their ids enter mIds only on
        // admission.
        const std::int16_t id = NextId(mCounter, [this](std::int16_t candidate) {
            if (mIds.contains(candidate)) return true;
            return std::any_of(
                mPending.begin(), mPending.end(),
                [&](const std::unique_ptr<SClient>& pending) { return pending->Id() == candidate; });
        });
        mPending.push_back(
            std::make_unique<SClient>(std::move(accepted), id, mOnStatus, mOnReceive, mOnCome));
    }
}

std::int16_t NetServer::NextId(std::int16_t& counter, const std::function<bool(std::int16_t)>& inUse) {
    // Every value but 0 may be in use only while fewer than 65535 connections are: the server keeps 32.
    for (int tries = 0; tries < 65536; ++tries) {
        // Counter 5 with 6 in use gives 7; counter -1 steps to 0, which is skipped, and gives 1.
        // The 65536 tries pass every 16-bit value once.
        counter = counter == 32767 ? std::int16_t{-32768} : static_cast<std::int16_t>(counter + 1);
        if (counter != 0 && !inUse(counter)) return counter;
    }
    throw InvalidOperationException("every connection id is in use");
}

void NetServer::Update() {
    if (Disposed()) return;
    // The clock moves first, since the handshake limit and the reads below use its FullTime.
    // Handshakes come before the reads, so a client admitted now is served in this same call.
    mTimer.Update();
    CompleteHandshakes();
    for (std::size_t i = 0; i < mClients.size() && !Disposed(); ++i) {
        // An exception ends this client's turn only; the clients after it are still served.
        try {
            mClients[i]->ReadData(mTimer.FullTime);
            mClients[i]->Send();
        } catch (...) {}
    }
    if (Disposed()) return;
    DropClosed();
    TellQueued();
}

// Goes through the pending list once without waiting for bytes. An entry either stays and i
// advances, or is taken out and i stays, because the next entry moves into its place. The lock is
// held during the callbacks too; being recursive, it lets them call Count or GetClient on this
// thread.
void NetServer::CompleteHandshakes() {
    const std::lock_guard lock(mPendingLock);
    for (std::size_t i = 0; i < mPending.size();) {
        SClient& client = *mPending[i];
        if (std::isnan(client.PendingSince)) client.PendingSince = mTimer.FullTime;
        std::string refusal;
        if (!client.ReceiveTitle()) {
            refusal = "the connection ended before its title";
        } else if (!client.TitleComplete()) {
            // Seen first at 42.0 and still incomplete, a connection is kept at 51.9 and refused at
            // 52.0.
            if (mTimer.FullTime - client.PendingSince < NetConstants::HandshakeTimeout) {
                ++i;
                continue;
            }
            refusal = "no title within 10 s";
        } else if (std::optional<std::string> name = TitleBlock::ReadName(client.Title(), mId); !name) {
            refusal = std::string(TitleBlock::ErrorInitialPacket);
        } else {
            // Set before the checks below, which use the name. The answer is written last, so a
            // duplicate name or a full server is found before the peer is told it was accepted.
            client.SetIdentity(std::move(*name), mPort);
            if (mNames.contains(client.Name()))
                refusal = "server forcibly disconnected. client: " + Printable(client.Name()) + " exist";
            else if (mClients.size() >= NetConstants::MaxClients)
                refusal = "server forcibly disconnected. client: " + Printable(client.Name()) +
                          ": the server is full";
            else if (!client.WriteTitleAnswer())
                refusal = "the title answer could not be sent";
        }
        std::unique_ptr<SClient> taken = std::move(mPending[i]);
        mPending.erase(mPending.begin() + static_cast<std::ptrdiff_t>(i));
        if (!refusal.empty()) {
            Refuse(*taken, refusal);
            continue;
        }
        SClient& admitted = *taken;
        // The maps hold plain pointers while mClients owns the client, so an entry must leave the
        // maps before its client is destroyed, as DropClosed does.
        mNames.emplace(admitted.Name(), &admitted);
        mIds[admitted.Id()] = &admitted;
        mClients.push_back(std::move(taken));
        admitted.StartReadWrite();
        admitted.Send();
        // Work is set before the callback, which thus finds the client in use. A status already at
        // Close stays there, and DropClosed takes the client out in the same Update.
        admitted.SetStatus(StatusClient::Work);
        Tell("viewer " + Printable(admitted.Name()) + " admitted from " + admitted.Peer() + " as client " +
             std::to_string(admitted.Id()));
        admitted.RaiseStatus(true);
    }
}

void NetServer::Refuse(SClient& client, const std::string& why) {
    // Told before closing, because Peer asks the socket for the far address and a closed socket no
    // longer gives it.
    Tell("viewer from " + client.Peer() + " refused: " + why);
    client.Close();
}

void NetServer::DropClosed() {
    // Collected first and dropped in a second pass, since erasing from mClients while walking it
    // would invalidate the walk.
    mDisconnect.clear();
    for (const std::unique_ptr<SClient>& client : mClients)
        if (client->Status() == StatusClient::Close) mDisconnect.push_back(client.get());
    for (SClient* client : mDisconnect) {
        {
            const std::lock_guard lock(mPendingLock);
            mNames.erase(client->Name());
            mIds.erase(client->Id());
        }
        const auto found =
            std::find_if(mClients.begin(), mClients.end(),
                         [&](const std::unique_ptr<SClient>& held) { return held.get() == client; });
        // Already gone from the maps and the list, the client stays alive here for the false
        // callback and is destroyed at the end of the turn.
        std::unique_ptr<SClient> dropped = std::move(*found);
        mClients.erase(found);
        dropped->RaiseStatus(false);
        dropped->Close();
    }
    mDisconnect.clear();
}

void NetServer::Send(Client* client, MemoryPacking* memory) {
    // With no client to take it, the buffer is released here, so the result of a failed GetClient
    // can be passed on without leaking it.
    if (client != nullptr)
        client->Send(memory);
    else if (memory != nullptr)
        memory->Dispose();
}

void NetServer::SendToAll(MemoryPacking* memory) {
    if (memory == nullptr) return;
    // The caller's reference is kept until the loop ends, so the buffer outlives the last Clone;
    // with no clients it is just released.
    for (const std::unique_ptr<SClient>& client : mClients)
        client->Send(static_cast<MemoryPacking*>(memory->Clone()));
    memory->Dispose();
}

void NetServer::Close(Client* client) {
    // Only the status changes, so a callback may call this while Update walks the list.
    if (client != nullptr) client->SetStatus(StatusClient::Close);
}

void NetServer::Dispose() {
    // The exchange lets one call through, and sets the flag before the listener is woken to look
    // at it.
    if (mDisposed.exchange(true, std::memory_order_acq_rel)) return;
    if (mListening != nullptr) {
        asio::ip::tcp::acceptor& acceptor = mListening->Acceptor;
        // Shutdown wakes a blocked accept but keeps the descriptor; it is closed after the join,
        // so the listener cannot use a number the system has given out again.
        if (acceptor.is_open()) ShutdownDescriptor(acceptor.native_handle());
        { const std::lock_guard lock(mListening->PauseLock); }
        // Passing through the lock first means the listener either sees the flag or is already
        // waiting, so this wakeup cannot fall between its check and its wait.
        mListening->Pause.notify_all();
    }
    if (mListener.joinable()) mListener.join();
    if (mListening != nullptr) {
        asio::error_code ignored;
        mListening->Acceptor.close(ignored);
    }
    {
        const std::lock_guard lock(mPendingLock);
        for (const std::unique_ptr<SClient>& pending : mPending) pending->Close();
        mPending.clear();
    }
    for (const std::unique_ptr<SClient>& client : mClients) {
        client->SetStatus(StatusClient::Destroy);
        client->Close();
        // Raised for every client still in the list, also for one at Close that no Update has
        // dropped yet.
        client->RaiseStatus(false);
    }
    mClients.clear();
    const std::lock_guard lock(mPendingLock);
    mNames.clear();
    mIds.clear();
}

std::size_t NetServer::Count() const {
    const std::lock_guard lock(mPendingLock);
    // Counts the names, which the lock guards, and not mClients, which changes without it.
    return mNames.size();
}

SClient* NetServer::GetClient(std::string_view name) const {
    if (name.empty() || IsBlank(name)) return nullptr;
    const std::lock_guard lock(mPendingLock);
    const auto found = mNames.find(name);
    // The lock covers the search only: the pointer is good until the client is dropped or the
    // server disposed.
    return found != mNames.end() ? found->second : nullptr;
}

SClient* NetServer::GetClient(std::int16_t id) const {
    const std::lock_guard lock(mPendingLock);
    const auto found = mIds.find(id);
    return found != mIds.end() ? found->second : nullptr;
}

bool NetServer::IsExist(std::string_view name) const {
    return GetClient(name) != nullptr;
}

bool NetServer::IsExist(std::int16_t id) const {
    return GetClient(id) != nullptr;
}

std::vector<std::string> NetServer::GetNames() const {
    const std::lock_guard lock(mPendingLock);
    std::vector<std::string> names;
    names.reserve(mNames.size());
    // Copies in the map's sorted order, not in the order of admission.
    for (const auto& [name, client] : mNames) names.push_back(name);
    return names;
}

std::size_t NetServer::PendingCount() const {
    const std::lock_guard lock(mPendingLock);
    return mPending.size();
}

void NetServer::Tell(std::string line) {
    if (!mLog) return;
    // A log that throws must not stop the caller halfway, such as Refuse before it closes the
    // connection.
    try {
        mLog(line);
    } catch (...) {}
}

void NetServer::TellQueued() {
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(mPendingLock);
        if (mListenerLines.empty()) return;
        // Swapped out under the lock and told after it, so a slow log does not hold up the
        // listener; the emptied queue can take refusal lines again.
        lines.swap(mListenerLines);
    }
    for (std::string& line : lines) Tell(std::move(line));
}

} // namespace Nodus::Network
