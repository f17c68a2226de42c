#pragma once

#include "game/core/input/InputAction.h"
#include "game/devtools/ResultsReport.h"
#include "game/devtools/RouteReport.h"
#include "game/devtools/ScriptDevices.h"
#include "game/devtools/ServicesReport.h"
#include "nodus/base/GuidEx.h"
#include "nodus/network/debugging/DebugSettings.h"
#include "nodus/physics/PxNetworkSettings.h"
#include "nodus/statemachine/SmNetworkSettings.h"
#include "nodus/step/StepSettings.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::DevTools {

// What `cogmire run` runs: the game from its logo scene on the headless host, on a simulated clock.
struct GameOptions {
    std::filesystem::path ContentFolder = "content";
    // The per-user data folder, where the save files go; the caller chooses it (the runner's own under the
    // build tree). Empty: the engine's default.
    std::filesystem::path DataFolder;
    // A catalogue scene to play instead: loaded through the transition scene once the level progress selects
    // is up. Empty: that level is played.
    std::string Level;
    // A catalogue scene loaded before the one asked for, so that the asked one is not the run's first play
    // level; empty: none.
    std::string From;
    // Stored as the next door before the level asked for loads; empty: none.
    std::optional<Nodus::GuidEx> Door;
    // Progress variables NAME=VALUE (ParseProgressSetting) written once the stores are read, before the
    // first level is chosen.
    std::vector<std::string> Progress;
    // Quests completed once the stores are read, before the --progress values, as the developers' quest
    // panel completes them.
    std::vector<Nodus::GuidEx> Quests;
    // Seconds of play once the level is up, from 0 to MaxPlaySeconds.
    float Seconds = 5.0f;
    // A text of timed input (see ParseInputScript); empty: no input.
    std::filesystem::path InputScript;
    // Above 0: a line "digest at step <n>: <digest>" after every that many steps of the level played.
    std::int32_t DigestEvery = 0;
    // Set: every file write of the run fails once this many bytes of it are written, as on a full disk.
    std::optional<std::size_t> WriteFaultAfter;
    // The platform, the offline services and the cloud operations asked for.
    ServicesOptions Services;
    // A line per delivered high call of an out-port of the active level (SignalTrace).
    bool TraceSignals = false;
    // The route by which a play level's play ends when its time is up (RouteReport).
    EndRoute End = EndRoute::Home;
    // What the runner picks on a results screen, one second after it opens (ResultsReport).
    ResultsChoice Results = ResultsChoice::Home;
    // Set: debug mode on for this run (the settings file is left as it is), the play level's debug servers
    // listening on this address, and frames paced on the real clock while they listen (DebugLinkReport).
    std::optional<std::string> DebugAddress;
    // The step server's port while debugging; 0 takes any free port.
    std::uint16_t DebugStepPort = Nodus::StepSettings::Port;
    // The physics server's port while debugging; 0 takes any free port.
    std::uint16_t DebugPhysicsPort = Nodus::Physics::PxNetworkSettings::Port;
    // The machine scene's server port while debugging; 0 takes any free port.
    std::uint16_t DebugMachinesPort = Nodus::StateMachine::SmNetworkSettings::Port;
    // The port of the settings panel's discovery responder; 0 takes any free port.
    std::uint16_t DebugDiscoveryPort = Nodus::Network::Debugging::DebugSettings::Port;
};

// Where the runners look for their content when none is given: the folder "content" in the current folder,
// then next to the program's folder and next to each folder above it. A content folder holds the folder
// "scenes".
struct ContentSearch {
    std::optional<std::filesystem::path> Found;
    // Every folder looked at, in order, up to the one found.
    std::vector<std::filesystem::path> Looked;
};
ContentSearch FindContentFolder(const std::filesystem::path& current,
                                const std::filesystem::path& programFolder);

// The longest play a run takes: a day, well within the range where the level's float clock still counts
// every fixed step exactly.
inline constexpr float MaxPlaySeconds = 86400.0f;

// Why a play time cannot be played (not a number, negative, beyond MaxPlaySeconds); empty when it can.
std::string PlayTimeProblem(float seconds);

// One change of the scripted input: from Time seconds of play on, the player holds exactly the keyboard keys
// of Actions and the Presses. Line is the entry's line of the script, from 1.
struct InputScriptEntry {
    float Time = 0.0f;
    Core::Input::InputAction Actions = Core::Input::InputAction::None;
    std::vector<ScriptPress> Presses{};
    std::size_t Line = 0;

    friend bool operator==(const InputScriptEntry&, const InputScriptEntry&) = default;
};

// The largest input script a run reads: a script is typed, not recorded, and no day of play needs more.
inline constexpr std::size_t MaxInputScriptBytes = std::size_t{16} << 20;

// One entry per line: the time in seconds, then the actions held from then on, as action names joined by
// '+' ("MoveRight+Jump"), "None", or the bits as a decimal number, each action pressed on its first keyboard
// binding; names may also be device presses (ParseScriptPress: "pad:Jump", "touch:MoveLeft", "key:space").
// Blank lines and '#' comments are skipped, and so is a UTF-8 byte-order mark at the start.
// Times must not decrease. A malformed line fails with FormatException naming its number (and quoting the
// item, ScriptQuoted).
std::vector<InputScriptEntry> ParseInputScript(std::string_view text);

// The grammar of an input script, as `cogmire run --help` gives it, with the names of the actions.
std::string InputScriptGrammar();

// The whole job on a fresh engine: the logo scene starts the application, the first level that progress
// selects is loaded (then the one asked for, if any) and played for the given time with the scripted input,
// the play level ends by the route asked for, which records the run and loads the level after it, and the
// application quits; routes reached in play go on in the level after them. What happened goes to out: the
// start-up log with its times and the levels up before play, then a section per level instance (RunSections)
// with what the reports (ListRunReports) tell of it, then the closing section: the totals, the log of the
// play, the files this run saved and the state digest (LevelDigest) as the last line. Failures go to err: why
// nothing was played, every file whose last save failed, with the reason, and every cloud operation asked for
// that failed; so do the files set aside (a damaged key first). The first content error, and the first click
// or press of the script that reaches nothing, end the run at once (ContentErrorWatch, ScriptDevices::Hold).
// 0 when the level was loaded and played, every save was written and every cloud operation succeeded; 1
// otherwise.
int RunGame(const GameOptions& options, std::ostream& out, std::ostream& err);

} // namespace Assets::Scripts::DevTools
