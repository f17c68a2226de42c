/*
 * Checks how five kinds of spawner make, store, expose as content and hand out the records their
 * objects are built from. The tests load a level, add spawners to it through the fixture, and then
 * either ask a spawner for a record directly or call Spawn and step the level so that the queued
 * objects are made. The record in a spawner's Data field is the shared state behind nearly all of
 * this: it is written through the class table or through Data(), while the objects get copies of
 * it. The level has to be loaded before a spawner is added, because each one is created under the
 * level's root.
 */
#include "../models/heromisc/InteractionFixture.h"

#include "game/levelobjects/models/mobs/CleanerData.h"
#include "game/levelobjects/models/mobs/CoilData.h"
#include "game/levelobjects/models/mobs/CrusherData.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/static/traps/TrapData.h"
#include "game/levelobjects/models/static/traps/TrapModel.h"
#include "game/levelobjects/spawners/CleanerSpawnerModel.h"
#include "game/levelobjects/spawners/CoilSpawnerModel.h"
#include "game/levelobjects/spawners/CrusherSpawnerModel.h"
#include "game/levelobjects/spawners/GarbageBriquetteSpawnerModel.h"
#include "game/levelobjects/spawners/TrapSpawnerModel.h"
#include "host/content/ClassTable.h"
#include "host/content/TextAsset.h"
#include "host/core/Lifecycle.h"
#include "host/platform/Logger.h"
#include "nodus/base/Random.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MobSpawnerTests {
namespace {

using namespace InteractionTests;
namespace Mobs = Models::Mobs;
namespace Spawners = Assets::Scripts::LevelObjects::Spawners;
using Models::Static::SpawnerModel;

// Spawners on the content's spawner machine, which makes nothing unless asked, placed over the room's step at
// (18, 3): the tests call Spawn themselves.
class MobSpawnerTest : public InteractionTest {
protected:
    // Builds the spawner, its box and its tape in code instead of from a template. An empty mob
    // name leaves the template null, which is enough for tests that only ask for records; a test
    // that spawns objects passes a template name. The scene object owns the returned component,
    // and the fixture owns the machine definition its spawners share.
    template <class T> T& AddSpawner(const std::string& name, const std::string& mob, float x = 18.0f) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &level->Root->transform());
        object->transform().SetPosition({x, 3.0f, 0.0f});
        auto* spawner = object->AddComponent<T>();
        auto* rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        rect->SetMinX(-0.5f);
        rect->SetMaxX(0.5f);
        rect->SetMinY(-1.0f);
        rect->SetMaxY(0.0f);
        spawner->Rect = rect;
        spawner->StateMachine = mMachine.get();
        spawner->MobTemplate = mob.empty() ? nullptr : engine.resources().LoadTemplate(mob);
        // The tape runs 2 units along X, from -2 to the spawner's own X, at a height of 0.5.
        // Spawners whose tapes must not overlap need an x further apart than that.
        spawner->LocalStartPosition = {-2.0f, 0.5f, 0.0f};
        spawner->LocalEndPosition = {0.0f, 0.5f, 0.0f};
        return *spawner;
    }

    // This initializer already uses the engine, which works because the base fixture is
    // constructed before the members of this class.
    std::unique_ptr<Host::TextAsset> mMachine =
        std::make_unique<Host::TextAsset>(ContentText("machines/spawner.json"));

private:
    // A missing asset and one that is not text both end as an empty string, since the cast gives
    // null for either. The text is returned by value, so the caller does not depend on the asset
    // staying loaded.
    std::string ContentText(const std::string& path) {
        const auto* asset = dynamic_cast<const Host::TextAsset*>(engine.resources().LoadAsset(path));
        return asset != nullptr ? asset->text() : std::string();
    }
};

// Throws for a null record as well as for one of another kind, as the cast gives null in both
// cases. The reference points into the object the caller's pointer owns: with a temporary pointer,
// the value has to be read within the same full expression.
template <class Record> Record& As(const std::unique_ptr<Common::InitializationData>& data) {
    auto* record = dynamic_cast<Record*>(data.get());
    if (record == nullptr) throw std::runtime_error("not the spawner's own kind of record");
    return *record;
}

