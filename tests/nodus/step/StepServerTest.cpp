#include "nodus/step/StepServer.h"

#include "nodus/network/NetClient.h"
#include "nodus/step/Step.h"
#include "nodus/step/StepViewer.h"
#include "nodus/timers/ManualClock.h"

#include "AllocCounter.h"
#include "support/LinkPeers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nodus {
namespace {

using namespace std::chrono_literals;
using LinkTests::Bytes;
using LinkTests::Eventually;

// A step driver debugging with its server on a free port; "W" for each working step, "h" for a held one.
class StepLink : public ::testing::Test {
protected:
    StepLink() {
        step.SetDebug(true);
        EXPECT_TRUE(server.Listening()) << server.Problem();
    }

    std::uint16_t Port() const { return server.Port(); }

    // A viewer written by hand: a connection with the step service's identifier that sends the bytes given.
    std::unique_ptr<Network::NetClient> RawViewer() {
        constexpr auto id = StepSettings::Id();
        auto viewer =
            std::make_unique<Network::NetClient>(id, "127.0.0.1", Port(), StepViewer::NewName(), nullptr,
                                                 [this](Network::Client&, MemoryUnpacking& message) {
                                                     reported.push_back(message.Data()[0]);
                                                     message.Dispose();
                                                 });
        EXPECT_TRUE(Eventually([&] { return viewer->IsConnected() && server.Server()->Count() == 1; },
                               [&] {
                                   viewer->Update();
                                   step.Update();
                               }));
        return viewer;
    }

    void SendRaw(Network::NetClient& viewer, const Bytes& bytes) {
        MemoryPacking* message = pool.CreateStorage(static_cast<std::int32_t>(bytes.size()));
        for (std::uint8_t byte : bytes) message->Packing(byte);
        viewer.Send(message);
        viewer.Update();
    }

    // The received bytes of the server's one viewer.
    std::int64_t Arrived() const { return server.Server()->Clients().at(0)->InBytes(); }

    // Ticks until what the viewer sent has been handed over; the steps from the tick that took it, for six
    // ticks in all.
    std::string StepsFromArrival(std::int64_t before) {
        const bool arrived = Eventually([&] { return Arrived() > before; },
                                        [&] {
                                            steps.clear();
                                            step.Update();
                                        });
        EXPECT_TRUE(arrived);
        for (int i = 0; i < 5; ++i) step.Update();
        return steps;
    }

