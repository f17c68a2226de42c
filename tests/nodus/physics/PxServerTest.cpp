#include "PxTestSupport.h"

#include "nodus/network/NetClient.h"
#include "nodus/physics/PxServer.h"
#include "nodus/physics/PxViewer.h"

#include "support/LinkPeers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PxTest {
namespace {

using LinkTests::Bytes;
using LinkTests::Eventually;
using testing::ElementsAre;

// The records of the stream, written by hand from the layout: int32 kind, then its fields, little-endian.
// Body 1 made at (2, 0), unturned, its local box (0, 0)-(1, 1), on the hero layer of solid bodies (36).
const Bytes kCreateBody1 = {1, 0, 0,    0,    1,  0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0,    0,
                            0, 0, 0,    0,    0,  0, 0, 0, 0, 0, 0, 0,    0, 0, 0, 0, 0x80, 0x3f,
                            0, 0, 0x80, 0x3f, 36, 0, 0, 0, 0, 0, 0, 0,    0, 0, 0, 0};
// The same body destroyed at (4, 0.5), turned a quarter and mirrored.
const Bytes kDestroyBody1 = {2, 0, 0,    0,    1,  0, 0, 0, 0, 0, 0x80, 0x40, 0, 0, 0, 0x3f, 1,    0,
                             0, 0, 1,    0,    0,  0, 0, 0, 0, 0, 0,    0,    0, 0, 0, 0,    0x80, 0x3f,
                             0, 0, 0x80, 0x3f, 36, 0, 0, 0, 0, 0, 0,    0,    0, 0, 0, 0};
// An area cast of (2, 0)-(3, 1) and a ray cast from (0.5, 0.5) to (5, 0.5).
const Bytes kAreaCast = {4, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0x40, 0x40, 0, 0, 0x80, 0x3f};
const Bytes kRayCast = {5, 0, 0, 0, 0, 0, 0, 0x3f, 0, 0, 0, 0x3f, 0, 0, 0xa0, 0x40, 0, 0, 0, 0x3f};
const Bytes kEndFrame = {0, 0, 0, 0};

Bytes Data(MemoryPacking& memory) {
    const auto bytes = memory.Buffer().first(static_cast<std::size_t>(memory.Size()));
    return Bytes(bytes.begin(), bytes.end());
}

// Each record the server builds, in a buffer of its size, to the byte; a body message's last four bytes are
// zero even in a pooled buffer that held other bytes before.
TEST(PxServerRecords, EachRecordHasItsLayoutToTheByte) {
    PxWorld w;
    PxServer server(w.scene, "127.0.0.1", 0);
    PxBody* body = w.Solid(Bounds2f(2.0f, 0.0f, 3.0f, 1.0f), PxLayer::Hero);

    MemoryPacking* used = server.BodyPacking(PxViewerCommand::CreateBody, *body);
    EXPECT_EQ(Data(*used), kCreateBody1);
    std::fill(used->Buffer().begin(), used->Buffer().end(), std::uint8_t{0xab});
    used->Dispose();
    body->Set(body->LocalBounds(), Vector2f(4.0f, 0.5f), Orientation2(Rotation2::Angle90, Flip2::Yes));
    MemoryPacking* again = server.BodyPacking(PxViewerCommand::DestroyBody, *body);
    EXPECT_EQ(again, used) << "the pool hands the same buffer out again";
    EXPECT_EQ(again->Size(), PxServer::BodyMessageSize);
    EXPECT_EQ(Data(*again), kDestroyBody1);
    again->Dispose();

    MemoryPacking* area = server.CastPacking(PxViewerCommand::AreaCast, 2.0f, 0.0f, 3.0f, 1.0f);
    EXPECT_EQ(Data(*area), kAreaCast);
    area->Dispose();
    MemoryPacking* ray = server.CastPacking(PxViewerCommand::RayCast, 0.5f, 0.5f, 5.0f, 0.5f);
    EXPECT_EQ(Data(*ray), kRayCast);
    ray->Dispose();
    MemoryPacking* end = server.EndFramePacking();
    EXPECT_EQ(Data(*end), kEndFrame);
    end->Dispose();
    w.scene.DestroyBody(body);
}

// Debugging on and no viewer: moving bodies and casting build nothing; each working step offers one end of
// frame, a held step none; debugging off closes the server, after which nothing is built at all.
TEST(PxServerRecords, WithoutAViewerOnlyTheEndsOfWorkingStepsAreBuilt) {
    PxWorld w;
    PxServer server(w.scene, "127.0.0.1", 0);
    PxBody* box = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Cargo);
    w.scene.SetDebug(true);
    ASSERT_TRUE(server.Listening()) << server.Problem();
    for (int i = 0; i < 3; ++i) {
        box->AddGlobalSpeed(Vector2f(4.0f, 0.0f));
        w.scene.RayCast(Vector2f(0.0f, 0.5f), Vector2f(5.0f, 0.5f), nullptr);
        w.scene.AreaCast(Bounds2f(0.0f, 0.0f, 4.0f, 1.0f), nullptr);
        w.Step();
    }
    w.scene.Update(false);
    EXPECT_EQ(server.EndFramesBuilt(), 3);
    EXPECT_EQ(server.RecordsBuilt(), 3) << "nothing for the bodies and the casts";
    w.scene.SetDebug(false);
    EXPECT_FALSE(server.Listening());
    box->AddGlobalSpeed(Vector2f(4.0f, 0.0f));
    w.Step();
    EXPECT_EQ(server.RecordsBuilt(), 3);
    w.scene.DestroyBody(box);
}

