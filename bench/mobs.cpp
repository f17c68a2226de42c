#include "AllocCounter.h"
#include "game/core/GameClasses.h"
#include "game/core/GameState.h"
#include "game/devtools/SimLevel.h"
#include "game/devtools/TestBlockModel.h"
#include "game/levelobjects/models/bullets/CableBulletData.h"
#include "game/levelobjects/models/bullets/CableBulletModel.h"
#include "game/levelobjects/models/mobs/ActuatorModel.h"
#include "game/levelobjects/models/mobs/CableModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/PlasmaGunModel.h"
#include "game/levelobjects/models/mobs/PressModel.h"
#include "game/levelobjects/models/static/mechanisms/SpawnerModel.h"
#include "game/levelobjects/models/static/turrets/AcidTubeModel.h"
#include "game/utils/BoundsRect.h"
#include "support/ShuttleSpark.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/content/TextAsset.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/engine/Loop.h"
#include "host/platform/Logger.h"
#include "nodus/step/Step.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Mobs and projectiles at work in a level brought up as the game brings one up: rows of garbage briquettes
// on shelves, the first of each row pushed to and fro so that the row passes the push on, and cable sparks
// of the content's template shuttling along the rows through the briquettes, hitting each they begin to
// touch. Beside them, presses coming down on the floor, actuators lifting briquettes, and conveyor spawners
// whose briquettes drop under presses that crush them. Reported per step: processor time and heap
// allocations. Then turrets firing in cells of their own, cable shooters, plasma guns and acid pipes by turns,
// reported per step with the allocations of steps without a shot apart from those per shot. A run fails when a
// tick ran no level step, the sparks stood still or the rows did not move, the plates and rods stood still, the
// spawners made nothing, or the turrets fired nothing.
namespace {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Bullets = Assets::Scripts::LevelObjects::Models::Bullets;
namespace Mobs = Assets::Scripts::LevelObjects::Models::Mobs;
using Assets::Scripts::DevTools::SimLevel;
using Assets::Scripts::DevTools::TestBlockModel;

Host::EngineOptions Options() {
    Host::EngineOptions options;
    options.contentFolder = COGMIRE_SOURCE_DIR "/content";
    options.frameLength = Nodus::Step::DeltaTime;
    return options;
}

class World {
public:
    World() : mEngine(Options()), mShuttle(std::make_unique<Host::TextAsset>(TestSupport::ShuttleMachine)) {
        Assets::Scripts::DeclareGameClasses(mEngine.classes());
        mEngine.log().SetHandler([](const std::string&, const std::string&, Host::LogKind) {});
        Host::SceneObject* levelObject = Host::SceneObject::Create("Level");
        mLevel = levelObject->AddComponent<SimLevel>();
        mLevel->Root = Host::SceneObject::Create("Root", &levelObject->transform());
    }
    ~World() { mLevel->TearDown(); }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Rows of briquettes side by side on shelves 3 apart, each row with its sparks.
    void Build(int briquettes, int sparks) {
        const int rows = 10;
        const int perRow = briquettes / rows;
        Host::SceneObject* briquette = mEngine.resources().LoadTemplate("mobs/GarbageBriquetteModel");
        if (briquette == nullptr) throw std::runtime_error("mobs/GarbageBriquetteModel not found");
        for (int row = 0; row < rows; ++row) {
            const float y = 3.0f * static_cast<float>(row);
            AddShelf(y, static_cast<float>(perRow) + 12.0f);
            for (int i = 0; i < perRow; ++i) {
                Host::SceneObject* copy = Host::Instantiate(*briquette, &mLevel->Root->transform());
                copy->transform().SetLocalPosition({static_cast<float>(i) + 4.0f, y + 0.5f, 0.0f});
                auto* model = copy->GetComponent<Mobs::GarbageBriquetteModel>();
                model->mUnbreakable = true;
                if (i == 0) mHeads.push_back(model);
            }
        }
        mSparkCount = sparks;
        mRows = rows;
    }

