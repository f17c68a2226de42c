#include "game/devtools/GameRunner.h"
#include "game/core/GameContext.h"

#include "game/core/ApplicationController.h"
#include "game/core/GameClasses.h"
#include "game/core/GameState.h"
#include "game/core/debuglink/DebugLinkSettings.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/devtools/EngineClock.h"
#include "game/core/definitions/DefinitionTypes.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/gameplay/BaseLevel.h"
#include "game/core/gameplay/Level.h"
#include "game/core/input/InputActionNames.h"
#include "game/core/input/InputManager.h"
#include "game/core/logs/AppConsole.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/shell/AdsLevel.h"
#include "game/core/shell/LogoApplicationControllerStarter.h"
#include "game/core/storage/BaseStorage.h"
#include "game/core/storage/IStorageObserver.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIErrorPanel.h"
#include "game/devtools/ContentErrorWatch.h"
#include "game/devtools/ScriptDevices.h"
#include "game/devtools/SlidesReport.h"
#include "game/devtools/RouteReport.h"
#include "game/devtools/RunReports.h"
#include "game/devtools/RunSections.h"
#include "host/core/Engine.h"
#include "host/core/Ref.h"
#include "host/core/Scene.h"
#include "host/engine/Loop.h"
#include "host/platform/Application.h"
#include "host/platform/DataFolder.h"
#include "host/platform/FileReading.h"
#include "host/platform/Logger.h"
#include "host/render/RenderSettings.h"
#include "host/scenes/SceneManager.h"
#include "host/services/OfflineGameServices.h"
#include "host/services/OnlineServices.h"
#include "host/tasks/TaskScheduler.h"
#include "host/time/Time.h"
#include "nodus/base/Exceptions.h"
#include "nodus/step/Step.h"
#include "nodus/timers/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

namespace Assets::Scripts::DevTools {

namespace {

using Core::ApplicationController;
using Core::Input::InputAction;

constexpr float FrameLength = 1.0f / 60.0f;
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
// Simulated seconds the logo and the first load may take before the runner gives up.
constexpr float StartLimit = 180.0f;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

InputAction ParseActions(std::string_view text, std::size_t line, std::vector<ScriptPress>& presses) {
    std::int32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits);
    if (error == std::errc() && end == text.data() + text.size()) {
        constexpr auto Known = static_cast<std::int32_t>(Core::Input::AllInputActions);
        if (bits < 0 || (bits & ~Known) != 0)
            throw Nodus::FormatException(fmt::format("line {}: {} holds no action's bits", line, bits));
        return static_cast<InputAction>(bits);
    }
    InputAction actions = InputAction::None;
    // Every '+' stands between two names, so "Jump+" names an empty action.
    for (bool more = true; more;) {
        const auto plus = text.find('+');
        more = plus != std::string_view::npos;
        const std::string_view name = Trim(text.substr(0, plus));
        if (more) text = text.substr(plus + 1);
        if (std::optional<ScriptPress> press = ParseScriptPress(name, line)) {
            presses.push_back(std::move(*press));
            continue;
        }
        const std::optional<InputAction> found = Core::Input::ParseInputAction(name);
        if (!found)
            throw Nodus::FormatException(fmt::format("line {}: unknown action {}", line, ScriptQuoted(name)));
        actions |= *found;
    }
    return actions;
}

// The runner's player: the scripted lines, played on the devices as the script's times come.
class ScriptInput final {
public:
    ScriptInput(std::vector<InputScriptEntry> script, ScriptDevices& devices)
        : mScript(std::move(script)), mDevices(devices) {}

    // Hands over every entry due by the play time; a click or press that reaches nothing ends the run.
    void Feed(float playTime) {
        while (mNext < mScript.size() && !(mScript[mNext].Time > playTime)) {
            const InputScriptEntry& entry = mScript[mNext++];
            if (const std::string missed = mDevices.Hold(entry.Actions, entry.Presses); !missed.empty())
                throw Nodus::InvalidOperationException(
                    fmt::format("input script line {}: {}", entry.Line, missed));
        }
    }

