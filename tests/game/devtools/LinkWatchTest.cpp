#include "game/devtools/LinkWatch.h"

#include "nodus/base/Bounds2f.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxScene.h"
#include "nodus/physics/PxServer.h"
#include "nodus/step/Step.h"
#include "nodus/step/StepServer.h"

#include "support/LinkPeers.h"
#include "support/PngPicture.h"
#include "support/WatchLines.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace LinkWatchTests {
namespace {

using namespace std::chrono_literals;
using Assets::Scripts::DevTools::AddressProblem;
using Assets::Scripts::DevTools::PortProblem;
using Assets::Scripts::DevTools::RunWatch;
using Assets::Scripts::DevTools::WatchOptions;
using Assets::Scripts::DevTools::WatchTimeProblem;

// A game's step driver and physics scene on a thread of their own, debugging on free ports, ticking about
// 200 times a second until told to stop; one crate slides along the floor while the level works.
class SteppingGame {
public:
    // Hanging: once held, the game stops ticking, so nothing it is sent is taken any more.
    explicit SteppingGame(bool hanging = false) {
        mThread = std::thread([this, hanging] {
            Nodus::Physics::PxScene scene;
            Nodus::Physics::PxBody* crate = nullptr;
            Nodus::Step step([&](bool work) {
                (work ? mWorking : mHeld).fetch_add(1);
                if (work) crate->AddGlobalSpeed(Nodus::Vector2f(1.0f, 0.0f));
                scene.Update(work);
            });
            Nodus::StepServer server(step, "127.0.0.1", 0);
            Nodus::Physics::PxServer physics(scene, "127.0.0.1", 0);
            crate = scene.CreateBody(Nodus::Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), Nodus::Vector2f(0.0f, 1.0f),
                                     Nodus::Orientation2::Default, Nodus::Physics::PxLayer::Cargo, nullptr);
            step.SetDebug(true);
            scene.SetDebug(true);
            mPhysicsPort.store(physics.Port());
            mPort.store(server.Port());
            while (!mStop.load()) {
                // A hanging game still serves its physics viewers, with steps held.
                if (!(hanging && !step.Work()))
                    step.Update();
                else
                    scene.Update(false);
                std::this_thread::sleep_for(5ms);
            }
            scene.SetDebug(false);
            scene.DestroyBody(crate);
        });
        LinkTests::Eventually([&] { return mPort.load() != 0; });
    }
    ~SteppingGame() { Stop(); }

    void Stop() {
        mStop.store(true);
        if (mThread.joinable()) mThread.join();
    }
    std::uint16_t Port() const { return mPort.load(); }
    std::uint16_t PhysicsPort() const { return mPhysicsPort.load(); }
    int Held() const { return mHeld.load(); }
    int Working() const { return mWorking.load(); }

    // Watch options for this game.
    WatchOptions Options(double seconds, bool hold) const {
        WatchOptions options;
        options.StepPort = Port();
        options.PhysicsPort = PhysicsPort();
        options.Seconds = seconds;
        options.Hold = hold;
        return options;
    }

private:
    std::atomic<bool> mStop{false};
    std::atomic<std::uint16_t> mPort{0};
    std::atomic<std::uint16_t> mPhysicsPort{0};
    std::atomic<int> mHeld{0};
    std::atomic<int> mWorking{0};
    std::thread mThread;
};

using LinkTests::WatchLines;

// The last line of a watch that followed the game's one body: the flag, then the steps followed, of which a
// watch that never held has seen some.
void ExpectLast(const std::string& last, int work, bool someSteps) {
    std::smatch seen;
    ASSERT_TRUE(std::regex_match(last, seen,
                                 std::regex("watch ended: step link work " + std::to_string(work) +
                                            R"(, physics (\d+) steps, 1 bodies)")))
        << last;
    if (someSteps) {
        EXPECT_GT(std::stoi(seen[1]), 0) << last;
    }
}

// A held watch sees the level running, holds it, lets it run again and sees it running before it leaves.
TEST(LinkWatch, AHoldingWatchSeesWorkOneZeroOne) {
    SteppingGame game;
    const WatchOptions options = game.Options(0.4, true);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunWatch(options, out, err), 0) << err.str();
    const int working = game.Working();
    EXPECT_TRUE(LinkTests::Eventually([&] { return game.Working() > working + 3; })) << "it runs again";
    game.Stop();
    const WatchLines lines = LinkTests::SplitWatchLines(out.str());
    EXPECT_EQ(lines.Step, "step: connected as client 1, work 1\n"
                          "step: work 0\n"
                          "step: work 1\n");
    EXPECT_EQ(lines.Physics, std::vector<std::string>{"physics: connected, snapshot of 1 bodies"});
    ExpectLast(lines.Last, 1, false);
    EXPECT_EQ(err.str(), "");
    EXPECT_GT(game.Held(), 5) << "the level was held while watched";
}

