#include "AllocCounter.h"
#include "Median.h"
#include "ThreadClock.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameClasses.h"
#include "game/core/GameState.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/gameplay/BaseLevel.h"
#include "game/core/gameplay/Level.h"
#include "game/core/shell/LogoApplicationControllerStarter.h"
#include "game/devtools/ContentErrorWatch.h"
#include "game/devtools/EngineClock.h"
#include "game/devtools/GameRunner.h"
#include "game/devtools/RouteReport.h"
#include "game/devtools/RunReports.h"
#include "game/devtools/RunSections.h"
#include "game/devtools/ScriptDevices.h"
#include "game/devtools/ServicesReport.h"
#include "host/core/Engine.h"
#include "host/core/Ref.h"
#include "host/core/Scene.h"
#include "host/core/SceneObservers.h"
#include "host/engine/Loop.h"
#include "host/platform/Logger.h"
#include "host/scenes/SceneManager.h"
#include "host/tasks/TaskScheduler.h"
#include "nodus/base/Subscription.h"
#include "nodus/step/Step.h"
#include "nodus/timers/Clock.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

// The game as `cogmire run` plays it: the application started from the logo scene, a content level loaded
// through the level catalogue, and each frame the host's loop (input, interface, level, views) and the
// runner's reports. The level is MachineRoom's scene with its room made `copies` times side by side (one
// hero), written by the benchmark into a content folder of its own.
// - GameFrame/<copies>: whole frames of one fixed step each, in turns with the level's step alone, both
//   timed in the case; frame_over_step is the one over the other, allocs_per_frame the heap allocations of
//   the warm frames, reports_share the part of the frame the runner's reports take; the times are the
//   medians over the iterations, each a repetition of both. Making and destroying objects allocates (their
//   scene objects, models and machines, and the records asking for them): allocs_per_quiet_frame counts the
//   allocations of the warm frames in which the level made and destroyed none and left none asked for,
//   quiet_frames their share; made_per_frame and made_per_step count the objects the level made in the
//   frames and in the steps alone; frame_within_limit is 1 when frame_over_step is at most 1.5, as the
//   summary's pass or FAIL line says. A run fails when a frame ran no level step, and when a quiet frame
//   allocated.
// - GameStartUp/<copies>: the level's load through the catalogue, from the request until it is awake;
//   ns_per_object is the median of those times over the objects of its scene.
namespace {

namespace fs = std::filesystem;
namespace DevTools = Assets::Scripts::DevTools;
namespace Core = Assets::Scripts::Core;
using nlohmann::json;

constexpr float RoomWidth = 64.0f;
constexpr float StartLimit = 180.0f;
// The most a whole frame may cost over its level step alone.
constexpr double FrameLimit = 1.5;

class NullBuffer final : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// "Name" of the copy: the first copy keeps the room's own names.
std::string Copied(const std::string& name, int copy) {
    return copy == 0 ? name : name + "_" + std::to_string(copy);
}

// A label of the copy; "Object.Port" names a port of a labelled object, whose label is what is copied.
std::string CopiedLabel(const std::string& label, int copy) {
    if (label.empty()) return label;
    const auto dot = label.find('.');
    if (dot == std::string::npos) return Copied(label, copy);
    return Copied(label.substr(0, dot), copy) + label.substr(dot);
}

// Object paths inside the room and labels point into the same copy.
void Relabel(json& value, int copy) {
    if (value.is_array()) {
        for (json& item : value) Relabel(item, copy);
        return;
    }
    if (!value.is_object()) return;
    for (auto it = value.begin(); it != value.end(); ++it) {
        json& item = it.value();
        if (it.key() == "mLabel" && item.is_string()) {
            item = CopiedLabel(item.get<std::string>(), copy);
        } else if (it.key() == "mExternalLabels" && item.is_array()) {
            for (json& label : item)
                if (label.is_string()) label = CopiedLabel(label.get<std::string>(), copy);
        } else if (it.key() == "object" && item.is_string()) {
            const std::string path = item.get<std::string>();
            const std::string prefix = "Level/Root/";
            if (path.rfind(prefix, 0) == 0) {
                const std::string rest = path.substr(prefix.size());
                const auto slash = rest.find('/');
                const std::string head = rest.substr(0, slash);
                if (head != "Hero")
                    item = prefix + Copied(head, copy) + (slash == std::string::npos ? "" : rest.substr(slash));
            }
        } else {
            Relabel(item, copy);
        }
    }
}

// MachineRoom's scene with the objects of its Root but the hero and the music copied along x.
json CopiedRoom(const fs::path& content, int copies) {
    std::ifstream file(content / "scenes" / "MachineRoom.json");
    json scene = json::parse(file);
    json& level = scene.at("objects").at(0);
    json* root = nullptr;
    for (json& child : level.at("children"))
        if (child.value("name", "") == "Root") root = &child;
    if (root == nullptr) throw std::runtime_error("MachineRoom has no Root");
    const json room = root->at("children");
    json children = json::array();
    for (int copy = 0; copy < copies; ++copy) {
        for (json object : room) {
            const std::string name = object.value("name", "");
            if (copy > 0 && (name == "Hero" || name == "Music")) continue;
            if (copy > 0) {
                object["name"] = Copied(name, copy);
                Relabel(object, copy);
                json& position = object["position"];
                if (!position.is_array()) position = json::array({0.0, 0.0, 0.0});
                position[0] = position[0].get<double>() + RoomWidth * copy;
            }
            children.push_back(std::move(object));
        }
    }
    (*root)["children"] = std::move(children);
    return scene;
}

// A content folder of the project's own content with MachineRoom's scene replaced by the copies.
class CopiedContent {
public:
    explicit CopiedContent(int copies)
        : mFolder(fs::temp_directory_path() /
                  ("cogmire-bench-game-" + std::to_string(::getpid()) + "-" + std::to_string(copies))) {
        const fs::path source = COGMIRE_SOURCE_DIR "/content";
        fs::remove_all(mFolder);
        fs::create_directories(mFolder / "content" / "scenes");
        for (const fs::directory_entry& entry : fs::directory_iterator(source))
            if (entry.path().filename() != "scenes")
                fs::create_symlink(entry.path(), mFolder / "content" / entry.path().filename());
        for (const fs::directory_entry& entry : fs::directory_iterator(source / "scenes"))
            if (entry.path().filename() != "MachineRoom.json")
                fs::create_symlink(entry.path(), mFolder / "content" / "scenes" / entry.path().filename());
        std::ofstream(mFolder / "content" / "scenes" / "MachineRoom.json") << CopiedRoom(source, copies).dump();
    }
    ~CopiedContent() {
        std::error_code ignored;
        fs::remove_all(mFolder, ignored);
    }
    CopiedContent(const CopiedContent&) = delete;
    CopiedContent& operator=(const CopiedContent&) = delete;

