/*
 * Tests mines, spikes and traps: what arms them, whom they strike, which bodies they own and how
 * they come and go. Most tests give a snare a machine that only holds variables, call its attack
 * or death step directly and read the variables back through a cached handle. The last test uses
 * the content's machines instead, so a press leads to the strike through the machine's own timing.
 * Snares and victims are placed before BringUp, or enabled by hand when the level is already up.
 */
#include "support/StrategyFixture.h"

#include "game/levelobjects/models/common/ICreateSurfacePressure.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/static/traps/MineModel.h"
#include "game/levelobjects/models/static/traps/SpikesModel.h"
#include "game/levelobjects/models/static/traps/TrapData.h"
#include "game/levelobjects/models/static/traps/TrapModel.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace SnareTests {
namespace {

namespace Static = Assets::Scripts::LevelObjects::Models::Static;
using Nodus::Bounds2f;
using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Mobs = Assets::Scripts::LevelObjects::Models::Mobs;

// Owners for bare bodies: a snare looks at a body's owner to decide whether it presses, so these
// two differ only in the pressure interface.
class Presser : public Nodus::Object, public Common::ICreateSurfacePressure {};
class PlainOwner : public Nodus::Object {};
class Source : public Nodus::Object, public virtual Common::IDamageSource {};

// A still body taking physical damage, noting each hit.
class Victim : public Common::Primary<Common::PhysicalModel>, public virtual Common::IPhysicalDamageTaker {
public:
    // Kept in order of arrival, so tests can check both how often and with what the victim was
    // hit.
    std::vector<Common::DamageSourceInfo> Hits;
    void TakeDamage(const Common::DamageSourceInfo& info) override { Hits.push_back(info); }

protected:
    PxLayer Layer() const override { return PxLayer::Npc; }
};

// Snares over the local box (-0.5, -0.5)..(0.5, 0.5) resting on a floor whose top is y = 0. Their machine
// only stores the variables by default, so the tests read what the snare writes.
class SnareTest : public StrategyTests::StrategyTest {
protected:
    // Two bools and four floats are the variables that the snares use; the tests read Actively and
    // PhysicalDamage.
    SnareTest()
        : mStorage(Definition(Storage({"Actively", "Death"}, {"PhysicalDamage", "SleepDelayTime", "AttackTime",
                                                               "ReloadTime"}))) {
        Block("Floor", Bounds2f(-20.0f, -1.0f, 20.0f, 0.0f));
    }
    // The bodies point at mPresser and mPlain as their owners and so must go before those members
    // do. The scene is tested for null because the level may have shut its physics down by now.
    ~SnareTest() override {
        for (auto& [snare, handle] : mHandles) handle->Dispose();
        mHandles.clear();
        for (PxBody*& body : mBodies)
            if (body != nullptr && level->PxScene() != nullptr) level->PxScene()->DestroyBody(body);
    }

    template <class T> T& AddSnare(const std::string& name, float x) {
        // With its centre at y 0.5 and a half height of 0.5, the snare starts out resting on the
        // floor and does not fall.
        T& snare = Place<T>(name, {x, 0.5f}, Bounds2f(-0.5f, -0.5f, 0.5f, 0.5f));
        // Assigned before the snare is enabled, as that is when its machine is started.
        snare.StateMachine = mStorage.get();
        return snare;
    }

    Victim& AddVictim(const std::string& name, const Vector2f& at) {
        return Place<Victim>(name, at, Bounds2f(-0.1f, -0.1f, 0.1f, 0.1f));
    }

    // A body over x inside the snare's trigger, owned by the owner.
    void PressWith(Nodus::Object& owner, float x) {
        // The local box starts at y 0, so the body covers y 0.5 to 1 and x 0.2 to either side,
        // within the trigger that spans y 0 to 1.
        mBodies.push_back(level->PxScene()->CreateBody(Bounds2f(-0.2f, 0.0f, 0.2f, 0.5f), Vector2f(x, 0.5f), {},
                                                       PxLayer::Npc, &owner));
        mBodies.back()->Update();
    }

