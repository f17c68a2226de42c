#pragma once

#include "nodus/network/debugging/DebugCommon.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Nodus::Network::Debugging {

// The game's side of the discovery service: answers every query of a tool with the debug state in force and
// takes a switch from it. A remote Off is applied; a remote On is only asked for: the state stays, and the
// owner hears of the request and alone may put it in force (SetDebug). Every answer goes to the sender's
// address at ClientPort, whatever port it was sent from.
//
// Threads: datagrams are read on the socket's own thread, which writes only the state and the request flag;
// the owner learns of both through the routine Update hands out, stepped once per frame on its thread.
class DebugServer final : public DebugCommon {
public:
    using EventChange = std::function<void(bool debug)>;
    using EventRequest = std::function<void()>;

    // How the responder takes one datagram.
    struct Reply {
        // False for a datagram it ignores: nothing changes and nothing is sent.
        bool Answered = false;
        // The state in force after it, which the answer carries.
        bool Debug = false;
        // A remote On while the state is off.
        bool AskedOn = false;
    };

    // Listens on the address (loopback unless told) at the port, with the state the owner has in force.
    // Fails with IOException when the port cannot be bound.
    DebugServer(const GuidEx& id, std::uint16_t port, bool currentDebug, EventChange onChange,
                EventRequest onRequest = {}, const std::string& address = "127.0.0.1");
    ~DebugServer() override;

    // The state the responder answers with.
    bool Debug() const { return mDebug.load(std::memory_order_acquire); }
    // The owner puts a state in force itself (a request it confirmed): answered from now on, told to no
    // callback. On the owner's thread.
    void SetDebug(bool value);

    // The owner's side, stepped once per frame on its thread: each step tells a change of the state since the
    // last one told (the first compares with the constructor's state) to the change callback, and a request
    // received meanwhile to the request callback; false once the responder is disposed, after telling what
    // was still pending.
    class Routine {
    public:
        explicit Routine(DebugServer& server) : mServer(&server) {}
        bool MoveNext();

    private:
        DebugServer* mServer;
    };
    Routine Update() { return Routine(*this); }

    // What the responder makes of a datagram while the state is debug: a query (status 0) leaves it, 2 asks
    // for On (the state stays), any other status switches it off. Bytes only, so a fuzzer can read it.
    static Reply Respond(std::span<const std::uint8_t> datagram, std::span<const std::uint8_t> id,
                         bool debug);

    // The port bound (the one asked for, or the free one given for 0).
    std::uint16_t Port() const { return BoundPort(); }

private:
    void OnDatagram(std::span<const std::uint8_t> datagram, const std::string& from) override;

    EventChange mOnChange;
    EventRequest mOnRequest;
    std::atomic<bool> mDebug;
    std::atomic<bool> mRequested{false};
    // The state last told to the owner, or put in force by it; the owner's thread only.
    bool mReported;
};

} // namespace Nodus::Network::Debugging