    // The entries never handed over: those at or after the start of a frame that was not played.
    std::size_t Left() const { return mScript.size() - mNext; }
    float NextTime() const { return mNext < mScript.size() ? mScript[mNext].Time : 0.0f; }

private:
    std::vector<InputScriptEntry> mScript;
    ScriptDevices& mDevices;
    std::size_t mNext = 0;
};


// Colour tags are for the console views.
std::string Plain(std::string text) {
    for (std::size_t open = text.find("<color="); open != std::string::npos; open = text.find("<color=")) {
        const std::size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        text.erase(open, close - open + 1);
    }
    for (std::size_t at = text.find("</color>"); at != std::string::npos; at = text.find("</color>"))
        text.erase(at, 8);
    return text;
}

std::string_view KindTag(Host::LogKind kind) {
    switch (kind) {
    case Host::LogKind::Log:
        return "";
    case Host::LogKind::Warning:
        return "warning: ";
    case Host::LogKind::Error:
        return "error: ";
    case Host::LogKind::Assert:
        return "assert: ";
    case Host::LogKind::Exception:
        return "exception: ";
    }
    return "";
}

// Prints the console's messages from index on; returns the new count.
std::size_t PrintMessages(std::ostream& out, std::size_t from, std::size_t& problems) {
    std::vector<Core::AppConsole::MessageInfo> messages;
    Core::GameContext::Current().Console().ReadLastMessages(messages);
    for (std::size_t i = from; i < messages.size(); ++i) {
        const Core::AppConsole::MessageInfo& message = messages[i];
        if (message.LogType != Host::LogKind::Log) ++problems;
        out << fmt::format("  {:7.3f}s {}{}\n", message.Time, KindTag(message.LogType),
                           Plain(message.Message));
    }
    return messages.size();
}

// The run's saves, file by file: the last save's size, or why it failed; and the files set aside. Other files
// of the data folder are none of the run's doing and are not listed.
class SaveRecord final : public Core::Storage::IStorageObserver {
public:
    SaveRecord() { Core::Storage::BaseStorage::SetObserver(this); }
    SaveRecord(const SaveRecord&) = delete;
    SaveRecord& operator=(const SaveRecord&) = delete;
    ~SaveRecord() override { Core::Storage::BaseStorage::SetObserver(nullptr); }

    void OnFileSaved(const std::filesystem::path& path, std::size_t bytes) override {
        const std::lock_guard lock(mMutex);
        mFiles[path.filename().string()] = {bytes, std::nullopt};
    }
    void OnFileNotSaved(const std::filesystem::path& path, const std::string& reason) override {
        const std::lock_guard lock(mMutex);
        mFiles[path.filename().string()] = {0, reason};
    }
    void OnFileSetAside(const std::filesystem::path& path, const std::filesystem::path& aside,
                        const std::string& reason) override {
        const std::lock_guard lock(mMutex);
        mSetAside.push_back({path.filename().string(), aside.filename().string(), reason});
    }

