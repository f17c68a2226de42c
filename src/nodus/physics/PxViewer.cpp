/*
 * Turns the message stream of a physics scene into a table of bodies that changes only at step
 * boundaries. The client made by Connect hands each message to Receive, which sorts it into the
 * list of the step being filled; ApplySteps later plays every finished list through Apply and
 * calls the frame callback after each. The pooled bodies are shared by pointer between the table,
 * the index and the change lists, so a destroyed body returns to its pool only when the next
 * changes are cleared. Losing the connection empties all of this and starts a new one unless the
 * viewer is disposed.
 */
#include "nodus/physics/PxViewer.h"

#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/physics/PxNetworkSettings.h"
#include "nodus/step/StepViewer.h"

#include <algorithm>
#include <utility>

namespace Nodus::Physics {

PxViewer::PxViewer(std::string address, std::uint16_t port, ConnectionCallback onConnection,
                   FrameCallback onFrame)
    : mOnConnection(std::move(onConnection)), mOnFrame(std::move(onFrame)),
      mBodyPool([] { return std::make_unique<PxViewerBody>(); }, [](PxViewerBody& body) { body = {}; }),
      mListPool([] { return std::make_unique<MessageList>(); },
                [](MessageList& list) {
                    for (MemoryUnpacking* message : list) message->Dispose();
                    list.clear();
                }) {
    // Connecting comes last, when the pools and callbacks exist, because the connection's handlers
    // capture this.
    Connect(address, port);
}

PxViewer::~PxViewer() {
    Dispose();
    ClearChanges();
    mListPool.Destroy(mSteps);
    for (PxViewerBody* body : mBodies) mBodyPool.Destroy(body);
    mBodies.clear();
    mIndex.clear();
}

void PxViewer::Connect(const std::string& address, std::uint16_t port) {
    constexpr auto id = PxNetworkSettings::Id();
    mClient = std::make_unique<Network::NetClient>(
        id, address, port, StepViewer::NewName(),
        [this](Network::Client& client, bool work) { OnStatus(client, work); },
        [this](Network::Client&, MemoryUnpacking& message) { Receive(message); });
}

void PxViewer::Update() {
    if (mClient != nullptr) mClient->Update();
    // By now the client's Update has returned, so a connection that OnStatus parked here can be
    // destroyed.
    mLost.reset();
    ApplySteps();
}

std::int32_t PxViewer::LayoutSize(std::int32_t command) {
    switch (static_cast<PxViewerCommand>(command)) {
    case PxViewerCommand::EndFrame:
        return CommandSize;
    case PxViewerCommand::CreateBody:
    case PxViewerCommand::ChangeBody:
        // 4 + 4 + 44 = 52 bytes, of which PxViewerBody::Unpacking reads 40 after the command and
        // index; the last 4 stay unread.
        return CommandSize + IdSize + BodySize;
    case PxViewerCommand::DestroyBody:
        return CommandSize + IdSize;
    case PxViewerCommand::AreaCast:
    case PxViewerCommand::RayCast:
        return CommandSize + 16;
    }
    // Reached by numbers outside the enum, since the cast accepts any integer; Receive takes 0 as
    // unknown.
    return 0;
}

void PxViewer::Receive(MemoryUnpacking& message) {
    const std::int32_t size = message.Size();
    // The size is tested first, so a message under 4 bytes is never asked for its command.
    const std::int32_t layout = size >= CommandSize ? LayoutSize(message.UnpackingInt(0)) : 0;
    if (layout == 0 || size < layout) {
        message.Dispose();
        return;
    }
    const bool end = message.UnpackingInt(0) == static_cast<std::int32_t>(PxViewerCommand::EndFrame);
    // An end of frame opens the next list, which marks the one before it as complete. Create,
    // create, end leaves two lists: one holding both messages, and an empty one being filled.
    if (end || mSteps.empty()) mSteps.push_back(mListPool.Create());
    if (end)
        message.Dispose();
    else
        mSteps.back()->push_back(&message);
}

void PxViewer::ApplySteps() {
    // The last list is still being filled, so it stays queued: with three lists, two steps are
    // applied.
    while (mSteps.size() > 1) {
        ClearChanges();
        MessageList* step = mSteps.front();
        Apply(*step);
        mSteps.erase(mSteps.begin());
        mListPool.Destroy(step);
        if (mOnFrame) mOnFrame();
    }
}

void PxViewer::Apply(MessageList& step) {
    for (MemoryUnpacking* message : step) Apply(*message);
}

void PxViewer::Apply(MemoryUnpacking& message) {
    message.Reset();
    const auto command = static_cast<PxViewerCommand>(message.UnpackingInt());
    switch (command) {
    case PxViewerCommand::CreateBody: {
        const std::int32_t index = message.UnpackingInt();
        PxViewerBody* body = mBodyPool.Create();
        body->Index = index;
        // Decoding precedes the lookup, so a malformed create leaves a known body of the same
        // index in place.
        if (!body->Unpacking(message)) {
            mBodyPool.Destroy(body);
            return;
        }
        // The old body must go before the new one is entered, because Remove erases the index
        // entry by number and would otherwise take out the new one.
        if (const auto known = mIndex.find(index); known != mIndex.end()) Remove(known->second);
        mBodies.push_back(body);
        mIndex[index] = body;
        mCreated.push_back(body);
        return;
    }
    case PxViewerCommand::ChangeBody: {
        const auto known = mIndex.find(message.UnpackingInt());
        if (known == mIndex.end()) return;
        // Decoding works on a copy that already carries the index. Assigning it back keeps the
        // object's address, which mBodies, mIndex and the change lists hold. A body changed twice
        // in one step is listed twice.
        PxViewerBody probe = *known->second;
        if (!probe.Unpacking(message)) return;
        *known->second = probe;
        mChanged.push_back(known->second);
        return;
    }
    case PxViewerCommand::DestroyBody: {
        const auto known = mIndex.find(message.UnpackingInt());
        if (known != mIndex.end()) Remove(known->second);
        return;
    }
    case PxViewerCommand::AreaCast: {
        const float minX = message.UnpackingFloat();
        const float minY = message.UnpackingFloat();
        const float maxX = message.UnpackingFloat();
        const float maxY = message.UnpackingFloat();
        mAreaCasts.emplace_back(minX, minY, maxX, maxY);
        return;
    }
    case PxViewerCommand::RayCast: {
        const float x1 = message.UnpackingFloat();
        const float y1 = message.UnpackingFloat();
        const float x2 = message.UnpackingFloat();
        const float y2 = message.UnpackingFloat();
        mRayCasts.emplace_back(Vector2f(x1, y1), Vector2f(x2, y2));
        return;
    }
    case PxViewerCommand::EndFrame:
        return;
    }
}

void PxViewer::Remove(PxViewerBody* body) {
    // The body must be in mBodies, as erasing the end iterator is undefined. Erasing in place
    // keeps the others in creation order, at the cost of a linear search.
    mBodies.erase(std::find(mBodies.begin(), mBodies.end(), body));
    mIndex.erase(body->Index);
    mDestroyed.push_back(body);
}

void PxViewer::ClearChanges() {
    mCreated.clear();
    mChanged.clear();
    mAreaCasts.clear();
    mRayCasts.clear();
    // A destroyed body was kept for the step that reported it.
    mBodyPool.Destroy(mDestroyed);
}

const PxViewerBody* PxViewer::Find(std::int32_t index) const {
    const auto known = mIndex.find(index);
    return known != mIndex.end() ? known->second : nullptr;
}

void PxViewer::OnStatus(Network::Client& client, bool work) {
    if (!work) {
        // The old changes are cleared first, so that the frame callback sees exactly the remaining
        // bodies as destroyed. Steps still queued are dropped unapplied.
        ClearChanges();
        mListPool.Destroy(mSteps);
        while (!mBodies.empty()) Remove(mBodies.front());
        if (mOnFrame) mOnFrame();
    }
    if (mOnConnection) mOnConnection(work);
    // Tested after the callback, which may itself have called Dispose.
    if (work || mDisposed) return;
    // The lost connection is still inside its own Update.
    mLost = std::move(mClient);
    Connect(client.RemoteIp(), client.Port());
}

void PxViewer::Dispose() {
    if (mDisposed) return;
    // Set before the client is disposed, so that a loss reported from there does not make OnStatus
    // connect again.
    mDisposed = true;
    if (mClient != nullptr) mClient->Dispose();
    mClient.reset();
    mLost.reset();
}

} // namespace Nodus::Physics