// A scene debugging, its server on a free port, and a viewer written by hand that keeps every message.
class PxStream : public ::testing::Test {
protected:
    PxStream() { w.scene.SetDebug(true); }
    ~PxStream() override {
        viewer.reset();
        w.scene.SetDebug(false);
    }

    // Serves the link without stepping: a held step builds nothing.
    std::function<void()> Pump() {
        return [this] {
            viewer->Update();
            w.scene.Update(false);
        };
    }

    void Connect() {
        constexpr auto id = PxNetworkSettings::Id();
        viewer = std::make_unique<Network::NetClient>(id, "127.0.0.1", server.Port(), "viewer", nullptr,
                                                      [this](Network::Client&, MemoryUnpacking& message) {
                                                          const auto data = message.Data();
                                                          received.emplace_back(data.begin(), data.end());
                                                          message.Dispose();
                                                      });
        ASSERT_TRUE(
            Eventually([&] { return viewer->IsConnected() && server.Server()->Count() == 1; }, Pump()));
    }

    // Every message up to and including the next end of frame.
    std::vector<Bytes> UpToEnd() {
        const auto ended = [&] {
            return std::find(received.begin(), received.end(), kEndFrame) != received.end();
        };
        EXPECT_TRUE(Eventually(ended, Pump()));
        const auto end = std::find(received.begin(), received.end(), kEndFrame);
        std::vector<Bytes> messages(received.begin(), end == received.end() ? end : end + 1);
        received.erase(received.begin(), end == received.end() ? end : end + 1);
        return messages;
    }

    static std::vector<std::int32_t> Kinds(const std::vector<Bytes>& messages) {
        std::vector<std::int32_t> kinds;
        for (const Bytes& m : messages) kinds.push_back(m.size() >= 4 ? m[0] : -1);
        return kinds;
    }

    PxWorld w;
    PxServer server{w.scene, "127.0.0.1", 0};
    std::unique_ptr<Network::NetClient> viewer;
    std::vector<Bytes> received;
};

