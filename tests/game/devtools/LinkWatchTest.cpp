#include "game/devtools/LinkWatch.h"

#include "nodus/base/Bounds2f.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxScene.h"
#include "nodus/physics/PxServer.h"
#include "nodus/step/Step.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/scene/SmServer.h"
#include "nodus/step/StepServer.h"

#include "support/LinkPeers.h"
#include "support/PngPicture.h"
#include "support/WatchLines.h"

#include <gtest/gtest.h>

#include <algorithm>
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
using Assets::Scripts::DevTools::MachineToWatch;
using Assets::Scripts::DevTools::PortProblem;
using Assets::Scripts::DevTools::RunWatch;
using Assets::Scripts::DevTools::WatchOptions;
using Assets::Scripts::DevTools::WatchTimeProblem;

// A lamp that goes on and off every 0.1 s of machine time, from its first step.
const std::string kBlinker = R"J({"Storage": [{"Name": "Started", "StartingValue": false},
    {"Name": "T", "StartingValue": 0.0}],
  "Layers": [{"Name": "Lamp",
    "States": {"Any": {},
      "Off": {"OnEnter": {"Code": [{"Expression": "Started = true"}, {"Expression": "T = 0.0"}]},
              "OnUpdate": {"Code": [{"Expression": "T += DeltaTime"}]}},
      "On": {"OnEnter": {"Code": [{"Expression": "T = 0.0"}]},
             "OnUpdate": {"Code": [{"Expression": "T += DeltaTime"}]}}},
    "Transitions": [{"WhereFrom": "Any", "WhereTo": "Off", "Condition": {"Code": [{"Expression": "!Started"}]}},
      {"WhereFrom": "Off", "WhereTo": "On", "Condition": {"Code": [{"Expression": "T >= 0.1"}]}},
      {"WhereFrom": "On", "WhereTo": "Off", "Condition": {"Code": [{"Expression": "T >= 0.1"}]}}]}]})J";

const std::string kIdle = R"J({"Storage": [], "Layers": [{"Name": "L", "States": {"Any": {}, "A": {}}}]})J";

struct MachineOwner final : Nodus::Object {};

