#include "../heromisc/InteractionFixture.h"

#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"
#include "game/levelobjects/models/static/mechanisms/SpawnerModel.h"
#include "game/levelobjects/models/strategies/GarbageBriquetteStrategy.h"
#include "game/levelobjects/spawners/GarbageBriquetteSpawnerModel.h"
#include "host/content/ClassTable.h"
#include "host/content/TextAsset.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace SpawnerTests {
namespace {

using namespace InteractionTests;
using Models::Mobs::GarbageBriquetteModel;
using Models::Static::FermaModel;
using Models::Static::SpawnerModel;

constexpr float StepTime = 1.0f / 64.0f;

// The spawner's parameters with a machine that does nothing by itself: the test calls the callbacks.
constexpr const char* PassiveMachine = R"({"Storage": [{"Name": "Work", "StartingValue": false},
    {"Name": "TryToSpawnObject", "StartingValue": false}, {"Name": "DropAreaIsBusyByAnotherObject", "StartingValue": false},
    {"Name": "RespawnPointOnTapeIsBusy", "StartingValue": false}, {"Name": "EndPointOnTapeIsBusy", "StartingValue": false}],
    "Layers": []})";

// The content's spawner above the room's step: the tape runs from (16, 3.5) to (18, 3.5) and the drop area is the
// cell (17.5..18.5, 2..3) on the step.
class SpawnerTest : public InteractionTest {
protected:
    ~SpawnerTest() override {
        if (mReader) mReader->Dispose();
    }

    SpawnerModel& PlaceSpawner(bool passive = true) {
        auto& spawner = Place<SpawnerModel>("static/SpawnerModel", "Spawner", 18.0f, 3.0f);
        if (passive) spawner.StateMachine = mPassive.get();
        return spawner;
    }

    // A handle on the spawner's machine for reading its flags; after Start.
    void Watch(SpawnerModel& spawner) {
        mReader = level->SmScene()->GetMachine(mReaderTarget, spawner);
        Listen(spawner.ObjectDropPort, "Spawner.ObjectDrop");
    }
    bool Flag(const std::string& name) const { return mReader->GetBool(name).Get(); }
    void SetFlag(const std::string& name, bool value) const { mReader->GetBool(name).Set(value); }

    // Spawns and lets the level make the object; the crate made.
    GarbageBriquetteModel& SpawnCrate(SpawnerModel& spawner) {
        const std::int32_t before = spawner.CarriedCount();
        spawner.Spawn();
        Tick();
        EXPECT_EQ(spawner.CarriedCount(), before + 1);
        auto* crate = dynamic_cast<GarbageBriquetteModel*>(spawner.Carried(spawner.CarriedCount() - 1).Item);
        if (crate == nullptr) throw std::runtime_error("the spawner made no crate");
        return *crate;
    }

    // One step of the running tape.
    void TapeStep(SpawnerModel& spawner, int count = 1) {
        for (int i = 0; i < count; ++i) {
            spawner.TapeWorkOnUpdate();
            Tick();
        }
    }

    static float Scale(const Common::Model& model) { return model.transform().localScale().x; }

    std::unique_ptr<Host::TextAsset> mPassive = std::make_unique<Host::TextAsset>(PassiveMachine);

private:
    struct Reader : Nodus::Object {} mReaderTarget;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mReader;
};