// A watch that only looks changes nothing; with no game to watch it says so and fails.
TEST(LinkWatch, AWatchWithoutHoldOnlyLooksAndOneWithoutAGameFails) {
    {
        SteppingGame game;
        const WatchOptions options = game.Options(0.3, false);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunWatch(options, out, err), 0) << err.str();
        game.Stop();
        const WatchLines lines = LinkTests::SplitWatchLines(out.str());
        EXPECT_EQ(lines.Step, "step: connected as client 1, work 1\n");
        EXPECT_EQ(lines.Physics, std::vector<std::string>{"physics: connected, snapshot of 1 bodies"});
        ExpectLast(lines.Last, 1, true);
    }
    WatchOptions options;
    options.StepPort = LinkTests::FreePort();
    options.PhysicsPort = LinkTests::FreePort();
    options.Seconds = 0.2;
    options.Hold = true;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunWatch(options, out, err), 1);
    EXPECT_EQ(out.str(), "watch ended: step link work 1, physics 0 steps, 0 bodies\n");
    EXPECT_EQ(err.str(),
              "no step server answered at 127.0.0.1:" + std::to_string(options.StepPort) +
                  "\nno physics server answered at 127.0.0.1:" + std::to_string(options.PhysicsPort) + "\n");
}

// A level that does not come back after its release fails the watch, whose last line tells the hold the game
// reported last.
TEST(LinkWatch, AHeldLevelNotSeenRunningAgainFailsTheWatch) {
    SteppingGame game(true);
    WatchOptions options = game.Options(0.3, true);
    options.ReleaseWait = 0.3;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunWatch(options, out, err), 1);
    game.Stop();
    const WatchLines lines = LinkTests::SplitWatchLines(out.str());
    EXPECT_EQ(lines.Step, "step: connected as client 1, work 1\nstep: work 0\n");
    EXPECT_EQ(lines.Physics, std::vector<std::string>{"physics: connected, snapshot of 1 bodies"});
    ExpectLast(lines.Last, 0, false);
    EXPECT_EQ(err.str(), "the level held was not seen running again within 0.3 s\n");
}

// Watched for over two seconds, the physics shows its snapshot and about once a second the step just applied,
// with the crate's one change in each; the picture shows the crate where it went and its trail along the way.
TEST(LinkWatch, AWatchFollowsThePhysicsAndDrawsItsPicture) {
    SteppingGame game;
    WatchOptions options = game.Options(2.3, false);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cogmire-watch-picture-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    options.Picture = folder / "watch.png";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunWatch(options, out, err), 0) << err.str();
    game.Stop();
    const WatchLines lines = LinkTests::SplitWatchLines(out.str());
    ASSERT_GE(lines.Physics.size(), 2u) << out.str();
    EXPECT_LE(lines.Physics.size(), 4u) << out.str();
    EXPECT_EQ(lines.Physics[0], "physics: connected, snapshot of 1 bodies");
    int last = 0;
    for (std::size_t i = 1; i < lines.Physics.size(); ++i) {
        std::smatch seen;
        ASSERT_TRUE(
            std::regex_match(lines.Physics[i], seen,
                             std::regex(R"(physics: step (\d+): 1 bodies \(0 created, 0 destroyed, 1 )"
                                        R"(changed, 0 area casts, 0 ray casts\))")))
            << lines.Physics[i];
        EXPECT_GT(std::stoi(seen[1]), last);
        last = std::stoi(seen[1]);
    }
    ExpectLast(lines.Last, 1, true);

    const std::optional<PngTests::Picture> picture = PngTests::ReadPng(options.Picture);
    ASSERT_TRUE(picture.has_value());
    std::istringstream mapping(picture->Texts.at("Mapping"));
    std::string word;
    float scale = 0.0f;
    float left = 0.0f;
    float top = 0.0f;
    mapping >> word >> scale >> word >> left >> word >> top;
    EXPECT_EQ(scale, 16.0f);
    // The crate's centre runs along y 1.5; its trail covers more than a unit of that row.
    const auto row = static_cast<std::uint32_t>(std::floor((top - 1.5f) * scale));
    int trail = 0;
    int moving = 0;
    for (std::uint32_t x = 0; x < picture->Width; ++x) {
        const auto rgb = picture->At(x, row);
        trail += rgb == std::array<std::uint8_t, 3>{255, 150, 0} ? 1 : 0;
        moving += rgb == std::array<std::uint8_t, 3>{0, 120, 255} ? 1 : 0;
    }
    EXPECT_GT(trail, 16) << "the trail";
    EXPECT_GT(moving, 0) << "the crate where it ended";
    std::filesystem::remove_all(folder);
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