    fs::path Content() const { return mFolder / "content"; }
    fs::path Data() const { return mFolder / "data"; }

private:
    fs::path mFolder;
};

std::size_t ObjectsUnder(const Host::SceneObject& object) {
    std::size_t count = 1;
    const Host::Transform& transform = object.transform();
    for (std::size_t i = 0; i < transform.childCount(); ++i) count += ObjectsUnder(transform.GetChild(i)->sceneObject());
    return count;
}

// Objects entering the scene outside the level's own making (an effect a view leaves as its object goes, the
// frame after) are made objects too.
class EnteredObjects final : public Host::ISceneObserver {
public:
    void OnEnterScene(Host::SceneObject&) override { ++Count; }
    void OnComponentAdded(Host::SceneComponent&) override { ++Count; }
    std::uint64_t Count = 0;
};

// The application up on a fresh engine, as the runner brings it up, with the runner's reports listed.
class Game {
public:
    explicit Game(int copies)
        : mContent(copies), mServices(DevTools::ServicesOptions{}), mOut(&mNull), mErr(&mNull), mSections(mOut) {
        mOptions.ContentFolder = mContent.Content();
        mOptions.DataFolder = mContent.Data();
        mOptions.Level = "MachineRoom";
        Host::EngineOptions engineOptions;
        engineOptions.contentFolder = mOptions.ContentFolder;
        engineOptions.dataFolder = mOptions.DataFolder;
        engineOptions.version = "0.1";
        // One fixed step a frame: the frame and the step alone do the same level work.
        engineOptions.frameLength = Nodus::Step::DeltaTime;
        mServices.Configure(engineOptions);
        mEngine = std::make_unique<Host::Engine>(engineOptions);
        mClock = std::make_unique<DevTools::EngineClock>(mEngine->time());
        Nodus::Timers::SetClock(*mClock);
        mEngine->log().SetHandler([](const std::string&, const std::string&, Host::LogKind) {});
        mWatch = std::make_unique<DevTools::ContentErrorWatch>(*mEngine);
        Assets::Scripts::DeclareDefinitionClasses(mEngine->classes());
        Assets::Scripts::DeclareGameClasses(mEngine->classes());
        mRun = std::make_unique<DevTools::RunContext>(DevTools::RunContext{
            *mEngine, mOptions, mOut, mErr, [this](const std::function<bool()>& done) { RunUntil(done); },
            mSections});
        mReports = std::make_unique<DevTools::RunReports>();
        mReports->Add(mServices);
        DevTools::ListRunReports(*mReports, *mRun);
        StartUp();
    }
    // The reports before the engine they watch, as the runner ends a run.
    ~Game() {
        // As the runner ends: the level goes through its own teardown before the engine, so the objects still
        // up hand back what they took from the shared pools.
        if (mController != nullptr) mController->Quit();
        mEngine->sceneObservers().Remove(mEntered);
        mLevel = nullptr;
        mRoutes.reset();
        mDevices.reset();
        mReports.reset();
        mWatch.reset();
        mEngine.reset();
        Nodus::Timers::ResetClock();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loads the level of the copies through the catalogue; the processor time it took.
    double LoadLevel() {
        const Core::LevelsDefines* catalogue = Core::DefaultTemplatesLinker::Instance().LevelsDefines;
        const Core::LevelDefineDesc* asked = catalogue != nullptr ? catalogue->TryGet("MachineRoom") : nullptr;
        if (asked == nullptr) throw std::runtime_error("MachineRoom is not in the level catalogue");
        const double start = Bench::ThreadNanoseconds();
        Host::Task<void> load = mController->LoadLevel(asked->Id);
        RunUntil([&] {
            if (!load.IsCompleted()) return false;
            const Core::Gameplay::BaseLevel* level = mController->ActiveLevel();
            return level != nullptr && level->IsAwake() && level->SceneName() == "MachineRoom";
        });
        const double spent = Bench::ThreadNanoseconds() - start;
        mLevel = dynamic_cast<Core::Gameplay::Level*>(mController->ActiveLevel());
        if (mLevel == nullptr || !mLevel->IsAwake()) throw std::runtime_error("MachineRoom did not come up");
        return spent;
    }

    // Play starts in the level loaded, as the runner starts it.
    void StartPlay() {
        mReports->LevelUp(*mRun, *mLevel, DevTools::LevelUpKind::Asked);
        mReports->BeginSection(*mRun, *mLevel, true);
        mDevices = std::make_unique<DevTools::ScriptDevices>(mController->InputProvider(),
                                                             mController->InputManager(), mOut, false);
        mRun->Devices = mDevices.get();
        mRun->PlayStart = mEngine->time().unscaledTimeAsDouble();
        mReports->PlayStart(*mRun, *mLevel);
        mRoutes = std::make_unique<DevTools::RouteReport>(*mController, mOut);
        mMade = mLevel->OnObjectCreate.Subscribe([this](auto*) {
            ++mObjectChanges;
            ++mObjectsMade;
        });
        mDestroyed = mLevel->OnObjectDestroy.Subscribe([this](auto*) { ++mObjectChanges; });
        mEngine->sceneObservers().Add(mEntered);
    }

    // One frame of play as the runner runs it; the time its reports take goes to reports, on the monotonic
    // clock, which costs little to read (the processor-time clock is a system call, too dear per frame).
    void Frame(std::chrono::steady_clock::duration& reports) {
        mEngine->tasks().WaitForWorkerJobs(std::chrono::seconds(30));
        mEngine->loop().RunFrame();
        mWatch->ThrowIfFound();
        const auto start = std::chrono::steady_clock::now();
        mReports->Frame(*mRun);
        reports += std::chrono::steady_clock::now() - start;
        if (mRoutes->Poll())
            if (Core::Gameplay::BaseLevel* next = mController->ActiveLevel()) {
                const DevTools::RunSection* open = mSections.Open();
                if (open == nullptr || open->Level.get() != next) mReports->BeginSection(*mRun, *next, true);
                mReports->LevelUp(*mRun, *next, DevTools::LevelUpKind::Next);
            }
    }

    void StepAlone() { mLevel->Step()->Update(); }
    std::int32_t Steps() const { return mLevel->Step()->Frame(); }
    bool Playing() const { return mController->ActiveLevel() == mLevel; }
    std::size_t Objects() const { return ObjectsUnder(mLevel->sceneObject()); }
    // Objects the level made or destroyed so far in play.
    std::uint64_t ObjectChanges() const { return mObjectChanges + mEntered.Count; }
    std::uint64_t ObjectsMade() const { return mObjectsMade; }
    // Objects asked to be made or destroyed and not yet.
    std::size_t ObjectsAsked() const {
        return mLevel->World().PendingCreationCount() + mLevel->World().PendingDestructionCount();
    }

private:
    void RunUntil(const std::function<bool()>& done) {
        const auto limit = static_cast<int>(StartLimit / Nodus::Step::DeltaTime);
        for (int frame = 0; frame < limit && !done(); ++frame) {
            mEngine->tasks().WaitForWorkerJobs(std::chrono::seconds(30));
            mEngine->loop().RunFrame();
            mWatch->ThrowIfFound();
        }
    }

    void StartUp() {
        Host::SceneManager& scenes = mEngine->scenes();
        Host::Scene* untitled = scenes.activeScene();
        Host::Scene* logo = scenes.LoadScene("Logo");
        scenes.SetActiveScene(logo);
        scenes.UnloadSceneAsync(untitled);
        Host::Ref<Core::LogoApplicationControllerStarter> starter =
            logo->FindComponent<Core::LogoApplicationControllerStarter>();
        if (!starter) throw std::runtime_error("the Logo scene holds no logo starter");
        RunUntil([&] {
            Core::ApplicationController* controller = Core::ApplicationController::Instance();
            return (!starter || starter->IsFinished()) && controller != nullptr &&
                   !controller->InLoadingLevelState() && controller->ActiveLevel() != nullptr;
        });
        mController = Core::ApplicationController::Instance();
        if (mController == nullptr) throw std::runtime_error("start-up made no application controller");
        mRun->Controller = mController;
        mReports->StartUpOver(*mRun);
        if (Core::Gameplay::BaseLevel* first = mController->ActiveLevel())
            mReports->LevelUp(*mRun, *first, DevTools::LevelUpKind::First);
    }

    Core::GameStateScope mGameState;
    CopiedContent mContent;
    DevTools::GameOptions mOptions;
    DevTools::ServicesReport mServices;
    NullBuffer mNull;
    std::ostream mOut;
    std::ostream mErr;
    DevTools::RunSections mSections;
    std::unique_ptr<Host::Engine> mEngine;
    std::unique_ptr<DevTools::EngineClock> mClock;
    std::unique_ptr<DevTools::ContentErrorWatch> mWatch;
    std::unique_ptr<DevTools::RunContext> mRun;
    std::unique_ptr<DevTools::RunReports> mReports;
    Core::ApplicationController* mController = nullptr;
    Core::Gameplay::Level* mLevel = nullptr;
    std::unique_ptr<DevTools::ScriptDevices> mDevices;
    std::unique_ptr<DevTools::RouteReport> mRoutes;
    std::uint64_t mObjectChanges = 0;
    std::uint64_t mObjectsMade = 0;
    Nodus::Subscription mMade;
    Nodus::Subscription mDestroyed;
    EnteredObjects mEntered;
};

double LoadAverage() {
    double load = -1.0;
    if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1) load = -1.0;
        std::fclose(file);
    }
    return load;
}