    Nodus::StateMachine::ISmMachine& Machine(Static::SnareModel& snare) {
        // The lookup adds an empty handle for a snare not seen before, which the next line fills;
        // later calls reuse it. The handles are disposed in the destructor.
        auto& handle = mHandles[&snare];
        if (!handle) handle = level->SmScene()->GetMachine(mWitness, snare);
        return *handle;
    }
    bool Actively(Static::SnareModel& snare) { return Machine(snare).GetBool("Actively").Get(); }
    float Damage(Static::SnareModel& snare) { return Machine(snare).GetFloat("PhysicalDamage").Get(); }

    // Live machines run for the snare.
    int MachinesOf(const Static::SnareModel& snare) const {
        int count = 0;
        for (const auto& machine : level->SmScene()->Machines()) {
            // A disposed machine can still be in the scene's list, so it has to be skipped to
            // count the live ones.
            if (machine->IsDisposed()) continue;
            // The cast turns the snare into the same base type as the targets, so the comparison
            // is between like pointers.
            for (const Nodus::Object* target : machine->Targets())
                if (target == static_cast<const Nodus::Object*>(&snare)) ++count;
        }
        return count;
    }

    std::unique_ptr<Host::TextAsset> mStorage;
    PlainOwner mWitness;
    Presser mPresser;
    PlainOwner mPlain;
    // Keyed by the snare's address, so each snare has one handle however often its variables are
    // read.
    std::map<Static::SnareModel*, std::unique_ptr<Nodus::StateMachine::ISmMachine>> mHandles;
    std::vector<PxBody*> mBodies;
};

TEST_F(SnareTest, OnlySurfacePressureThatCanBreakArmsASnare) {
    auto* briquette = Host::SceneObject::Create("Briquette")->AddComponent<Mobs::GarbageBriquetteModel>();
    auto* unbreakable = Host::SceneObject::Create("Unbreakable")->AddComponent<Mobs::GarbageBriquetteModel>();
    // The only difference from the other briquette, so the two rows isolate this flag.
    unbreakable->mUnbreakable = true;
    struct Row {
        const char* name;
        Nodus::Object* owner;
        bool arms;
    };
    // The row index ties everything together: row i has mine i at x 5 * i, and its owner's body is
    // put at that same x.
    const Row rows[] = {
        {"something pressing the surface", &mPresser, true},
        {"a briquette", briquette, true},
        {"an unbreakable briquette", unbreakable, false},
        {"a body that presses nothing", &mPlain, false},
    };
    std::vector<Static::MineModel*> mines;
    for (const Row& row : rows)
        mines.push_back(&AddSnare<Static::MineModel>(row.name, 5.0f * static_cast<float>(mines.size())));
    BringUp();
    Tick(2);
    // The briquettes themselves are never placed in the level; a body that names one as owner is
    // enough for the snare to judge it.
    for (std::size_t i = 0; i < std::size(rows); ++i) PressWith(*rows[i].owner, 5.0f * static_cast<float>(i));
    Tick(2);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(Actively(*mines[i]), rows[i].arms);
    }
}

TEST_F(SnareTest, TheMachineKeepsTheStrongestHitOfAnyKind) {
    Static::TrapModel& trap = AddSnare<Static::TrapModel>("Trap", 0.0f);
    std::vector<float> raised;
    // The event passes on each hit's own value, while the machine's variable keeps the largest so
    // far.
    trap.OnTakeDamage.Add([&](float value) { raised.push_back(value); });
    BringUp();
    Source source;
    struct Row {
        Common::DamageType type;
        float value;
        float kept;
    };
    // The kept value is a running maximum across types: 0.5, then 0.25 leaves it at 0.5, 0.75
    // raises it, and 0.1 changes nothing.
    const Row rows[] = {
        {Common::DamageType::Physical, 0.5f, 0.5f},
        {Common::DamageType::Fire, 0.25f, 0.5f},
        {Common::DamageType::Acid, 0.75f, 0.75f},
        {Common::DamageType::Physical, 0.1f, 0.75f},
    };
    for (const Row& row : rows) {
        trap.TakeDamage(Common::DamageSourceInfo(row.type, row.value, &source));
        EXPECT_FLOAT_EQ(Damage(trap), row.kept);
    }
    EXPECT_EQ(raised, (std::vector<float>{0.5f, 0.25f, 0.75f, 0.1f}));
}

