#pragma once

#include "nodus/network/Client.h"
#include "nodus/network/SClient.h"
#include "nodus/timers/Timer.h"

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Nodus::Network {

// The listening side of the debug link. A listener thread accepts connections; the owner's Update, on the
// owner's thread, completes their title handshakes, gives each a unique name and a 16-bit id, hands the
// received Data payloads to the receive callback and drops lost connections. The status callback sees each
// connection that completed its handshake once with true, right after it enters Work, and once with false,
// when it is dropped or the server is disposed.
//
// Against its peers: it listens on the address it is given (loopback unless told otherwise); a connection
// has 10 s of the server's clock to complete its title; at most 16 connections wait for their title and 16
// are served, more are refused; admitted and refused connections are told to the log callback with their
// address, on the owner's thread.
class NetServer {
public:
    using Log = std::function<void(const std::string& line)>;

    // Listens at once (port 0: a free port, which Port then tells). Fails with IOException, and no thread
    // runs, when the address cannot be bound or listened on; with ArgumentException when it is no IPv4
    // address.
    NetServer(std::span<const std::uint8_t> id, std::uint16_t port, Client::EventStatus onStatus,
              Client::EventReceive onReceive, Client::EventCome onCome,
              const std::string& address = "127.0.0.1", Log log = {});
    NetServer(const NetServer&) = delete;
    NetServer& operator=(const NetServer&) = delete;
    virtual ~NetServer();

    // Once per step of the owner: the once-per-second tick, the handshakes, the received packets, the
    // dropping of closed connections. Nothing once disposed.
    void Update();
    // The client's Send; a null client only releases the buffer.
    void Send(Client* client, MemoryPacking* memory);
    // A reference of the buffer to every connection in Work, then the caller's released.
    void SendToAll(MemoryPacking* memory);
    // Marks the client closed; the next Update drops it.
    void Close(Client* client);
    // Stops listening, closes every connection (raising false for those in Work) and stays disposed.
    virtual void Dispose();
    bool Disposed() const { return mDisposed.load(std::memory_order_acquire); }

    // Connections that completed their handshake.
    std::size_t Count() const;
    // Null for a null, empty or blank name, or one not registered.
    SClient* GetClient(std::string_view name) const;
    SClient* GetClient(std::int16_t id) const;
    bool IsExist(std::string_view name) const;
    bool IsExist(std::int16_t id) const;
    // The connections in Work, in the order they completed the handshake.
    const std::vector<std::unique_ptr<SClient>>& Clients() const { return mClients; }
    std::vector<std::string> GetNames() const;
    // Connections accepted and not yet through their handshake.
    std::size_t PendingCount() const;

    std::uint16_t Port() const { return mPort; }
    const std::string& Address() const { return mAddress; }
    std::any Tag;

    // The id after counter, which it moves there: counted on from the counter, wrapping from 32767 to
    // -32768, skipping 0 and every id inUse holds.
    static std::int16_t NextId(std::int16_t& counter, const std::function<bool(std::int16_t)>& inUse);

private:
    struct Listening;

    void Listen();
    void CompleteHandshakes();
    void DropClosed();
    void Refuse(SClient& client, const std::string& why);
    void Tell(std::string line);
    void TellQueued();

    Client::EventStatus mOnStatus;
    Client::EventReceive mOnReceive;
    Client::EventCome mOnCome;
    std::atomic<bool> mDisposed{false};
    std::unique_ptr<Listening> mListening;
    std::thread mListener;
    std::int16_t mCounter = 0;
    std::vector<std::uint8_t> mId;
    std::map<std::string, SClient*, std::less<>> mNames;
    std::map<std::int16_t, SClient*> mIds;
    std::vector<std::unique_ptr<SClient>> mPending;
    mutable std::recursive_mutex mPendingLock;
    std::vector<SClient*> mDisconnect;
    Timers::Timer mTimer;
    std::uint16_t mPort = 0;
    std::string mAddress;
    std::vector<std::unique_ptr<SClient>> mClients;
    Log mLog;
    // Lines of the listener thread, told on the owner's thread; guarded by the pending lock.
    std::vector<std::string> mListenerLines;
};

} // namespace Nodus::Network
