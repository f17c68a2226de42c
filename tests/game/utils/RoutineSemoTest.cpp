/*
 * Checks a gate that lets one routine through at a time. A routine awaits Wait, holds the gate
 * across frames and calls Release, which lets the next one in. The tests start several copies of
 * Pass on one owner, steer them with flags, and compare the shared log frame by frame.
 */
#include "game/utils/RoutineSemo.h"

#include "support/HostFixture.h"

#include <string>
#include <vector>

namespace Assets::Scripts::Utils {
namespace {

using Host::Routine;

class RoutineSemoTest : public HostTests::HostTest {
protected:
    // Passes the gate, notes it, holds the gate until told to let go, then releases it.
    static Routine Pass(RoutineSemo& semo, std::vector<std::string>& log, std::string name,
                        const bool& letGo) {
        co_await semo.Wait();
        log.push_back(name + " in");
        co_await Host::WaitUntil{[&letGo] { return letGo; }};
        log.push_back(name + " out");
        semo.Release();
    }

    Host::SceneComponent& Owner() {
        return *Host::SceneObject::Create("Owner")->AddComponent<Host::SceneComponent>();
    }

    RoutineSemo semo;
    std::vector<std::string> log;
};

TEST_F(RoutineSemoTest, OnePerRelease) {
    Host::SceneComponent& owner = Owner();
    bool letGoA = false, letGoB = false, letGoC = false;
    owner.StartRoutine(Pass(semo, log, "A", letGoA));
    owner.StartRoutine(Pass(semo, log, "B", letGoB));
    owner.StartRoutine(Pass(semo, log, "C", letGoC));
    EXPECT_EQ(log, (std::vector<std::string>{"A in"})) << "the first one asked passes at once";
    // Still 1 with A inside and both B and C held back, so this is not the number of routines
    // waiting to pass.
    EXPECT_EQ(semo.Waiters(), 1);

    RunFrames(3);
    EXPECT_EQ(log.size(), 1u) << "the others wait while the gate is held";

    letGoA = true;
    // One frame is enough for A to see its flag and release the gate, and for B to pass it.
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A in", "A out", "B in"}));
    letGoC = true;
    RunFrames(2);
    EXPECT_EQ(log.size(), 3u) << "C is ready to leave but has not passed yet";
    letGoB = true;
    RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"A in", "A out", "B in", "B out", "C in", "C out"}));
    EXPECT_EQ(semo.Waiters(), 0);
}

TEST_F(RoutineSemoTest, ReleaseOfAnOpenGateLeavesItOpen) {
    // Releases are not saved up: if they were, the two here would let both A and B in below.
    semo.Release();
    semo.Release();
    EXPECT_EQ(semo.Waiters(), 0);

    Host::SceneComponent& owner = Owner();
    bool letGo = false;
    owner.StartRoutine(Pass(semo, log, "A", letGo));
    owner.StartRoutine(Pass(semo, log, "B", letGo));
    EXPECT_EQ(log, (std::vector<std::string>{"A in"})) << "extra releases gave no extra passes";
}

TEST_F(RoutineSemoTest, AStoppedHolderKeepsTheGateUntilReleased) {
    Host::SceneComponent& owner = Owner();
    bool never = false, letGo = true;
    Host::RoutineHandle holder = owner.StartRoutine(Pass(semo, log, "A", never));
    owner.StartRoutine(Pass(semo, log, "B", letGo));
    // The stopped routine never reaches its own Release, so B stays blocked until the test
    // releases the gate by hand.
    owner.StopRoutine(holder);
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A in"}));
    semo.Release();
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A in", "B in", "B out"}));
}

} // namespace
} // namespace Assets::Scripts::Utils