    std::string steps;
    Step step{[this](bool work) { steps += work ? "W" : "h"; }};
    StepServer server{step, "127.0.0.1", 0};
    StoragePool<MemoryPacking> pool;
    std::vector<std::uint8_t> reported;
};

// What a viewer sends sets the flag and the pending count in the tick that takes it: (0, 0) holds, (0, 3)
// runs three steps, (1, 5) lets every tick work, a negative count holds, (1, 0) works from the next tick on,
// and a packet too short for both changes nothing.
TEST_F(StepLink, AViewersCommandSetsTheWorkFlagAndThePendingSteps) {
    struct Case {
        const char* what;
        bool heldBefore;
        Bytes packet;
        const char* steps;
    };
    const Case cases[] = {
        {"(0, 0)", false, {0, 0, 0, 0, 0}, "hhhhhh"},
        {"(0, 3)", true, {0, 3, 0, 0, 0}, "WWWhhh"},
        {"(1, 5)", true, {1, 5, 0, 0, 0}, "WWWWWW"},
        {"(0, -1)", false, {0, 0xff, 0xff, 0xff, 0xff}, "hhhhhh"},
        {"(1, 0)", true, {1, 0, 0, 0, 0}, "hWWWWW"},
        {"two bytes", true, {1, 9}, "hhhhhh"},
    };
    auto viewer = RawViewer();
    for (const Case& c : cases) {
        step.SetWork(!c.heldBefore);
        const std::int64_t before = Arrived();
        SendRaw(*viewer, c.packet);
        EXPECT_EQ(StepsFromArrival(before), c.steps) << c.what;
    }
}

// A viewer entering Work is told the flag at once, and every change after it; a change to the same value
// tells nothing. Each message is 127 bytes.
TEST_F(StepLink, TheDriverReportsItsFlagOnConnectionAndOnEveryChange) {
    step.SetWork(false);
    auto viewer = RawViewer();
    ASSERT_TRUE(Eventually([&] { return reported.size() == 1; }, [&] { viewer->Update(); }));
    EXPECT_EQ(reported, std::vector<std::uint8_t>{0});
    step.SetWork(true);
    step.SetWork(true);
    step.SetWork(false);
    step.Update();
    ASSERT_TRUE(Eventually([&] { return reported.size() == 3; }, [&] { viewer->Update(); }));
    EXPECT_EQ(reported, (std::vector<std::uint8_t>{0, 1, 0}));
    EXPECT_EQ(viewer->InBytes(), 3 * StepServer::MessageSize);
    EXPECT_EQ(server.ViewersSeen(), 1);
}

// A fresh viewer (its flag true) lets a held level run again as soon as it connects.
TEST_F(StepLink, AFreshViewerReleasesAHeldLevel) {
    step.SetWork(false);
    StepViewer viewer("127.0.0.1", Port());
    std::vector<bool> changes;
    Nodus::Subscription token = viewer.PropertyChanged.Subscribe([&](std::string_view name) {
        EXPECT_EQ(name, "Work");
        changes.push_back(viewer.Work());
    });
    ASSERT_TRUE(Eventually([&] { return step.Work() && changes.size() == 2; },
                           [&] {
                               viewer.Update();
                               step.Update();
                           }));
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(viewer.Work());
    token.Reset();
}

// Step on a running level holds it after one more working step, and the game reports the hold; Step on a
// held level runs exactly one working step, and nothing is reported since the flag stays.
TEST_F(StepLink, StepHoldsARunningLevelAfterOneStepAndStepsAHeldOneOnce) {
    StepViewer viewer("127.0.0.1", Port());
    int changes = 0;
    Nodus::Subscription token = viewer.PropertyChanged.Subscribe([&](std::string_view) { ++changes; });
    // Connected: the game has reported its flag, and the viewer's own (1, 0) has been taken.
    ASSERT_TRUE(Eventually([&] { return changes == 1 && server.Server()->Count() == 1 && Arrived() > 0; },
                           [&] {
                               viewer.Update();
                               step.Update();
                           }));
    const auto arrivedAfter = [&](auto&& send) {
        const std::int64_t before = Arrived();
        send();
        viewer.Update();
        return StepsFromArrival(before);
    };
    EXPECT_EQ(arrivedAfter([&] { viewer.Step(); }), "Whhhhh");
    ASSERT_TRUE(Eventually([&] { return changes == 2; }, [&] { viewer.Update(); }));
    EXPECT_FALSE(viewer.Work());

    EXPECT_EQ(arrivedAfter([&] { viewer.Step(); }), "Whhhhh");
    EXPECT_FALSE(step.Work());
    for (int i = 0; i < 20; ++i) {
        viewer.Update();
        step.Update();
    }
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(viewer.Work());

    // Setting the flag the viewer already has sends nothing.
    const std::int64_t before = Arrived();
    viewer.SetWork(false);
    for (int i = 0; i < 20; ++i) {
        viewer.Update();
        step.Update();
    }
    EXPECT_EQ(Arrived(), before);
    token.Reset();
}

// The server listens while the driver debugs, from the moment it is attached to a driver debugging already;
// a port taken is a problem told, not a failure.
TEST(StepServerLifecycle, ItListensWhileTheDriverDebugsAndTellsWhyItCouldNot) {
    Step step([](bool) {});
    StepServer server(step, "127.0.0.1", 0);
    EXPECT_FALSE(server.Listening());
    step.SetDebug(true);
    ASSERT_TRUE(server.Listening());
    const std::uint16_t port = server.Port();
    step.SetDebug(false);
    EXPECT_FALSE(server.Listening());
    EXPECT_FALSE(LinkTests::RawPeer::Connect(port).has_value());

    LinkTests::RawListener taken;
    Step other([](bool) {});
    other.SetDebug(true);
    StepServer blocked(other, "127.0.0.1", taken.Port());
    EXPECT_FALSE(blocked.Listening());
    EXPECT_EQ(blocked.Problem(),
              "cannot listen on 127.0.0.1:" + std::to_string(taken.Port()) + ": Address already in use");
    other.Update();
    EXPECT_EQ(other.Frame(), 1);
}

// With its server open and no viewer, a tick, its once-a-second tick included, allocates nothing.
TEST(StepServerCost, TicksWithTheServerOpenAndNoViewerAllocateNothing) {
    Timers::ManualClock clock;
    Timers::SetClock(clock);
    {
        int working = 0;
        Step step([&](bool work) { working += work ? 1 : 0; });
        StepServer server(step, "127.0.0.1", 0);
        step.SetDebug(true);
        ASSERT_TRUE(server.Listening());
        step.Update();
        const Bench::AllocationScope allocations;
        for (int i = 0; i < 128; ++i) {
            clock.AdvanceSeconds(1.0 / 64.0);
            step.Update();
        }
        EXPECT_EQ(allocations.Count(), 0u);
        EXPECT_EQ(working, 129);
    }
    Timers::ResetClock();
}

} // namespace
} // namespace Nodus
