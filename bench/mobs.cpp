#include "AllocCounter.h"
#include "game/core/GameClasses.h"
#include "game/core/GameState.h"
#include "game/devtools/SimLevel.h"
#include "game/devtools/TestBlockModel.h"
#include "game/levelobjects/models/bullets/CableBulletData.h"
#include "game/levelobjects/models/bullets/CableBulletModel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/mobs/ActuatorModel.h"
#include "game/levelobjects/models/mobs/BallLightingModel.h"
#include "game/levelobjects/models/mobs/CableModel.h"
#include "game/levelobjects/models/mobs/CockroachModel.h"
#include "game/levelobjects/models/mobs/CopterModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/mobs/MagnetModel.h"
#include "game/levelobjects/models/mobs/PlasmaGunModel.h"
#include "game/levelobjects/models/mobs/PressModel.h"
#include "game/levelobjects/models/mobs/SpringModel.h"
#include "game/levelobjects/models/static/bricks/BrickModel.h"
#include "game/levelobjects/models/static/mechanisms/SpawnerModel.h"
#include "game/levelobjects/models/static/turrets/AcidTubeModel.h"
#include "game/utils/BoundsRect.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/content/TextAsset.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/engine/Loop.h"
#include "host/platform/Logger.h"
#include "nodus/step/Step.h"
#include "support/ShuttleSpark.h"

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
// whose briquettes drop under presses that crush them. Apart from them, ball lightnings circling blocks,
// magnet crawlers going to and fro on metal, copters flying between walls, springs bouncing and cockroaches
// dashing on bricks; and walkers of the four kinds of the content's templates (cleaners, coils, crushers and
// gauss walkers, as many of each) on their own machines, patrolling with their eyes open in rows of walled
// bays, two walkers to a bay, so they turn at the walls and at each other. Reported per step: processor time
// and heap allocations. Then turrets firing in cells of their own, cable shooters, plasma guns and acid pipes
// by turns, with the walkers patrolling above them, reported per step with the allocations of steps without a
// shot apart from those per shot. A run fails when a tick ran no level step, the sparks stood still or the
// rows did not move, the plates and rods stood still, the spawners made nothing, the crawlers and flyers or
// the walkers stood still, or the turrets fired nothing.
namespace {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Bullets = Assets::Scripts::LevelObjects::Models::Bullets;
namespace Mobs = Assets::Scripts::LevelObjects::Models::Mobs;
using Assets::Scripts::DevTools::SimLevel;
using Assets::Scripts::DevTools::TestBlockModel;

// The surface magnet crawlers cling to.
class MetalBlock : public TestBlockModel, public Mobs::IMetal {};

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
            mSparks.push_back(
                dynamic_cast<Bullets::CableBulletModel*>(mLevel->CreateObjectNow(original, data)));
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

    // Each in a bay of its own on one floor: a ball on a block in the air, a magnet on a metal block between
    // two posts, a copter between two walls, a spring, a cockroach on a brick wall in the air.
    void BuildCrawlers(int balls, int magnets, int copters, int springs, int cockroaches) {
        const float width = 3.0f * static_cast<float>(balls) + 6.0f * static_cast<float>(magnets + copters) +
                            2.0f * static_cast<float>(springs) + 5.0f * static_cast<float>(cockroaches);
        AddShelf(0.0f, width + 8.0f);
        float x = 2.0f;
        for (int i = 0; i < balls; ++i, x += 3.0f) {
            AddBlock<TestBlockModel>(x, 3.0f, x + 2.0f, 4.0f);
            mMovers.push_back(&Place<Mobs::BallLightingModel>("mobs/BallLightingModel", x + 1.0f, 4.25f));
        }
        for (int i = 0; i < magnets; ++i, x += 6.0f) {
            AddBlock<MetalBlock>(x, 0.0f, x + 4.0f, 1.0f);
            AddBlock<TestBlockModel>(x - 1.0f, 1.0f, x, 2.0f);
            AddBlock<TestBlockModel>(x + 4.0f, 1.0f, x + 5.0f, 2.0f);
            mMovers.push_back(&Place<Mobs::MagnetModel>("mobs/MagnetModel", x + 2.0f, 1.25f));
        }
        for (int i = 0; i < copters; ++i, x += 6.0f) {
            AddBlock<TestBlockModel>(x, 0.0f, x + 0.5f, 3.0f);
            AddBlock<TestBlockModel>(x + 5.0f, 0.0f, x + 5.5f, 3.0f);
            mMovers.push_back(&Place<Mobs::CopterModel>("mobs/CopterModel", x + 2.0f, 2.0f));
        }
        for (int i = 0; i < springs; ++i, x += 2.0f)
            mMovers.push_back(&Place<Mobs::SpringModel>("mobs/SpringModel", x + 1.0f, 0.0f));
        for (int i = 0; i < cockroaches; ++i, x += 5.0f) {
            AddBlock<Assets::Scripts::LevelObjects::Models::Static::BrickModel>(x, 4.0f, x + 4.0f, 8.0f);
            mMovers.push_back(&Place<Mobs::CockroachModel>("mobs/CockroachModel", x + 2.0f, 6.0f));
        }
    }

