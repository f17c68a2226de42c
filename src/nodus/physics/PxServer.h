#pragma once

#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/StoragePool.h"
#include "nodus/network/NetServer.h"
#include "nodus/physics/IPxObserver.h"
#include "nodus/physics/PxNetworkSettings.h"
#include "nodus/physics/PxViewerCommand.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Nodus {
struct Bounds2f;
struct Segment2f;
} // namespace Nodus

namespace Nodus::Physics {

class PxBody;
class PxScene;

// The physics scene's debug server, beside the scene it observes: it listens while the scene's debugging is
// on and streams to its viewers every body created, changed and destroyed, every reported cast and the end
// of every working step. A viewer that connects gets a snapshot of the live bodies first: one create per
// body in creation order, then an end of frame. What a viewer sends is read by nobody. Without a connected
// viewer nothing is built for bodies and casts; the end of a frame is offered whenever the server listens.
class PxServer final : public IPxObserver {
public:
    // A body record as the scene sends it: command, body id, the body's 40 bytes, and 4 zero bytes that the
    // viewers' layout counts in.
    static constexpr std::int32_t BodyMessageSize = 52;
    static constexpr std::int32_t BodyRecordSize = 48;
    static constexpr std::int32_t CastMessageSize = 20;
    static constexpr std::int32_t EndFrameSize = 4;

    // Attaches itself to the scene, which must outlive it; opens at once when the scene debugs already.
    explicit PxServer(PxScene& scene, std::string address = "127.0.0.1",
                      std::uint16_t port = PxNetworkSettings::Port, Network::NetServer::Log log = {});
    PxServer(const PxServer&) = delete;
    PxServer& operator=(const PxServer&) = delete;
    ~PxServer() override;

    bool Watching() const override;
    void OnBodyCreated(const PxBody& body) override;
    void OnBodyChanged(const PxBody& body) override;
    void OnBodyDestroyed(const PxBody& body) override;
    void OnAreaCast(const Bounds2f& bounds) override;
    void OnRayCast(const Segment2f& segment) override;
    void OnEndFrame() override;
    void OnDebug(bool on) override;
    void OnUpdate(bool work) override;

    // Debugging on makes the server, off disposes it.
    void Debug(bool value) { value ? CreateServer() : DestroyServer(); }
    void CreateServer();
    void DestroyServer();

    // The records, each in a buffer of this server's pool that the caller sends or releases.
    MemoryPacking* BodyPacking(PxViewerCommand command, const PxBody& body);
    MemoryPacking* EndFramePacking();
    MemoryPacking* CastPacking(PxViewerCommand command, float x1, float y1, float x2, float y2);
    void SendToAllBody(PxViewerCommand command, const PxBody& body);
    void SendToAllAreaCast(const Bounds2f& bounds);
    void SendToAllRayCast(const Segment2f& segment);

    // The server while it listens, else none.
    Network::NetServer* Server() const { return mServer.get(); }
    bool Listening() const { return mServer != nullptr; }
    // Why the server did not open when debugging last went on; empty when it opened.
    const std::string& Problem() const { return mProblem; }
    const std::string& Address() const { return mAddress; }
    // The port listened on, else the one asked for.
    std::uint16_t Port() const { return mServer != nullptr ? mServer->Port() : mPort; }
    // Viewers that completed their handshake with this scene's server.
    std::int32_t ViewersSeen() const { return mViewersSeen; }
    // Records built since the server was made, of every kind, and of ends of frame alone.
    std::int64_t RecordsBuilt() const { return mRecordsBuilt; }
    std::int64_t EndFramesBuilt() const { return mEndFramesBuilt; }

private:
    void ClientStatus(Network::Client& client, bool status);
    void ClientReceive(Network::Client& client, MemoryUnpacking& memory);

    PxScene& mScene;
    std::string mAddress;
    std::uint16_t mPort;
    Network::NetServer::Log mLog;
    // Outlives the server: its connections release the records into it.
    StoragePool<MemoryPacking> mMemoryPacking;
    std::unique_ptr<Network::NetServer> mServer;
    std::string mProblem;
    std::int32_t mViewersSeen = 0;
    std::int64_t mRecordsBuilt = 0;
    std::int64_t mEndFramesBuilt = 0;
};

} // namespace Nodus::Physics
