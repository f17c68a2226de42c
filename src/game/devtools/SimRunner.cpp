/*
 * Runs a scene's level for a fixed number of steps without a player and reports how it went.
 * RunSim checks the options, makes an engine, and has a SimRunner load the scene and bring up its
 * SimLevel. It then runs the steps in chunks, writing a line after each, and ends with the totals
 * and a digest of the level's state. The engine must outlive the runner, whose destructor tears
 * the level down.
 */
#include "game/devtools/SimRunner.h"

#include "game/core/GameClasses.h"
#include "game/core/GameState.h"
#include "game/core/gameplay/LevelDigest.h"
#include "game/devtools/DigestProbe.h"
#include "game/devtools/SimLevel.h"
#include "game/devtools/TestWalkerModel.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/engine/Loop.h"
#include "host/scenes/SceneManager.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <ostream>
#include <stdexcept>

namespace Assets::Scripts::DevTools {

SimRunner::SimRunner(Host::Engine& engine) : mEngine(engine) {}

SimRunner::~SimRunner() {
    if (mLevel != nullptr) mLevel->TearDown();
}

// Throws when a level is loaded already or the scene holds no SimLevel. One runner therefore
// serves one level, since mLevel is never cleared.
SimLevel& SimRunner::Load(std::string_view scene) {
    if (mLevel != nullptr) throw Nodus::InvalidOperationException("a level is loaded already");
    Host::Scene* loaded = mEngine.scenes().LoadScene(scene);
    SimLevel* level = loaded->FindComponent<SimLevel>();
    if (level == nullptr) throw std::runtime_error("the scene " + std::string(scene) + " holds no SimLevel");
    mEngine.scenes().SetActiveScene(loaded);
    level->BringUp();
    // Kept only once BringUp has succeeded; until then the other methods act as if no level were
    // loaded.
    mLevel = level;
    return *level;
}

void SimRunner::Run(std::int32_t steps) {
    if (steps < 0) throw Nodus::ArgumentOutOfRangeException("steps");
    // Each frame is given exactly one step's length of time, so the run does not depend on the
    // wall clock.
    for (std::int32_t i = 0; i < steps; ++i) mEngine.loop().RunFrame(Nodus::Step::DeltaTime);
}

// Null without a level, without its Root, or when the level has no walker; RunSim then leaves the
// walker out of its lines.
TestWalkerModel* SimRunner::Walker() const {
    return mLevel != nullptr && mLevel->Root != nullptr
               ? mLevel->Root->GetComponentInChildren<TestWalkerModel>()
               : nullptr;
}

std::int32_t SimRunner::StepCount() const {
    return mLevel != nullptr && mLevel->Step() != nullptr ? mLevel->Step()->Frame() : 0;
}

namespace {

std::string Flag(Nodus::StateMachine::ISmMachine& machine, const char* name) {
    return fmt::format("{} {}", name, machine.GetBool(name).Get() ? 1 : 0);
}

// Writes the walker's present state and what happened since the last line, then moves seen up to
// now. With 2 jumps seen and 5 now it writes "jumps +3", and the next line counts from 5.
std::string WalkerLine(const TestWalkerModel& walker, TestWalkerModel::Counts& seen) {
    const Nodus::Vector2f position = walker.Position();
    const auto* strategy = walker.Strategy();
    // A walker without a strategy is shown with zero speed.
    const Nodus::Vector2f speed = strategy != nullptr ? strategy->Speed() : Nodus::Vector2f::Zero;
    const TestWalkerModel::Counts& now = walker.Events();
    std::string line =
        fmt::format("pos ({:.3f}, {:.3f}) speed ({:.3f}, {:.3f})", position.X, position.Y, speed.X, speed.Y);
    Nodus::StateMachine::ISmMachine& machine = walker.Machine();
    for (const char* name : {"Fly", "Landed", "Obstacle", "Pushing", "Emptiness", "TopHit"}) {
        line += ' ';
        line += Flag(machine, name);
    }
    line += fmt::format(" | jumps +{} landings +{} falls +{} turns +{}", now.Jumps - seen.Jumps,
                        now.Landings - seen.Landings, now.Falls - seen.Falls, now.Turns - seen.Turns);
    seen = now;
    return line;
}

} // namespace

// Returns 0 on success and 1 on a standard exception, whose text goes to err. Lines already
// written to out stay there.
int RunSim(const std::filesystem::path& content, const SimOptions& options, std::ostream& out,
           std::ostream& err) {
    // A run starts and leaves the process as a process of its own would.
    Core::GameStateScope gameState;
    // The state scope is opened outside the try, so the runner and engine are destroyed before it,
    // and on failure before the handler writes its message.
    try {
        // Every must be above 0 because it sets the chunk size: at 0 the loop below would never
        // advance.
        if (options.Steps < 0 || options.Every <= 0)
            throw Nodus::ArgumentOutOfRangeException("steps must be 0 or more and every above 0");
        if (options.DigestEvery < 0)
            throw Nodus::ArgumentOutOfRangeException("digest-every must be 0 or more");
        Host::EngineOptions engineOptions;
        engineOptions.contentFolder = content;
        engineOptions.dataFolder = options.DataFolder;
        engineOptions.frameLength = Nodus::Step::DeltaTime;
        Host::Engine engine(engineOptions);
        DeclareGameClasses(engine.classes());

        // Declared after the engine and so destroyed before it, which lets the level be torn down
        // while the engine still exists.
        SimRunner runner(engine);
        SimLevel& level = runner.Load(options.Scene);
        out << fmt::format("sim: scene {} from {}, {} steps of {} s, a line every {} steps\n", options.Scene,
                           content.string(), options.Steps, Nodus::Step::DeltaTime, options.Every);
        out << fmt::format("level up: {} objects, {} bodies, {} machines\n", level.AllModels().size(),
                           level.PxScene()->Bodies().Count(), level.SmScene()->Machines().size());

        // Zero means no digests along the way; the one at the end is written regardless.
        if (options.DigestEvery > 0)
            DigestProbe::Attach(level, options.DigestEvery,
                                [&out](Core::Gameplay::Level&) -> std::ostream& { return out; });
        TestWalkerModel* walker = runner.Walker();
        TestWalkerModel::Counts seen;
        // This line comes before any step and fills seen, so the first chunk's differences leave
        // out whatever happened during bring-up.
        if (walker != nullptr)
            out << fmt::format("walker {}: {}\n", walker->GetObjectName(), WalkerLine(*walker, seen));
        for (std::int32_t done = 0; done < options.Steps;) {
            // The last chunk may be shorter: 25 steps with a line every 10 run as 10, 10 and 5.
            const std::int32_t chunk = std::min(options.Every, options.Steps - done);
            runner.Run(chunk);
            done += chunk;
            // The number is the level's own frame, not the count of frames asked for.
            out << fmt::format("step {:>5}", runner.StepCount());
            if (walker != nullptr) out << " " << WalkerLine(*walker, seen);
            out << "\n";
        }
        if (walker != nullptr) {
            // These are totals since the walker began counting, not differences as in the lines
            // above.
            const TestWalkerModel::Counts& total = walker->Events();
            out << fmt::format(
                "done: {} steps; walker at ({:.3f}, {:.3f}); jumps {}, landings {}, falls {}, turns {}\n",
                runner.StepCount(), walker->Position().X, walker->Position().Y, total.Jumps, total.Landings,
                total.Falls, total.Turns);
        } else {
            out << fmt::format("done: {} steps\n", runner.StepCount());
        }
        // Taken while the runner still holds the level up, after the last step.
        out << "state digest: " << Core::Gameplay::DigestText(Core::Gameplay::LevelDigest(level)) << "\n";
        return 0;
    } catch (const std::exception& error) {
        err << "sim failed: " << error.what() << "\n";
        return 1;
    }
}

} // namespace Assets::Scripts::DevTools
