#include "PxTestSupport.h"

#include "nodus/physics/PxServer.h"
#include "nodus/physics/PxViewer.h"

#include "support/LinkPeers.h"
#include "support/PhysicsStream.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace PxTest {
namespace {

using LinkTests::Eventually;
using StreamTests::BodyRecord;
using StreamTests::Cast;
using StreamTests::Change;
using StreamTests::Create;
using StreamTests::Destroy;
using StreamTests::End;
using testing::ElementsAre;

// A viewer fed by hand, its frames written down as "frame: bodies c/m/d a r" (every body's index, then the
// counts of the last step's five lists) and its connection changes as "connected" and "lost". It never
// connects: nothing calls its Update.
class FedViewer : public ::testing::Test {
protected:
    void Feed(const StreamTests::Bytes& bytes) { viewer.Receive(messages.Make(bytes)); }

    std::string Frame() const {
        std::string line = "frame:";
        for (const PxViewerBody* body : viewer.BodiesList()) line += fmt::format(" {}", body->Index);
        line += fmt::format(" {}/{}/{} {} {}", viewer.CreateBodiesList().size(), viewer.ChangeBodiesList().size(),
                            viewer.DestroyBodiesList().size(), viewer.ChangeAreaCastList().size(),
                            viewer.ChangeRayCastList().size());
        return line;
    }

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    StreamTests::Messages messages;
    std::vector<std::string> lines;
    PxViewer viewer{"127.0.0.1", 1, [this](bool on) { lines.push_back(on ? "connected" : "lost"); },
                    [this] { lines.push_back(Frame()); }};
};

// A step whose messages arrive over several updates is applied only once its end has come; two steps in one
// update give two frames, the lists of the second after it; a step of its end alone empties the lists.
TEST_F(FedViewer, AppliesTheStreamInWholeSteps) {
    Feed(Create(1, {.X = 2.0f, .Y = 3.0f}));
    viewer.ApplySteps();
    Feed(Create(2, {}));
    viewer.ApplySteps();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(viewer.BodiesList().empty()) << "nothing before the end of the step";
    Feed(End());
    viewer.ApplySteps();
    EXPECT_THAT(Take(), ElementsAre("frame: 1 2 2/0/0 0 0"));
    const PxViewerBody* first = viewer.Find(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Position.Equals(Vector2f(2.0f, 3.0f)));

    Feed(Change(1, {.X = 5.0f, .Y = 3.0f}));
    Feed(Cast(4, 0.0f, 0.0f, 1.0f, 1.0f));
    Feed(End());
    Feed(Destroy(2));
    Feed(Cast(5, 0.0f, 0.0f, 3.0f, 0.0f));
    Feed(Cast(5, 1.0f, 0.0f, 3.0f, 0.0f));
    Feed(End());
    viewer.ApplySteps();
    EXPECT_THAT(Take(), ElementsAre("frame: 1 2 0/1/0 1 0", "frame: 1 0/0/1 0 2"));
    EXPECT_TRUE(viewer.Find(1)->Position.Equals(Vector2f(5.0f, 3.0f)));
    EXPECT_EQ(viewer.Find(2), nullptr);
    ASSERT_EQ(viewer.DestroyBodiesList().size(), 1u);
    EXPECT_EQ(viewer.DestroyBodiesList()[0]->Index, 2) << "a destroyed body lasts for the step that said so";
    EXPECT_EQ(viewer.ChangeRayCastList()[1].Point1.X, 1.0f);

    Feed(End());
    viewer.ApplySteps();
    EXPECT_THAT(Take(), ElementsAre("frame: 1 0/0/0 0 0"));
    EXPECT_EQ(viewer.QueuedSteps(), 1u) << "the step being filled";
}

// What the stream never sends is taken without harm: a message shorter than its command's layout, an
// unknown command or an orientation there is none of is dropped; a change or destruction of an unknown
// index does nothing; a second create of an index replaces the body, reported destroyed in that step.
TEST_F(FedViewer, IgnoresMessagesItCannotReadAndReplacesARecreatedBody) {
    Feed(Create(7, {.X = 1.0f}));
    Feed(End());
    viewer.ApplySteps();
    Take();
    struct Case {
        const char* what;
        StreamTests::Bytes message;
    };
    StreamTests::Bytes shortCreate = Create(8, {});
    shortCreate.resize(51);
    StreamTests::Bytes shortChange = Change(7, {.X = 9.0f});
    shortChange.resize(44);
    StreamTests::Bytes shortCast = Cast(4, 0.0f, 0.0f, 1.0f, 1.0f);
    shortCast.resize(19);
    const Case cases[] = {
        {"three bytes", {1, 0, 0}},
        {"a create of 51 bytes", shortCreate},
        {"a change cut in its record", shortChange},
        {"a cast of 19 bytes", shortCast},
        {"a destroy of its command alone", {2, 0, 0, 0}},
        {"an unknown command", Cast(6, 0.0f, 0.0f, 1.0f, 1.0f)},
        {"a negative command", {0xff, 0xff, 0xff, 0xff}},
        {"a turn of 4", Create(9, {.Rotation = 4})},
        {"a mirror of -1", Change(7, {.X = 9.0f, .Flip = -1})},
        {"a change of an unknown index", Change(70, {.X = 9.0f})},
        {"a destroy of an unknown index", Destroy(70)},
    };
    for (const Case& c : cases) {
        Feed(c.message);
        Feed(End());
        viewer.ApplySteps();
        EXPECT_THAT(Take(), ElementsAre("frame: 7 0/0/0 0 0")) << c.what;
        ASSERT_NE(viewer.Find(7), nullptr) << c.what;
        EXPECT_EQ(viewer.Find(7)->Position.X, 1.0f) << c.what;
    }

    Feed(Create(7, {.X = 4.0f, .Layer = 2}));
    Feed(End());
    viewer.ApplySteps();
    EXPECT_THAT(Take(), ElementsAre("frame: 7 1/0/1 0 0"));
    EXPECT_EQ(viewer.Find(7)->Position.X, 4.0f);
    EXPECT_EQ(viewer.Find(7)->Layer, PxLayer::Trigger);
    EXPECT_EQ(viewer.DestroyBodiesList()[0]->Position.X, 1.0f) << "the replaced body, as it was";
}

// A body's global box is its local box turned and mirrored by its orientation, then moved to its position.
TEST(PxViewerBody, PlacesItsLocalBoxByOrientationAndPosition) {
    PxViewerBody body;
    body.LocalBounds = Bounds2f(0.0f, 0.0f, 2.0f, 1.0f);
    body.Position = Vector2f(10.0f, 5.0f);
    body.Orientation = Orientation2(Rotation2::Angle90, Flip2::No);
    const Bounds2f turned = body.GlobalBounds();
    EXPECT_FLOAT_EQ(turned.MinX, 9.0f);
    EXPECT_FLOAT_EQ(turned.MaxX, 10.0f);
    EXPECT_FLOAT_EQ(turned.MinY, 5.0f);
    EXPECT_FLOAT_EQ(turned.MaxY, 7.0f);
    body.Orientation = Orientation2(Rotation2::Angle0, Flip2::Yes);
    const Bounds2f mirrored = body.GlobalBounds();
    EXPECT_FLOAT_EQ(mirrored.MinX, 8.0f);
    EXPECT_FLOAT_EQ(mirrored.MaxX, 10.0f);
}

// A viewer of a live scene: its copy follows the scene's bodies step by step; when the server goes, one
// frame reports every body destroyed, then the connection is lost, and the viewer connects again by itself
// when the server comes back, with a fresh snapshot.
TEST(PxViewerLink, FollowsASceneAndSeesEveryBodyGoWithTheConnection) {
    PxWorld w;
    // A port of its own, the same when the server comes back.
    PxServer server(w.scene, "127.0.0.1", LinkTests::FreePort());
    w.scene.SetDebug(true);
    if (!server.Listening()) GTEST_SKIP() << "the port was taken meanwhile: " << server.Problem();
    PxBody* floor = w.Solid(Bounds2f(0.0f, 0.0f, 10.0f, 1.0f), PxLayer::Walls);
    PxBody* box = w.Solid(Bounds2f(1.0f, 1.0f, 2.0f, 2.0f), PxLayer::Cargo);
    std::vector<std::string> lines;
    PxViewer* watched = nullptr;
    PxViewer viewer(
        "127.0.0.1", server.Port(), [&](bool on) { lines.push_back(on ? "connected" : "lost"); },
        [&] {
            lines.push_back("frame " + std::to_string(watched->BodiesList().size()) + " bodies, " +
                            std::to_string(watched->DestroyBodiesList().size()) + " destroyed");
        });
    watched = &viewer;
    const auto pump = [&](bool work) {
        viewer.Update();
        w.scene.Update(work);
    };
    ASSERT_TRUE(Eventually([&] { return lines.size() >= 2; }, [&] { pump(false); }));
    EXPECT_THAT(lines, ElementsAre("connected", "frame 2 bodies, 0 destroyed"));
    EXPECT_EQ(viewer.BodiesList()[0]->Index, floor->Id);
    EXPECT_EQ(viewer.BodiesList()[1]->Index, box->Id);
    lines.clear();

    box->AddGlobalSpeed(Vector2f(8.0f, 0.0f));
    pump(true);
    ASSERT_TRUE(Eventually([&] { return !lines.empty(); }, [&] { pump(false); }));
    EXPECT_TRUE(viewer.Find(box->Id)->Position.Equals(box->Position()));
    EXPECT_FLOAT_EQ(viewer.Find(box->Id)->Position.X, 1.125f);
    lines.clear();

    server.DestroyServer();
    ASSERT_TRUE(Eventually([&] { return lines.size() >= 2; }, [&] { viewer.Update(); }));
    EXPECT_THAT(lines, ElementsAre("frame 0 bodies, 2 destroyed", "lost"));
    lines.clear();

    server.CreateServer();
    ASSERT_TRUE(server.Listening()) << server.Problem();
    ASSERT_TRUE(Eventually([&] { return lines.size() >= 2; }, [&] { pump(false); }));
    EXPECT_THAT(lines, ElementsAre("connected", "frame 2 bodies, 0 destroyed"));
    EXPECT_EQ(server.ViewersSeen(), 2);
    w.scene.DestroyBody(box);
    w.scene.DestroyBody(floor);
}

} // namespace
} // namespace PxTest