// A game's step driver, physics scene and machine scene on a thread of their own, debugging on free ports,
// ticking about 200 times a second until told to stop; one crate slides along the floor while the level
// works, and a blinking lamp's machine "Blinker-3" runs beside an idle one, "Idle", that never leaves "Any". Once a machine viewer
// came, a machine "Late" is made, and destroyed 20 steps later.
class SteppingGame {
public:
    // Hanging: once held, the game stops ticking, so nothing it is sent is taken any more.
    explicit SteppingGame(bool hanging = false) {
        mThread = std::thread([this, hanging] {
            Nodus::Physics::PxScene scene;
            Nodus::StateMachine::SmScene machines;
            MachineOwner lamp;
            MachineOwner idle;
            MachineOwner late;
            std::unique_ptr<Nodus::StateMachine::ISmMachine> blinker =
                machines.CreateMachine(lamp, "Blinker-3", kBlinker);
            std::unique_ptr<Nodus::StateMachine::ISmMachine> idleMachine =
                machines.CreateMachine(idle, "Idle", kIdle);
            std::unique_ptr<Nodus::StateMachine::ISmMachine> lateMachine;
            Nodus::StateMachine::SmServer machineServer(machines, "127.0.0.1", 0);
            int lateSteps = 0;
            Nodus::Physics::PxBody* crate = nullptr;
            Nodus::Step step([&](bool work) {
                (work ? mWorking : mHeld).fetch_add(1);
                if (work) crate->AddGlobalSpeed(Nodus::Vector2f(1.0f, 0.0f));
                scene.Update(work);
                machines.Update(work);
                if (machineServer.ViewersSeen() > 0 && lateSteps < 40 && ++lateSteps == 20)
                    lateMachine = machines.CreateMachine(late, "Late", kBlinker);
                if (lateSteps == 40 && lateMachine) lateMachine.reset();
            });
            Nodus::StepServer server(step, "127.0.0.1", 0);
            Nodus::Physics::PxServer physics(scene, "127.0.0.1", 0);
            crate = scene.CreateBody(Nodus::Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), Nodus::Vector2f(0.0f, 1.0f),
                                     Nodus::Orientation2::Default, Nodus::Physics::PxLayer::Cargo, nullptr);
            step.SetDebug(true);
            scene.SetDebug(true);
            machines.SetDebug(true);
            mMachinesPort.store(machineServer.Port());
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
            machines.SetDebug(false);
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
    std::uint16_t MachinesPort() const { return mMachinesPort.load(); }
    int Held() const { return mHeld.load(); }
    int Working() const { return mWorking.load(); }

    // Watch options for this game.
    WatchOptions Options(double seconds, bool hold) const {
        WatchOptions options;
        options.StepPort = Port();
        options.PhysicsPort = PhysicsPort();
        options.MachinesPort = MachinesPort();
        options.Seconds = seconds;
        options.Hold = hold;
        return options;
    }

private:
    std::atomic<bool> mStop{false};
    std::atomic<std::uint16_t> mPort{0};
    std::atomic<std::uint16_t> mPhysicsPort{0};
    std::atomic<std::uint16_t> mMachinesPort{0};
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

// The state a lamp's report goes to from the one it was in.
std::string NextLampState(const std::string& state) {
    return state == "Off" ? "On" : "Off";
}

// Asked for by its level object's name, the lamp's machine is followed: the watch lists the game's machines,
// sees one come and go, and prints every reported change of the lamp's state in turn, as many as its last
// line counts.
TEST(LinkWatch, AWatchFollowsAMachineThroughItsReportedStateChanges) {
    SteppingGame game;
    WatchOptions options = game.Options(0.8, false);
    options.Machine = "Blinker";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunWatch(options, out, err), 0) << err.str();
    game.Stop();
    const WatchLines lines = LinkTests::SplitWatchLines(out.str());
    ASSERT_GE(lines.Machines.size(), 2u) << out.str();
    EXPECT_EQ(lines.Machines[0], "machines: connected: Blinker-3, Idle");
    std::smatch seen;
    ASSERT_TRUE(std::regex_match(lines.Machines[1], seen,
                                 std::regex(R"(machine Blinker-3: watching \(id 1\): Lamp in (Any|Off|On))")))
        << lines.Machines[1];
    std::string state = seen[1];
    int changes = 0;
    int created = 0;
    int destroyed = 0;
    for (std::size_t i = 2; i < lines.Machines.size(); ++i) {
        const std::string& line = lines.Machines[i];
        if (line == "machines: created Late") {
            ++created;
        } else if (line == "machines: destroyed Late") {
            EXPECT_EQ(created, 1) << "made before it goes";
            ++destroyed;
        } else {
            state = NextLampState(state);
            EXPECT_EQ(line, "machine Blinker-3: Lamp -> " + state);
            ++changes;
        }
    }
    EXPECT_EQ(created, 1) << out.str();
    EXPECT_EQ(destroyed, 1) << out.str();
    EXPECT_GE(changes, 3) << out.str();
    EXPECT_TRUE(std::regex_match(lines.Last, std::regex(R"(watch ended: step link work 1, physics \d+ steps, 1 )"
                                                        R"(bodies, machines 2, Blinker-3 )" +
                                                        std::to_string(changes) + " state changes")))
        << lines.Last;
}

// A machine that nobody lists is not followed: the watch says so and fails; without a name the first listed
// machine is followed.
TEST(LinkWatch, AMachineNotListedFailsTheWatchAndNoNameTakesTheFirst) {
    SteppingGame game;
    WatchOptions options = game.Options(0.3, false);
    options.Machine = "Nope";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunWatch(options, out, err), 1);
    WatchLines lines = LinkTests::SplitWatchLines(out.str());
    ASSERT_FALSE(lines.Machines.empty()) << out.str();
    EXPECT_EQ(lines.Machines[0], "machines: connected: Blinker-3, Idle");
    EXPECT_TRUE(std::regex_match(lines.Last, std::regex(R"(watch ended: .*, 1 bodies, machines [23])"))) << lines.Last;
    EXPECT_EQ(err.str(), "no machine Nope was followed\n");

    options.Machine = "";
    std::ostringstream first;
    err.str("");
    EXPECT_EQ(RunWatch(options, first, err), 0) << err.str();
    game.Stop();
    lines = LinkTests::SplitWatchLines(first.str());
    ASSERT_GE(lines.Machines.size(), 2u) << first.str();
    EXPECT_TRUE(std::regex_match(lines.Machines[1],
                                 std::regex(R"(machine Blinker-3: watching \(id 1\): Lamp in (Any|Off|On))")))
        << lines.Machines[1];
}

// A watch of the machines with no game to watch says so for each link; its last line counts no machine.
TEST(LinkWatch, AMachineWatchWithoutAGameFails) {
    WatchOptions options;
    options.StepPort = LinkTests::FreePort();
    options.PhysicsPort = LinkTests::FreePort();
    options.MachinesPort = LinkTests::FreePort();
    options.Machine = "";
    options.Seconds = 0.2;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunWatch(options, out, err), 1);
    EXPECT_EQ(out.str(), "watch ended: step link work 1, physics 0 steps, 0 bodies, machines 0\n");
    EXPECT_EQ(err.str(), "no step server answered at 127.0.0.1:" + std::to_string(options.StepPort) +
                             "\nno physics server answered at 127.0.0.1:" + std::to_string(options.PhysicsPort) +
                             "\nno machine server answered at 127.0.0.1:" +
                             std::to_string(options.MachinesPort) + "\n");
}

