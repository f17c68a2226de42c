#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Ref.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

namespace Assets::Scripts::DevTools {

// The sections of a run's report, one per level instance (RunSection), each headed
//   level <scene> (<n>): from <t> s
// with <n> counting the sections from 1 and <t> the seconds of play its level came up at. Lines about a level
// whose section is not open yet (its first steps come before it is up) are held until a section begins: those
// of its own level follow its heading, those of any other go before it. Once the closing section has begun,
// every line goes straight to the report.
class RunSections {
public:
    explicit RunSections(std::ostream& out) : mOut(out) {}
    RunSections(const RunSections&) = delete;
    RunSections& operator=(const RunSections&) = delete;

    // The open section; none before the first, between two and in the closing one.
    const RunSection* Open() const { return mOpen ? &*mOpen : nullptr; }
    // Whether the open section's level was left (IRunReport::LevelLeft).
    bool LevelLeft() const { return mLeft; }
    void MarkLeft() { mLeft = true; }

    // Prints the next section's heading, with the lines held before it, and opens it.
    const RunSection& Begin(Core::Gameplay::BaseLevel& level, double from, bool played);
    // No section is open until the next Begin.
    void End();
    // The closing section begins: what was held is printed, and from now on every line goes to the report.
    void BeginClosing();

    // Where a line about the level goes now: the report while its section, or the closing one, is open; else
    // the lines held for it.
    std::ostream& OutOf(Core::Gameplay::BaseLevel& level);
    // Where a line about a level that has no section goes: before the next heading, or the report once the
    // closing section has begun.
    std::ostream& BeforeNextHeading();

private:
    struct Held {
        // Null once the level is gone: its lines go before the next heading.
        Host::Ref<Core::Gameplay::BaseLevel> Level;
        std::ostringstream Lines;
    };

    // Prints and drops the lines held for the level (ownLevel), or for every other one.
    void Flush(const Core::Gameplay::BaseLevel* level, bool ownLevel);

    std::ostream& mOut;
    std::optional<RunSection> mOpen;
    std::int32_t mCount = 0;
    bool mLeft = false;
    bool mClosing = false;
    std::vector<std::unique_ptr<Held>> mHeld;
};

} // namespace Assets::Scripts::DevTools