    void BringUp() {
        mLevel->BringUp();
        // The shuttling machine goes only on the sparks of the rows, not on the cable shooters' sparks.
        if (mSparkCount == 0) return;
        Host::SceneObject* original = mEngine.resources().LoadTemplate("bullets/CableBulletModel");
        if (original == nullptr) throw std::runtime_error("bullets/CableBulletModel not found");
        original->GetComponent<Bullets::CableBulletModel>()->StateMachine = mShuttle.get();
        for (int i = 0; i < mSparkCount; ++i) {
            Bullets::CableBulletData data;
            data.SetLevel(mLevel);
            const int row = i % mRows;
            data.SetPosition(Nodus::Vector2f(3.0f + 2.0f * static_cast<float>(i / mRows),
                                             3.0f * static_cast<float>(row) + 0.5f));
            data.SetMoveSpeed(2.0f);
            mSparks.push_back(dynamic_cast<Bullets::CableBulletModel*>(mLevel->CreateObjectNow(original, data)));
        }
    }

    // One level step; every 64 steps the pushes turn.
    void Tick() {
        const float push = (mLevel->Step()->Frame() / 64) % 2 == 0 ? 2.0f : -2.0f;
        for (Mobs::GarbageBriquetteModel* head : mHeads) head->AddSpeedOneFrame(Nodus::Vector2f(push, 0.0f));
        mEngine.loop().RunFrame(Nodus::Step::DeltaTime);
    }

    // Presses over the floor, actuators with a briquette on the rod, and spawners dropping briquettes of
    // health 1 under a press each, all on the content's templates and machines, side by side on one floor.
    void BuildMachines(int presses, int actuators, int spawners) {
        const float width =
            3.0f * static_cast<float>(presses + actuators) + 8.0f * static_cast<float>(spawners);
        AddShelf(0.0f, width + 8.0f);
        float x = 2.0f;
        for (int i = 0; i < presses; ++i, x += 3.0f)
            mPresses.push_back(&Place<Mobs::PressModel>("mobs/PressModel", x, 3.0f));
        for (int i = 0; i < actuators; ++i, x += 3.0f) {
            mActuators.push_back(&Place<Mobs::ActuatorModel>("mobs/ActuatorModel", x, 1.0f));
            mActuators.back()->SetMoveSpeed(4.0f);
            Place<Mobs::GarbageBriquetteModel>("mobs/GarbageBriquetteModel", x, 2.0f).mUnbreakable = true;
        }
        for (int i = 0; i < spawners; ++i, x += 8.0f) {
            mSpawners.push_back(&Place<Assets::Scripts::LevelObjects::Models::Static::SpawnerModel>(
                "static/SpawnerModel", x + 2.0f, 1.5f));
            mPresses.push_back(&Place<Mobs::PressModel>("mobs/PressModel", x + 2.0f, 4.0f));
        }
    }

    void StartMachines() {
        mMade = mLevel->OnObjectCreate.Subscribe(
            [this](Assets::Scripts::LevelObjects::Models::Common::IModel*) { ++mMadeCount; });
        for (auto* press : mPresses) press->OnHighMoveOnPort();
        for (auto* actuator : mActuators) actuator->OnHighStartPort();
        for (auto* spawner : mSpawners) {
            spawner->OnHighOnPort();
            spawner->OnHighCreatePort();
        }
    }

    // Cable shooters, plasma guns and acid pipes by turns, each in a closed cell 6 wide, the shooters facing
    // right.
    void BuildTurrets(int turrets) {
        const float width = 6.0f * static_cast<float>(turrets);
        AddShelf(0.0f, width + 2.0f);
        for (int i = 0; i <= turrets; ++i) AddBlock(6.0f * static_cast<float>(i) - 0.5f, 0.0f, 1.0f, 4.0f);
        // Closed above, so that every bolt ends in its cell.
        AddBlock(-0.5f, 4.0f, width + 1.0f, 1.0f);
        for (int i = 0; i < turrets; ++i) {
            const float x = 6.0f * static_cast<float>(i) + 1.5f;
            if (i % 3 == 0)
                mCables.push_back(&Place<Mobs::CableModel>("mobs/CableModel", x, 1.0f));
            else if (i % 3 == 1)
                mGuns.push_back(&Place<Mobs::PlasmaGunModel>("mobs/PlasmaGunModel", x, 1.0f));
            else
                mPipes.push_back(&Place<Assets::Scripts::LevelObjects::Models::Static::AcidTubeModel>(
                    "static/AcidTubeModel", x + 1.5f, 3.0f));
        }
    }

    void StartTurrets() {
        mMade = mLevel->OnObjectCreate.Subscribe(
            [this](Assets::Scripts::LevelObjects::Models::Common::IModel*) { ++mMadeCount; });
        for (auto* cable : mCables) cable->OnHighStartPort();
        for (auto* pipe : mPipes) pipe->OnHighStartPort();
        for (auto* gun : mGuns) gun->OnHighStartPort();
    }

