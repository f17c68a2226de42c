/*
 * Checks what a crumbling brick writes to its state machine and what the destruction callbacks do
 * in return. The fixture places bricks, BringUp starts the level, and Stand and Leave move bodies
 * on and off a brick's top face while Tick runs the steps. All tests but the last use a machine
 * that merely stores variables, and either read them back through a handle or call the callbacks
 * by hand; the last runs the machine from the content folder. Bricks are configured before
 * BringUp, and bodies are added after it.
 */
#include "support/StrategyFixture.h"

#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "game/levelobjects/models/static/bricks/CrumblingBrickModel.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace CrumblingBrickTests {
namespace {

using Brick = Assets::Scripts::LevelObjects::Models::Static::CrumblingBrickModel;
using Cause = Brick::DestructionCauseType;
using GameplayTests::HeroModel;
using Nodus::Bounds2f;
using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Mobs = Assets::Scripts::LevelObjects::Models::Mobs;

// Owners of the bodies the tests set on a brick, and sources of hits.
class NpcOwner : public Nodus::Object, public Mobs::INpc {};
// Has neither the NPC nor the hero type, so a body it owns must not press a brick.
class PlainOwner : public Nodus::Object {};
// Converts to HeroModel like the real hero, so a brick that merely cast the source to HeroModel
// would wrongly accept its hits.
class SomeoneLikeTheHero : public HeroModel {};
class MobSource : public Nodus::Object, public virtual Common::IDamageSource {};

// Returns empty text if the file can't be opened; nothing fails here.
std::string ContentMachine() {
    std::ifstream file(std::string(COGMIRE_SOURCE_DIR) + "/content/machines/crumblingbrick.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Bricks over the local box (-1, -0.25)..(1, 0.25), their top faces at y = 0.5. By default their machine
// only stores the variables, so the tests read what the brick writes.
class CrumblingBrickTest : public StrategyTests::StrategyTest {
protected:
    // The first list names the variables read as bools, the second those read as floats. A name
    // missing here can't be read back by Push or Damage.
    CrumblingBrickTest()
        : mStorage(Definition(Storage({"Push"}, {"DamageTaken", "DestructionTime"}))),
          mContent(Definition(ContentMachine())) {
        mHero = Host::SceneObject::Create("HeroElsewhere")->AddComponent<HeroModel>();
        mBriquette =
            Host::SceneObject::Create("BriquetteElsewhere")->AddComponent<Mobs::GarbageBriquetteModel>();
    }
    // Runs before the base fixture is torn down, so the level can still be used to destroy the
    // bodies. Null entries are skipped because Stand hands out a reference to the slot, through
    // which a test may clear it.
    ~CrumblingBrickTest() override {
        for (auto& [brick, handle] : mHandles) handle->Dispose();
        mHandles.clear();
        for (PxBody*& body : mBodies)
            if (body != nullptr && level->PxScene() != nullptr) level->PxScene()->DestroyBody(body);
    }

    // The centre at y = 0.25 plus the half height of 0.25 puts the top face at 0.5, the height
    // Stand relies on. The brick receives a raw pointer to the machine text, which the fixture
    // keeps.
    Brick& AddBrick(const std::string& label, float x, bool contentMachine = false) {
        Brick& brick = Place<Brick>(label, {x, 0.25f}, Bounds2f(-1.0f, -0.25f, 1.0f, 0.25f));
        brick.mLabel = label;
        brick.StateMachine = contentMachine ? mContent.get() : mStorage.get();
        return brick;
    }

    // A body resting on the top face over x, owned by the owner; put in the step's update list so the
    // trigger meets it.
    PxBody*& Stand(Nodus::Object& owner, float x) {
        // The local box starts at y = 0, so placing it at 0.5 makes its underside touch the top
        // face exactly. It reaches 0.2 to either side of x.
        mBodies.push_back(level->PxScene()->CreateBody(Bounds2f(-0.2f, 0.0f, 0.2f, 0.5f), Vector2f(x, 0.5f),
                                                       {}, PxLayer::Npc, &owner));
        mBodies.back()->Update();
        // Refers to the vector's slot, so it holds only until the next Stand, which may move the
        // elements. Tests that need the body later copy the pointer.
        return mBodies.back();
    }
    // Lifts the body well clear of the thin strip above the brick without moving it sideways. It
    // stays in mBodies, so the destructor still destroys it.
    static void Leave(PxBody* body) {
        body->SetPosition(Vector2f(body->Position().X, 5.0f));
        body->Update();
    }

    // One witness handle per brick, since a target holds one subscription on a machine.
    Nodus::StateMachine::ISmMachine& Machine(Brick& brick) {
        // The first lookup inserts an empty handle, which is then filled; later calls reuse it.
        // Map entries don't move, so the returned reference stays good as other bricks are added.
        auto& handle = mHandles[&brick];
        if (!handle) handle = level->SmScene()->GetMachine(mWitness, brick);
        return *handle;
    }
    bool Push(Brick& brick) { return Machine(brick).GetBool("Push").Get(); }
    float Damage(Brick& brick) { return Machine(brick).GetFloat("DamageTaken").Get(); }

    std::unique_ptr<Host::TextAsset> mStorage;
    std::unique_ptr<Host::TextAsset> mContent;
    HeroModel* mHero = nullptr;
    Mobs::GarbageBriquetteModel* mBriquette = nullptr;
    PlainOwner mWitness;
    // Outlive the bodies they own.
    NpcOwner mNpc;
    // A second NPC gives two bodies different owners, which Contacts can tell apart.
    NpcOwner mOtherNpc;
    PlainOwner mBox;
    std::map<Brick*, std::unique_ptr<Nodus::StateMachine::ISmMachine>> mHandles;
    std::vector<PxBody*> mBodies;
};

// Each row's body comes onto its own brick, at the level's first step or three steps later.
TEST_F(CrumblingBrickTest, OnlyTheHeroAnNpcOrALateBriquettePress) {
    struct Row {
        const char* name;
        Nodus::Object* owner;
        bool late;
        bool pushes;
    };
    // The two briquette rows differ only in when the body arrives, so the timing alone decides the
    // result. The box comes late so that its refusal can't be put down to an early arrival.
    const Row rows[] = {
        {"the hero", mHero, false, true},
        {"an NPC", &mNpc, false, true},
        {"a box", &mBox, true, false},
        {"a briquette there from the start", mBriquette, false, false},
        {"a briquette coming later", mBriquette, true, true},
    };
    // The index fixes the place: row 3 has its brick and its body at x = 30. Bricks are 2 wide and
    // 10 apart, so no body reaches a neighbour.
    std::vector<Brick*> bricks;
    for (const Row& row : rows)
        bricks.push_back(&AddBrick(row.name, 10.0f * static_cast<float>(bricks.size())));
    BringUp();
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (!rows[i].late) Stand(*rows[i].owner, 10.0f * static_cast<float>(i));
    Tick(3);
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (rows[i].late) Stand(*rows[i].owner, 10.0f * static_cast<float>(i));
    Tick(2);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(Push(*bricks[i]), rows[i].pushes);
        // A refused body must not be listed either, or it could hold Push up after a real presser
        // has left.
        EXPECT_EQ(bricks[i]->Contacts().size(), rows[i].pushes ? 1u : 0u);
    }
}

TEST_F(CrumblingBrickTest, PushHoldsUntilTheLastOneLeaves) {
    Brick& brick = AddBrick("Brick", 0.0f);
    BringUp();
    // The bodies cover -0.7 to -0.3 and 0.3 to 0.7, so both stand on the brick without touching
    // each other.
    PxBody* a = Stand(mNpc, -0.5f);
    PxBody* b = Stand(mOtherNpc, 0.5f);
    Tick(2);
    ASSERT_TRUE(Push(brick));
    Leave(a);
    Tick(2);
    EXPECT_TRUE(Push(brick));
    // Contacts lists the owners, not the bodies.
    EXPECT_EQ(brick.Contacts(), std::vector<Nodus::Object*>{&mOtherNpc});
    Leave(b);
    Tick(2);
    EXPECT_FALSE(Push(brick));
    EXPECT_TRUE(brick.Contacts().empty());
}

// The hero's head punch is a physical hit from the hero itself; nothing else breaks the brick, and a later
// hit replaces the earlier one.
TEST_F(CrumblingBrickTest, OnlyTheHeroItselfDamagesTheBrick) {
    SomeoneLikeTheHero* lookalike =
        Host::SceneObject::Create("Lookalike")->AddComponent<SomeoneLikeTheHero>();
    MobSource mob;
    Brick& brick = AddBrick("Brick", 0.0f);
    BringUp();
    struct Row {
        const char* name;
        Common::IDamageSource* source;
        Common::DamageType type;
        float value;
        float after;
    };
    // The rows share one brick and run in order, so each result builds on the one before. The
    // hero's 0.25 after 1 must read 0.25, not 1.25, and the mob's 3 must leave that 0.25 alone.
    // The Fire row shows that the hero's hits count whatever their type is here.
    const Row rows[] = {
        {"a mob", &mob, Common::DamageType::Physical, 1.0f, 0.0f},
        {"a class derived from the hero", lookalike, Common::DamageType::Physical, 1.0f, 0.0f},
        {"no source", nullptr, Common::DamageType::Pressure, 1.0f, 0.0f},
        {"the hero's head punch", mHero, Common::DamageType::Physical, 1.0f, 1.0f},
        {"a weaker hit of the hero replaces it", mHero, Common::DamageType::Fire, 0.25f, 0.25f},
        {"a mob after the hero", &mob, Common::DamageType::Physical, 3.0f, 0.25f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        brick.TakeDamage(Common::DamageSourceInfo(row.type, row.value, row.source));
        // No step runs between the hit and this read, so TakeDamage itself must write the value.
        EXPECT_FLOAT_EQ(Damage(brick), row.after);
    }
}

TEST_F(CrumblingBrickTest, ATurnedBrickSensesOnItsUnturnedTopStrip) {
    Brick& brick = AddBrick("Brick", 0.0f);
    // A quarter turn makes the 2 by 0.5 body 0.5 by 2, while the strip is expected to keep the
    // unturned width and top.
    brick.SetOrientation(Nodus::Orientation2(Nodus::Rotation2::Angle90, Nodus::Flip2::No));
    brick.mLifetime = 0.75f;
    BringUp();
    ASSERT_NE(brick.Body(), nullptr);
    ASSERT_NE(brick.Trigger(), nullptr);
    const Bounds2f body = brick.Body()->GlobalBounds;
    EXPECT_FLOAT_EQ(body.Width(), 0.5f);
    EXPECT_FLOAT_EQ(body.Height(), 2.0f);
    const Bounds2f strip = brick.Trigger()->GlobalBounds;
    EXPECT_FLOAT_EQ(strip.MinX, -1.0f);
    EXPECT_FLOAT_EQ(strip.MaxX, 1.0f);
    EXPECT_FLOAT_EQ(strip.MinY, 0.5f);
    EXPECT_FLOAT_EQ(strip.MaxY, 0.5f + 1.0f / 64.0f);
    EXPECT_FLOAT_EQ(brick.DestructionTime(), 0.75f);
    // The body covers x from 0.6 to 1, beyond the turned brick's edge at 0.25 but within the
    // strip's at 1. Only sensing on the unturned strip can set Push here.
    Stand(mNpc, 0.8f);
    Tick(2);
    EXPECT_TRUE(Push(brick));
}

TEST_F(CrumblingBrickTest, DestructionCallbacksSignalBrokenAndTakeTheBodyAway) {
    Brick& brick = AddBrick("Brick", 0.0f);
    Common::OutPort& broken = AddOutPort(brick, "Broken");
    brick.BrokenPort = &broken;
    GameplayTests::TraceModel& listener = AddTrace("Listener");
    AddInPort(listener, "In", "Brick.Broken").High.AddBinding(listener, "OnHighStartPort");
    std::vector<Cause> causes;
    brick.OnStartDestruction.Add([&](Cause cause) { causes.push_back(cause); });
    BringUp();

    // The callbacks are called directly, as the storing machine doesn't drive them. Entering the
    // step state reports the cause but leaves the body and sends no signal.
    brick.DestructionByStepOnEnter();
    Tick();
    EXPECT_EQ(causes, std::vector<Cause>{Cause::Step});
    EXPECT_NE(brick.Body(), nullptr);
    EXPECT_TRUE(TakeTrace().empty());

    // The body goes at once, while the signal is heard after the next step. The trigger outlasts
    // the body.
    brick.DestructionByStepDestroyBody();
    EXPECT_EQ(brick.Body(), nullptr);
    EXPECT_NE(brick.Trigger(), nullptr);
    Tick();
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"Listener:High Start"});

    // The damage path signals Broken by itself, even with the body already gone, so the listener
    // hears it a second time.
    brick.DestructionOnEnter();
    Tick();
    EXPECT_EQ(causes, (std::vector<Cause>{Cause::Step, Cause::Damage}));
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"Listener:High Start"});

    // Marks the brick for destruction at once; the trigger is checked only after the step that
    // follows.
    brick.DeathOnEnter();
    EXPECT_TRUE(level->IsDestroyObject(&brick));
    Tick();
    EXPECT_EQ(brick.Trigger(), nullptr);
}

