/*
 * Streams a scene's bodies, casts and frame ends to connected viewers as small binary records. The
 * object attaches itself to the scene as an observer, so reports arrive through the On methods,
 * are packed into pooled buffers and go out through mServer. That pointer may be null, and the
 * reports then do nothing. The scene is held by reference and must outlive this object, whose
 * destructor still detaches from it.
 */
#include "nodus/physics/PxServer.h"

#include "nodus/base/Bounds2f.h"
#include "nodus/base/Segment2f.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

#include <exception>
#include <utility>

namespace Nodus::Physics {

PxServer::PxServer(PxScene& scene, std::string address, std::uint16_t port, Network::NetServer::Log log)
    : mScene(scene), mAddress(std::move(address)), mPort(port), mLog(std::move(log)) {
    mScene.AddObserver(*this);
    // Attaching does not report a debug state set earlier, so it is read here; otherwise a scene
    // already debugging would get no server.
    if (mScene.Debug()) CreateServer();
}

PxServer::~PxServer() {
    mScene.RemoveObserver(*this);
    // The server's callbacks capture this, so it goes while the other members still exist.
    mServer.reset();
}

void PxServer::CreateServer() {
    // A repeated call keeps the running server and its connections.
    if (mServer != nullptr) return;
    constexpr auto id = PxNetworkSettings::Id();
    try {
        mServer = std::make_unique<Network::NetServer>(
            id, mPort, [this](Network::Client& client, bool status) { ClientStatus(client, status); },
            [this](Network::Client& client, MemoryUnpacking& memory) { ClientReceive(client, memory); },
            nullptr, mAddress, mLog);
        mProblem.clear();
    } catch (const std::exception& error) {
        // A failed start leaves no server and its reason in mProblem; the exception does not reach
        // the scene.
        mServer.reset();
        mProblem = error.what();
    }
}

void PxServer::DestroyServer() {
    if (mServer != nullptr) mServer->Dispose();
    mServer.reset();
}

void PxServer::OnDebug(bool on) {
    Debug(on);
}

bool PxServer::Watching() const {
    // The connections in Work, kept on this thread: no lock for each report.
    return mServer != nullptr && !mServer->Clients().empty();
}

MemoryPacking* PxServer::BodyPacking(PxViewerCommand command, const PxBody& body) {
    MemoryPacking* memory = mMemoryPacking.CreateStorage(BodyMessageSize);
    memory->Packing(static_cast<std::int32_t>(command)).Packing(body.Id);
    body.Packing(*memory);
    // The viewers read a whole 52-byte message; its tail carries nothing, not a pooled buffer's old bytes.
    memory->Packing(std::int32_t{0});
    ++mRecordsBuilt;
    return memory;
}

MemoryPacking* PxServer::EndFramePacking() {
    MemoryPacking* memory = mMemoryPacking.CreateStorage(EndFrameSize);
    memory->Packing(static_cast<std::int32_t>(PxViewerCommand::EndFrame));
    ++mRecordsBuilt;
    ++mEndFramesBuilt;
    return memory;
}

MemoryPacking* PxServer::CastPacking(PxViewerCommand command, float x1, float y1, float x2, float y2) {
    MemoryPacking* memory = mMemoryPacking.CreateStorage(CastMessageSize);
    memory->Packing(static_cast<std::int32_t>(command)).Packing(x1).Packing(y1).Packing(x2).Packing(y2);
    ++mRecordsBuilt;
    return memory;
}

void PxServer::SendToAllBody(PxViewerCommand command, const PxBody& body) {
    // The record is packed only inside the condition, so an unwatched scene takes no buffer and
    // counts no record.
    if (Watching()) mServer->SendToAll(BodyPacking(command, body));
}

void PxServer::SendToAllAreaCast(const Bounds2f& bounds) {
    if (Watching())
        mServer->SendToAll(
            CastPacking(PxViewerCommand::AreaCast, bounds.MinX, bounds.MinY, bounds.MaxX, bounds.MaxY));
}

void PxServer::SendToAllRayCast(const Segment2f& segment) {
    if (Watching())
        mServer->SendToAll(CastPacking(PxViewerCommand::RayCast, segment.Point1.X, segment.Point1.Y,
                                       segment.Point2.X, segment.Point2.Y));
}

void PxServer::OnBodyCreated(const PxBody& body) {
    SendToAllBody(PxViewerCommand::CreateBody, body);
}

void PxServer::OnBodyChanged(const PxBody& body) {
    SendToAllBody(PxViewerCommand::ChangeBody, body);
}

void PxServer::OnBodyDestroyed(const PxBody& body) {
    SendToAllBody(PxViewerCommand::DestroyBody, body);
}

void PxServer::OnAreaCast(const Bounds2f& bounds) {
    SendToAllAreaCast(bounds);
}

void PxServer::OnRayCast(const Segment2f& segment) {
    SendToAllRayCast(segment);
}

void PxServer::OnEndFrame() {
    // Asks only for a server, not for a connection, so a call without viewers still packs and
    // counts a record.
    if (mServer != nullptr) mServer->SendToAll(EndFramePacking());
}

void PxServer::OnUpdate(bool) {
    // The flag is ignored so that connections are served in held steps too.
    if (mServer != nullptr) mServer->Update();
}

void PxServer::ClientStatus(Network::Client& client, bool status) {
    if (!status) return;
    ++mViewersSeen;
    // A new viewer gets the whole scene, in creation order and closed by an end of frame: three
    // bodies make four records, sent to this client alone.
    for (const PxScene::LinkNode* node = mScene.Bodies().GetHead(); node != nullptr; node = node->Next)
        mServer->Send(&client, BodyPacking(PxViewerCommand::CreateBody, *node->Value));
    mServer->Send(&client, EndFramePacking());
}

void PxServer::ClientReceive(Network::Client&, MemoryUnpacking& memory) {
    // Messages from viewers are not read, only disposed of.
    memory.Dispose();
}

} // namespace Nodus::Physics