    // The saved files to out, with the cloud's written (by their names in the folder); the others with their
    // reasons, and the files set aside, to err (a damaged key first: with it every store began anew). The
    // number of files not saved.
    std::size_t Print(std::ostream& out, std::ostream& err, const std::filesystem::path& folder,
                      const std::map<std::string, std::size_t, std::less<>>& cloud) const {
        const std::lock_guard lock(mMutex);
        for (const SetAsideFile& file : mSetAside)
            if (file.Name == Core::Storage::BaseStorage::KeyFileName)
                err << fmt::format(
                    "the key file {} in {} was damaged ({}); it is kept as {}, and this run began a "
                    "new game: the stores of the old key are set aside\n",
                    file.Name, folder.string(), file.Reason, file.Aside);
        for (const SetAsideFile& file : mSetAside)
            if (file.Name != Core::Storage::BaseStorage::KeyFileName)
                err << fmt::format("set aside: {} as {} in {}: {}\n", file.Name, file.Aside, folder.string(),
                                   file.Reason);
        std::size_t failed = 0;
        out << "saved files in " << folder.string() << ":\n";
        for (const auto& [name, file] : mFiles) {
            if (file.Failure) {
                ++failed;
                err << fmt::format("not saved: {} in {}: {}\n", name, folder.string(), *file.Failure);
            } else {
                out << fmt::format("  {} ({} bytes)\n", name, file.Bytes);
            }
        }
        for (const auto& [name, bytes] : cloud) out << fmt::format("  {} ({} bytes)\n", name, bytes);
        if (failed == mFiles.size() && cloud.empty()) out << "  none\n";
        return failed;
    }

private:
    struct File {
        std::size_t Bytes = 0;
        std::optional<std::string> Failure;
    };
    struct SetAsideFile {
        std::string Name;
        std::string Aside;
        std::string Reason;
    };
    mutable std::mutex mMutex;
    std::map<std::string, File> mFiles;
    std::vector<SetAsideFile> mSetAside;
};

std::vector<InputScriptEntry> ReadInputScript(const std::filesystem::path& path) {
    if (path.empty()) return {};
    std::vector<std::uint8_t> bytes;
    try {
        // A pipe is read too, for a script handed through process substitution.
        bytes = Host::ReadBoundedFile(path, MaxInputScriptBytes, Host::PipeReading::Read);
    } catch (const Host::UnfitFileError& unfit) {
        throw Nodus::IOException(fmt::format("The input script cannot be read: {}", unfit.what()));
    } catch (const std::filesystem::filesystem_error&) {
        throw Nodus::FileNotFoundException("The input script " + path.string() + " cannot be read.");
    }
    return ParseInputScript(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

struct Outcome {
    bool Loaded = false;
    bool Played = false;
    // Console messages printed so far.
    std::size_t Printed = 0;
    // The report's last line, RunTotals::Digest; empty for none.
    std::string Digest;
};

// Why the active level is not the awake level of the scene asked for: what the shell showed, or what the
// scene holds.
std::string NoLevelReason(const ApplicationController* controller, const Host::SceneManager& scenes,
                          const std::string& sceneAsked, bool startupOver) {
    if (controller == nullptr) return "the logo scene made no application controller";
    const Core::UI::UIController* interface = controller->UIController();
    const Core::UI::UIErrorPanel* panel = interface != nullptr && interface->CommonPart != nullptr
                                              ? interface->CommonPart->ErrorPanel
                                              : nullptr;
    if (panel != nullptr && !panel->Message().empty()) return "the error panel reads: " + panel->Message();
    if (!startupOver) return fmt::format("start-up had not ended after {:.0f} s", StartLimit);
    if (sceneAsked.empty()) return "the level progress selects did not come up";
    const Host::Scene* scene = scenes.GetSceneByName(sceneAsked);
    std::string reason = scene == nullptr || !scene->isLoaded()
                             ? "the scene " + sceneAsked + " is not loaded"
                             : "the scene " + sceneAsked + " holds no level";
    const Core::LevelsDefines* catalogue = Core::DefaultTemplatesLinker::Instance().LevelsDefines;
    const Core::LevelDefineDesc* entry = catalogue != nullptr ? catalogue->TryGet(sceneAsked) : nullptr;
    if (entry != nullptr && !entry->IsExistFlagOfType(Core::TypeOfLevels::Game))
        reason += " (the level catalogue does not mark it as a level of the game)";
    return reason;
}

Outcome Run(const GameOptions& options, std::ostream& out, std::ostream& err, Host::Engine& engine,
            ServicesReport& services) {
    Outcome outcome;
    std::size_t& printed = outcome.Printed;
    std::size_t problems = 0;
    const std::vector<InputScriptEntry> script = ReadInputScript(options.InputScript);
    const ContentErrorWatch content(engine);

    DeclareDefinitionClasses(engine.classes());
    DeclareGameClasses(engine.classes());

    Host::Loop& loop = engine.loop();
    // A content error ends the run in the frame that met it.
    const auto runFrame = [&] {
        loop.RunFrame();
        content.ThrowIfFound();
    };
    const auto limitFrames = static_cast<int>(std::ceil(StartLimit / FrameLength));
    // Frames until the condition holds or the limit is reached.
    const auto runUntil = [&](const auto& done) {
        for (int frame = 0; frame < limitFrames && !done(); ++frame) {
            // Worker threads read the save files in real time; no simulated time passes while they do.
            engine.tasks().WaitForWorkerJobs(std::chrono::seconds(30));
            runFrame();
        }
    };
    RunSections sections(out);
    const RunContext::RunUntil runFrames = [&](const std::function<bool()>& done) { runUntil(done); };
    RunContext run{engine, options, out, err, runFrames, sections};
    RunReports reports;
    // Made before the engine, which it sets up.
    reports.Add(services);
    ListRunReports(reports, run);

    Host::SceneManager& scenes = engine.scenes();
    Host::Scene* untitled = scenes.activeScene();
    Host::Scene* logo = scenes.LoadScene("Logo");
    scenes.SetActiveScene(logo);
    scenes.UnloadSceneAsync(untitled);
    Host::Ref<Core::LogoApplicationControllerStarter> starter =
        logo->FindComponent<Core::LogoApplicationControllerStarter>();
    if (!starter) throw Nodus::InvalidOperationException("The Logo scene holds no logo starter.");

    out << "start-up from the logo scene:\n";
    // The reports follow every level from its wake, from the frame the application is made on. From the start
    // of play each level woken but the advert level begins a section of the report, played until the play
    // time is up.
    enum class Phase { StartUp, Play, AfterPlay };
    Phase phase = Phase::StartUp;
    Nodus::Subscription levelAwake;
    const auto followLevels = [&] {
        ApplicationController* application = ApplicationController::Instance();
        if (levelAwake || application == nullptr) return;
        levelAwake = application->OnLevelAwake.Subscribe([&](Core::Gameplay::BaseLevel& awake) {
            if (phase != Phase::StartUp && dynamic_cast<Core::AdsLevel*>(&awake) == nullptr)
                reports.BeginSection(run, awake, phase == Phase::Play);
            reports.LevelAwake(run, awake);
        });
    };
    // A level up after a route has its section, begun as it woke.
    const auto sectionOf = [&](Core::Gameplay::BaseLevel& up) {
        const RunSection* open = sections.Open();
        if (open == nullptr || open->Level.get() != &up) reports.BeginSection(run, up, phase == Phase::Play);
    };
    bool startupOver = false;
    bool storesRead = false;
    runUntil([&] {
        followLevels();
        // Start-up reads the stores well before it chooses the first level, a few frames later.
        if (!storesRead && Core::GameContext::Current().Progress().IsInitialized()) {
            storesRead = true;
            reports.StoresRead(run);
        }
        startupOver = startupOver || !starter || starter->IsFinished();
        ApplicationController* controller = ApplicationController::Instance();
        return startupOver && (controller == nullptr || !controller->InLoadingLevelState());
    });
    printed = PrintMessages(out, printed, problems);
    ApplicationController* controller = ApplicationController::Instance();
    run.Controller = controller;
    reports.StartUpOver(run);

    // The awake level, or none with the reason given.
    const auto awakeLevel = [&](const std::string& sceneAsked) -> Core::Gameplay::BaseLevel* {
        Core::Gameplay::BaseLevel* level = controller != nullptr ? controller->ActiveLevel() : nullptr;
        if (level != nullptr && level->IsAwake() && (sceneAsked.empty() || level->SceneName() == sceneAsked))
            return level;
        err << fmt::format("no level was started after {:.3f} s ({} frames); {}\n",
                           engine.time().unscaledTime(), engine.time().frameCount(),
                           NoLevelReason(controller, scenes, sceneAsked, startupOver));
        return nullptr;
    };
    const auto idOf = [](const Core::Gameplay::BaseLevel* level) {
        const auto* playLevel = dynamic_cast<const Core::Gameplay::Level*>(level);
        if (playLevel != nullptr) return playLevel->Id();
        // Levels without objects are known by their scene's catalogue entry.
        const Core::LevelsDefines* catalogue = Core::DefaultTemplatesLinker::Instance().LevelsDefines;
        const Core::LevelDefineDesc* entry =
            catalogue != nullptr && level != nullptr ? catalogue->TryGet(level->SceneName()) : nullptr;
        return entry != nullptr ? entry->Id : Nodus::GuidEx::Empty;
    };
    const auto printUp = [&](std::string_view which, const Core::Gameplay::BaseLevel& up) {
        out << fmt::format("{}: {} ({}), up at {:.3f} s, frame {}\n", which, up.SceneName(), idOf(&up).ToString(),
                           engine.time().unscaledTime(), engine.time().frameCount());
    };
    Core::Gameplay::BaseLevel* level = awakeLevel("");
    if (level == nullptr) return outcome;
    printUp("first level after the logo", *level);
    // Slides move on by themselves once their minimum time is over; play, and the script, go on in the level
    // they lead to. False when no level came up after them.
    const auto passSlides = [&]() {
        Core::ComicsLevel* slides = SlidesReport::SlidesOf(level);
        if (slides == nullptr) return true;
        SlidesReport report(*slides);
        runUntil([&] {
            report.Advance();
            Core::Gameplay::BaseLevel* active = controller->ActiveLevel();
            return report.ViewComplete() && !controller->InLoadingLevelState() && active != level &&
                   active != nullptr && active->IsAwake();
        });
        printed = PrintMessages(out, printed, problems);
        out << report.Line() << "\n";
        if (!report.ViewComplete()) return true;
        level = awakeLevel("");
        if (level == nullptr) return false;
        printUp("level after the slides", *level);
        return true;
    };
    const std::string firstScene = level->SceneName();
    if ((options.Level.empty() || options.Level == firstScene) && !passSlides()) return outcome;
    reports.LevelUp(run, *level, LevelUpKind::First);

    if (!options.Level.empty() && (options.Level != firstScene || !options.From.empty())) {
        const Core::LevelsDefines* catalogue = Core::DefaultTemplatesLinker::Instance().LevelsDefines;
        const auto entryOf = [&](const std::string& scene) -> const Core::LevelDefineDesc* {
            const Core::LevelDefineDesc* entry = catalogue != nullptr ? catalogue->TryGet(scene) : nullptr;
            if (entry == nullptr) err << "no level named " << scene << " in the level catalogue\n";
            return entry;
        };
        // The level loaded and up, told as which; none when it did not come up.
        const auto bringUp = [&](const Core::LevelDefineDesc& entry, std::string_view which) {
            Host::Task<void> load = controller->LoadLevel(entry.Id);
            runUntil([&] { return load.IsCompleted(); });
            printed = PrintMessages(out, printed, problems);
            level = awakeLevel(entry.Name);
            if (level != nullptr) printUp(which, *level);
            return level != nullptr;
        };
        const Core::LevelDefineDesc* asked = entryOf(options.Level);
        if (asked == nullptr) return outcome;
        if (!options.From.empty()) {
            const Core::LevelDefineDesc* from = entryOf(options.From);
            if (from == nullptr || !bringUp(*from, "level before the asked one")) return outcome;
        }
        if (options.Door) Core::GameContext::Current().Progress().SetNextDoor(*options.Door);
        if (!bringUp(*asked, "level asked for")) return outcome;
        if (!passSlides()) return outcome;
        reports.LevelUp(run, *level, LevelUpKind::Asked);
    }
    outcome.Loaded = true;

    auto* playLevel = dynamic_cast<Core::Gameplay::Level*>(level);
    // Follows the level played from the start: once it is gone its address may be the next level's.
    const Host::Ref<Core::Gameplay::BaseLevel> played(level);
    reports.BeginSection(run, *level, true);
    out << "level record before play: " << RouteReport::RecordText(*controller, idOf(level)) << "\n";

    ScriptDevices devices(controller->InputProvider(), controller->InputManager(), out, !script.empty());
    ScriptInput input(script, devices);

    const double playStart = engine.time().unscaledTimeAsDouble();
    run.Devices = &devices;
    run.PlayStart = playStart;
    phase = Phase::Play;
    reports.PlayStart(run, *level);
    // The play time was checked against MaxPlaySeconds: the frame count fits.
    const auto playFrames = static_cast<int>(std::ceil(options.Seconds / FrameLength));
    float lastFrameStart = 0.0f;
    // Routes reached in play leave their level's section; play goes on in the next level, in a section of its
    // own.
    RouteReport routes(*controller, out,
                       [&](Core::Gameplay::Level& left, const Core::Gameplay::LevelRoute& route) {
                           reports.LeaveLevel(run, &left, &route);
                       });
    for (int i = 0; i < playFrames; ++i) {
        lastFrameStart = static_cast<float>(engine.time().unscaledTimeAsDouble() - playStart);
        input.Feed(lastFrameStart);
        engine.tasks().WaitForWorkerJobs(std::chrono::seconds(30));
        runFrame();
        reports.Frame(run);
        if (routes.Poll())
            if (Core::Gameplay::BaseLevel* next = controller->ActiveLevel()) {
                sectionOf(*next);
                reports.LevelUp(run, *next, LevelUpKind::Next);
            }
    }
    if (played.get() == nullptr) {
        level = nullptr;
        playLevel = nullptr;
    }
    if (controller->ActiveLevel() != level && !routes.Pending()) {
        level = controller->ActiveLevel();
        playLevel = dynamic_cast<Core::Gameplay::Level*>(level);
    }
    const auto playTime = static_cast<float>(engine.time().unscaledTimeAsDouble() - playStart);
    phase = Phase::AfterPlay;

    // The level may have ended meanwhile (a script, the hero's death); one still coming up after a route
    // takes no route of its own, whatever the load's pace, as the load would refuse it.
    const bool stillActive = controller->ActiveLevel() == level && level != nullptr && level->IsAwake() &&
                             !controller->InLoadingLevelState();
    EndOfPlay end{stillActive ? playLevel : nullptr, routes.RouteTaken()};
    reports.PlayEnd(run, end);
    // The level ends by the route asked for, which leaves its section; the route records the run in level
    // time.
    if (end.Level != nullptr && !RouteReport::Take(*end.Level, options.End, err)) return outcome;
    // Without that route the play ended in the level of the open section: gone, or woken after a route and
    // still coming up.
    const RunSection* last = sections.Open();
    auto* lastLevel = last != nullptr ? dynamic_cast<Core::Gameplay::Level*>(last->Level.get()) : nullptr;
    reports.LeaveLevel(run, lastLevel != nullptr && lastLevel->IsAwake() ? lastLevel : nullptr, nullptr);
    // The level loaded after the route has a section of its own, not played.
    if (routes.Pending()) {
        runUntil([&] { return routes.Poll(); });
        level = controller->ActiveLevel();
        if (routes.Pending() || level == nullptr || !level->IsAwake()) {
            err << "no level was loaded after the route: "
                << NoLevelReason(controller, scenes, "", startupOver) << "\n";
            return outcome;
        }
        sectionOf(*level);
        reports.LevelUp(run, *level, LevelUpKind::Next);
    }
    run.Totals.Routes = routes.Routes();
    reports.BeginClosing(run, playTime);
    if (input.Left() > 0) {
        const std::string lastFrame =
            playFrames > 0 ? fmt::format("the last frame of play started at {:.3f} s", lastFrameStart)
                           : std::string("no frame was played");
        out << fmt::format("input script: {} {} from {:.3f} s on not played ({})\n", input.Left(),
                           input.Left() == 1 ? "line" : "lines", input.NextTime(), lastFrame);
    }
    reports.RunEnd(run);
    outcome.Digest = run.Totals.Digest;
    // A level the hero's death ended was played to its end, its route taken or not yet.
    outcome.Played = stillActive || routes.RouteTaken() || end.EndedInPlay;

    const bool endedAwake = level != nullptr && level == controller->ActiveLevel() && level->IsAwake();
    controller->Quit();
    if (endedAwake)
        out << fmt::format("level taken down on quitting: {}\n", level->IsAwake() ? "no" : "yes");
    out << "log of the play:\n";
    printed = PrintMessages(out, printed, problems);
    out << fmt::format("{} warnings and errors in the log\n", problems);
    return outcome;
}

} // namespace

ContentSearch FindContentFolder(const std::filesystem::path& current,
                                const std::filesystem::path& programFolder) {
    ContentSearch search;
    const auto look = [&](const std::filesystem::path& folder) {
        const std::filesystem::path content = folder / "content";
        if (std::find(search.Looked.begin(), search.Looked.end(), content) != search.Looked.end())
            return false;
        search.Looked.push_back(content);
        std::error_code error;
        if (std::filesystem::is_directory(content / "scenes", error)) search.Found = content;
        return search.Found.has_value();
    };
    if (look(current)) return search;
    std::error_code error;
    std::filesystem::path folder = std::filesystem::weakly_canonical(programFolder, error);
    if (error) folder = programFolder;
    for (;;) {
        if (look(folder)) return search;
        if (!folder.has_relative_path()) return search;
        folder = folder.parent_path();
    }
}

std::string PlayTimeProblem(float seconds) {
    std::string why;
    if (std::isnan(seconds))
        why = "it is not a number";
    else if (seconds < 0.0f)
        why = "it is negative";
    else if (!(seconds <= MaxPlaySeconds))
        why = fmt::format("the longest play is {} s (a day)", MaxPlaySeconds);
    return why.empty() ? why : fmt::format("a play time of {} s cannot be played: {}", seconds, why);
}

std::vector<InputScriptEntry> ParseInputScript(std::string_view text) {
    // Editors on some systems begin a UTF-8 text with its byte-order mark.
    if (text.starts_with(Utf8ByteOrderMark)) text.remove_prefix(Utf8ByteOrderMark.size());
    std::vector<InputScriptEntry> entries;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (const auto comment = line.find('#'); comment != std::string_view::npos)
            line = line.substr(0, comment);
        line = Trim(line);
        if (line.empty()) continue;

        const auto gap = line.find_first_of(" \t");
        if (gap == std::string_view::npos)
            throw Nodus::FormatException(
                fmt::format("line {}: a time and the actions are needed", lineNumber));
        const std::string_view timeText = line.substr(0, gap);
        float time = 0.0f;
        const auto [timeEnd, error] =
            std::from_chars(timeText.data(), timeText.data() + timeText.size(), time);
        if (error != std::errc() || timeEnd != timeText.data() + timeText.size() || !std::isfinite(time) ||
            time < 0.0f)
            throw Nodus::FormatException(
                fmt::format("line {}: {} is no time in seconds", lineNumber, ScriptQuoted(timeText)));
        if (!entries.empty() && time < entries.back().Time)
            throw Nodus::FormatException(fmt::format("line {}: the time goes back", lineNumber));
        InputScriptEntry& entry = entries.emplace_back();
        entry.Time = time;
        entry.Line = lineNumber;
        entry.Actions = ParseActions(Trim(line.substr(gap)), lineNumber, entry.Presses);
    }
    return entries;
}

std::string InputScriptGrammar() {
    std::string actions;
    for (const Core::Input::InputActionName& entry : Core::Input::InputActionNames)
        actions += (actions.empty() ? "" : ", ") + std::string(entry.Name);
    return fmt::format(
        "Input script (--input FILE, at most {} MiB): a line per change of what the player holds,\n"
        "  <seconds> <item>+<item>+...\n"
        "seconds of play, never fewer than the line before; '#' starts a comment. From then on exactly the\n"
        "line's items are held:\n"
        "  <action>               the action's first keyboard key; None holds nothing, a number the action "
        "bits\n"
        "  pad:<action>           the action's first gamepad control\n"
        "  touch:<action>         its on-screen button, or a tap of the screen for touch:TapOnScreen\n"
        "  key:<key>              a key of the keyboard by name (key:space, key:escape)\n"
        "and these act once when the line is played:\n"
        "  click:<x>,<y>          a pointer press and release at that point of the screen (pixels from the\n"
        "                         bottom left); prints \"click at (<x>, <y>): <control>\" (or \"nothing\")\n"
        "  press:<name>           the first shown control of the active panel named so or showing that text\n"
        "  focus:lost|focus:back  the application loses or regains its focus\n"
        "A click or press that reaches nothing ends the run: standard error names the line, the exit code is "
        "1.\n"
        "Actions: {}; the input description's own names (SitDown, TapOnScreen) also serve.\n",
        MaxInputScriptBytes >> 20, actions);
}

int RunGame(const GameOptions& options, std::ostream& out, std::ostream& err) {
    // Everything process-wide a run leaves behind is cleared before and after, as in a process of its own.
    Core::GameStateScope gameState;
    Core::GameContext::Current().Part<Core::DebugLink::DebugLinkSettings>().Ports[std::string(
        Core::DebugLink::DebugLinkSettings::Discovery)] = options.DebugDiscoveryPort;
    if (options.DebugAddress) {
        auto& link = Core::GameContext::Current().Part<Core::DebugLink::DebugLinkSettings>();
        link.DebugThisRun = true;
        link.Address = *options.DebugAddress;
        link.Ports["step"] = options.DebugStepPort;
        link.Ports["physics"] = options.DebugPhysicsPort;
        link.Ports["machines"] = options.DebugMachinesPort;
        link.PaceFrames = true;
    }
    try {
        if (const std::string problem = PlayTimeProblem(options.Seconds); !problem.empty())
            throw Nodus::ArgumentOutOfRangeException(problem);
        std::error_code error;
        if (!std::filesystem::is_directory(options.ContentFolder, error))
            throw Nodus::IOException("The content folder " + options.ContentFolder.string() +
                                     " does not exist.");
        const SaveRecord saves;
        Host::EngineOptions engineOptions;
        engineOptions.contentFolder = options.ContentFolder;
        engineOptions.dataFolder = options.DataFolder;
        engineOptions.version = "0.1";
        engineOptions.frameLength = FrameLength;
        ServicesReport services(options.Services);
        services.Configure(engineOptions);
        auto engine = std::make_unique<Host::Engine>(engineOptions);
        if (options.WriteFaultAfter)
            engine->dataFolder().SetWriteFault({.failAfterBytes = *options.WriteFaultAfter});
        EngineClock clock(engine->time());
        Nodus::Timers::SetClock(clock);
        // Until start-up hooks the log collector in, the console gathers the host log itself.
        Host::Engine& current = *engine;
        // Taken here: the log may deliver from a worker thread, which has no game of its own.
        Core::AppConsole& console = Core::GameContext::Current().Console();
        current.log().SetHandler(
            [&current, &console](const std::string& message, const std::string& stack, Host::LogKind kind) {
                console.LogMessage(current.time().realtimeSinceStartup(), message, stack, kind);
            });
        out << fmt::format("cogmire run: content {}, data {}, {:.3f} s of play, frames of {:.4f} s\n",
                           current.options().contentFolder.string(), current.dataFolder().path().string(),
                           options.Seconds, FrameLength);
        Outcome outcome;
        try {
            outcome = Run(options, out, err, current, services);
        } catch (...) {
            Nodus::Timers::ResetClock();
            throw;
        }
        // The engine goes first, so the saves of its teardown are listed too.
        const std::filesystem::path data = current.dataFolder().path();
        Nodus::Timers::ResetClock();
        engine.reset();
        std::vector<Core::AppConsole::MessageInfo> teardown;
        Core::GameContext::Current().Console().ReadLastMessages(teardown);
        if (teardown.size() > outcome.Printed) {
            out << "log of the teardown:\n";
            std::size_t problems = 0;
            PrintMessages(out, outcome.Printed, problems);
        }
        const std::size_t notSaved =
            saves.Print(out, err, data, Host::OnlineServices::OfflineGames().Written());
        if (!outcome.Digest.empty()) out << "state digest: " << outcome.Digest << "\n";
        return outcome.Loaded && outcome.Played && notSaved == 0 && services.Succeeded() ? 0 : 1;
    } catch (const std::exception& e) {
        err << "failed: " << e.what() << "\n";
        return 1;
    }
}

} // namespace Assets::Scripts::DevTools