// The level's own machine: standing on the brick for its lifetime drops it and signals Broken, and a second
// later the brick is gone; a head punch breaks it at once.
TEST_F(CrumblingBrickTest, TheContentMachineDropsAndRemovesTheBrick) {
    Brick& stood = AddBrick("Stood", 0.0f, true);
    stood.mLifetime = 0.5f;
    Brick& punched = AddBrick("Punched", 10.0f, true);
    // Both bricks report into one list, so the comparison below also fixes the order: the step
    // first, then the damage.
    std::vector<std::pair<std::string, Cause>> causes;
    stood.OnStartDestruction.Add([&](Cause cause) { causes.emplace_back("Stood", cause); });
    punched.OnStartDestruction.Add([&](Cause cause) { causes.emplace_back("Punched", cause); });
    BringUp();
    Stand(mNpc, 0.0f);
    punched.TakeDamage(Common::DamageSourceInfo(Common::DamageType::Physical, 1.0f, mHero));
    Tick(2);
    // Standing starts the crumbling at once; the fall comes with the lifetime.
    EXPECT_EQ(causes, (std::vector<std::pair<std::string, Cause>>{{"Stood", Cause::Step},
                                                                  {"Punched", Cause::Damage}}));
    EXPECT_EQ(punched.Body(), nullptr);
    EXPECT_NE(stood.Body(), nullptr);
    // The body must still be there after 2 + 31 = 33 steps and be gone after 36, which bounds the
    // fall from both sides.
    Tick(31);
    EXPECT_NE(stood.Body(), nullptr);
    Tick(3);
    EXPECT_EQ(stood.Body(), nullptr);
    // Long enough for the stood brick's further second to pass, after which both triggers must be
    // gone.
    Tick(70);
    EXPECT_EQ(stood.Trigger(), nullptr);
    EXPECT_EQ(punched.Trigger(), nullptr);
}

} // namespace
} // namespace CrumblingBrickTests