void GameFrame(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    Game game(copies);
    game.LoadLevel();
    game.StartPlay();
    // Warm: the interface has drawn, and the physics pools and the lists have grown to what the play needs
    // (the crane and the spawner take a while to reach their largest scenes).
    using Clock = std::chrono::steady_clock;
    Clock::duration reports{};
    for (int i = 0; i < 4096; ++i) game.Frame(reports);
    reports = {};
    Clock::duration framesWall{};
    // Turns of an odd length: the rooms' periodic work (a drip every 128 steps, in every copy at once) then
    // falls in frames and in steps alike, instead of always in the same turn.
    constexpr int batch = 17;
    // Per iteration, a repetition of both: the figures are the medians over them.
    std::vector<double> frameBatches;
    std::vector<double> stepBatches;
    std::vector<double> ratios;
    std::int64_t frames = 0;
    std::int64_t framedSteps = 0;
    std::uint64_t allocations = 0;
    std::uint64_t stepAllocations = 0;
    std::int64_t quietFrames = 0;
    std::uint64_t quietAllocations = 0;
    std::uint64_t madeInFrames = 0;
    std::uint64_t madeInSteps = 0;
    for (auto _ : state) {
        // In turns, so that the machine's load weighs on both alike.
        const std::int32_t before = game.Steps();
        const std::uint64_t madeBefore = game.ObjectsMade();
        const Bench::AllocationScope allocated;
        const auto wall = Clock::now();
        const double a = Bench::ThreadNanoseconds();
        for (int i = 0; i < batch; ++i) {
            const std::uint64_t changes = game.ObjectChanges();
            const Bench::AllocationScope frame;
            game.Frame(reports);
            if (game.ObjectChanges() != changes || game.ObjectsAsked() != 0) continue;
            ++quietFrames;
            quietAllocations += frame.Count();
        }
        const double b = Bench::ThreadNanoseconds();
        framesWall += Clock::now() - wall;
        allocations += allocated.Count();
        framedSteps += game.Steps() - before;
        const std::uint64_t madeFramed = game.ObjectsMade();
        madeInFrames += madeFramed - madeBefore;
        const Bench::AllocationScope stepped;
        for (int i = 0; i < batch; ++i) game.StepAlone();
        const double c = Bench::ThreadNanoseconds();
        madeInSteps += game.ObjectsMade() - madeFramed;
        stepAllocations += stepped.Count();
        frameBatches.push_back((b - a) / batch);
        stepBatches.push_back((c - b) / batch);
        ratios.push_back((b - a) / (c - b));
        frames += batch;
    }
    if (framedSteps != frames) {
        state.SkipWithError(framedSteps == 0 ? "no step ran" : "a frame ran no level step");
        return;
    }
    if (!game.Playing()) {
        state.SkipWithError("the level ended during the frames");
        return;
    }
    state.counters["frame_ns"] = Bench::Median(frameBatches);
    state.counters["step_ns"] = Bench::Median(stepBatches);
    state.counters["frame_over_step"] = Bench::Median(ratios);
    // 1 when the frame keeps within the limit; the ratio's two parts come from the same turns, so the load
    // weighs on both.
    state.counters["frame_within_limit"] = Bench::Median(ratios) <= FrameLimit ? 1.0 : 0.0;
    // The runner's reports' own share of the frames (both on the monotonic clock), and the frame without
    // them over the step.
    const double share = static_cast<double>(reports.count()) / static_cast<double>(framesWall.count());
    state.counters["reports_share"] = share;
    state.counters["frame_less_reports_over_step"] = Bench::Median(ratios) * (1.0 - share);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["quiet_frames"] = static_cast<double>(quietFrames) / static_cast<double>(frames);
    state.counters["allocs_per_quiet_frame"] =
        quietFrames > 0 ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0.0;
    // The rest of the frames' allocations, over the objects the frames made.
    state.counters["allocs_per_object_made"] =
        madeInFrames > 0 ? static_cast<double>(allocations - quietAllocations) / static_cast<double>(madeInFrames)
                         : 0.0;
    // The level's own: the objects it makes in play (MachineRoom's spawner) allocate in the step.
    state.counters["allocs_per_step"] = static_cast<double>(stepAllocations) / static_cast<double>(frames);
    // The rooms' machines make objects on a fixed period in steps, the same in frames and in the step alone;
    // the turns, of an odd length, drift over the period, so both kinds of turn take their share.
    state.counters["made_per_frame"] = static_cast<double>(madeInFrames) / static_cast<double>(frames);
    state.counters["made_per_step"] = static_cast<double>(madeInSteps) / static_cast<double>(frames);
    state.counters["objects"] = static_cast<double>(game.Objects());
    state.counters["load"] = LoadAverage();
    // What is left to the warm frames is the level making and destroying its objects: a frame that made none
    // allocates nothing.
    if (quietFrames == 0) {
        state.SkipWithError("no warm frame was free of made objects");
    } else if (quietAllocations != 0) {
        std::string message = "warm frames that made no object allocated ";
        message.append(std::to_string(quietAllocations)).append(" times in ");
        message.append(std::to_string(quietFrames)).append(" frames");
        state.SkipWithError(message.c_str());
    }
}

