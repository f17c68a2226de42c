#pragma once

#include "host/core/Fwd.h"
#include "host/core/Ref.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace Assets::Scripts::Core {
class ApplicationController;
namespace Gameplay {
class BaseLevel;
class Level;
struct LevelRoute;
} // namespace Gameplay
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::DevTools {

struct GameOptions;
class RunSections;
class ScriptDevices;

// What the closing section of a report gives; the reports fill it in as the run goes.
struct RunTotals {
    // Sections whose level was played, and their fixed steps of play.
    std::int32_t Levels = 0;
    std::int64_t Steps = 0;
    std::int32_t Deaths = 0;
    std::int32_t Routes = 0;
    // The level's state digest (LevelDigest) of the level play ended in, or, when none was up then, of the
    // level that came up after it; empty without one. The report's last line.
    std::string Digest;
};

// What a `cogmire run` hands its reports at every moment.
struct RunContext {
    // Runs frames until the condition holds or start-up's limit is reached.
    using RunUntil = std::function<void(const std::function<bool()>&)>;

    Host::Engine& Engine;
    const GameOptions& Options;
    std::ostream& Out;
    std::ostream& Err;
    RunUntil RunFrames;
    // The report's sections (RunSections::OutOf gives the stream for lines about a level).
    RunSections& Sections;
    // Once start-up is over: the application the logo scene made, if any.
    Core::ApplicationController* Controller = nullptr;
    // Once play starts: the devices the input script plays on, and the unscaled time play started at.
    ScriptDevices* Devices = nullptr;
    double PlayStart = 0.0;
    RunTotals Totals{};
};

// Why a level came up.
enum class LevelUpKind {
    // The first level after the logo; past its slides, unless another level is asked for.
    First,
    // The level asked for, past its slides.
    Asked,
    // The level after a route or a death reload: play goes on in it, or, once the play time is up, the run
    // ends in it.
    Next,
};

// A level instance of the run, with its section of the report: the level play starts in, each level play
// goes on in after a route (a death reload among them), and the level that comes up after the route that
// ends the play.
struct RunSection {
    // Null once the level is gone.
    Host::Ref<Core::Gameplay::BaseLevel> Level;
    std::string Scene;
    // 1 for the first section.
    std::int32_t Number = 0;
    // Seconds of play (the play clock) at which the level came up.
    double From = 0.0;
    // The level came up before the play time was over.
    bool Played = false;
};

// How the level of a played section was left.
struct LeftLevel {
    const RunSection& Section;
    // The play level, still up; none when it is gone or is no play level.
    Core::Gameplay::Level* Level = nullptr;
    // The route taken from it; none when play went on no further in it without one.
    const Core::Gameplay::LevelRoute* Route = nullptr;
};

// What the runner tells the reports when the play time is up.
struct EndOfPlay {
    // The level played, still active and awake; none when it is gone or is no play level.
    Core::Gameplay::Level* Level = nullptr;
    // A route was taken during play: play went on, or is about to go on, in the level after it.
    bool RouteTaken = false;
    // Set by a report that saw the level end in play, by the hero's death: it was played to its end.
    bool EndedInPlay = false;
};

// A report or probe of a run, told of the run's moments in the order the reports were listed (RunReports),
// so that its lines come in that order too. Every moment is optional.
//
// The report comes in sections, one per level instance (RunSection): the section's heading is printed when
// its level is up, and what a report prints while a section is open falls into it. A report of a level
// follows the section's level from SectionStart and prints its lines at LevelLeft (the level's state as it
// was left) or SectionEnd (what it counted over the level's whole stay).
class IRunReport {
public:
    virtual ~IRunReport() = default;

    // Start-up has read the player stores and handed them to progress; the first level is not chosen yet.
    virtual void StoresRead(RunContext&) {}
    // The logo scene has started the application and its first load is over; Controller is set.
    virtual void StartUpOver(RunContext&) {}
    // A load has woken a level, before its first step; told from within the frame, from start-up on.
    virtual void LevelAwake(RunContext&, Core::Gameplay::BaseLevel&) {}
    virtual void LevelUp(RunContext&, Core::Gameplay::BaseLevel&, LevelUpKind) {}
    // A section begins, its heading printed: its level is up (for the first, play is about to start).
    virtual void SectionStart(RunContext&, const RunSection&) {}
    // Play starts in the level; Devices and PlayStart are set.
    virtual void PlayStart(RunContext&, Core::Gameplay::BaseLevel&) {}
    // After every frame of play. A report that does not override it is not told again.
    virtual void Frame(RunContext&) { mFramesUnused = true; }
    // The level of a played section is left, once: as a route is taken from it (before the route's lines), or
    // when play goes on no further in it without a route.
    virtual void LevelLeft(RunContext&, LeftLevel&) {}
    // The play time is up, before the route that ends the play is taken.
    virtual void PlayEnd(RunContext&, EndOfPlay&) {}
    // The section ends: the next one begins, or the run's closing section does.
    virtual void SectionEnd(RunContext&, const RunSection&) {}
    // The closing section, after its totals line: the level played has ended by the route asked for and the
    // one after it is up; the application quits next.
    virtual void RunEnd(RunContext&) {}

private:
    friend class RunReports;
    bool mFramesUnused = false;
};

} // namespace Assets::Scripts::DevTools