// The base kind's record cannot hold a body back: the spawner says so, naming the record's type, and queues
// nothing.
TEST_F(SpawnerTest, ARecordWithoutDelayedBodiesIsLoggedAndMakesNothing) {
    Load();
    Host::SceneObject* object = Host::SceneObject::Create("Base", &level->Root->transform());
    object->transform().SetPosition({18.0f, 3.0f, 0.0f});
    auto* spawner = object->AddComponent<SpawnerModel>();
    spawner->Rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
    spawner->StateMachine = mPassive.get();
    spawner->MobTemplate = engine.resources().LoadTemplate("mobs/GarbageBriquetteModel");
    spawner->LocalStartPosition = {-2.0f, 0.5f, 0.0f};
    spawner->LocalEndPosition = {0.0f, 0.5f, 0.0f};
    Start();
    spawner->Spawn();
    EXPECT_EQ(spawner->World()->PendingCreationCount(), 0u);
    Tick(2);
    EXPECT_EQ(spawner->CarriedCount(), 0);
    std::vector<GarbageBriquetteModel*> crates;
    level->GetObjects(crates);
    EXPECT_TRUE(crates.empty());
    std::vector<std::string> errors;
    for (const auto& entry : Logs(Host::LogKind::Error)) errors.push_back(entry.message);
    EXPECT_EQ(errors, std::vector<std::string>{"Initialization data 'PositionedData' must be implement 'IPhysical'."});
}

// With the defaults a crate starts at the start point at 0.8 of its size without a body and under the spawner's
// control, gets its body after 26 steps, grows linearly and is dropped at the end after 52 steps: full size,
// control handed back, airborne, one drop signal; then it falls into the drop area, which stays busy while the
// crate lies there and clears when it is gone.
TEST_F(SpawnerTest, ACrateGetsItsBodyAfter26StepsAndIsDroppedAfter52) {
    Load();
    auto& spawner = PlaceSpawner();
    Start();
    Watch(spawner);
    EXPECT_FLOAT_EQ(spawner.PathLength(), 2.0f);
    GarbageBriquetteModel& crate = SpawnCrate(spawner);
    EXPECT_TRUE(crate.ManualControl());
    EXPECT_EQ(crate.Body(), nullptr);
    EXPECT_EQ(crate.Position(), Nodus::Vector2f(16.0f, 3.5f));
    EXPECT_FLOAT_EQ(Scale(crate), 0.8f);
    EXPECT_TRUE(Flag("RespawnPointOnTapeIsBusy"));
    EXPECT_FALSE(Flag("EndPointOnTapeIsBusy"));
    int bodiesMade = 0;
    crate.OnBodyCreated.Add([&](Common::PhysicalModel*) { ++bodiesMade; });

    int bodyStep = -1;
    int dropStep = -1;
    for (int step = 1; step <= 80 && dropStep < 0; ++step) {
        spawner.TapeWorkOnUpdate();
        if (bodyStep < 0 && crate.Body() != nullptr) bodyStep = step;
        if (spawner.CarriedCount() == 0) {
            dropStep = step;
            EXPECT_FALSE(crate.ManualControl());
            EXPECT_FALSE(crate.Strategy()->BottomContact());
            EXPECT_TRUE(Flag("DropAreaIsBusyByAnotherObject"));
            EXPECT_EQ(crate.Position(), Nodus::Vector2f(18.0f, 3.5f));
            EXPECT_FLOAT_EQ(Scale(crate), 1.0f);
        } else {
            const float travelled = std::fmin(static_cast<float>(step) * 2.5f * StepTime / 2.0f, 1.0f);
            EXPECT_NEAR(Scale(crate), 0.8f + 0.2f * travelled, 1e-5f) << "step " << step;
            EXPECT_NEAR(crate.Position().X, 16.0f + 2.0f * travelled, 1e-4f) << "step " << step;
            EXPECT_TRUE(crate.ManualControl());
            EXPECT_TRUE(crate.Strategy()->BottomContact());
        }
        Tick();
        if (step == 51) {
            EXPECT_TRUE(Ports().empty());
        }
    }
    EXPECT_EQ(bodyStep, 26);
    EXPECT_EQ(dropStep, 52);
    EXPECT_EQ(bodiesMade, 1);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Spawner.ObjectDrop"});

    Tick(60);
    EXPECT_NEAR(crate.Position().Y, 2.5f, 0.01f);
    EXPECT_TRUE(Flag("DropAreaIsBusyByAnotherObject"));
    crate.SetPosition({12.0f, 2.5f});
    crate.Body()->Update();
    Tick();
    EXPECT_FALSE(Flag("DropAreaIsBusyByAnotherObject"));
    EXPECT_TRUE(spawner.BodiesInDropArea().empty());
    EXPECT_TRUE(Ports().empty());
}