TEST_F(SnareTest, ForceActivateArmsTheSnare) {
    Static::SpikesModel& spikes = AddSnare<Static::SpikesModel>("Spikes", 0.0f);
    BringUp();
    ASSERT_FALSE(Actively(spikes));
    // No step is run before the next check, so the call itself must set the variable.
    spikes.ForceActivate();
    EXPECT_TRUE(Actively(spikes));
}

// The strip is 0.25 high over the whole snare (y 1 .. 1.25): a body in it is hit once with physical 1, one
// beside the snare at the same height or one above the strip is not.
TEST_F(SnareTest, SpikesAndTrapsStrikeOnlyTheStripAboveThem) {
    // Both kinds run in one level, the trap 10 units further along so that neither strike reaches
    // the other's victims.
    for (const bool spikes : {true, false}) {
        SCOPED_TRACE(spikes ? "spikes" : "trap");
        const float x = spikes ? 0.0f : 10.0f;
        Static::SnareModel& snare = spikes ? static_cast<Static::SnareModel&>(AddSnare<Static::SpikesModel>("S", x))
                                           : AddSnare<Static::TrapModel>("T", x);
        // Victim boxes reach 0.1 each way. Above covers y 1.05 to 1.25, inside the strip; Beside
        // starts 0.65 from the centre, past the edge at 0.5; Higher starts at y 1.3, over the
        // strip's top.
        Victim& above = AddVictim("Above", {x + 0.3f, 1.15f});
        Victim& beside = AddVictim("Beside", {x + 0.75f, 1.15f});
        Victim& higher = AddVictim("Higher", {x, 1.4f});
        int attacks = 0;
        if (auto* trap = dynamic_cast<Static::TrapModel*>(&snare)) trap->OnAttack.Add([&] { ++attacks; });
        // BringUp serves the first round only. In the second the level is already running, so the
        // new models are enabled one by one.
        if (spikes) BringUp();
        else for (auto* model : {static_cast<Common::Model*>(&snare), static_cast<Common::Model*>(&above),
                                 static_cast<Common::Model*>(&beside), static_cast<Common::Model*>(&higher)})
                Enable(*model);
        Tick(4);
        // Attack is called on the concrete kinds, hence the casts; the second uses a reference, so
        // a wrong kind would throw rather than go unnoticed.
        if (auto* s = dynamic_cast<Static::SpikesModel*>(&snare)) s->Attack();
        else dynamic_cast<Static::TrapModel&>(snare).Attack();
        ASSERT_EQ(above.Hits.size(), 1u);
        EXPECT_EQ(above.Hits[0].DamageType, Common::DamageType::Physical);
        EXPECT_FLOAT_EQ(above.Hits[0].Value, 1.0f);
        // Both sides must be IDamageSource pointers, as that base need not start at the same
        // address as the snare.
        EXPECT_EQ(above.Hits[0].Source, static_cast<Common::IDamageSource*>(&snare));
        EXPECT_TRUE(beside.Hits.empty());
        EXPECT_TRUE(higher.Hits.empty());
        // The event belongs to the trap alone, so the counter stays at 0 for the spikes.
        EXPECT_EQ(attacks, spikes ? 0 : 1);
    }
}

