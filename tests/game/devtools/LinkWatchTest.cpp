#include "game/devtools/LinkWatch.h"

#include "nodus/step/Step.h"
#include "nodus/step/StepServer.h"

#include "support/LinkPeers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <sstream>
#include <string>
#include <thread>

namespace LinkWatchTests {
namespace {

using namespace std::chrono_literals;
using Assets::Scripts::DevTools::AddressProblem;
using Assets::Scripts::DevTools::PortProblem;
using Assets::Scripts::DevTools::RunWatch;
using Assets::Scripts::DevTools::WatchOptions;
using Assets::Scripts::DevTools::WatchTimeProblem;

// A game's step driver on a thread of its own, debugging on a free port, ticking about 200 times a second
// until it is told to stop.
class SteppingGame {
public:
    // Hanging: once held, the game stops ticking, so nothing it is sent is taken any more.
    explicit SteppingGame(bool hanging = false) {
        mThread = std::thread([this, hanging] {
            Nodus::Step step([this](bool work) { (work ? mWorking : mHeld).fetch_add(1); });
            Nodus::StepServer server(step, "127.0.0.1", 0);
            step.SetDebug(true);
            mPort.store(server.Port());
            while (!mStop.load()) {
                if (!(hanging && !step.Work())) step.Update();
                std::this_thread::sleep_for(5ms);
            }
        });
        LinkTests::Eventually([&] { return mPort.load() != 0; });
    }
    ~SteppingGame() { Stop(); }

    void Stop() {
        mStop.store(true);
        if (mThread.joinable()) mThread.join();
    }
    std::uint16_t Port() const { return mPort.load(); }
    int Held() const { return mHeld.load(); }
    int Working() const { return mWorking.load(); }

private:
    std::atomic<bool> mStop{false};
    std::atomic<std::uint16_t> mPort{0};
    std::atomic<int> mHeld{0};
    std::atomic<int> mWorking{0};
    std::thread mThread;
};

// A held watch sees the level running, holds it, lets it run again and sees it running before it leaves.
TEST(LinkWatch, AHoldingWatchSeesWorkOneZeroOne) {
    SteppingGame game;
    WatchOptions options;
    options.StepPort = game.Port();
    options.Seconds = 0.4;
    options.Hold = true;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunWatch(options, out, err), 0) << err.str();
    const int working = game.Working();
    EXPECT_TRUE(LinkTests::Eventually([&] { return game.Working() > working + 3; })) << "it runs again";
    game.Stop();
    EXPECT_EQ(out.str(), "step: connected as client 1, work 1\n"
                         "step: work 0\n"
                         "step: work 1\n"
                         "watch ended: step link work 1\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_GT(game.Held(), 5) << "the level was held while watched";
}

// A watch that only looks changes nothing; with no game to watch it says so and fails.
TEST(LinkWatch, AWatchWithoutHoldOnlyLooksAndOneWithoutAGameFails) {
    {
        SteppingGame game;
        WatchOptions options;
        options.StepPort = game.Port();
        options.Seconds = 0.3;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunWatch(options, out, err), 0) << err.str();
        game.Stop();
        EXPECT_EQ(out.str(), "step: connected as client 1, work 1\nwatch ended: step link work 1\n");
    }
    WatchOptions options;
    options.StepPort = LinkTests::FreePort();
    options.Seconds = 0.2;
    options.Hold = true;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunWatch(options, out, err), 1);
    EXPECT_EQ(out.str(), "watch ended: step link work 1\n");
    EXPECT_EQ(err.str(), "no step server answered at 127.0.0.1:" + std::to_string(options.StepPort) + "\n");
}

// A level that does not come back after its release fails the watch, whose last line tells the hold the game
// reported last.
TEST(LinkWatch, AHeldLevelNotSeenRunningAgainFailsTheWatch) {
    SteppingGame game(true);
    WatchOptions options;
    options.StepPort = game.Port();
    options.Seconds = 0.3;
    options.Hold = true;
    options.ReleaseWait = 0.3;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunWatch(options, out, err), 1);
    game.Stop();
    EXPECT_EQ(out.str(),
              "step: connected as client 1, work 1\nstep: work 0\nwatch ended: step link work 0\n");
    EXPECT_EQ(err.str(), "the level held was not seen running again within 0.3 s\n");
}

TEST(LinkWatch, AddressesPortsAndTimesAreCheckedWithWhatTheyTake) {
    EXPECT_EQ(AddressProblem("127.0.0.1"), "");
    EXPECT_EQ(AddressProblem("0.0.0.0"), "");
    EXPECT_EQ(AddressProblem("localhost"), "'localhost' is no IPv4 address");
    EXPECT_EQ(AddressProblem("256.1.1.1"), "'256.1.1.1' is no IPv4 address");
    EXPECT_EQ(AddressProblem(""), "'' is no IPv4 address");
    EXPECT_EQ(PortProblem("37288", false), "");
    EXPECT_EQ(PortProblem("0", true), "");
    EXPECT_EQ(PortProblem("0", false), "'0' is no port: it takes 1 to 65535");
    EXPECT_EQ(PortProblem("65536", true), "'65536' is no port: it takes 0 to 65535");
    EXPECT_EQ(PortProblem("-1", true), "'-1' is no port: it takes 0 to 65535");
    EXPECT_EQ(PortProblem("80x", false), "'80x' is no port: it takes 1 to 65535");
    EXPECT_EQ(WatchTimeProblem(0.0), "");
    EXPECT_EQ(WatchTimeProblem(-1.0), "a watch of -1 s cannot be watched: it is negative");
    EXPECT_EQ(WatchTimeProblem(std::nan("")), "a watch of nan s cannot be watched: it is not a number");
    EXPECT_EQ(WatchTimeProblem(1e6), "a watch of 1000000 s cannot be watched: the longest watch is a day");
}

} // namespace
} // namespace LinkWatchTests