// A viewer that connects to a scene of three bodies gets three creates in creation order, then the end of
// frame, and only then the live stream.
TEST_F(PxStream, AViewerThatConnectsGetsASnapshotOfTheLiveBodies) {
    w.Solid(Bounds2f(2.0f, 0.0f, 3.0f, 1.0f), PxLayer::Hero);
    PxBody* second = w.Solid(Bounds2f(5.0f, 0.0f, 6.0f, 1.0f), PxLayer::Cargo);
    w.Trigger(Bounds2f(8.0f, 0.0f, 9.0f, 2.0f));
    Connect();
    const std::vector<Bytes> snapshot = UpToEnd();
    EXPECT_THAT(Kinds(snapshot), ElementsAre(1, 1, 1, 0));
    ASSERT_EQ(snapshot.size(), 4u);
    EXPECT_EQ(snapshot[0], kCreateBody1);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(snapshot[i].size(), 52u);
        EXPECT_EQ(snapshot[i][4], i + 1) << "creation order";
    }
    EXPECT_EQ(server.ViewersSeen(), 1);
    second->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
    w.Step();
    const std::vector<Bytes> live = UpToEnd();
    EXPECT_TRUE(std::any_of(live.begin(), live.end(), [](const Bytes& m) { return m[0] == 3 && m[4] == 2; }))
        << "the live stream follows";
}

// What the viewer gets for what happens in the scene, up to the next end of frame: a body made, moved and
// destroyed between steps as create, change, destroy with its last values (and, being the scene's last
// body, an end of frame); a ray cast of a point to itself as nothing, another as its segment; a held step as
// no end of frame; a trigger's contact computation as an area cast of its box, a solid body's own move as
// its change alone.
TEST_F(PxStream, EveryChangeOfTheSceneGoesOutInTheOrderItHappened) {
    Connect();
    EXPECT_THAT(UpToEnd(), ElementsAre(kEndFrame)) << "the snapshot of an empty scene";

    PxBody* made = w.Solid(Bounds2f(2.0f, 0.0f, 3.0f, 1.0f), PxLayer::Hero);
    made->Set(made->LocalBounds(), Vector2f(4.0f, 0.5f), Orientation2(Rotation2::Angle90, Flip2::Yes));
    w.scene.DestroyBody(made);
    std::vector<Bytes> step = UpToEnd();
    // The solid body's scan for triggers at its creation comes before its create.
    EXPECT_THAT(Kinds(step), ElementsAre(4, 1, 3, 2, 0));
    ASSERT_EQ(step.size(), 5u);
    EXPECT_EQ(step[1][4], 1);
    EXPECT_EQ(step[3], kDestroyBody1);
    w.Step();
    EXPECT_THAT(UpToEnd(), ElementsAre(kEndFrame));

    w.scene.RayCast(Vector2f(0.5f, 0.5f), Vector2f(0.5f, 0.5f), nullptr);
    w.scene.RayCast(Vector2f(0.5f, 0.5f), Vector2f(5.0f, 0.5f), nullptr);
    w.scene.RayCast(Vector2f(0.5f, 0.5f), Vector2f(5.0f, 0.5f), nullptr, false);
    for (int i = 0; i < 3; ++i) w.scene.Update(false);
    w.Step();
    EXPECT_THAT(UpToEnd(), ElementsAre(kRayCast, kEndFrame)) << "one ray, and no end for the held steps";

    PxBody* trigger = w.Trigger(Bounds2f(2.0f, 0.0f, 3.0f, 1.0f));
    PxBody* box = w.Solid(Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), PxLayer::Hero);
    box->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
    w.Step();
    step = UpToEnd();
    // The trigger's creation, the solid body's scan for triggers at its creation and its creation, then the
    // step: the trigger's contact computation, the trigger's and the box's placements, the end.
    EXPECT_THAT(Kinds(step), ElementsAre(1, 4, 1, 4, 3, 3, 0));
    ASSERT_EQ(step.size(), 7u);
    EXPECT_EQ(step[3], kAreaCast) << "the trigger's box";
    w.scene.DestroyBody(box);
    w.scene.DestroyBody(trigger);
}

} // namespace
} // namespace PxTest