// Two crates on the tape: the start stays busy while either is within 1 of the start, the end while either is
// within 1 of the end; the first leaves the record list at its drop and the second goes on.
TEST_F(SpawnerTest, TheStartAndEndFlagsFollowTwoCrates) {
    Load();
    auto& spawner = PlaceSpawner();
    Start();
    Watch(spawner);
    GarbageBriquetteModel& first = SpawnCrate(spawner);
    TapeStep(spawner, 20);
    GarbageBriquetteModel& second = SpawnCrate(spawner);
    struct Expected {
        int steps;
        bool start;
        bool end;
        std::int32_t carried;
    };
    // Steps after the second crate appeared; the first has gone 20 steps further, each step 2.5/64.
    const std::vector<Expected> table = {
        {0, true, false, 2},   // 0.78 and 0
        {5, true, false, 2},   // 0.98 and 0.20
        {6, true, true, 2},    // 1.02 and 0.23: the first is on both stretches
        {25, true, true, 2},   // 1.76 and 0.98
        {26, false, true, 2},  // 1.80 and 1.02
        {31, false, true, 2},  // 1.99 and 1.21
        {32, false, true, 1},  // the first dropped; 1.25
        {51, false, true, 1},  // 1.99
        {52, false, false, 0}, // both dropped
    };
    int done = 0;
    for (const Expected& row : table) {
        TapeStep(spawner, row.steps - done);
        done = row.steps;
        EXPECT_EQ(Flag("RespawnPointOnTapeIsBusy"), row.start) << "after " << row.steps;
        EXPECT_EQ(Flag("EndPointOnTapeIsBusy"), row.end) << "after " << row.steps;
        ASSERT_EQ(spawner.CarriedCount(), row.carried) << "after " << row.steps;
        if (row.carried == 1) {
            EXPECT_EQ(spawner.Carried(0).Item, &second);
            EXPECT_FALSE(first.ManualControl());
            EXPECT_TRUE(second.ManualControl());
        }
    }
    EXPECT_FALSE(second.ManualControl());
    EXPECT_EQ(Ports(), (std::vector<std::string>{"Spawner.ObjectDrop", "Spawner.ObjectDrop"}));
}

// A crate standing under the end keeps the drop area busy: the carried crate gets no body on its way, and at the
// end it gets one with its body event, so that its fall is seen by the area and the flag can clear.
TEST_F(SpawnerTest, ACrateUnderTheEndKeepsTheAreaBusyAndTheNextGetsItsBodyAtTheDrop) {
    Load();
    auto& spawner = PlaceSpawner();
    auto& blocker = Place<GarbageBriquetteModel>("mobs/GarbageBriquetteModel", "Blocker", 18.0f, 2.5f);
    Start();
    Watch(spawner);
    Tick(2);
    ASSERT_TRUE(Flag("DropAreaIsBusyByAnotherObject"));
    ASSERT_EQ(spawner.BodiesInDropArea().size(), 1u);
    EXPECT_EQ(spawner.BodiesInDropArea().front(), blocker.Body());
    GarbageBriquetteModel& crate = SpawnCrate(spawner);
    int bodiesMade = 0;
    crate.OnBodyCreated.Add([&](Common::PhysicalModel* model) {
        EXPECT_EQ(model, &crate);
        ++bodiesMade;
    });
    for (int step = 1; step < 52; ++step) {
        TapeStep(spawner);
        EXPECT_TRUE(Flag("DropAreaIsBusyByAnotherObject")) << "step " << step;
        EXPECT_EQ(crate.Body(), nullptr) << "step " << step;
    }
    EXPECT_EQ(bodiesMade, 0);
    spawner.TapeWorkOnUpdate();
    EXPECT_EQ(spawner.CarriedCount(), 0);
    EXPECT_EQ(bodiesMade, 1);
    ASSERT_NE(crate.Body(), nullptr);
    EXPECT_FALSE(crate.ManualControl());
    Tick(30);
    // It came to rest on the blocker, a body among bodies.
    EXPECT_NEAR(crate.Position().Y, 3.5f, 0.01f);
    blocker.SetPosition({12.0f, 2.5f});
    blocker.Body()->Update();
    Tick(60);
    EXPECT_NEAR(crate.Position().Y, 2.5f, 0.01f);
    ASSERT_EQ(spawner.BodiesInDropArea().size(), 1u);
    EXPECT_EQ(spawner.BodiesInDropArea().front(), crate.Body());
    crate.SetPosition({10.0f, 2.5f});
    crate.Body()->Update();
    Tick();
    EXPECT_FALSE(Flag("DropAreaIsBusyByAnotherObject"));
}