    // The plates' and rods' lengths summed.
    float Lengths() const {
        float sum = 0.0f;
        for (const auto* press : mPresses) sum += press->CurrentLength();
        for (const auto* actuator : mActuators) sum += actuator->CurrentLength();
        return sum;
    }
    std::int64_t Made() const { return mMadeCount; }

    std::int32_t Steps() const { return mLevel->Step()->Frame(); }
    float SparkX() const {
        float sum = 0.0f;
        for (const auto* spark : mSparks) sum += spark->Position().X;
        return sum;
    }
    float HeadsX() const {
        float sum = 0.0f;
        for (const auto* head : mHeads) sum += head->Position().X;
        return sum;
    }

private:
    template <class T> T& Place(const std::string& path, float x, float y) {
        Host::SceneObject* original = mEngine.resources().LoadTemplate(path);
        if (original == nullptr) throw std::runtime_error(path + " not found");
        Host::SceneObject* copy = Host::Instantiate(*original, &mLevel->Root->transform());
        copy->transform().SetLocalPosition({x, y, 0.0f});
        return *copy->GetComponent<T>();
    }

    void AddBlock(float x, float y, float width, float height) {
        Host::SceneObject* object = Host::SceneObject::Create("Wall", &mLevel->Root->transform());
        object->transform().SetLocalPosition({x, y, 0.0f});
        auto* block = object->AddComponent<TestBlockModel>();
        block->Rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        block->Rect->SetMinX(0.0f);
        block->Rect->SetMaxX(width);
        block->Rect->SetMinY(0.0f);
        block->Rect->SetMaxY(height);
    }

    void AddShelf(float y, float length) {
        Host::SceneObject* object = Host::SceneObject::Create("Shelf", &mLevel->Root->transform());
        object->transform().SetLocalPosition({0.0f, y - 0.5f, 0.0f});
        auto* block = object->AddComponent<TestBlockModel>();
        block->Rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        block->Rect->SetMinX(-2.0f);
        block->Rect->SetMaxX(length);
        block->Rect->SetMinY(-0.5f);
        block->Rect->SetMaxY(0.5f);
    }