// Everything within 1.75 of the mine takes fire 1 from it, the mine itself and a second mine included; the
// mine raises its explosion before its destruction and is gone after the next step.
TEST_F(SnareTest, AMineBurnsEverythingInReachItselfIncluded) {
    Static::MineModel& mine = AddSnare<Static::MineModel>("Mine", 0.0f);
    Static::MineModel& other = AddSnare<Static::MineModel>("Other", 1.6f);
    // Other at 1.6 is within reach and Far at 3.6 is not. Among the victims, Near's box spans x
    // -1.7 to -1.5, while Outside's nearest edge is at -1.8, beyond 1.75.
    Static::MineModel& far = AddSnare<Static::MineModel>("Far", 3.6f);
    Victim& near = AddVictim("Near", {-1.6f, 1.0f});
    Victim& outside = AddVictim("Outside", {-1.9f, 1.0f});
    std::vector<std::string> events;
    mine.OnExplosion.Add([&] { events.push_back("explosion"); });
    mine.OnStartDestruction.Add([&] { events.push_back("destruction"); });
    BringUp();
    Tick(2);
    // Called directly, since the machine in use has no states that would lead to it.
    mine.DeathOnEnter();
    EXPECT_EQ(events, (std::vector<std::string>{"explosion", "destruction"}));
    ASSERT_EQ(near.Hits.size(), 1u);
    EXPECT_EQ(near.Hits[0].DamageType, Common::DamageType::Fire);
    EXPECT_FLOAT_EQ(near.Hits[0].Value, 1.0f);
    EXPECT_EQ(near.Hits[0].Source, static_cast<Common::IDamageSource*>(&mine));
    EXPECT_TRUE(outside.Hits.empty());
    // The fire reaches the mine's own variable as well. Other only records its damage: with a
    // machine that just stores variables it does not go off in turn.
    EXPECT_FLOAT_EQ(Damage(mine), 1.0f);
    EXPECT_FLOAT_EQ(Damage(other), 1.0f);
    EXPECT_FLOAT_EQ(Damage(far), 0.0f);
    // The mine is marked for destruction but still exists until the next step, which is why its
    // variables could be read above.
    EXPECT_TRUE(level->IsDestroyObject(&mine));
}

TEST_F(SnareTest, EachKindHasItsBodyAndAWholeBoxTrigger) {
    Static::MineModel& mine = AddSnare<Static::MineModel>("Mine", 0.0f);
    Static::SpikesModel& spikes = AddSnare<Static::SpikesModel>("Spikes", 3.0f);
    Static::TrapModel& trap = AddSnare<Static::TrapModel>("Trap", 6.0f);
    Static::TrapModel& pushing = AddSnare<Static::TrapModel>("Pushing", 9.0f);
    // Set before BringUp, because the body gets its width when it is created.
    pushing.mPushing = true;
    BringUp();
    struct Row {
        const char* name;
        Static::SnareModel* snare;
        Bounds2f body;
        PxLayer layer;
    };
    // The bodies share the box's bottom at -0.5 and differ in size: the mine is 0.2 high, the
    // spikes fill the lower half, and both traps are 0.125 high. A plain trap is only 0.25 wide,
    // while a pushing one spans the whole box.
    const Row rows[] = {
        {"mine", &mine, Bounds2f(-0.5f, -0.5f, 0.5f, -0.3f), PxLayer::Cargo},
        {"spikes", &spikes, Bounds2f(-0.5f, -0.5f, 0.5f, 0.0f), PxLayer::Cargo},
        {"trap", &trap, Bounds2f(-0.125f, -0.5f, 0.125f, -0.375f), PxLayer::Npc},
        {"pushing trap", &pushing, Bounds2f(-0.5f, -0.5f, 0.5f, -0.375f), PxLayer::Npc},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.snare->Body(), nullptr);
        ASSERT_NE(row.snare->Trigger(), nullptr);
        const Bounds2f body = row.snare->Body()->LocalBounds();
        EXPECT_FLOAT_EQ(body.MinX, row.body.MinX);
        EXPECT_FLOAT_EQ(body.MaxX, row.body.MaxX);
        EXPECT_FLOAT_EQ(body.MinY, row.body.MinY);
        EXPECT_FLOAT_EQ(body.MaxY, row.body.MaxY);
        // Masked, so the layer has to be among the body's flags but others may be set beside it.
        EXPECT_TRUE((row.snare->Body()->Layer() & row.layer) == row.layer);
        EXPECT_TRUE((row.snare->Body()->Layer() & PxLayer::Body) == PxLayer::Body);
        const Bounds2f trigger = row.snare->Trigger()->LocalBounds();
        // The trigger ignores the differing bodies and covers the full local box, 1 by 1.
        EXPECT_FLOAT_EQ(trigger.Width(), 1.0f);
        EXPECT_FLOAT_EQ(trigger.Height(), 1.0f);
    }
}