// High above the step, with a girder block filling the drop area until the carried crate is about to drop: the
// crate, bodiless at the end, gets its body there, falls through the area and out of it, and the area is free
// again for the next crate.
TEST_F(SpawnerTest, ACrateDroppedWithoutABodyFallsAndFreesTheDropArea) {
    Load();
    auto& spawner = Place<SpawnerModel>("static/SpawnerModel", "Spawner", 18.0f, 6.0f);
    spawner.StateMachine = mPassive.get();
    auto& block = Place<FermaModel>("static/FermaModel", "Block", 18.0f, 5.5f);
    Start();
    Watch(spawner);
    Tick(2);
    ASSERT_TRUE(Flag("DropAreaIsBusyByAnotherObject"));
    GarbageBriquetteModel& crate = SpawnCrate(spawner);
    int bodiesMade = 0;
    crate.OnBodyCreated.Add([&](Common::PhysicalModel*) { ++bodiesMade; });
    TapeStep(spawner, 51);
    ASSERT_EQ(crate.Body(), nullptr);
    block.ManualDestroyBody();
    Tick();
    ASSERT_FALSE(Flag("DropAreaIsBusyByAnotherObject"));
    spawner.TapeWorkOnUpdate();
    ASSERT_EQ(spawner.CarriedCount(), 0);
    EXPECT_EQ(bodiesMade, 1);
    EXPECT_TRUE(Flag("DropAreaIsBusyByAnotherObject"));
    int cleared = -1;
    for (int step = 1; step <= 120 && cleared < 0; ++step) {
        Tick();
        if (!Flag("DropAreaIsBusyByAnotherObject")) cleared = step;
    }
    EXPECT_GT(cleared, 0) << "the drop area never cleared";
    Tick(60);
    EXPECT_NEAR(crate.Position().Y, 2.5f, 0.01f);
    EXPECT_FALSE(Flag("DropAreaIsBusyByAnotherObject"));
}

// A crate destroyed on the tape leaves it: its record is handed back, the flags clear and no drop is signalled.
TEST_F(SpawnerTest, ACrateDestroyedOnTheTapeIsNeverDropped) {
    Load();
    auto& spawner = PlaceSpawner();
    Start();
    Watch(spawner);
    GarbageBriquetteModel& crate = SpawnCrate(spawner);
    TapeStep(spawner, 30);
    ASSERT_NE(crate.Body(), nullptr);
    spawner.World()->DestroyObject(&crate);
    Tick();
    EXPECT_EQ(spawner.CarriedCount(), 0);
    EXPECT_FALSE(Flag("RespawnPointOnTapeIsBusy"));
    EXPECT_FALSE(Flag("EndPointOnTapeIsBusy"));
    TapeStep(spawner, 60);
    EXPECT_TRUE(Ports().empty());
    EXPECT_FALSE(Flag("DropAreaIsBusyByAnotherObject"));
    // The slot is used again by the next crate, which is dropped as usual.
    GarbageBriquetteModel& next = SpawnCrate(spawner);
    EXPECT_EQ(spawner.Carried(0).CacheIndex, 0);
    TapeStep(spawner, 52);
    EXPECT_FALSE(next.ManualControl());
    EXPECT_EQ(Ports(), std::vector<std::string>{"Spawner.ObjectDrop"});
}

