#pragma once

#include "nodus/base/Bounds2f.h"
#include "nodus/base/Segment2f.h"
#include "nodus/containers/Allocator.h"
#include "nodus/network/NetClient.h"
#include "nodus/physics/PxViewerBody.h"
#include "nodus/physics/PxViewerCommand.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Nodus {
class MemoryUnpacking;
}

namespace Nodus::Physics {

// A viewer of a physics scene's debug server: keeps a copy of every body of the game's scene and, step by
// step, the bodies created, changed and destroyed and the casts made in the last step applied. The stream is
// applied in whole steps only: the messages of a step wait until its end of frame has come. It holds one
// connection, made anew with a fresh name whenever the last one is lost, until it is disposed; the game
// itself never makes one.
//
// Against the stream: a message shorter than its command's layout, of an unknown command, or with an
// orientation there is none of, is dropped as it comes; a change or destruction of an index not in the table
// does nothing; a second create of an index replaces the body, which the step reports destroyed.
class PxViewer {
public:
    static constexpr std::int32_t CommandSize = 4;
    static constexpr std::int32_t IdSize = 4;
    static constexpr std::int32_t BodySize = 44;

    using ConnectionCallback = std::function<void(bool connected)>;
    using FrameCallback = std::function<void()>;
    using BodyList = std::vector<PxViewerBody*>;

    PxViewer(std::string address, std::uint16_t port, ConnectionCallback onConnection, FrameCallback onFrame);
    PxViewer(const PxViewer&) = delete;
    PxViewer& operator=(const PxViewer&) = delete;
    ~PxViewer();

    // Once per frame of the viewer's loop: the connection's own update, which hands the messages to Receive,
    // then ApplySteps.
    void Update();
    // Once only: the connection goes (its loss reported as any other) and none is made after it.
    void Dispose();

    // Queues one message of the stream, whose reference the viewer takes over.
    void Receive(MemoryUnpacking& message);
    // Applies every complete step in arrival order, each followed by the frame callback.
    void ApplySteps();

    // Every body, in order of creation.
    const BodyList& BodiesList() const { return mBodies; }
    // What the last step applied changed; valid in the frame callback and until the next step is applied.
    const BodyList& CreateBodiesList() const { return mCreated; }
    const BodyList& ChangeBodiesList() const { return mChanged; }
    const BodyList& DestroyBodiesList() const { return mDestroyed; }
    const std::vector<Bounds2f>& ChangeAreaCastList() const { return mAreaCasts; }
    const std::vector<Segment2f>& ChangeRayCastList() const { return mRayCasts; }
    const PxViewerBody* Find(std::int32_t index) const;
    // Steps queued, the one being filled included.
    std::size_t QueuedSteps() const { return mSteps.size(); }

    // The connection; none once disposed.
    Network::NetClient* Connection() const { return mClient.get(); }

    // The bytes a message of the command needs; 0 for a command there is none of.
    static std::int32_t LayoutSize(std::int32_t command);

private:
    using MessageList = std::vector<MemoryUnpacking*>;

    void Connect(const std::string& address, std::uint16_t port);
    void OnStatus(Network::Client& client, bool work);
    void Apply(MessageList& step);
    void Apply(MemoryUnpacking& message);
    void ClearChanges();
    void Remove(PxViewerBody* body);

    bool mDisposed = false;
    ConnectionCallback mOnConnection;
    FrameCallback mOnFrame;
    Allocator<PxViewerBody> mBodyPool;
    BodyList mBodies;
    BodyList mCreated;
    BodyList mChanged;
    BodyList mDestroyed;
    std::vector<Bounds2f> mAreaCasts;
    std::vector<Segment2f> mRayCasts;
    std::unordered_map<std::int32_t, PxViewerBody*> mIndex;
    // Giving a list back releases every message in it.
    Allocator<MessageList> mListPool;
    std::vector<MessageList*> mSteps;
    std::unique_ptr<Network::NetClient> mClient;
    // A connection lost during its own Update, kept until that Update has returned.
    std::unique_ptr<Network::NetClient> mLost;
};

} // namespace Nodus::Physics
