#pragma once

#include "host/core/Fwd.h"

#include <functional>
#include <iosfwd>

namespace Assets::Scripts::Core {
class ApplicationController;
namespace Gameplay {
class BaseLevel;
class Level;
} // namespace Gameplay
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::DevTools {

struct GameOptions;
class ScriptDevices;

// What a `cogmire run` hands its reports at every moment.
struct RunContext {
    // Runs frames until the condition holds or start-up's limit is reached.
    using RunUntil = std::function<void(const std::function<bool()>&)>;

    Host::Engine& Engine;
    const GameOptions& Options;
    std::ostream& Out;
    std::ostream& Err;
    RunUntil RunFrames;
    // Once start-up is over: the application the logo scene made, if any.
    Core::ApplicationController* Controller = nullptr;
    // Once play starts: the devices the input script plays on, and the unscaled time play started at.
    ScriptDevices* Devices = nullptr;
    double PlayStart = 0.0;
};

// Why a level came up.
enum class LevelUpKind {
    // The first level after the logo; past its slides, unless another level is asked for.
    First,
    // The level asked for, past its slides.
    Asked,
    // A level play goes on in, after a route or a death reload.
    Next,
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
class IRunReport {
public:
    virtual ~IRunReport() = default;

    // Start-up has read the player stores and handed them to progress; the first level is not chosen yet.
    virtual void StoresRead(RunContext&) {}
    // The logo scene has started the application and its first load is over; Controller is set.
    virtual void StartUpOver(RunContext&) {}
    virtual void LevelUp(RunContext&, Core::Gameplay::BaseLevel&, LevelUpKind) {}
    // Play starts in the level; Devices and PlayStart are set.
    virtual void PlayStart(RunContext&, Core::Gameplay::BaseLevel&) {}
    // After every frame of play.
    virtual void Frame(RunContext&) {}
    // The play time is up: the report prints its lines of the play.
    virtual void PlayEnd(RunContext&, EndOfPlay&) {}
    // The level played has ended by the route asked for and the one after it is up; the application quits
    // next.
    virtual void RunEnd(RunContext&) {}
};

} // namespace Assets::Scripts::DevTools