// Girder blocks whose bodies overlap the drop area take 1/64 physical damage from the spawner per call; one
// beside it takes nothing.
TEST_F(SpawnerTest, GirderBlocksInTheDropAreaTakeOneSixtyFourth) {
    Load();
    auto& spawner = PlaceSpawner();
    auto& inside = Place<FermaModel>("static/FermaModel", "Inside", 18.0f, 2.5f);
    auto& beside = Place<FermaModel>("static/FermaModel", "Beside", 20.0f, 2.5f);
    Start();
    std::vector<Common::DamageSourceInfo> hits;
    inside.OnTakeDamage.Add([&](const Common::DamageSourceInfo& hit) { hits.push_back(hit); });
    for (int i = 0; i < 3; ++i) spawner.TakeDamageToAnotherObjectInDropArea();
    EXPECT_FLOAT_EQ(inside.Health(), 1.0f - 3.0f * StepTime);
    EXPECT_FLOAT_EQ(beside.Health(), 1.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].DamageType, Common::DamageType::Physical);
    EXPECT_FLOAT_EQ(hits[0].Value, StepTime);
    EXPECT_EQ(hits[0].Source, static_cast<Common::IDamageSource*>(&spawner));
}

// What dialogs and the level's wiring see of a spawner: its ports in order and their handlers, its templates, and
// the speech side, which can do nothing on request.
TEST_F(SpawnerTest, PortsTemplatesAndTheSpeechSide) {
    Load();
    auto& spawner = PlaceSpawner();
    Start();
    Watch(spawner);
    const std::vector<Common::InPort*> inPorts = spawner.GetInPorts();
    ASSERT_EQ(inPorts.size(), 3u);
    EXPECT_EQ(inPorts[0], spawner.WorkStart);
    EXPECT_EQ(inPorts[1], spawner.WorkStop);
    EXPECT_EQ(inPorts[2], spawner.StartPort);
    EXPECT_EQ(spawner.GetOutPorts(), std::vector<Common::OutPort*>{spawner.ObjectDropPort});
    ASSERT_NE(spawner.MobTemplate, nullptr);
    EXPECT_EQ(*spawner.Templates(), std::vector<Host::SceneObject*>{spawner.MobTemplate});

    struct Case {
        Common::InPort* port;
        const char* flag;
        bool high;
        bool low;
    };
    const std::vector<Case> cases = {
        {spawner.WorkStart, "Work", true, true},
        {spawner.WorkStop, "Work", false, false},
        {spawner.StartPort, "TryToSpawnObject", true, false},
    };
    for (const Case& row : cases) {
        SetFlag(row.flag, !row.high);
        row.port->Execute();
        Tick();
        EXPECT_EQ(Flag(row.flag), row.high) << row.port->sceneObject().name();
        Tick();
        EXPECT_EQ(Flag(row.flag), row.low) << row.port->sceneObject().name();
    }

    Common::ISpeechActor& actor = spawner;
    ASSERT_NE(actor.GetSpeechAnchor(), nullptr);
    EXPECT_EQ(actor.GetSpeechAnchor(), spawner.SpeechAnchor);
    EXPECT_EQ(actor.GetSpeechAnchor()->sceneObject().name(), "SpeechAnchor");
    EXPECT_EQ(actor.GetSpeakEffect(), nullptr);
    const Host::Color color = actor.GetColor();
    EXPECT_FLOAT_EQ(color.r, 62.0f / 255.0f);
    EXPECT_FLOAT_EQ(color.g, 130.0f / 255.0f);
    EXPECT_FLOAT_EQ(color.b, 181.0f / 255.0f);
    EXPECT_FLOAT_EQ(color.a, 1.0f);
    EXPECT_THROW(actor.MakeSomething(Common::SpeechActorActions::Take, nullptr), Nodus::NotImplementedException);
}