// A spawner with nothing in its content field makes a record of the class defaults and keeps it; each spawn
// gets a copy of it, in the spawner's level and at its place, with delayed bodies held back for the tape to
// give. The coil spawner's coils start inactive whatever its record says.
TEST_F(MobSpawnerTest, EachKindMakesItsRecordWithTheClassDefaultsAndHandsOutCopies) {
    Load();
    auto& cleaners = AddSpawner<Spawners::CleanerSpawnerModel>("Cleaners", "", 18.0f);
    auto& coils = AddSpawner<Spawners::CoilSpawnerModel>("Coils", "", 12.0f);
    auto& crushers = AddSpawner<Spawners::CrusherSpawnerModel>("Crushers", "", 14.0f);
    auto& traps = AddSpawner<Spawners::TrapSpawnerModel>("Traps", "", 16.0f);
    auto& briquettes = AddSpawner<Spawners::GarbageBriquetteSpawnerModel>("Briquettes", "", 20.0f);
    Start();
    // The stored record is passed as an untyped pointer so that five unrelated record types fit
    // one table. Most checks cast to a reference, which throws on the wrong kind, so they test the
    // record's type along with its values.
    struct Row {
        SpawnerModel* spawner;
        std::function<const void*()> stored;
        std::function<void(const Common::InitializationData&)> check;
    };
    const Row rows[] = {
        {&cleaners, [&] { return cleaners.Data(); },
         [](const Common::InitializationData& data) {
             const auto& record = dynamic_cast<const Mobs::CleanerData&>(data);
             EXPECT_EQ(record.GetMoveSpeed(), 2.0f);
             EXPECT_EQ(record.GetLifetime(), -1.0f) << "no lifetime";
             EXPECT_FALSE(record.GetIgnoreInitMovingDirection());
             EXPECT_EQ(record.GetLabel(), "");
         }},
        {&coils, [&] { return coils.Data(); },
         [](const Common::InitializationData& data) {
             const auto& record = dynamic_cast<const Mobs::CoilData&>(data);
             EXPECT_EQ(record.GetMoveSpeed(), 1.5f);
             EXPECT_FALSE(record.GetActiveState());
         }},
        {&crushers, [&] { return crushers.Data(); },
         [](const Common::InitializationData& data) {
             const auto& record = dynamic_cast<const Mobs::CrusherData&>(data);
             EXPECT_EQ(record.GetMoveSpeed(), 1.0f);
             EXPECT_NE(dynamic_cast<const Mobs::IReasonableNpc*>(&record), nullptr);
         }},
        {&traps, [&] { return traps.Data(); },
         [](const Common::InitializationData& data) {
             const auto& record = dynamic_cast<const Models::Static::TrapData&>(data);
             EXPECT_EQ(record.GetLabel(), "");
             EXPECT_FALSE(record.GetPushing());
         }},
        {&briquettes, [&] { return briquettes.Data(); },
         [](const Common::InitializationData& data) {
             EXPECT_EQ(dynamic_cast<const Mobs::GarbageBriquetteData&>(data).GetHealth(), 1.0f);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spawner->sceneObject().name());
        // The record is made by the first request, not by Start, so the field is still null here.
        EXPECT_EQ(row.stored(), nullptr);
        const std::unique_ptr<Common::InitializationData> first = row.spawner->GetInitializationData();
        const std::unique_ptr<Common::InitializationData> second = row.spawner->GetInitializationData();
        ASSERT_NE(row.stored(), nullptr) << "kept in the field";
        for (const auto* data : {first.get(), second.get()}) {
            ASSERT_NE(data, nullptr);
            EXPECT_NE(static_cast<const void*>(data), row.stored());
            EXPECT_EQ(data->GetLevel(), level);
            EXPECT_EQ(dynamic_cast<const Common::IPosition&>(*data).GetPosition(), row.spawner->Position());
            EXPECT_FALSE(dynamic_cast<const Common::IInitPhysical&>(*data).GetDelayedBodyCreation());
            row.check(*data);
        }
        // Both records are still alive at this point, so different addresses prove two objects;
        // had the first been freed, the second could have reused its address.
        EXPECT_NE(first.get(), second.get());
    }

    // The loop above has already made this record, so Data() is not null. Setting it to true first
    // shows that the false comes from the handing out and not from the stored value.
    coils.Data()->SetActiveState(true);
    EXPECT_FALSE(As<Mobs::CoilData>(coils.GetInitializationData()).GetActiveState())
        << "a coil on the tape waits for its drop";
}

// The record is content: an object of the record's values, any left out keeping the class default, null for
// none; a key the record does not have, or a value of the wrong kind, is refused; copies of the spawner copy
// it.
TEST_F(MobSpawnerTest, TheRecordIsAContentFieldOfItsOwnValues) {
    Load();
    const Host::ClassTable& classes = engine.classes();
    // What is put into the field, and the full set of values expected back, with the omitted keys
    // filled in.
    struct Row {
        SpawnerModel* spawner;
        nlohmann::json written;
        nlohmann::json read;
    };
    // The numbers all have exact float forms, so they compare equal after a trip through a float
    // field; 0.1 would come back as a slightly different double. The coil reads back as active
    // because the field shows the stored record, not a copy prepared for a spawn.
    const Row rows[] = {
        {&AddSpawner<Spawners::CleanerSpawnerModel>("Cleaners", ""),
         {{"mMoveSpeed", 3.0}, {"mLifetime", 4.0}, {"mLabel", "Sweeper"}},
         {{"mMoveSpeed", 3.0},
          {"mLifetime", 4.0},
          {"mLabel", "Sweeper"},
          {"mDelayedBodyCreation", false},
          {"mIgnoreInitMovingDirection", false}}},
        {&AddSpawner<Spawners::CoilSpawnerModel>("Coils", ""),
         {{"mActiveState", true}},
         {{"mMoveSpeed", 1.5}, {"mLabel", ""}, {"mDelayedBodyCreation", false}, {"mActiveState", true}}},
        {&AddSpawner<Spawners::CrusherSpawnerModel>("Crushers", ""),
         {{"mMoveSpeed", 0.5}, {"mDelayedBodyCreation", true}},
         {{"mMoveSpeed", 0.5}, {"mLabel", ""}, {"mDelayedBodyCreation", true}}},
        {&AddSpawner<Spawners::TrapSpawnerModel>("Traps", ""),
         {{"mPushing", true}, {"mLabel", "Snap"}},
         {{"mLabel", "Snap"}, {"mDelayedBodyCreation", false}, {"mPushing", true}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spawner->sceneObject().name());
        EXPECT_EQ(classes.GetField(*row.spawner, "Data"), nullptr);
        classes.SetField(*row.spawner, "Data", row.written);
        EXPECT_EQ(classes.GetField(*row.spawner, "Data"), row.read);
        // The lookup by base class finds the copy's spawner whatever its kind. The copy is
        // destroyed at once so that it does not linger while the later rows run.
        Host::SceneObject* copy = Host::Instantiate(row.spawner->sceneObject());
        const auto* copied = copy->GetComponent<SpawnerModel>();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(classes.GetField(*copied, "Data"), row.read);
        Host::DestroyImmediate(copy);
        // In turn: not an object at all, a key the record lacks, and a number where the label
        // needs a string.
        for (const nlohmann::json& bad :
             {nlohmann::json(3), nlohmann::json{{"mColour", 1}}, nlohmann::json{{"mLabel", 2}}}) {
            EXPECT_THROW(classes.SetField(*row.spawner, "Data", bad), std::invalid_argument) << bad.dump();
        }
        classes.SetField(*row.spawner, "Data", nullptr);
        EXPECT_EQ(classes.GetField(*row.spawner, "Data"), nullptr);
    }
}

// Two spawns asked for in one step are made in the next, each from the record as it was when it was asked
// for: a label or health changed between them reaches only the second object. Any template whose model takes
// a label shows what the walkers' spawners hand out.
TEST_F(MobSpawnerTest, TwoSpawnsQueuedInOneStepKeepTheirOwnValues) {
    Load();
    auto& traps = AddSpawner<Spawners::TrapSpawnerModel>("Traps", "static/TrapModel", 18.0f);
    auto& briquettes =
        AddSpawner<Spawners::GarbageBriquetteSpawnerModel>("Briquettes", "mobs/GarbageBriquetteModel", 12.0f);
    auto& cleaners =
        AddSpawner<Spawners::CleanerSpawnerModel>("Cleaners", "mobs/GarbageBriquetteModel", 6.0f);
    Start();
    // A model without the label interface gives "no label", which keeps it distinct from one whose
    // label is empty.
    const auto labelOf = [](Common::Model* made) {
        const auto* labelled = dynamic_cast<const Common::ILabel*>(made);
        return labelled != nullptr ? labelled->GetLabel() : std::string("no label");
    };
    struct Row {
        SpawnerModel* spawner;
        std::function<void(const std::string&)> relabel;
    };
    const Row rows[] = {
        {&traps, [&](const std::string& label) { traps.Data()->SetLabel(label); }},
        {&briquettes, [&](const std::string& label) { briquettes.Data()->SetLabel(label); }},
        {&cleaners, [&](const std::string& label) { cleaners.Data()->SetLabel(label); }},
    };
    for (const Row& row : rows) {
        // Writing the field also creates the record, so the relabelling below has something to
        // change. If the queue referred to the stored record instead of a copy, both objects would
        // end up as "Second".
        engine.classes().SetField(*row.spawner, "Data", nlohmann::json{{"mLabel", "First"}});
        row.spawner->Spawn();
        row.relabel("Second");
        row.spawner->Spawn();
    }
    // Three spawners with two requests each make 6. The count is read through one spawner but
    // covers them all, as they share a world.
    EXPECT_EQ(traps.World()->PendingCreationCount(), 6u);
    Tick();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spawner->sceneObject().name());
        // Stops the test here on a wrong count, because entries 0 and 1 are read next. Entry 0 is
        // the object asked for first.
        ASSERT_EQ(row.spawner->CarriedCount(), 2);
        EXPECT_EQ(labelOf(row.spawner->Carried(0).Item), "First");
        EXPECT_EQ(labelOf(row.spawner->Carried(1).Item), "Second");
        for (int i = 0; i < 2; ++i) {
            const auto* physical = dynamic_cast<const Common::PhysicalModel*>(row.spawner->Carried(i).Item);
            ASSERT_NE(physical, nullptr);
            EXPECT_EQ(physical->Body(), nullptr) << "its body waits for the end of the tape";
        }
    }
    EXPECT_NE(dynamic_cast<Models::Static::TrapModel*>(traps.Carried(0).Item), nullptr);
}