    Assets::Scripts::Core::GameStateScope mGameState;
    Host::Engine mEngine;
    std::unique_ptr<Host::TextAsset> mShuttle;
    SimLevel* mLevel = nullptr;
    std::vector<Mobs::GarbageBriquetteModel*> mHeads;
    std::vector<Bullets::CableBulletModel*> mSparks;
    int mSparkCount = 0;
    int mRows = 1;
    std::vector<Mobs::PressModel*> mPresses;
    std::vector<Mobs::ActuatorModel*> mActuators;
    std::vector<Assets::Scripts::LevelObjects::Models::Static::SpawnerModel*> mSpawners;
    std::vector<Mobs::CableModel*> mCables;
    std::vector<Assets::Scripts::LevelObjects::Models::Static::AcidTubeModel*> mPipes;
    std::vector<Mobs::PlasmaGunModel*> mGuns;
    Nodus::Subscription mMade;
    std::int64_t mMadeCount = 0;
};

void MobsAndBullets(benchmark::State& state) {
    const int briquettes = static_cast<int>(state.range(0));
    const int sparks = static_cast<int>(state.range(1));
    World world;
    world.Build(briquettes, sparks);
    world.BringUp();
    // Long enough for every spark to have flown both ways along its row and the pushes to have turned.
    for (int i = 0; i < 512; ++i) world.Tick();
    const std::int32_t steps = world.Steps();
    const float sparkX = world.SparkX();
    const float headsX = world.HeadsX();
    const Bench::AllocationScope allocations;
    for (auto _ : state) world.Tick();
    const std::uint64_t made = allocations.Count();
    const auto iterations = static_cast<std::int64_t>(state.iterations());
    if (world.Steps() - steps != iterations) {
        state.SkipWithError("a tick ran no level step");
        return;
    }
    if (iterations >= 8 && (world.SparkX() == sparkX || world.HeadsX() == headsX)) {
        state.SkipWithError("the sparks or the briquettes stood still");
        return;
    }
    state.counters["briquettes"] = static_cast<double>(briquettes);
    state.counters["bullets"] = static_cast<double>(sparks);
    state.counters["allocs/step"] = static_cast<double>(made) / static_cast<double>(iterations);
}

void PressesActuatorsAndSpawners(benchmark::State& state) {
    const int presses = static_cast<int>(state.range(0));
    const int actuators = static_cast<int>(state.range(1));
    const int spawners = static_cast<int>(state.range(2));
    World world;
    world.BuildMachines(presses, actuators, spawners);
    world.BringUp();
    world.StartMachines();
    // Long enough for every press and actuator to have been through its cycle and every spawner to have
    // dropped a briquette to its press.
    for (int i = 0; i < 512; ++i) world.Tick();
    const std::int32_t steps = world.Steps();
    const std::int64_t made = world.Made();
    float lowest = world.Lengths();
    float highest = lowest;
    const Bench::AllocationScope allocations;
    for (auto _ : state) {
        world.Tick();
        const float lengths = world.Lengths();
        lowest = lengths < lowest ? lengths : lowest;
        highest = lengths > highest ? lengths : highest;
    }
    const std::uint64_t allocated = allocations.Count();
    const auto iterations = static_cast<std::int64_t>(state.iterations());
    if (world.Steps() - steps != iterations) {
        state.SkipWithError("a tick ran no level step");
        return;
    }
    if (iterations >= 8 && highest == lowest) {
        state.SkipWithError("the plates and rods stood still");
        return;
    }
    // A briquette takes a trip of the tape and a stroke of its press, some 4 s.
    if (iterations >= 512 && world.Made() == made) {
        state.SkipWithError("the spawners made nothing");
        return;
    }
    state.counters["presses"] = static_cast<double>(presses + spawners);
    state.counters["actuators"] = static_cast<double>(actuators);
    state.counters["spawners"] = static_cast<double>(spawners);
    state.counters["made/1000 steps"] =
        1000.0 * static_cast<double>(world.Made() - made) / static_cast<double>(iterations);
    state.counters["allocs/step"] = static_cast<double>(allocated) / static_cast<double>(iterations);
}

void TurretsFiring(benchmark::State& state) {
    const int turrets = static_cast<int>(state.range(0));
    World world;
    world.BuildTurrets(turrets);
    world.BringUp();
    world.StartTurrets();
    // Long enough for every turret to have fired a few times and its first shots to have ended.
    for (int i = 0; i < 4096; ++i) world.Tick();
    const std::int32_t steps = world.Steps();
    const std::int64_t made = world.Made();
    std::uint64_t quiet = 0;
    std::uint64_t shooting = 0;
    std::int64_t quietSteps = 0;
    // A projectile's first step after the one that made it enters its machine's first state.
    bool madeBefore = true;
    for (auto _ : state) {
        const std::int64_t before = world.Made();
        const std::uint64_t count = Bench::AllocationCount();
        world.Tick();
        const std::uint64_t taken = Bench::AllocationCount() - count;
        const bool made = world.Made() != before;
        if (made || madeBefore) {
            shooting += taken;
        } else {
            quiet += taken;
            ++quietSteps;
        }
        madeBefore = made;
    }
    const auto iterations = static_cast<std::int64_t>(state.iterations());
    if (world.Steps() - steps != iterations) {
        state.SkipWithError("a tick ran no level step");
        return;
    }
    const std::int64_t shots = world.Made() - made;
    // A turret fires at least once in 2 s.
    if (iterations >= 128 && shots == 0) {
        state.SkipWithError("the turrets fired nothing");
        return;
    }
    state.counters["turrets"] = static_cast<double>(turrets);
    state.counters["shots/1000 steps"] = 1000.0 * static_cast<double>(shots) / static_cast<double>(iterations);
    state.counters["allocs/quiet step"] =
        quietSteps > 0 ? static_cast<double>(quiet) / static_cast<double>(quietSteps) : 0.0;
    state.counters["allocs/shot"] = shots > 0 ? static_cast<double>(shooting) / static_cast<double>(shots) : 0.0;
}

// Prints the runs as usual; a run that failed its checks fails the program.
class FailingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) mFailed = mFailed || run.error_occurred;
    }
    bool Failed() const { return mFailed; }

private:
    bool mFailed = false;
};

} // namespace

BENCHMARK(MobsAndBullets)->Args({200, 100})->Args({50, 20})->Repetitions(3);
BENCHMARK(PressesActuatorsAndSpawners)->Args({50, 50, 10})->MinTime(1.0);
BENCHMARK(TurretsFiring)->Arg(50)->MinTime(1.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failed() ? 1 : 0;
}