void GameStartUp(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    Game game(copies);
    std::vector<double> loads;
    for (auto _ : state) loads.push_back(game.LoadLevel());
    const auto objects = static_cast<double>(game.Objects());
    // Of the loads, each a repetition, the median.
    const double load = Bench::Median(loads);
    state.counters["ns_per_object"] = load / objects;
    state.counters["load_ms"] = load / 1e6;
    state.counters["objects"] = objects;
    state.counters["load"] = LoadAverage();
}

// The figures of each case, printed with the ratios the checks read.
struct Figures {
    std::vector<std::map<std::string, double>> Runs;
};

std::map<std::string, Figures>& Results() {
    static std::map<std::string, Figures> results;
    return results;
}

double MedianOf(const std::string& name, const std::string& counter) {
    const auto found = Results().find(name);
    if (found == Results().end()) return 0.0;
    std::vector<double> values;
    for (const auto& run : found->second.Runs)
        if (const auto it = run.find(counter); it != run.end()) values.push_back(it->second);
    return Bench::Median(values);
}

// Collects the runs and hands them to the reporter of the format asked for, console or JSON.
class SummaryReporter : public benchmark::BenchmarkReporter {
public:
    explicit SummaryReporter(bool json) {
        if (json)
            mInner = std::make_unique<benchmark::JSONReporter>();
        else
            mInner = std::make_unique<benchmark::ConsoleReporter>();
    }
    bool ReportContext(const Context& context) override {
        mInner->SetOutputStream(&GetOutputStream());
        mInner->SetErrorStream(&GetErrorStream());
        return mInner->ReportContext(context);
    }
    void Finalize() override { mInner->Finalize(); }
    void ReportRuns(const std::vector<Run>& runs) override {
        mInner->ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                mFailed = true;
                continue;
            }
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            std::map<std::string, double> counters;
            for (const auto& [counter, value] : run.counters) counters[counter] = value.value;
            Results()[run.run_name.function_name + "/" + run.run_name.args].Runs.push_back(std::move(counters));
        }
    }
    bool Failed() const { return mFailed; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> mInner;
    bool mFailed = false;
};