// The content's machine: nothing moves until the tape is switched on; a request makes a crate when the start is
// free, the tape carries it and drops it; a girder block lying under the end keeps the area busy, so the machine
// wears it down each step and holds the next crate on the end stretch of a stopped tape until the block breaks.
TEST_F(SpawnerTest, TheContentMachineRunsTheTapeAndHoldsItForABusyDropArea) {
    Load();
    auto& spawner = PlaceSpawner(false);
    Start();
    Watch(spawner);
    int modeChanges = 0;
    spawner.OnTapeWorkModeChanged.Add([&] { ++modeChanges; });
    spawner.StartPort->Execute();
    Frames(10);
    ASSERT_EQ(spawner.CarriedCount(), 1);
    GarbageBriquetteModel* crate = dynamic_cast<GarbageBriquetteModel*>(spawner.Carried(0).Item);
    ASSERT_NE(crate, nullptr);
    const Nodus::Vector2f waiting = crate->Position();
    Frames(20);
    EXPECT_FALSE(spawner.IsTapeWorking());
    EXPECT_EQ(crate->Position(), waiting);

    spawner.WorkStart->Execute();
    Frames(70);
    EXPECT_EQ(modeChanges, 1);
    EXPECT_TRUE(spawner.IsTapeWorking());
    EXPECT_EQ(spawner.CarriedCount(), 0);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Spawner.ObjectDrop"});
    EXPECT_FALSE(crate->ManualControl());
    // The dropped crate lies in the area; take it away and put a girder block there instead.
    Frames(40);
    crate->SetPosition({10.0f, 2.5f});
    crate->Body()->Update();
    auto* blockTemplate = engine.resources().LoadTemplate("static/FermaModel");
    Common::PositionedData record;
    record.SetLevel(level);
    record.SetPosition({18.0f, 2.5f});
    auto* block = dynamic_cast<FermaModel*>(spawner.World()->CreateObjectNow(blockTemplate, record));
    ASSERT_NE(block, nullptr);
    Frames(2);
    ASSERT_TRUE(Flag("DropAreaIsBusyByAnotherObject"));
    const float before = block->Health();
    Frames(10);
    EXPECT_NEAR(before - block->Health(), 10.0f * StepTime, 1e-4f);

    bool broken = false;
    block->OnStateChanged.Add([&](Models::Static::HealthState state, const Common::DamageSourceInfo&) {
        broken = broken || state == Models::Static::HealthState::Destroying;
    });
    spawner.StartPort->Execute();
    Frames(35);
    ASSERT_EQ(spawner.CarriedCount(), 1);
    EXPECT_TRUE(Flag("EndPointOnTapeIsBusy"));
    EXPECT_FALSE(spawner.IsTapeWorking());
    EXPECT_EQ(modeChanges, 2);
    const float held = spawner.Carried(0).TraveledDistance;
    Frames(5);
    EXPECT_EQ(spawner.Carried(0).TraveledDistance, held);
    EXPECT_TRUE(Ports().empty());
    EXPECT_FALSE(broken);
    // Worn down by 1/64 a step, the block breaks within a second of lying there, and the tape goes on.
    Frames(60);
    EXPECT_TRUE(broken);
    EXPECT_EQ(spawner.CarriedCount(), 0);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Spawner.ObjectDrop"});
}

