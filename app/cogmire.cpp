/*
 * Turns the command line into one of three jobs: playing the game, watching a running one, or
 * stepping a single scene. CLI11 writes the parsed values into local variables and option structs,
 * so these live in the same function as the parser. A check answers with a message, an empty one
 * meaning accepted, and runs during the parse, which lets the later conversions rely on it. After
 * the parse a watch leaves first; then the service options are judged, the content folder is
 * settled, and simulation, level list or play follows. The chosen job's return value becomes the
 * exit code.
 */
#include "game/devtools/GameRunner.h"
#include "game/devtools/LevelCatalogueList.h"
#include "game/devtools/LinkWatch.h"
#include "game/devtools/OptionChecks.h"
#include "game/devtools/ProgressNames.h"
#include "game/devtools/ServicesReport.h"
#include "game/devtools/SimRunner.h"
#include "nodus/base/ConversionGuid.h"

#include <CLI/CLI.hpp>

#include <fmt/core.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>
#include <system_error>

namespace {

namespace DevTools = Assets::Scripts::DevTools;

// A whole number from min to max, said in numbers as they are written.
CLI::Validator Count(std::uint64_t min, std::uint64_t max) {
    // The limits are captured by value, since the validator outlives this call. CountError judges
    // the raw text before CLI11 converts it. The second argument is what help shows for the value:
    // Count(1, 5) reads "INT in 1 to 5".
    return CLI::Validator([min, max](std::string& text) { return DevTools::CountError(text, min, max); },
                          fmt::format("INT in {} to {}", min, max));
}

// Follows the kernel's link to the running executable, which holds however the program was
// started. Without that link, argv0 is taken relative to the current folder: "./bin/cogmire"
// started in /work gives /work/./bin. Both lookups report through the error code instead of
// throwing.
std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path();
    return std::filesystem::absolute(argv0, error).parent_path();
}

} // namespace