// On the error stream under JSON, so that the output stays one JSON document.
void PrintSummary(std::FILE* out) {
    std::fprintf(out, "\nload average %.2f (1 min)\n", LoadAverage());
    std::fprintf(out, "%-18s %12s %12s %16s %14s %22s %17s %16s %13s %23s %15s %14s\n", "case", "frame ns",
                 "step ns", "frame_over_step", "reports_share", "less_reports_over_step", "allocs_per_frame",
                 "allocs_per_step", "quiet_frames", "allocs_per_quiet_frame", "made_per_frame",
                 "made_per_step");
    for (const int copies : {1, 16, 128}) {
        const std::string name = "GameFrame/" + std::to_string(copies);
        if (!Results().contains(name)) continue;
        std::fprintf(out,
                     "%-18s %12.0f %12.0f %16.3f %14.3f %22.3f %17.4f %16.4f %13.3f %23.4f %15.4f %14.4f\n",
                     name.c_str(), MedianOf(name, "frame_ns"), MedianOf(name, "step_ns"),
                     MedianOf(name, "frame_over_step"), MedianOf(name, "reports_share"),
                     MedianOf(name, "frame_less_reports_over_step"), MedianOf(name, "allocs_per_frame"),
                     MedianOf(name, "allocs_per_step"), MedianOf(name, "quiet_frames"),
                     MedianOf(name, "allocs_per_quiet_frame"), MedianOf(name, "made_per_frame"),
                     MedianOf(name, "made_per_step"));
    }
    for (const int copies : {1, 16, 128}) {
        const std::string name = "GameFrame/" + std::to_string(copies);
        if (!Results().contains(name)) continue;
        const double ratio = MedianOf(name, "frame_over_step");
        std::fprintf(out, "%-18s frame over step %.3f, at most %.1f: %s\n", name.c_str(), ratio, FrameLimit,
                     ratio <= FrameLimit ? "pass" : "FAIL");
    }
    for (const int copies : {1, 16, 128}) {
        const std::string name = "GameStartUp/" + std::to_string(copies);
        if (!Results().contains(name)) continue;
        std::fprintf(out, "%-18s %8.0f objects %10.2f ms %10.0f ns/object\n", name.c_str(), MedianOf(name, "objects"),
                    MedianOf(name, "load_ms"), MedianOf(name, "ns_per_object"));
    }
    const double at16 = MedianOf("GameStartUp/16", "ns_per_object");
    const double at128 = MedianOf("GameStartUp/128", "ns_per_object");
    if (at16 > 0.0 && at128 > 0.0) std::fprintf(out, "start-up per object, 128 over 16 copies: %.3f\n", at128 / at16);
}

} // namespace

// Each iteration repeats the measure, and the counters are the medians over them, so the cases keep their
// plain names (GameFrame/<copies>, GameStartUp/<copies>) in every output format.
BENCHMARK(GameFrame)->Arg(1)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(GameStartUp)->Arg(1)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bool json = false;
    for (int i = 1; i < argc; ++i) json = json || std::string(argv[i]) == "--benchmark_format=json";
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter(json);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintSummary(json ? stderr : stdout);
    return reporter.Failed() ? 1 : 0;
}
