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
class Level;
}

namespace Assets::Scripts::DevTools {

// The runner's --trace-signals: a line "step <n>: <label>.<port>" (with " <argument>" when the signal
// carries one) for every queued high call of an out-port that the active play level delivers, n being the
// level's Step.Frame. It follows each play level from its wake, so a level is followed from its first step
// on, and its lines fall into the level's section. It only watches. Without lines it only counts the calls of
// each out-port of each level; a section's end prints those of its level (PrintCounts); those of a level that
// came and went without a section of its own go with its lines, before the next heading.
class SignalTrace final : public Core::Gameplay::ISignalObserver, public IRunReport {
public:
    using Counts = std::vector<std::pair<std::string, std::int32_t>>;

    // The lines go where the sections say (RunSections::OutOf); the sections must outlive the trace.
    explicit SignalTrace(RunSections& sections, bool lines = true);
    ~SignalTrace() override;
    SignalTrace(const SignalTrace&) = delete;
    SignalTrace& operator=(const SignalTrace&) = delete;

    // Follows the level from now on; none: no level.
    void Follow(Core::Gameplay::Level* level);

    void OnHighCall(LevelObjects::Models::Common::IPort& port,
                    const LevelObjects::Models::Common::PortArgument& argument) override;

    // The argument as the trace prints it; empty for none.
    static std::string ArgumentText(const LevelObjects::Models::Common::PortArgument& argument);

    // "signal <label>.<port> x<n>" per out-port that fired, in the order they first fired.
    static void PrintCounts(const Counts& counts, std::ostream& out);
    // Those of the level followed.
    void PrintCounts(std::ostream& out) const;

    void LevelAwake(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void SectionStart(RunContext& run, const RunSection& section) override;
    void SectionEnd(RunContext& run, const RunSection& section) override;
    void RunEnd(RunContext& run) override;

private:
    struct Followed {
        Host::Ref<Core::Gameplay::Level> Level;
        Counts Calls;
        // A section holds the level; the counts of one without go on into the next level followed.
        bool Claimed = false;
        std::int32_t Section = 0;
    };
    // What a port that signalled is to the trace: its entry in the followed level's counts, or none for a
    // port that is no out-port. Kept while the port's object lives, so a port's path is built once, not per
    // signal.
    struct PortEntry {
        Host::Ref<const Host::Object> life;
        std::size_t count = 0;
        bool out = false;
    };

    const PortEntry& EntryOf(LevelObjects::Models::Common::IPort& port, Counts& counts);
    void WriteArgument(std::ostream& out, const LevelObjects::Models::Common::PortArgument& argument);

    RunSections& mSections;
    bool mLines = true;
    std::vector<Followed> mFollowed;
    // The ports of the level followed.
    std::unordered_map<const LevelObjects::Models::Common::IPort*, PortEntry> mPorts;
    // For a port that is no host object, whose entry could outlive it unseen.
    PortEntry mUnkept;
    Host::Ref<Core::Gameplay::Level> mLevel;
};

} // namespace Assets::Scripts::DevTools