// A spawner without a template says so once however often its machine asks, and queues nothing.
TEST_F(MobSpawnerTest, ASpawnerWithoutATemplateLogsOnceAndQueuesNothing) {
    Load();
    auto& traps = AddSpawner<Spawners::TrapSpawnerModel>("Traps", "");
    Start();
    for (int i = 0; i < 3; ++i) {
        traps.Spawn();
        // Read before the step, since a step makes the queued objects and would hide a request
        // that had been queued. Stepping between the calls also shows that the message stays
        // single across steps.
        EXPECT_EQ(traps.World()->PendingCreationCount(), 0u);
        Tick();
    }
    EXPECT_EQ(traps.CarriedCount(), 0);
    std::vector<std::string> errors;
    for (const auto& entry : Logs(Host::LogKind::Error)) errors.push_back(entry.message);
    // Comparing the whole list makes a repeated message or an unrelated error fail too.
    EXPECT_EQ(errors,
              std::vector<std::string>{"Spawner 'Level/Root/Traps' has no template to make objects from."});
}

// The briquette spawner draws its turns and flips from the framework's shared generator, two draws a record,
// so a game reseeded at its start makes the same briquettes again.
TEST_F(MobSpawnerTest, BriquetteTurnsComeFromTheSharedGenerator) {
    Load();
    auto& briquettes = AddSpawner<Spawners::GarbageBriquetteSpawnerModel>("Briquettes", "");
    Start();
    // Reset after Start, so that draws made while loading or starting cannot shift the sequence.
    // Nothing is stepped between here and the comparison for the same reason.
    Nodus::Random::Reset();
    std::vector<std::int32_t> expected;
    for (int i = 0; i < 16; ++i) {
        // The rotation is drawn in a statement of its own because the operands of + have no fixed
        // order of evaluation, and the flip has to be the second draw. Rotation 3 with flip 1
        // gives 3 x 2 + 1 = 7, so each pair has its own number.
        const std::int32_t rotation = Nodus::Random::GetRandom() % 4;
        expected.push_back(rotation * 2 + Nodus::Random::GetRandom() % 2);
    }
    Nodus::Random::Reset();
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < 16; ++i) {
        const Nodus::Orientation2 orientation =
            As<Mobs::GarbageBriquetteData>(briquettes.GetInitializationData()).GetOrientation();
        // Relies on the numeric values of the enumerators matching the remainders above, so
        // renumbering either enum breaks the comparison. A spawner taking one draw more or fewer
        // per record would go out of step from the second record on.
        drawn.push_back(static_cast<std::int32_t>(orientation.Rotation) * 2 +
                        static_cast<std::int32_t>(orientation.Flip));
    }
    EXPECT_EQ(drawn, expected);
}

} // namespace
} // namespace MobSpawnerTests