// The game runner on the headless host, on a simulated clock, from its content.
int main(int argc, char** argv) {
    CLI::App app{"cogmire: runs the game headless on a simulated clock from its content"};
    // Help lists every job with its options; the jobs take the same flag for their own.
    app.set_help_flag();
    // The empty call above removes CLI11's default help flag, which frees -h and --help for this
    // one. A subcommand copies its parent's help flags when it is created, so this has to stand
    // before the add_subcommand calls.
    app.set_help_all_flag("-h,--help",
                          "print the jobs and their options (a job's own: with its name) and exit");
    // Empty: looked for, in the current folder and then next to the program.
    std::string content;
    // A folder given twice takes the last, so a wrapper's defaults give way to what its caller asks for.
    app.add_option("--content", content,
                   "content folder (scenes, templates, machines, catalogues); default: ./content, else the "
                   "content folder next to the program or to a folder above it")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Save files stay with the build, away from the player's own folder.
    std::string data = COGMIRE_DEFAULT_DATA_DIR;
    // The check runs on a folder that was given, not on the built-in default, which CLI11 uses
    // unchecked.
    app.add_option("--data", data, "per-user data folder, where the save files go")
        ->capture_default_str()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
        ->check(CLI::Validator([](std::string& text) { return DevTools::DataFolderError(text); }, "DIR"));

    // Options that need no conversion are written straight into this struct. Those kept in
    // separate strings, such as the door, the quests and the routes, are moved into it after the
    // parse.
    Assets::Scripts::DevTools::GameOptions game;
    // This job is never asked whether it was parsed: it is what remains when neither of the others
    // was. Its options are accepted only after the word "run", so a bare command line plays with
    // the defaults.
    CLI::App* runJob = app.add_subcommand(
        "run",
        "start from the logo scene, load the first level progress selects, play it, save (the default)");
    runJob->add_option("--seconds", game.Seconds, "seconds of play once the first level is up, 0 to 86400")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](std::string& text) {
                float seconds = 0.0f;
                // The number is parsed here as well because a validator sees only the text. "5s"
                // fails the conversion and gets the message below; "5" goes on to PlayTimeProblem
                // for the range.
                if (!CLI::detail::lexical_cast(text, seconds))
                    return "'" + text + "' is no number of seconds";
                return Assets::Scripts::DevTools::PlayTimeProblem(seconds);
            },
            "SECONDS"));
    // Kept as a pointer so that --from and --door can require it: either one without --level ends
    // the parse with an error.
    CLI::Option* levelOption =
        runJob->add_option("--level", game.Level,
                           "catalogue scene to play instead, loaded once the level progress selects is up");
    runJob
        ->add_option("--from", game.From,
                     "catalogue scene loaded before the --level one, so that the asked level is not the run's "
                     "first play level")
        ->needs(levelOption);
    std::string door;
    runJob
        ->add_option("--door", door,
                     "door id (32 hexadecimal digits) stored as the next door before the --level scene loads, "
                     "where the level starts")
        ->needs(levelOption)
        ->check(CLI::Validator(
            [](std::string& text) {
                // An empty string accepts the value. This test is what allows the text to be made
                // into a GuidEx after the parse.
                return Nodus::Conversion::IsGuidEx(text) ? std::string()
                                                         : "'" + text + "' is no door id of 32 hexadecimal digits";
            },
            "ID"));
    runJob
        ->add_option("--progress", game.Progress,
                     "progress variable NAME=VALUE saved with ReloadAll once the stores are read, before the "
                     "first level is chosen (BackupKey.Intro=true, Loot.FermaGun=true, a key's 32 digits=3); "
                     "repeatable")
        ->check(CLI::Validator(
            [](std::string& value) { return Assets::Scripts::DevTools::ProgressSettingError(value); },
            "NAME=VALUE"));
    // Being a vector, this collects the keys of repeated options in the order given, and the check
    // runs on each key separately.
    std::vector<std::string> quests;
    runJob
        ->add_option("--quest", quests,
                     "quest key (32 hexadecimal digits) completed once the stores are read, before the --progress "
                     "values and the first level, as the developers' quest panel completes it; repeatable")
        ->check(CLI::Validator(
            [](std::string& text) {
                return Nodus::Conversion::IsGuidEx(text) ? std::string()
                                                         : "'" + text + "' is no quest key of 32 hexadecimal digits";
            },
            "KEY"));
    // The default does not pass through the check below, yet it is parsed and dereferenced like a
    // given value. It must therefore stay a name that ParseEndRoute knows.
    std::string end = "home";
    runJob
        ->add_option("--end", end,
                     "route that ends the play level's play when its time is up: home, restart, death (the hero's "
                     "object is destroyed), hub or repeat")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](std::string& text) { return Assets::Scripts::DevTools::EndRouteError(text); }, "ROUTE"));
    // The same rule holds here: the default has to be a name that ParseResultsChoice accepts.
    std::string results = "home";
    runJob
        ->add_option("--results", results,
                     "what to pick on a results screen, one second after it opens: home or repeat; prints "
                     "'results: <choice>'")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](std::string& text) { return Assets::Scripts::DevTools::ResultsChoiceError(text); }, "CHOICE"));
    runJob->add_flag("--trace-signals", game.TraceSignals,
                     "print a line per delivered high call of an out-port: 'step <n>: <label>.<port>'");
    std::string script;
    const std::string digestHelp =
        "print the level's state digest after every N steps, as lines 'digest at step <n>: <digest>'";
    // The largest signed 32-bit value, 2147483647, as the top for counts of steps in both the run
    // and the sim job.
    constexpr std::uint64_t MaxCount = std::numeric_limits<std::int32_t>::max();
    runJob->add_option("--digest-every", game.DigestEvery, digestHelp)->check(Count(0, MaxCount));
    runJob
        ->add_option("--input", script,
                     "input script: lines of '<seconds> <items>', items joined by '+' (MoveRight+Jump, "
                     "pad:Jump, click:960,540; below)")
        ->check(CLI::ExistingFile);
    bool listLevels = false;
    runJob->add_flag("--levels", listLevels,
                     "list the scenes of the level catalogue (what --level takes) and exit");
    runJob->footer("\n" + DevTools::InputScriptGrammar());
    runJob
        ->add_option("--platform", game.Services.Platform,
                     "host platform name: Headless (the default), Android or iPhone; Android takes the "
                     "game-services road (sign-in, achievements, cloud)")
        ->check(CLI::Validator([](std::string& text) { return DevTools::PlatformError(text); }, "PLATFORM"));
    runJob->add_option("--player", game.Services.Player,
                       "the player the offline game services sign in (with --platform Android)");
    runJob
        ->add_option("--remote", game.Services.RemoteValues,
                     "offline remote configuration value KEY=VALUE (Ads_TimeWithoutAds=60, LI_Level01=true)")
        ->check(CLI::Validator([](std::string& value) { return DevTools::RemoteValueError(value); },
                               "KEY=VALUE"));
    runJob->add_flag("--cloud-save", game.Services.CloudSave,
                     "after play, copy the level records and progress to the cloud saved game");
    runJob->add_flag("--cloud-load", game.Services.CloudLoad,
                     "once the first level is up, copy the level records and progress back from it");

    // This counts bytes, not steps, so its top is that of size_t and a limit beyond 2 GiB can be
    // given.
    runJob
        ->add_option("--full-disk-after", game.WriteFaultAfter,
                     "make every write to the data folder fail once this many bytes of it are written, as "
                     "on a full disk, to see how the game takes it")
        ->check(Count(0, std::numeric_limits<std::size_t>::max()));

    // Shared by the run's --debug and the watch's --address, so both accept the same addresses.
    const CLI::Validator address(
        [](std::string& text) { return Assets::Scripts::DevTools::AddressProblem(text); }, "ADDRESS");
    std::string debugAddress;
    // Three cases are told apart: absent leaves debugging off, a bare --debug takes the
    // default_str address, and --debug ADDRESS takes the one given. Without default_str the bare
    // form would yield an empty text.
    CLI::Option* debug =
        runJob
            ->add_option(
                "--debug", debugAddress,
                "debug mode on for this run (the settings file is left as it is): the play level's debug "
                "servers listen on ADDRESS (default 127.0.0.1) and frames are paced on the real clock "
                "while they do; prints 'debug link: ...' lines")
            ->expected(0, 1)
            ->default_str("127.0.0.1")
            ->check(address);
    // The flag is what differs from the port validator of the watch job. A game may listen on
    // whatever port is free, so 0 has a meaning here, whereas a watch must name the port to
    // connect to.
    const CLI::Validator anyPort(
        [](std::string& text) { return Assets::Scripts::DevTools::PortProblem(text, true); }, "PORT");
    runJob
        ->add_option("--step-port", game.DebugStepPort,
                     "the step server's port while debugging, 0 for any free one")
        ->capture_default_str()
        ->check(anyPort);
    runJob
        ->add_option("--physics-port", game.DebugPhysicsPort,
                     "the physics server's port while debugging, 0 for any free one")
        ->capture_default_str()
        ->check(anyPort);
    runJob
        ->add_option("--machines-port", game.DebugMachinesPort,
                     "the machine scene's server port while debugging, 0 for any free one")
        ->capture_default_str()
        ->check(anyPort);
    runJob
        ->add_option("--discovery-port", game.DebugDiscoveryPort,
                     "the settings panel's debug discovery responder's port, 0 for any free one")
        ->capture_default_str()
        ->check(anyPort);

    Assets::Scripts::DevTools::WatchOptions watch;
    CLI::App* watchJob = app.add_subcommand(
        "watch",
        "print what a running game's debug link streams: 'step: connected as client <id>, work w', "
        "'step: work w' on each change, 'physics: connected, snapshot of n bodies', once a second "
        "'physics: step k: n bodies (...)', with --machine 'machines: connected: <names>' and 'machine "
        "<name>: <layer> -> <state>', and last 'watch ended: step link work w, physics k steps, n bodies'");
    watchJob->add_option("--address", watch.Address, "the game's address")
        ->capture_default_str()
        ->check(address);
    watchJob->add_option("--seconds", watch.Seconds, "seconds of watching")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](std::string& text) {
                double seconds = 0.0;
                if (!CLI::detail::lexical_cast(text, seconds))
                    return "'" + text + "' is no number of seconds";
                return Assets::Scripts::DevTools::WatchTimeProblem(seconds);
            },
            "SECONDS"));
    watchJob->add_flag("--hold", watch.Hold,
                       "hold the level once connected, and let it run again, seen running, before leaving");
    const CLI::Validator port(
        [](std::string& text) { return Assets::Scripts::DevTools::PortProblem(text, false); }, "PORT");
    watchJob->add_option("--step-port", watch.StepPort, "the game's step server port")
        ->capture_default_str()
        ->check(port);
    watchJob->add_option("--physics-port", watch.PhysicsPort, "the game's physics server port")
        ->capture_default_str()
        ->check(port);
    watchJob->add_option("--machines-port", watch.MachinesPort, "the game's machine scene server port")
        ->capture_default_str()
        ->check(port);
    std::string watchedMachine;
    // The name may be left out, which leaves watchedMachine empty. The option's count, not the
    // text, therefore tells whether machines are to be watched.
    CLI::Option* machine =
        watchJob
            ->add_option("--machine", watchedMachine,
                         "watch the game's machines too and follow NAME (a machine, or the level object whose "
                         "machine it is; default the first listed): 'machines: connected: <names>', "
                         "'machine <name>: <layer> -> <state>' per reported change")
            ->expected(0, 1);
    watchJob->add_option("--picture", watch.Picture,
                         "at the end, write a PNG picture of the bodies by layer, the casts of the last step "
                         "and the trail of every moving body");

    Assets::Scripts::DevTools::SimOptions sim;
    CLI::App* simJob =
        app.add_subcommand("sim", "load a content scene and run it for a number of fixed steps");
    simJob->add_option("--scene", sim.Scene, "content scene holding a SimLevel")->capture_default_str();
    // At 64 steps to the second, 640 steps make 10 seconds of simulated time.
    simJob->add_option("--steps", sim.Steps, "fixed steps of 1/64 s to run")
        ->capture_default_str()
        ->check(Count(0, MaxCount));
    // An interval starts at 1, unlike the number of steps, which may be 0.
    simJob->add_option("--every", sim.Every, "steps between two printed lines")
        ->capture_default_str()
        ->check(Count(1, MaxCount));
    simJob->add_option("--digest-every", sim.DigestEvery, digestHelp)->check(Count(0, MaxCount));
    // At most one job, and none is allowed too, which means run.
    app.require_subcommand(0, 1);
    // The folders may follow the job's name as well.
    runJob->fallthrough();
    // An option the job does not know is handed to the main app, so "sim --data DIR" works like
    // "--data DIR sim". The watch job does not do this and takes the folders only before its name.
    simJob->fallthrough();

    // On a parse error, and also for help, this macro prints the text and returns from main with
    // CLI11's exit code. Whatever follows runs only after all given values were accepted.
    CLI11_PARSE(app, argc, argv);
    if (machine->count() > 0) watch.Machine = watchedMachine;
    // A watch needs no content.
    if (watchJob->parsed()) return Assets::Scripts::DevTools::RunWatch(watch, std::cout, std::cerr);
    // These options are judged together, which a validator of a single value cannot do, so it
    // happens after the parse. It covers the run job, named or not, and comes before the content
    // search, so that a wrong combination is reported first.
    if (!simJob->parsed())
        if (const std::string problem = DevTools::ServicesOptionsError(game.Services); !problem.empty())
            return app.exit(CLI::ValidationError("--player", problem));
    // A folder given with --content is taken as it is, without a search.
    if (content.empty()) {
        std::error_code error;
        const std::filesystem::path current = std::filesystem::current_path(error);
        const Assets::Scripts::DevTools::ContentSearch search =
            Assets::Scripts::DevTools::FindContentFolder(current, ProgramFolder(argv[0]));
        // Found has to be tested before it is dereferenced below. On failure the folders tried are
        // listed, so the user sees where content was expected.
        if (!search.Found) {
            std::cerr << "no content folder found; looked for one in:\n";
            for (const std::filesystem::path& folder : search.Looked)
                std::cerr << "  " << folder.string() << "\n";
            std::cerr << "give one with --content DIR\n";
            return 1;
        }
        content = search.Found->string();
    }
    if (simJob->parsed()) {
        sim.DataFolder = data;
        return Assets::Scripts::DevTools::RunSim(content, sim, std::cout, std::cerr);
    }
    // Listing wins over playing: the other play options are parsed and checked but have no effect.
    // It still needs the content folder, hence its place after the search.
    if (listLevels) return DevTools::PrintLevelCatalogue(content, data, std::cout, std::cerr);
    game.ContentFolder = content;
    game.DataFolder = data;
    game.InputScript = script;
    // An empty text means that no door was asked for, and game.Door keeps its initial value.
    if (!door.empty()) game.Door = Nodus::GuidEx(door);
    for (const std::string& quest : quests) game.Quests.emplace_back(quest);
    // Dereferenced without a test because EndRouteError has accepted the text during the parse.
    // Both functions must know the same names, so a new route has to be added to both.
    game.End = *Assets::Scripts::DevTools::ParseEndRoute(end);
    game.Results = *Assets::Scripts::DevTools::ParseResultsChoice(results);
    // Copied only if --debug was given, so that a run without it leaves DebugAddress untouched.
    if (debug->count() > 0) game.DebugAddress = debugAddress;
    return Assets::Scripts::DevTools::RunGame(game, std::cout, std::cerr);
}