// A machine asked for before the game lists it is followed once it is made; it is still followed when the
// name leaves the list.
TEST(LinkWatch, AMachineMadeLaterIsFollowedOnceListed) {
    SteppingGame game;
    WatchOptions options = game.Options(0.6, false);
    options.Machine = "Late";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunWatch(options, out, err), 0) << err.str();
    game.Stop();
    const WatchLines lines = LinkTests::SplitWatchLines(out.str());
    ASSERT_GE(lines.Machines.size(), 4u) << out.str();
    EXPECT_EQ(lines.Machines[0], "machines: connected: Blinker-3, Idle");
    EXPECT_EQ(lines.Machines[1], "machines: created Late");
    EXPECT_TRUE(std::regex_match(lines.Machines[2],
                                 std::regex(R"(machine Late: watching \(id 3\): Lamp in (Any|Off|On))")))
        << lines.Machines[2];
    EXPECT_EQ(std::count(lines.Machines.begin(), lines.Machines.end(), "machines: destroyed Late"), 1)
        << out.str();
    EXPECT_TRUE(std::regex_search(lines.Last, std::regex(R"(, machines 2, Late \d+ state changes$)"))) << lines.Last;
}

// The name a watch asks for picks a listed machine: its own name first, else the numbered name a level object
// gives its machine; an empty ask takes the first listed.
TEST(LinkWatch, TheMachineAskedForIsTheNamedOneOrTheObjectsOwn) {
    struct Case {
        std::vector<std::string> names;
        std::string asked;
        std::optional<std::string> picked;
    };
    const Case cases[] = {
        {{"Cleaner-3", "Spawner-12"}, "", "Cleaner-3"},
        {{}, "", std::nullopt},
        {{"Cleaner-3", "Spawner-12"}, "Spawner", "Spawner-12"},
        {{"Spawner-12", "Spawner"}, "Spawner", "Spawner"},
        {{"Cleaner-3"}, "Cleaner-3", "Cleaner-3"},
        {{"Cleaner-3_Eyes"}, "Cleaner", std::nullopt},
        {{"Spawner-", "Spawner-1x", "SpawnerX-1", "Spawner1"}, "Spawner", std::nullopt},
        {{"A-1"}, "B", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(MachineToWatch(c.names, c.asked), c.picked) << c.asked;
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