    // How far the crawlers and flyers are from where they were when last asked, summed.
    float MoversMoved() {
        float sum = 0.0f;
        mMoverPositions.resize(mMovers.size());
        for (std::size_t i = 0; i < mMovers.size(); ++i) {
            const Nodus::Vector2f now = mMovers[i]->Position();
            sum += (now - mMoverPositions[i]).Length();
            mMoverPositions[i] = now;
        }
        return sum;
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

    // Two rows of each kind from the height given up, the walkers of a row two to a bay 5 wide.
    void BuildWalkers(int perKind, float bottom) {
        const char* const kinds[] = {"mobs/CleanerModel", "mobs/CoilModel", "mobs/CrusherModel",
                                     "mobs/GaussModel"};
        const int perRow = (perKind + 1) / 2;
        int row = 0;
        for (const char* path : kinds) {
            Host::SceneObject* original = mEngine.resources().LoadTemplate(path);
            if (original == nullptr) throw std::runtime_error(std::string(path) + " not found");
            for (int left = perKind; left > 0; left -= perRow, ++row) {
                const int count = left < perRow ? left : perRow;
                const float y = bottom + 3.0f * static_cast<float>(row);
                const int bays = (count + 1) / 2;
                AddBlock<TestBlockModel>(-1.0f, y - 1.0f, 5.0f * static_cast<float>(bays) + 1.0f, y);
                for (int bay = 0; bay <= bays; ++bay) {
                    const float wall = 5.0f * static_cast<float>(bay);
                    AddBlock<TestBlockModel>(wall - 0.5f, y, wall, y + 1.5f);
                }
                for (int i = 0; i < count; ++i) {
                    Host::SceneObject* copy = Host::Instantiate(*original, &mLevel->Root->transform());
                    const float x = 5.0f * static_cast<float>(i / 2) + (i % 2 == 0 ? 1.25f : 3.25f);
                    copy->transform().SetLocalPosition({x, y + 0.5f, 0.0f});
                    mWalkers.push_back(copy->GetComponent<Common::PositionedModel>());
                }
            }
        }
    }

    std::vector<float> WalkerPlaces() const {
        std::vector<float> places;
        for (const auto* walker : mWalkers) places.push_back(walker->Position().X);
        return places;
    }

    // Cable shooters, plasma guns and acid pipes by turns, each in a closed cell 6 wide, the shooters facing
    // right.
    void BuildTurrets(int turrets) {
        const float width = 6.0f * static_cast<float>(turrets);
        AddShelf(0.0f, width + 2.0f);
        for (int i = 0; i <= turrets; ++i) {
            const float wall = 6.0f * static_cast<float>(i);
            AddBlock<TestBlockModel>(wall - 0.5f, 0.0f, wall + 0.5f, 4.0f);
        }
        // Closed above, so that every bolt ends in its cell.
        AddBlock<TestBlockModel>(-0.5f, 4.0f, width + 0.5f, 5.0f);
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

    template <class T> void AddBlock(float minX, float minY, float maxX, float maxY) {
        Host::SceneObject* object = Host::SceneObject::Create("Block", &mLevel->Root->transform());
        object->transform().SetLocalPosition({minX, minY, 0.0f});
        auto* block = object->AddComponent<T>();
        block->Rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        block->Rect->SetMinX(0.0f);
        block->Rect->SetMaxX(maxX - minX);
        block->Rect->SetMinY(0.0f);
        block->Rect->SetMaxY(maxY - minY);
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
    std::vector<Common::PositionedModel*> mMovers;
    std::vector<Common::PositionedModel*> mWalkers;
    std::vector<Nodus::Vector2f> mMoverPositions;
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

void WalkersPatrolling(benchmark::State& state) {
    const int perKind = static_cast<int>(state.range(0));
    World world;
    world.BuildWalkers(perKind, 0.0f);
    world.BringUp();
    // Awake, eyes open and a few turns behind them.
    for (int i = 0; i < 256; ++i) world.Tick();
    const std::int32_t steps = world.Steps();
    const std::vector<float> places = world.WalkerPlaces();
    const Bench::AllocationScope allocations;
    for (auto _ : state) world.Tick();
    const std::uint64_t made = allocations.Count();
    const auto iterations = static_cast<std::int64_t>(state.iterations());
    if (world.Steps() - steps != iterations) {
        state.SkipWithError("a tick ran no level step");
        return;
    }
    if (iterations >= 8 && world.WalkerPlaces() == places) {
        state.SkipWithError("the walkers stood still");
        return;
    }
    state.counters["walkers"] = static_cast<double>(4 * perKind);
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
    const int walkersPerKind = static_cast<int>(state.range(1));
    World world;
    world.BuildTurrets(turrets);
    // Above the cells' roof.
    world.BuildWalkers(walkersPerKind, 8.0f);
    world.BringUp();
    world.StartTurrets();
    // Long enough for every turret to have fired a few times and its first shots to have ended.
    for (int i = 0; i < 4096; ++i) world.Tick();
    const std::int32_t steps = world.Steps();
    const std::int64_t made = world.Made();
    const std::vector<float> places = world.WalkerPlaces();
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
    if (iterations >= 8 && walkersPerKind > 0 && world.WalkerPlaces() == places) {
        state.SkipWithError("the walkers stood still");
        return;
    }
    state.counters["turrets"] = static_cast<double>(turrets);
    state.counters["walkers"] = static_cast<double>(4 * walkersPerKind);
    state.counters["shots/1000 steps"] =
        1000.0 * static_cast<double>(shots) / static_cast<double>(iterations);
    state.counters["allocs/quiet step"] =
        quietSteps > 0 ? static_cast<double>(quiet) / static_cast<double>(quietSteps) : 0.0;
    state.counters["allocs/shot"] =
        shots > 0 ? static_cast<double>(shooting) / static_cast<double>(shots) : 0.0;
}

void CrawlersAndFlyers(benchmark::State& state) {
    World world;
    world.BuildCrawlers(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                        static_cast<int>(state.range(2)), static_cast<int>(state.range(3)),
                        static_cast<int>(state.range(4)));
    world.BringUp();
    // Long enough for the balls to have been round their blocks, the magnets and copters to have turned, and
    // the cockroaches to have dashed.
    for (int i = 0; i < 512; ++i) world.Tick();
    const std::int32_t steps = world.Steps();
    world.MoversMoved();
    const Bench::AllocationScope allocations;
    for (auto _ : state) world.Tick();
    const std::uint64_t allocated = allocations.Count();
    const auto iterations = static_cast<std::int64_t>(state.iterations());
    if (world.Steps() - steps != iterations) {
        state.SkipWithError("a tick ran no level step");
        return;
    }
    if (iterations >= 8 && world.MoversMoved() == 0.0f) {
        state.SkipWithError("the crawlers and flyers stood still");
        return;
    }
    state.counters["movers"] = static_cast<double>(state.range(0) + state.range(1) + state.range(2) +
                                                   state.range(3) + state.range(4));
    state.counters["allocs/step"] = static_cast<double>(allocated) / static_cast<double>(iterations);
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
BENCHMARK(WalkersPatrolling)->Arg(50)->Repetitions(3);
BENCHMARK(PressesActuatorsAndSpawners)->Args({50, 50, 10})->MinTime(1.0);
BENCHMARK(TurretsFiring)->Args({50, 50})->MinTime(1.0);
BENCHMARK(CrawlersAndFlyers)->Args({100, 100, 50, 50, 50})->MinTime(1.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failed() ? 1 : 0;
}