// Resting on the floor it falls to, the snare's trigger follows its body.
TEST_F(SnareTest, ASnareFallsToTheFloorWithItsTrigger) {
    // Placed directly because AddSnare fixes the height at 0.5. From y 2.5 the underside has 2
    // units to fall to the floor.
    Static::SpikesModel& spikes = Place<Static::SpikesModel>("Spikes", {0.0f, 2.5f}, Bounds2f(-0.5f, -0.5f, 0.5f, 0.5f));
    spikes.StateMachine = mStorage.get();
    BringUp();
    Tick(128);
    // The resting height is the half height, 0.5, with some slack for the contact. The trigger is
    // held to the body far more tightly, as it should copy the position.
    EXPECT_NEAR(spikes.Position().Y, 0.5f, 0.01f);
    EXPECT_NEAR(spikes.Trigger()->Position().Y, spikes.Position().Y, 1e-5f);
}

TEST_F(SnareTest, DisablingDestroysBothBodiesOnceAndDisposesTheMachine) {
    BringUp();
    for (const int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        const float x = 3.0f * static_cast<float>(kind);
        Static::SnareModel& snare =
            kind == 0 ? static_cast<Static::SnareModel&>(AddSnare<Static::MineModel>("Mine", x))
            : kind == 1 ? static_cast<Static::SnareModel&>(AddSnare<Static::SpikesModel>("Spikes", x))
                        : static_cast<Static::SnareModel&>(AddSnare<Static::TrapModel>("Trap", x));
        // The level is already up, so each snare is enabled by itself and its machine count starts
        // at exactly 1.
        Enable(snare);
        ASSERT_EQ(MachinesOf(snare), 1);
        int destroyed = 0;
        Nodus::Subscription watch = level->PxScene()->OnDestroy.Subscribe([&](PxBody* body) {
            // The body and the trigger both name the snare as their object, which is why 2 is
            // expected.
            if (body->Object == static_cast<Nodus::Object*>(&snare)) ++destroyed;
        });
        snare.OnManagedDisable();
        // A second disable must find nothing left to destroy; the count would show it otherwise.
        snare.OnManagedDisable();
        // Ends the subscription before the counter is read, so nothing that happens later can add
        // to it.
        watch.Reset();
        EXPECT_EQ(destroyed, 2);
        EXPECT_EQ(snare.Body(), nullptr);
        EXPECT_EQ(snare.Trigger(), nullptr);
        EXPECT_EQ(MachinesOf(snare), 0);
        EXPECT_FALSE(snare.InFixedUpdateList());
    }
}

