/*
 * Watches a running game over its network links and prints what it sees. RunWatch polls the step
 * viewer, a PhysicsFollower and, if asked for, a MachineFollower from one loop on one thread;
 * their callbacks print lines and set the flags that the loop and the final checks read. It can
 * also hold the level's steps for the length of the watch and release them at the end. The
 * functions before it check the user's input and return an empty text when nothing is wrong.
 */
#include "game/devtools/LinkWatch.h"

#include "game/devtools/PhysicsPicture.h"
#include "nodus/network/Address.h"
#include "nodus/physics/PxViewer.h"
#include "nodus/statemachine/SmViewer.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/model/SmState.h"
#include "nodus/step/StepViewer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>
#include <string_view>
#include <thread>
#include <utility>

namespace Assets::Scripts::DevTools {

std::string AddressProblem(const std::string& text) {
    return Nodus::Network::IsIPv4Address(text) ? std::string() : "'" + text + "' is no IPv4 address";
}

std::string PortProblem(const std::string& text, bool anyFree) {
    // Port 0 conventionally asks the system to choose a free port, so it passes only where the
    // caller allows that.
    const int lowest = anyFree ? 0 : 1;
    int port = -1;
    // The whole text must be the number: "80x" stops early, an empty text or one too large for an
    // int gives an error, and "70000" parses but fails the range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error == std::errc() && end == text.data() + text.size() && port >= lowest && port <= 65535)
        return {};
    return fmt::format("'{}' is no port: it takes {} to 65535", text, lowest);
}

std::string WatchTimeProblem(double seconds) {
    std::string why;
    // Tested first because every comparison with NaN is false. Infinity falls to the last test,
    // and 0 passes as a watch that ends at once.
    if (std::isnan(seconds))
        why = "it is not a number";
    else if (seconds < 0.0)
        why = "it is negative";
    else if (!(seconds <= 86400.0))
        why = "the longest watch is a day";
    return why.empty() ? why : fmt::format("a watch of {} s cannot be watched: {}", seconds, why);
}

// An empty request takes the first machine listed, and an exact name wins over a numbered one.
// Nothing is returned when no name fits, which lets the caller try again with a later list.
std::optional<std::string> MachineToWatch(const std::vector<std::string>& names, const std::string& asked) {
    if (names.empty()) return std::nullopt;
    if (asked.empty()) return names.front();
    if (std::find(names.begin(), names.end(), asked) != names.end()) return asked;
    // A level object names its machine after itself, its type then "-" and its number.
    for (const std::string& name : names) {
        // For "Door", "Door-12" fits, while "DoorFrame-3" fails on the character after the prefix
        // and "Door-" on its length, so at least one digit is there for the test below.
        if (name.size() <= asked.size() + 1 || name.compare(0, asked.size(), asked) != 0 ||
            name[asked.size()] != '-')
            continue;
        const std::string_view number = std::string_view(name).substr(asked.size() + 1);
        if (std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return name;
    }
    return std::nullopt;
}

namespace LinkWatchMachines {

using Nodus::StateMachine::SmLayer;
using Nodus::StateMachine::SmObject;

// The machine half of a watch: a viewer of the game's machine scene, the list of its machines and the copy
// of the one followed, whose layers' state changes it prints.
class MachineFollower {
public:
    // An unset machine name and an empty one both become an empty mAsked, which MachineToWatch
    // reads as the first one listed.
    MachineFollower(const WatchOptions& options, std::ostream& out)
        : mOut(out), mAsked(options.Machine.value_or("")),
          mViewer(
              options.Address, options.MachinesPort, [this](bool connected) { OnConnection(connected); },
              nullptr) {
        mChanges = mViewer.PropertyChanged.Subscribe(
            [this](SmObject&, std::string_view property) { OnViewerChange(property); });
    }

    void Update() { mViewer.Update(); }
    void Dispose() {
        // The subscriptions go before the viewer is closed, so that its closing prints no
        // destroyed machines or state changes.
        mLayers.clear();
        mChanges.Reset();
        mViewer.Dispose();
    }
    bool Seen() const { return mSeen; }
    bool Followed() const { return mFollowed; }
    // The machines listed now, and the name of the one followed (empty while none is).
    std::size_t Machines() const { return mViewer.ListMachines().size(); }
    const std::optional<std::string>& Watched() const { return mViewer.SelectedName(); }
    std::int64_t StateChanges() const { return mStateChanges; }

private:
    void OnConnection(bool connected) {
        // Only notes that the next list is a full one; the list itself comes later, through
        // OnViewerChange. A reconnection sets it again, so that list is printed whole and not as
        // differences.
        if (connected) mListDue = true;
    }

    void OnViewerChange(std::string_view property) {
        if (property == "ListMachines") OnList();
        if (property == "SelectedMachine") OnMachine();
    }

    void OnList() {
        const std::vector<std::string>& names = mViewer.ListMachines();
        if (mListDue) {
            mListDue = false;
            mSeen = true;
            std::string listed;
            for (const std::string& name : names) listed += (listed.empty() ? "" : ", ") + name;
            mOut << fmt::format("machines: connected: {}\n", listed.empty() ? "none" : listed) << std::flush;
        } else {
            // Later lists are compared with the last one both ways: names only in the new list
            // were created, names only in the old one destroyed.
            for (const std::string& name : Missing(names, mKnown))
                mOut << fmt::format("machines: created {}\n", name) << std::flush;
            for (const std::string& name : Missing(mKnown, names))
                mOut << fmt::format("machines: destroyed {}\n", name) << std::flush;
        }
        mKnown = names;
        // A level made again names its machines anew: the followed one is looked for again.
        const std::optional<std::string>& followed = mViewer.SelectedName();
        // Keeps the selection while its machine is still listed. Otherwise a match is selected if
        // there is one; if not, the next list is tried.
        if (followed && std::find(names.begin(), names.end(), *followed) != names.end()) return;
        if (const std::optional<std::string> name = MachineToWatch(names, mAsked)) mViewer.SetSelectedName(name);
    }

    // The names of `names` beyond those of `known`, each counted as often as it is listed.
    static std::vector<std::string> Missing(const std::vector<std::string>& names,
                                            std::vector<std::string> known) {
        // The copy of known is used up as names are matched: {A, A, B} against {A} leaves {A, B},
        // so a second machine of the same name is still noticed.
        std::vector<std::string> missing;
        for (const std::string& name : names) {
            const auto found = std::find(known.begin(), known.end(), name);
            if (found != known.end())
                known.erase(found);
            else
                missing.push_back(name);
        }
        return missing;
    }

    void OnMachine() {
        // Lets go of the former machine's layers even when no new one is selected, so that only
        // layers of the current machine are counted and printed.
        mLayers.clear();
        const Nodus::StateMachine::SmMachine* machine = mViewer.SelectedMachine();
        if (machine == nullptr) return;
        // Stays set once a machine was followed, even if that machine is gone by the end of the
        // watch.
        mFollowed = true;
        std::string layers;
        for (const std::unique_ptr<SmLayer>& layer : machine->Layers()) {
            layers += fmt::format("{}{} in {}", layers.empty() ? "" : ", ", layer->Name(), StateOf(*layer));
            mLayers.push_back(layer->PropertyChanged.Subscribe([this](SmObject& sender, std::string_view property) {
                if (property != "CurrentState") return;
                const auto& changed = static_cast<const SmLayer&>(sender);
                // Runs on across machines: when the followed one is replaced, the count is not
                // started again.
                ++mStateChanges;
                mOut << fmt::format("machine {}: {} -> {}\n", *mViewer.SelectedName(), changed.Name(),
                                    StateOf(changed))
                     << std::flush;
            }));
        }
        mOut << fmt::format("machine {}: watching (id {}): {}\n", machine->Name(), machine->Id(),
                            layers.empty() ? "no layers" : layers)
             << std::flush;
    }

    static std::string StateOf(const SmLayer& layer) {
        // A layer may have no current state, which is printed as "none".
        const Nodus::StateMachine::SmState* state = layer.CurrentState();
        return state != nullptr ? state->Name() : "none";
    }

    std::ostream& mOut;
    std::string mAsked;
    bool mListDue = false;
    bool mSeen = false;
    bool mFollowed = false;
    std::vector<std::string> mKnown;
    std::int64_t mStateChanges = 0;
    std::vector<Nodus::Subscription> mLayers;
    Nodus::Subscription mChanges;
    // Last: its callbacks use the members above, up to its own end.
    Nodus::StateMachine::SmViewer mViewer;
};

} // namespace LinkWatchMachines

namespace LinkWatchPhysics {

using Clock = std::chrono::steady_clock;

// The physics half of a watch: a viewer of the game's physics scene, its lines and its picture.
class PhysicsFollower {
public:
    // The viewer is built last, from callbacks that do no work until Update or a connection calls
    // them.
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
        // The first frame after this is taken as the snapshot, after a reconnection as well.
        if (connected) mSnapshotDue = true;
    }

    void OnFrame() {
        // The frame of a lost connection, in which every body vanishes: the picture keeps them as last seen.
        const Nodus::Network::NetClient* connection = mViewer.Connection();
        if (connection == nullptr || !connection->IsConnected()) return;
        // Every frame of a live connection goes into the picture, the snapshot included, though
        // only about one step a second is printed.
        mPicture.Observe(mViewer);
        const Clock::time_point now = Clock::now();
        // The snapshot is not counted as a step, and it puts the first step line a second later.
        if (mSnapshotDue) {
            mSnapshotDue = false;
            mSeen = true;
            mOut << fmt::format("physics: connected, snapshot of {} bodies\n", mViewer.BodiesList().size())
                 << std::flush;
            mNextLine = now + std::chrono::seconds(1);
            return;
        }
        ++mSteps;
        // Steps in between are counted but not printed. The deadline moves by whole seconds until
        // it lies ahead: due at 5.0 and reached at 7.2, it becomes 8.0, so a pause is not followed
        // by a burst of lines.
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

using LinkWatchMachines::MachineFollower;
using LinkWatchPhysics::PhysicsFollower;

int RunWatch(const WatchOptions& options, std::ostream& out, std::ostream& err) {
    using Clock = std::chrono::steady_clock;
    // The loop makes 60 rounds a second, converted to the clock's own unit so it can be added to
    // its time points.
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
        // Other properties are of no interest, and without a connection there is no client to
        // name.
        if (property != "Work" || viewer.Connection() == nullptr) return;
        const Nodus::Network::NetClient& connection = *viewer.Connection();
        const bool flag = viewer.Work();
        // A reconnection comes with another name and so prints the "connected" line again; on the
        // same connection only the flag is printed.
        if (connection.Name() != reportedOn) {
            reportedOn = connection.Name();
            out << fmt::format("step: connected as client {}, work {}\n", connection.Id(), work(flag))
                << std::flush;
        } else {
            out << fmt::format("step: work {}\n", work(flag)) << std::flush;
        }
        seen = true;
        reported = flag;
        // A set flag counts only after the release; one told of before the hold says nothing about
        // the level running again.
        if (released && flag) runningAgain = true;
    });
    PhysicsFollower physics(options, out);
    std::optional<MachineFollower> machines;
    // An empty machine name still makes a follower, for the first machine listed; only an unset
    // one leaves the machine link out.
    if (options.Machine) machines.emplace(options, out);
    const Clock::time_point start = Clock::now();
    const Clock::time_point end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.Seconds));
    // With Seconds 10 and ReleaseWait 5, an ordinary watch ends at 10 s, and one that holds the
    // level runs on until it is seen running again, at most to 15 s.
    const Clock::time_point giveUp =
        end + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.ReleaseWait));
    Clock::time_point next = start;
    for (;;) {
        const Clock::time_point now = Clock::now();
        // While a hold is not yet seen undone the loop must go on past the end, because the
        // release is sent below and its answer arrives through Update.
        if (now >= end && !(held && !runningAgain && now < giveUp)) break;
        // Waits for the step server's first report, so that the hold is asked of a game known to
        // be there, and only once.
        if (options.Hold && seen && !held) {
            viewer.SetWork(false);
            held = true;
        }
        // Sent once, in the first round at or after the end of the watch; the rounds after it only
        // wait for the answer.
        if (held && !released && now >= end) {
            viewer.SetWork(true);
            released = true;
        }
        viewer.Update();
        physics.Update();
        if (machines) machines->Update();
        // Counted from the start and not from now, so the time a round takes does not add up;
        // after a slow round the sleep is shorter or returns at once.
        next += frame;
        std::this_thread::sleep_until(next);
    }
    // From here on closing the viewer can no longer print a step line or change the flags checked
    // below.
    subscription.Reset();
    // The totals are read before the viewers are disposed of, while they still hold their lists.
    std::string machineTotals;
    if (machines) {
        machineTotals = fmt::format(", machines {}", machines->Machines());
        if (machines->Watched())
            machineTotals += fmt::format(", {} {} state changes", *machines->Watched(), machines->StateChanges());
    }
    // Prefers what the game reported, and falls back on the viewer's own flag when no report came.
    out << fmt::format("watch ended: step link work {}, physics {} steps, {} bodies{}\n",
                       work(reported.value_or(viewer.Work())), physics.Steps(), physics.Bodies(), machineTotals);
    viewer.Dispose();
    physics.Dispose();
    if (machines) machines->Dispose();
    // The checks do not stop at the first failure: each adds its own line to err, and any of them
    // makes the result 1.
    int code = 0;
    if (!seen) {
        err << fmt::format("no step server answered at {}:{}\n", options.Address, options.StepPort);
        code = 1;
    }
    if (!physics.Seen()) {
        err << fmt::format("no physics server answered at {}:{}\n", options.Address, options.PhysicsPort);
        code = 1;
    }
    if (machines && !machines->Seen()) {
        err << fmt::format("no machine server answered at {}:{}\n", options.Address, options.MachinesPort);
        code = 1;
    } else if (machines && !machines->Followed()) {
        // The name is there to read, since a follower exists only when the option was set.
        err << (options.Machine->empty() ? std::string("no machine was listed to follow\n")
                                         : fmt::format("no machine {} was followed\n", *options.Machine));
        code = 1;
    }
    // A hold that was never sent, because no step server reported, is not complained of here; the
    // first check has covered it.
    if (held && !runningAgain) {
        err << fmt::format("the level held was not seen running again within {} s\n", options.ReleaseWait);
        code = 1;
    }
    // The picture is the follower's own record, so it can be written after the links are closed,
    // and it is tried even when a check above failed.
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
