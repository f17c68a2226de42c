/*
 * Answers discovery datagrams with the current debug state and lets the owner follow it.
 * OnDatagram, on the receiving thread, has Respond judge the bytes and then stores the outcome in
 * two atomics. Routine::MoveNext compares these with mReported on the owner's thread and makes the
 * callbacks there.
 */
#include "nodus/network/debugging/DebugServer.h"

#include <utility>

namespace Nodus::Network::Debugging {

DebugServer::DebugServer(const GuidEx& id, std::uint16_t port, bool currentDebug, EventChange onChange,
                         EventRequest onRequest, const std::string& address)
    : DebugCommon(id, port), mOnChange(std::move(onChange)), mOnRequest(std::move(onRequest)),
      mDebug(currentDebug), mReported(currentDebug) {
    Open(address, port, false);
}

DebugServer::~DebugServer() {
    Dispose();
}

void DebugServer::SetDebug(bool value) {
    mDebug.store(value, std::memory_order_release);
    // Matching the two keeps the next step from seeing the owner's own switch as a change.
    mReported = value;
}

DebugServer::Reply DebugServer::Respond(std::span<const std::uint8_t> datagram,
                                        std::span<const std::uint8_t> id, bool debug) {
    Reply reply;
    const std::optional<std::uint8_t> status = ReadStatus(datagram, id);
    if (!status) return reply;
    reply.Answered = true;
    reply.Debug = debug;
    if (*status == static_cast<std::uint8_t>(DebugStatus::On))
        reply.AskedOn = !debug;
    else if (*status != static_cast<std::uint8_t>(DebugStatus::None))
        reply.Debug = false;
    return reply;
}

void DebugServer::OnDatagram(std::span<const std::uint8_t> datagram, const std::string& from) {
    const Reply reply = Respond(datagram, Id, Debug());
    if (!reply.Answered) return;
    // Only false is ever stored here: writing back a true read earlier could undo a switch-off
    // made by the owner meanwhile.
    if (!reply.Debug) mDebug.store(false, std::memory_order_release);
    if (reply.AskedOn) mRequested.store(true, std::memory_order_release);
    SendTo(reply.Debug ? On : Off, from, ClientPort);
}

bool DebugServer::Routine::MoveNext() {
    DebugServer& server = *mServer;
    const bool debug = server.Debug();
    // A callback that throws loses its own call only.
    if (debug != server.mReported) {
        // Set before the call, so a throwing callback is not repeated and a SetDebug made inside
        // it stands.
        server.mReported = debug;
        try {
            if (server.mOnChange) server.mOnChange(debug);
        } catch (...) {}
    }
    // Several requests between two steps become one call, and one is dropped if the state is on by
    // now, as after a SetDebug in the change callback.
    if (server.mRequested.exchange(false, std::memory_order_acq_rel) && !server.Debug()) {
        try {
            if (server.mOnRequest) server.mOnRequest();
        } catch (...) {}
    }
    return !server.Destroyed();
}

} // namespace Nodus::Network::Debugging
