#pragma once

#include "game/core/gameplay/ISignalObserver.h"
#include "game/devtools/IRunReport.h"
#include "host/core/Fwd.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {
class BaseLevel;
class Level;
} // namespace Assets::Scripts::Core::Gameplay

namespace Assets::Scripts::DevTools {

// The runner's --trace-signals: a line "step <n>: <label>.<port>" (with " <argument>" when the signal
// carries one) for every queued high call of an out-port that the application's active play level
// delivers, n being the level's Step.Frame. It takes each new active level up once per frame, after the
// frame's tasks, so a level is followed from its first step on. It only watches. Without lines it only
// counts the calls of each out-port, for PrintCounts, which a run's end prints.
class SignalTrace final : public Core::Gameplay::ISignalObserver, public IRunReport {
public:
    // out must outlive the trace.
    SignalTrace(Host::Engine& engine, std::ostream& out, bool lines = true);
    ~SignalTrace() override;
    SignalTrace(const SignalTrace&) = delete;
    SignalTrace& operator=(const SignalTrace&) = delete;

    void OnHighCall(LevelObjects::Models::Common::IPort& port,
                    const LevelObjects::Models::Common::PortArgument& argument) override;

    // The argument as the trace prints it; empty for none.
    static std::string ArgumentText(const LevelObjects::Models::Common::PortArgument& argument);

    // "signal <label>.<port> x<n>" per out-port that fired, in the order they first fired.
    void PrintCounts(std::ostream& out) const;
    void RunEnd(RunContext& run) override { PrintCounts(run.Out); }

private:
    // What a port that signalled is to the trace: its entry in mCounts, or none for a port that is no
    // out-port. Kept while the port's object lives, so a port's path is built once, not per signal.
    struct PortEntry {
        Host::Ref<const Host::Object> life;
        std::size_t count = 0;
        bool out = false;
    };

    void Follow(Core::Gameplay::Level* level);
    const PortEntry& EntryOf(LevelObjects::Models::Common::IPort& port);
    void WriteArgument(const LevelObjects::Models::Common::PortArgument& argument);

    Host::Engine& mEngine;
    std::ostream& mOut;
    bool mLines = true;
    std::vector<std::pair<std::string, std::int32_t>> mCounts;
    std::unordered_map<const LevelObjects::Models::Common::IPort*, PortEntry> mPorts;
    // For a port that is no host object, whose entry could outlive it unseen.
    PortEntry mUnkept;
    std::uint64_t mCallback = 0;
    Host::Ref<Core::Gameplay::Level> mLevel;
    // The active level last seen, play level or not.
    Host::Ref<Core::Gameplay::BaseLevel> mActive;
};

} // namespace Assets::Scripts::DevTools