// The crate spawner's records: each a copy of its own record, with delayed bodies once the spawner asks for them,
// at the spawner, in a random quarter turn and flip; a crate made from one takes its health, label and pushing
// flag, and starts without a body.
TEST_F(SpawnerTest, CrateRecordsComeFromTheSpawnersOwnRecord) {
    Load();
    auto& spawner = dynamic_cast<Assets::Scripts::LevelObjects::Spawners::GarbageBriquetteSpawnerModel&>(PlaceSpawner());
    Start();
    std::vector<std::int32_t> seen(8, 0);
    for (int i = 0; i < 64; ++i) {
        const std::unique_ptr<Common::InitializationData> data = spawner.GetInitializationData();
        auto* record = dynamic_cast<Models::Mobs::GarbageBriquetteData*>(data.get());
        ASSERT_NE(record, nullptr);
        ASSERT_NE(record, spawner.Data());
        EXPECT_EQ(record->GetLevel(), level);
        EXPECT_EQ(record->GetPosition(), Nodus::Vector2f(18.0f, 3.0f));
        EXPECT_FALSE(record->GetDelayedBodyCreation());
        const Nodus::Orientation2 orientation = record->GetOrientation();
        ++seen[static_cast<std::size_t>(orientation.Rotation) * 2 + static_cast<std::size_t>(orientation.Flip)];
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 0) << "every turn and flip comes out in 64 records";

    spawner.Data()->SetHealth(0.5f);
    spawner.Data()->SetLabel("Made");
    spawner.Data()->SetPushing(true);
    GarbageBriquetteModel& crate = SpawnCrate(spawner);
    EXPECT_FLOAT_EQ(crate.mHealth, 0.5f);
    EXPECT_EQ(crate.GetLabel(), "Made");
    EXPECT_TRUE(crate.GetPushing());
    EXPECT_TRUE(crate.DelayedBodyCreation());
    EXPECT_EQ(crate.Body(), nullptr);
}

// The crate spawner's record is content: set as a field, kept by copies of the spawner, read back as written and
// used for the crates; a bad value is refused and an empty field falls back to the class defaults.
TEST_F(SpawnerTest, TheCrateSpawnersRecordIsSetByContent) {
    Load();
    using Assets::Scripts::LevelObjects::Spawners::GarbageBriquetteSpawnerModel;
    auto& spawner = dynamic_cast<GarbageBriquetteSpawnerModel&>(PlaceSpawner());
    const Host::ClassTable& classes = engine.classes();
    const nlohmann::json written = {{"mHealth", 0.5}, {"mLabel", "Made"}, {"mPushing", true}};
    classes.SetField(spawner, "Data", written);
    ASSERT_NE(spawner.Data(), nullptr);
    nlohmann::json expected = written;
    expected["mDelayedBodyCreation"] = false;
    EXPECT_EQ(classes.GetField(spawner, "Data"), expected);

    Host::SceneObject* copy = Host::Instantiate(spawner.sceneObject());
    const auto* copied = copy->GetComponent<GarbageBriquetteSpawnerModel>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->Data(), nullptr);
    EXPECT_NE(copied->Data(), spawner.Data());
    EXPECT_EQ(classes.GetField(*copied, "Data"), expected);
    Host::DestroyImmediate(copy);

    for (const nlohmann::json& bad : {nlohmann::json(3), nlohmann::json{{"mHealth", "full"}},
                                      nlohmann::json{{"mColour", 1}}}) {
        EXPECT_THROW(classes.SetField(spawner, "Data", bad), std::invalid_argument) << bad.dump();
    }

    Start();
    GarbageBriquetteModel& crate = SpawnCrate(spawner);
    EXPECT_FLOAT_EQ(crate.mHealth, 0.5f);
    EXPECT_EQ(crate.GetLabel(), "Made");
    EXPECT_TRUE(crate.GetPushing());

    classes.SetField(spawner, "Data", nullptr);
    EXPECT_EQ(spawner.Data(), nullptr);
    EXPECT_EQ(classes.GetField(spawner, "Data"), nullptr);
    GarbageBriquetteModel& plain = SpawnCrate(spawner);
    EXPECT_FLOAT_EQ(plain.mHealth, 1.0f);
    EXPECT_EQ(plain.GetLabel(), "");
    EXPECT_FALSE(plain.GetPushing());
}

} // namespace
} // namespace SpawnerTests