// A trap made during play takes its label and width from the record; with delayed creation it has neither
// body nor trigger until its creator asks for them.
TEST_F(SnareTest, ATrapFromItsRecordWaitsForItsBodies) {
    BringUp();
    // The template stays outside the level and is owned here; the level makes its traps from it,
    // so it has to live through both rounds.
    auto made = std::make_unique<Host::SceneObject>("TrapTemplate");
    auto* templateTrap = made->AddComponent<Static::TrapModel>();
    templateTrap->Rect = made->AddComponent<Assets::Scripts::Utils::BoundsRect>();
    templateTrap->Rect->SetMinX(-0.5f);
    templateTrap->Rect->SetMaxX(0.5f);
    templateTrap->Rect->SetMinY(-0.5f);
    templateTrap->Rect->SetMaxY(0.5f);
    templateTrap->StateMachine = mStorage.get();
    for (const bool delayed : {true, false}) {
        SCOPED_TRACE(delayed ? "delayed" : "at once");
        Static::TrapData data;
        data.SetLevel(level);
        data.SetPosition({delayed ? 2.0f : 4.0f, 0.5f});
        data.SetLabel("Spawned");
        // The template itself is not pushing, so a pushing trap shows that the value came from the
        // record.
        data.SetPushing(true);
        data.SetDelayedBodyCreation(delayed);
        // The trap is returned at once, so its bodies can be checked before a step has run.
        auto* trap = dynamic_cast<Static::TrapModel*>(level->CreateObjectNow(made.get(), data));
        ASSERT_NE(trap, nullptr);
        EXPECT_EQ(trap->GetLabel(), "Spawned");
        EXPECT_TRUE(trap->GetPushing());
        EXPECT_FLOAT_EQ(trap->Position().X, delayed ? 2.0f : 4.0f);
        EXPECT_EQ(trap->Body() == nullptr, delayed);
        EXPECT_EQ(trap->Trigger() == nullptr, delayed);
        if (delayed) {
            int created = 0;
            // Subscribed before the bodies are asked for, so the one event from ManualCreateBody
            // is seen.
            trap->OnBodyCreated.Add([&](Common::PhysicalModel*) { ++created; });
            trap->ManualCreateBody();
            EXPECT_EQ(created, 1);
        }
        ASSERT_NE(trap->Body(), nullptr);
        ASSERT_NE(trap->Trigger(), nullptr);
        // Full width proves that the record's pushing flag was applied before the body was made,
        // in both modes; a plain trap's body would be 0.25 wide.
        EXPECT_FLOAT_EQ(trap->Body()->LocalBounds().Width(), 1.0f);
    }
}

// Reads a machine definition from the content folder of the source tree. A file that cannot be
// opened gives an empty text and no error here.
std::string ContentMachine(const std::string& name) {
    std::ifstream file(std::string(COGMIRE_SOURCE_DIR) + "/content/machines/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// On their content machines: pressed, the spikes stab once after half a second and the mine blows a second
// later, burning what stands beside it.
TEST_F(SnareTest, ContentSnaresFireAfterTheirDelays) {
    const auto spikesMachine = Definition(ContentMachine("spikes.json"));
    const auto mineMachine = Definition(ContentMachine("mine.json"));
    auto& spikes = AddSnare<Static::SpikesModel>("Spikes", 0.0f);
    // Replaces the storage-only machine that AddSnare assigned, and must do so before BringUp
    // starts it.
    spikes.StateMachine = spikesMachine.get();
    auto& mine = AddSnare<Static::MineModel>("Mine", 6.0f);
    mine.StateMachine = mineMachine.get();
    // Centred at y 1.15, this victim lies in the strip above the spikes. ByMine stands 1 unit to
    // the side of the mine, within its reach of 1.75.
    Victim& onSpikes = AddVictim("OnSpikes", {0.2f, 1.15f});
    Victim& byMine = AddVictim("ByMine", {7.0f, 1.0f});
    int explosions = 0;
    mine.OnExplosion.Add([&] { ++explosions; });
    BringUp();
    Tick(2);
    PressWith(mPresser, 0.0f);
    PressWith(mPresser, 6.0f);
    // At 64 steps a second the spikes' half second is 32 steps: none may have struck after 24, and
    // they must have after 48.
    Tick(24);
    EXPECT_TRUE(onSpikes.Hits.empty());
    Tick(24);
    ASSERT_EQ(onSpikes.Hits.size(), 1u);
    EXPECT_EQ(onSpikes.Hits[0].DamageType, Common::DamageType::Physical);
    EXPECT_EQ(explosions, 0);
    // This makes 88 steps since the press, past the mine's full second of 64, which the check at
    // 48 had not reached.
    Tick(40);
    EXPECT_EQ(explosions, 1);
    ASSERT_EQ(byMine.Hits.size(), 1u);
    EXPECT_EQ(byMine.Hits[0].DamageType, Common::DamageType::Fire);
    // The pressing body is still there, yet the spikes have not stabbed again.
    EXPECT_EQ(onSpikes.Hits.size(), 1u);
}

} // namespace
} // namespace SnareTests
