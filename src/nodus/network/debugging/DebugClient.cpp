/*
 * Finds devices by sending a query at intervals and keeps a list of those that answer. The
 * receiving thread only notes the latest state per address in mReceived; Update takes these notes
 * over, ages the known devices, and then tells removals, additions and debug states in that order.
 * Since mServers and the work lists belong to the thread calling Update, only mReceived needs the
 * lock.
 */
#include "nodus/network/debugging/DebugClient.h"

#include <algorithm>

namespace Nodus::Network::Debugging {

namespace {

bool OnLoopback(const std::string& address) {
    return address.rfind("127.", 0) == 0;
}

} // namespace

DebugClient::DebugClient(const GuidEx& id, std::uint16_t port, EventStatus onStatus, EventDebug onDebug,
                         std::string target)
    : DebugCommon(id, port), mOnStatus(std::move(onStatus)), mOnDebug(std::move(onDebug)),
      mTarget(std::move(target)) {
    // Reads mTarget because the parameter has been moved from. Opening comes last: the receiving
    // thread starts here and may call OnDatagram at once.
    Open(OnLoopback(mTarget) ? "127.0.0.1" : "0.0.0.0", ClientPort, mTarget == "255.255.255.255");
}

DebugClient::~DebugClient() {
    // The thread must end while mReceived and its lock still exist; the base destructor would be
    // too late.
    Dispose();
}

std::optional<bool> DebugClient::ReadAnswer(std::span<const std::uint8_t> datagram,
                                            std::span<const std::uint8_t> id) {
    const std::optional<std::uint8_t> status = ReadStatus(datagram, id);
    if (!status) return std::nullopt;
    return *status == static_cast<std::uint8_t>(DebugStatus::On);
}

void DebugClient::OnDatagram(std::span<const std::uint8_t> datagram, const std::string& from) {
    const std::optional<bool> debug = ReadAnswer(datagram, Id);
    if (!debug) return;
    const std::lock_guard lock(mReceivedLock);
    // One entry per address keeps the list from growing with repeated answers. An On followed by
    // an Off before the next Update counts as Off alone.
    const auto known =
        std::find_if(mReceived.begin(), mReceived.end(),
                     [&](const std::pair<std::string, bool>& entry) { return entry.first == from; });
    if (known != mReceived.end())
        known->second = *debug;
    else
        mReceived.emplace_back(from, *debug);
}

std::size_t DebugClient::PendingAnswers() const {
    const std::lock_guard lock(mReceivedLock);
    return mReceived.size();
}

void DebugClient::Update() {
    if (Destroyed()) return;
    const double dt = mTimer.Update();
    mSinceQuery += dt;
    Bookkeeping(static_cast<float>(dt));
    if (mSinceQuery > QueryEvery) {
        // Subtracting instead of zeroing keeps the remainder: 0.25 s sends a query and leaves
        // 0.05. After a 1 s stall 0.8 is left, so the following calls each send one until it is
        // used up.
        mSinceQuery -= QueryEvery;
        Query();
    }
}

void DebugClient::Bookkeeping(float dt) {
    const auto find = [this](const std::string& address) -> DebugAvailableServer* {
        for (const auto& server : mServers)
            if (server->Address() == address) return server.get();
        for (const auto& server : mToAdd)
            if (server->Address() == address) return server.get();
        return nullptr;
    };
    {
        // The lock covers only the taking over of the notes, so callbacks never hold up the
        // receiving thread.
        const std::lock_guard lock(mReceivedLock);
        for (const auto& [address, debug] : mReceived) {
            DebugAvailableServer* server = find(address);
            if (server == nullptr) {
                mToAdd.push_back(std::make_unique<DebugAvailableServer>(*this, address, debug));
                continue;
            }
            server->PastTime = 0.0f;
            if (server->Debug() != debug) {
                server->SetDebug(debug);
                if (std::find(mToReport.begin(), mToReport.end(), server) == mToReport.end())
                    mToReport.push_back(server);
            }
        }
        mReceived.clear();
    }
    for (const auto& server : mServers) {
        server->PastTime += dt;
        // Only noted here, as erasing would upset the running loop.
        if (server->PastTime > SilenceLimit) mToRemove.push_back(server.get());
    }
    // A callback that throws loses its own call only.
    const auto tell = [](const auto& callback, AvailableServer& server, bool value) {
        try {
            if (callback) callback(server, value);
        } catch (...) {}
    };
    for (DebugAvailableServer* server : mToRemove) {
        const auto at = std::find_if(mServers.begin(), mServers.end(),
                                     [&](const auto& known) { return known.get() == server; });
        // Keeps the device alive for its callback though it has left the list. Erasing it from
        // mToReport as well leaves no dangling pointer for the loop at the end.
        std::unique_ptr<DebugAvailableServer> removed = std::move(*at);
        mServers.erase(at);
        std::erase(mToReport, server);
        tell(mOnStatus, *removed, false);
    }
    mToRemove.clear();
    for (std::unique_ptr<DebugAvailableServer>& server : mToAdd) {
        DebugAvailableServer* added = server.get();
        mServers.push_back(std::move(server));
        tell(mOnStatus, *added, true);
        // A new device is reported even when its state is off, so the owner hears a first value
        // for it.
        if (std::find(mToReport.begin(), mToReport.end(), added) == mToReport.end())
            mToReport.push_back(added);
    }
    mToAdd.clear();
    for (DebugAvailableServer* server : mToReport) tell(mOnDebug, *server, server->Debug());
    mToReport.clear();
}

void DebugClient::Query() {
    SendTo(None, mTarget, ServerPort);
}

void DebugClient::Send(const AvailableServer& server, bool debug) {
    // The device's record is left alone; it changes when an answer carrying the new state is taken
    // over.
    SendTo(debug ? On : Off, server.Address(), ServerPort);
}

} // namespace Nodus::Network::Debugging
