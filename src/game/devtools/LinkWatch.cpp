#include "game/devtools/LinkWatch.h"

#include "game/devtools/PhysicsPicture.h"
#include "nodus/network/Address.h"
#include "nodus/physics/PxViewer.h"
#include "nodus/step/StepViewer.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>
#include <string_view>
#include <thread>

namespace Assets::Scripts::DevTools {

std::string AddressProblem(const std::string& text) {
    return Nodus::Network::IsIPv4Address(text) ? std::string() : "'" + text + "' is no IPv4 address";
}

std::string PortProblem(const std::string& text, bool anyFree) {
    const int lowest = anyFree ? 0 : 1;
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error == std::errc() && end == text.data() + text.size() && port >= lowest && port <= 65535)
        return {};
    return fmt::format("'{}' is no port: it takes {} to 65535", text, lowest);
}

std::string WatchTimeProblem(double seconds) {
    std::string why;
    if (std::isnan(seconds))
        why = "it is not a number";
    else if (seconds < 0.0)
        why = "it is negative";
    else if (!(seconds <= 86400.0))
        why = "the longest watch is a day";
    return why.empty() ? why : fmt::format("a watch of {} s cannot be watched: {}", seconds, why);
}

namespace LinkWatchPhysics {

using Clock = std::chrono::steady_clock;

// The physics half of a watch: a viewer of the game's physics scene, its lines and its picture.
class PhysicsFollower {
public:
    PhysicsFollower(const WatchOptions& options, std::ostream& out)
        : mOut(out), mViewer(
                         options.Address, options.PhysicsPort,
                         [this](bool connected) { OnConnection(connected); }, [this] { OnFrame(); }) {}

    void Update() { mViewer.Update(); }
    void Dispose() { mViewer.Dispose(); }
    // Steps followed since the first snapshot, and the bodies known now.
    std::int64_t Steps() const { return mSteps; }
    std::size_t Bodies() const { return mViewer.BodiesList().size(); }
    // Whether a snapshot came.
    bool Seen() const { return mSeen; }
    const PhysicsPicture& Picture() const { return mPicture; }

private:
    void OnConnection(bool connected) {
        if (connected) mSnapshotDue = true;
    }

    void OnFrame() {
        // The frame of a lost connection, in which every body vanishes: the picture keeps them as last seen.
        const Nodus::Network::NetClient* connection = mViewer.Connection();
        if (connection == nullptr || !connection->IsConnected()) return;
        mPicture.Observe(mViewer);
        const Clock::time_point now = Clock::now();
        if (mSnapshotDue) {
            mSnapshotDue = false;
            mSeen = true;
            mOut << fmt::format("physics: connected, snapshot of {} bodies\n", mViewer.BodiesList().size())
                 << std::flush;
            mNextLine = now + std::chrono::seconds(1);
            return;
        }
        ++mSteps;
        if (now < mNextLine) return;
        while (mNextLine <= now) mNextLine += std::chrono::seconds(1);
        mOut << fmt::format(
                    "physics: step {}: {} bodies ({} created, {} destroyed, {} changed, {} area casts, {} "
                    "ray casts)\n",
                    mSteps, mViewer.BodiesList().size(), mViewer.CreateBodiesList().size(),
                    mViewer.DestroyBodiesList().size(), mViewer.ChangeBodiesList().size(),
                    mViewer.ChangeAreaCastList().size(), mViewer.ChangeRayCastList().size())
             << std::flush;
    }

    std::ostream& mOut;
    PhysicsPicture mPicture;
    bool mSnapshotDue = false;
    bool mSeen = false;
    std::int64_t mSteps = 0;
    Clock::time_point mNextLine;
    // Last: its callbacks use the members above, up to its own end.
    Nodus::Physics::PxViewer mViewer;
};

} // namespace LinkWatchPhysics

using LinkWatchPhysics::PhysicsFollower;

int RunWatch(const WatchOptions& options, std::ostream& out, std::ostream& err) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    Nodus::StepViewer viewer(options.Address, options.StepPort);
    // The connection the game reported on last, known by its fresh name.
    std::string reportedOn;
    // The flag the game reported last; the viewer's own holds what it asked for too.
    std::optional<bool> reported;
    bool seen = false;
    bool held = false;
    bool released = false;
    bool runningAgain = false;
    const auto work = [](bool flag) { return flag ? 1 : 0; };
    Nodus::Subscription subscription = viewer.PropertyChanged.Subscribe([&](std::string_view property) {
        if (property != "Work" || viewer.Connection() == nullptr) return;
        const Nodus::Network::NetClient& connection = *viewer.Connection();
        const bool flag = viewer.Work();
        if (connection.Name() != reportedOn) {
            reportedOn = connection.Name();
            out << fmt::format("step: connected as client {}, work {}\n", connection.Id(), work(flag))
                << std::flush;
        } else {
            out << fmt::format("step: work {}\n", work(flag)) << std::flush;
        }
        seen = true;
        reported = flag;
        if (released && flag) runningAgain = true;
    });
    PhysicsFollower physics(options, out);
    const Clock::time_point start = Clock::now();
    const Clock::time_point end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.Seconds));
    const Clock::time_point giveUp =
        end + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.ReleaseWait));
    Clock::time_point next = start;
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (now >= end && !(held && !runningAgain && now < giveUp)) break;
        if (options.Hold && seen && !held) {
            viewer.SetWork(false);
            held = true;
        }
        if (held && !released && now >= end) {
            viewer.SetWork(true);
            released = true;
        }
        viewer.Update();
        physics.Update();
        next += frame;
        std::this_thread::sleep_until(next);
    }
    subscription.Reset();
    out << fmt::format("watch ended: step link work {}, physics {} steps, {} bodies\n",
                       work(reported.value_or(viewer.Work())), physics.Steps(), physics.Bodies());
    viewer.Dispose();
    physics.Dispose();
    int code = 0;
    if (!seen) {
        err << fmt::format("no step server answered at {}:{}\n", options.Address, options.StepPort);
        code = 1;
    }
    if (!physics.Seen()) {
        err << fmt::format("no physics server answered at {}:{}\n", options.Address, options.PhysicsPort);
        code = 1;
    }
    if (held && !runningAgain) {
        err << fmt::format("the level held was not seen running again within {} s\n", options.ReleaseWait);
        code = 1;
    }
    if (!options.Picture.empty()) {
        std::string problem;
        if (!physics.Seen())
            problem = "no physics was seen";
        else if (!physics.Picture().WritePng(options.Picture, problem))
            problem = "it could not be written: " + problem;
        if (!problem.empty()) {
            err << fmt::format("no picture at {}: {}\n", options.Picture.string(), problem);
            code = 1;
        }
    }
    return code;
}

} // namespace Assets::Scripts::DevTools
