#include "support/StrategyFixture.h"

#include "game/levelobjects/models/mobs/BallLightingModel.h"
#include "game/levelobjects/models/mobs/CockroachModel.h"
#include "game/levelobjects/models/mobs/CopterModel.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/IDefaultAttacked.h"
#include "game/levelobjects/models/mobs/MagnetModel.h"
#include "game/levelobjects/models/mobs/MobCompensators.h"
#include "game/levelobjects/models/mobs/SpringModel.h"
#include "game/levelobjects/models/static/IFerma.h"
#include "game/levelobjects/models/static/bricks/BrickModel.h"
#include "game/levelobjects/models/static/lamps/ILamp.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Object.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace StrategyTests {
namespace CrawlerMobTests {

// A further target of a machine, so a test reads and sets its variables.
class Reader : public Nodus::Object {};

namespace {

namespace Static = Assets::Scripts::LevelObjects::Models::Static;
using Mobs::BallLightingModel;
using Mobs::CockroachModel;
using Mobs::CockroachStatus;
using Mobs::CopterModel;
using Mobs::MagnetModel;
using Mobs::SpringModel;
using Nodus::Direction2;
using Nodus::Flip2;
using Nodus::Orientation2;
using Nodus::Rotation2;

// A still body that sums what it takes, by kind.
class Victim : public Common::Primary<Common::PhysicalModel>,
               public virtual Common::IElectricalDamageTaker,
               public virtual Common::IVirusDamageTaker {
public:
    PxLayer mLayer = PxLayer::Npc;
    float Electrical = 0.0f;
    float Virus = 0.0f;
    int Hits = 0;

    void TakeDamage(const Common::DamageSourceInfo& info) override {
        ++Hits;
        (info.DamageType == Common::DamageType::Electrical ? Electrical : Virus) += info.Value;
    }

protected:
    PxLayer Layer() const override { return mLayer; }
};

class GirderVictim : public Victim, public Static::IFerma {};

// Sources of the kinds a ball tells apart.
class SourceBase : public Common::Primary<Common::PhysicalModel> {};
class AcidSource : public SourceBase, public virtual Common::IAcidDamageSource {};
class SubstanceSource : public SourceBase, public virtual Common::IRadiationSubstanceDamageSource {};
class PressureSource : public SourceBase, public virtual Common::IPressureDamageSource {
public:
    Direction2 PressureDirection() const override { return Direction2::Bottom; }
};
class FireSource : public SourceBase, public virtual Common::IFireDamageSource {};

// A copter's target: physical hits are summed.
class Attacked : public Common::Primary<Common::PhysicalModel>,
                 public virtual Mobs::IDefaultAttacked,
                 public virtual Common::IPhysicalDamageTaker {
public:
    float Physical = 0.0f;
    void TakeDamage(const Common::DamageSourceInfo& info) override { Physical += info.Value; }

protected:
    PxLayer Layer() const override { return PxLayer::Npc; }
};

// The same with a compensator body, which is not of the Body kind.
class CompensatedAttacked : public Attacked {
protected:
    void CreateBody() override {
        mBody = World()->PxScene()->CreateCompensator(LocalBounds(), Position(), Orientation(), &mFilter, Layer(),
                                                      this);
    }

private:
    Mobs::BallLightingCompensator mFilter;
};

// What touches a mob: it takes the kinds a test gives it and notes the hits.
template <class... Markers> class Toucher : public Common::Primary<Common::PhysicalModel>, public virtual Markers... {
public:
    std::vector<Common::DamageSourceInfo> Hits;
    void TakeDamage(const Common::DamageSourceInfo& info) override { Hits.push_back(info); }
};

class IgnoredLamp : public Common::Primary<Common::PhysicalModel>, public Static::IIgnoreLampPhysics {
protected:
    PxLayer Layer() const override { return PxLayer::Walls; }
};

class CrawlerMobTest : public StrategyTest {
protected:
    template <class T> T& Machine(T& mob, const std::string& definition) {
        mDefinitions.push_back(Definition(definition));
        mob.StateMachine = mDefinitions.back().get();
        return mob;
    }
    // A handle on a live mob's machine.
    Nodus::StateMachine::ISmMachine& Handle(Common::Model& mob) {
        mHandles.push_back(level->SmScene()->GetMachine(mReader, mob));
        return *mHandles.back();
    }

    BallLightingModel& Ball(const Vector2f& position, float speed = 1.5f) {
        auto& ball = Place<BallLightingModel>("Ball", position, Bounds2f(-0.25f, -0.25f, 0.25f, 0.25f));
        ball.SetMoveSpeed(speed);
        return Machine(ball, Storage({"Fly", "Move"}, {"MoveSpeed", "AcidDamage", "RadiationDamage"}));
    }

    ~CrawlerMobTest() override {
        for (auto& handle : mHandles) handle->Dispose();
    }

    Reader mReader;
    std::vector<std::unique_ptr<Host::TextAsset>> mDefinitions;
    std::vector<std::unique_ptr<Nodus::StateMachine::ISmMachine>> mHandles;
};

// The trace keeps 9.6 / (speed / 1.5) poses before it drops the oldest: 10 at the default speed, 5 at
// twice it. A speed that is no positive number keeps the default's 10 instead of every pose of the run.
TEST_F(CrawlerMobTest, BallTraceIsBoundedBySpeed) {
    struct Case {
        const char* name;
        float speed;
        std::size_t poses;
    };
    const Case cases[] = {
        {"default", 1.5f, 10},
        {"twice", 3.0f, 5},
        {"half", 0.75f, 20},
        {"still", 0.0f, 10},
        {"backwards", -1.0f, 10},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 10},
        {"infinite", std::numeric_limits<float>::infinity(), 10},
    };
    BringUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BallLightingModel& ball = Ball(Vector2f(0.0f, 10.0f), c.speed);
        Enable(ball);
        for (int i = 0; i < 100; ++i) ball.ManagedFixedUpdate();
        EXPECT_EQ(ball.PositionTrace().size(), c.poses);
        ball.OnManagedDisable();
        level->DestroyObject(&ball.sceneObject());
    }
}

// Flying free at speed 3, the cross trails four steps behind the ball: it first reaches a taker ahead when
// the ball is already 0.1875 past where a cross around the ball itself would have reached it.
TEST_F(CrawlerMobTest, BallShocksAtItsOldestPose) {
    BringUp();
    BallLightingModel& ball = Ball(Vector2f(0.0f, 0.0f), 3.0f);
    Enable(ball);
    Handle(ball).GetBool("Move").Set(true);
    Victim& ahead = Place<Victim>("Ahead", Vector2f(1.0f, 0.0f), Bounds2f(-0.01f, -0.01f, 0.01f, 0.01f));
    Enable(ahead);
    int steps = 0;
    while (ahead.Hits == 0 && steps < 64) {
        Tick();
        ++steps;
    }
    ASSERT_GT(ahead.Hits, 0) << "the ball never passed";
    const Vector2f oldest = ball.TracePose().first;
    EXPECT_EQ(oldest.X, ball.PositionTrace().front().first.X);
    EXPECT_NEAR(ball.Position().X - oldest.X, 4.0f * 3.0f / 64.0f, 1e-4f);
    // The wide arm reaches 0.3125 ahead of the pose, the taker begins at 0.99.
    EXPECT_GT(oldest.X + 0.3125f, 0.99f);
    EXPECT_LT(oldest.X + 0.3125f - 3.0f / 64.0f, 0.99f) << "first reached in this step";
}

// The cross is two arms over the local box, each an eighth of the box longer one way and shorter the other:
// an electric taker in both arms takes 0.03 twice in the step, in one arm once; a girder block takes nothing.
TEST_F(CrawlerMobTest, BallCrossHitsEachArmOnceAndSparesGirders) {
    struct Case {
        const char* name;
        Vector2f at;
        bool girder;
        float taken;
    };
    // The box is 0.5 a side: the wide arm reaches 0.3125 across and 0.1875 up, the tall one the other way.
    const Case cases[] = {
        {"in both arms", {0.0f, 0.0f}, false, 0.06f},
        {"in the wide arm", {0.29f, 0.0f}, false, 0.03f},
        {"in the tall arm", {0.0f, -0.29f}, false, 0.03f},
        {"in the corner outside both", {0.28f, 0.28f}, false, 0.0f},
        {"beyond the wide arm", {0.34f, 0.0f}, false, 0.0f},
        {"a girder block in both arms", {0.0f, 0.0f}, true, 0.0f},
    };
    BringUp();
    BallLightingModel& ball = Ball(Vector2f(0.0f, 0.0f));
    Enable(ball);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bounds2f box(-0.01f, -0.01f, 0.01f, 0.01f);
        Victim& victim = c.girder ? static_cast<Victim&>(Place<GirderVictim>("Girder", c.at, box))
                                  : Place<Victim>("Victim", c.at, box);
        Enable(victim);
        Tick();
        EXPECT_NEAR(victim.Electrical, c.taken, 1e-6f);
        victim.OnManagedDisable();
    }
}

// The ball sorts hits by their source, in this order: a radiation substance or a pressure writes
// "RadiationDamage", acid "AcidDamage", each as it is, the last one counting; other sources do nothing.
TEST_F(CrawlerMobTest, BallIntakeWritesBySourceAsItIs) {
    BringUp();
    AcidSource& acid = Enable(Place<AcidSource>("Acid", Vector2f(5.0f, 5.0f), Bounds2f(0, 0, 1, 1)));
    SubstanceSource& substance = Enable(Place<SubstanceSource>("Substance", Vector2f(7.0f, 5.0f), Bounds2f(0, 0, 1, 1)));
    PressureSource& pressure = Enable(Place<PressureSource>("Pressure", Vector2f(9.0f, 5.0f), Bounds2f(0, 0, 1, 1)));
    FireSource& fire = Enable(Place<FireSource>("Fire", Vector2f(11.0f, 5.0f), Bounds2f(0, 0, 1, 1)));
    struct Hit {
        Common::IDamageSource* source;
        Common::DamageType kind;
        float value;
    };
    struct Case {
        const char* name;
        std::vector<Hit> hits;
        float acid;
        float radiation;
        bool recorded;
    };
    const Case cases[] = {
        {"acid, then weaker acid", {{&acid, Common::DamageType::Acid, 0.4f}, {&acid, Common::DamageType::Acid, 0.1f}},
         0.1f, 0.0f, true},
        {"a substance", {{&substance, Common::DamageType::RadiationSubstance, 0.3f}}, 0.0f, 0.3f, true},
        {"pressure of any kind", {{&pressure, Common::DamageType::Physical, 0.2f}}, 0.0f, 0.2f, true},
        {"fire", {{&fire, Common::DamageType::Fire, 0.5f}}, 0.0f, 0.0f, false},
        {"no source", {{nullptr, Common::DamageType::Acid, 0.5f}}, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BallLightingModel& ball = Enable(Ball(Vector2f(0.0f, 0.0f)));
        for (const Hit& hit : c.hits) ball.TakeDamage(Common::DamageSourceInfo(hit.kind, hit.value, hit.source));
        Nodus::StateMachine::ISmMachine& machine = Handle(ball);
        EXPECT_FLOAT_EQ(machine.GetFloat("AcidDamage").Get(), c.acid);
        EXPECT_FLOAT_EQ(machine.GetFloat("RadiationDamage").Get(), c.radiation);
        ASSERT_EQ(ball.LastTakenDamage() != nullptr, c.recorded);
        if (c.recorded) {
            EXPECT_EQ(ball.LastTakenDamage()->Source, c.hits.back().source);
        }
        mHandles.back()->Dispose();
        mHandles.pop_back();
        ball.OnManagedDisable();
        level->DestroyObject(&ball.sceneObject());
    }
}

// Both crawlers' bodies pass through lamps that other objects' physics leave alone, whatever their layer.
TEST_F(CrawlerMobTest, CompensatorsRefuseIgnoredLamps) {
    TestBlockModel& wall = Block("Wall", Bounds2f(0.0f, 0.0f, 1.0f, 1.0f));
    IgnoredLamp& lamp = Place<IgnoredLamp>("Lamp", Vector2f(3.0f, 0.0f), Bounds2f(0, 0, 1, 1));
    BringUp();
    const Mobs::BallLightingCompensator ball;
    const Mobs::MagnetCompensator magnet;
    EXPECT_TRUE(ball.Compare(wall.Body()));
    EXPECT_TRUE(magnet.Compare(wall.Body()));
    EXPECT_FALSE(ball.Compare(lamp.Body()));
    EXPECT_FALSE(magnet.Compare(lamp.Body()));
}

// Touching answers: the copter gives a physical taker virus 1, the spring a physical taker physical 1, the
// magnet an electric taker electrical 0.5, each with itself as the source; a toucher without the marker tested
// takes nothing, whatever else it takes.
TEST_F(CrawlerMobTest, ContactAnswersTestTheirMarker) {
    auto& copter = Place<CopterModel>("Copter", Vector2f(0.0f, 0.0f), Bounds2f(-0.375f, -0.25f, 0.375f, 0.25f));
    auto& spring = Place<SpringModel>("Spring", Vector2f(3.0f, 0.0f), Bounds2f(-0.25f, 0.0f, 0.25f, 0.5f));
    auto& magnet = Place<MagnetModel>("Magnet", Vector2f(6.0f, 0.0f), Bounds2f(-0.375f, -0.25f, 0.375f, 0.25f));
    auto& physical = Place<Toucher<Common::IPhysicalDamageTaker>>("Physical", Vector2f(20.0f, 0.0f),
                                                                   Bounds2f(0, 0, 1, 1));
    auto& electrical = Place<Toucher<Common::IElectricalDamageTaker, Common::IVirusDamageTaker>>(
        "Electrical", Vector2f(24.0f, 0.0f), Bounds2f(0, 0, 1, 1));
    struct Case {
        const char* name;
        Mobs::IExternalContact* mob;
        Common::IDamageSource* source;
        Common::DamageType kind;
        float value;
        bool electricToucher;
    };
    const Case cases[] = {
        {"copter", &copter, &copter, Common::DamageType::Virus, 1.0f, false},
        {"spring", &spring, &spring, Common::DamageType::Physical, 1.0f, false},
        {"magnet", &magnet, &magnet, Common::DamageType::Electrical, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        physical.Hits.clear();
        electrical.Hits.clear();
        c.mob->ExternalContact(physical);
        c.mob->ExternalContact(electrical);
        auto& hit = c.electricToucher ? electrical.Hits : physical.Hits;
        auto& missed = c.electricToucher ? physical.Hits : electrical.Hits;
        ASSERT_EQ(hit.size(), 1u);
        EXPECT_EQ(hit[0].DamageType, c.kind);
        EXPECT_FLOAT_EQ(hit[0].Value, c.value);
        EXPECT_EQ(hit[0].Source, c.source);
        EXPECT_TRUE(missed.empty());
    }
}

class MagnetCrawlerTest : public CrawlerMobTest {
protected:
    MagnetModel& Magnet(const Vector2f& position) {
        auto& magnet = Place<MagnetModel>("Magnet", position, Bounds2f(-0.375f, -0.25f, 0.375f, 0.25f));
        return Machine(magnet, Storage({"Fly", "Move", "Danger", "Npc", "Obstacle", "NonMetalSurface", "IsMoving"},
                                       {"MoveSpeed", "PhysicalDamage"}));
    }
};

// In every step a virus taker overlapping the magnet's box shrunk by 0.125 takes 0.03 from it; one that only
// overlaps the box beyond the shrunk part takes nothing.
TEST_F(MagnetCrawlerTest, InfectsWhatOverlapsItsShrunkBoxInEveryStep) {
    Block<MetalBlock>("Metal", Bounds2f(-3.0f, -1.0f, 3.0f, -0.25f));
    MagnetModel& magnet = Magnet(Vector2f(0.0f, 0.0f));
    // The shrunk box reaches 0.25 across; hero-layer bodies do not stop the magnet's body.
    Victim& inside = Place<Victim>("Inside", Vector2f(0.24f, 0.0f), Bounds2f(-0.02f, -0.02f, 0.02f, 0.02f));
    Victim& beside = Place<Victim>("Beside", Vector2f(0.31f, 0.0f), Bounds2f(-0.02f, -0.02f, 0.02f, 0.02f));
    inside.mLayer = beside.mLayer = PxLayer::Hero;
    BringUp();
    for (int step = 1; step <= 20; ++step) {
        Tick();
        ASSERT_EQ(inside.Hits, step);
    }
    EXPECT_NEAR(inside.Virus, 20 * MagnetModel::Damage, 1e-5f);
    EXPECT_EQ(beside.Hits, 0);
    EXPECT_NEAR(magnet.Position().X, 0.0f, 1e-4f) << "it stood still";
}

// The magnets' taker lists come from pools of the game's own: a magnet takes one at enable and gives it back
// emptied at disable, where the next magnet takes it again.
TEST_F(MagnetCrawlerTest, TakesItsListFromTheGamesPoolAndGivesItBack) {
    MagnetModel& first = Magnet(Vector2f(0.0f, 3.0f));
    MagnetModel& second = Magnet(Vector2f(4.0f, 3.0f));
    BringUp();
    auto& pools = first.Game().Part<Mobs::MagnetTakerPools>();
    EXPECT_EQ(pools.Lists.Busy(), 2);
    EXPECT_EQ(pools.Lists.Free(), 0);
    first.OnManagedDisable();
    second.OnManagedDisable();
    EXPECT_EQ(pools.Lists.Busy(), 0);
    EXPECT_EQ(pools.Lists.Free(), 2);
    first.OnManagedEnable();
    EXPECT_EQ(pools.Lists.Free(), 1) << "a list kept is taken again";
    Tick();
}

// Every kind of hit is recorded and goes to "PhysicalDamage" by the strongest; the body stays while dying.
TEST_F(MagnetCrawlerTest, TakesEveryKindAsPhysicalAndKeepsItsBodyWhileDying) {
    MagnetModel& magnet = Magnet(Vector2f(0.0f, 3.0f));
    BringUp();
    Nodus::StateMachine::ISmMachine& machine = Handle(magnet);
    magnet.TakeDamage(Common::DamageSourceInfo(Common::DamageType::Acid, 0.3f, nullptr));
    magnet.TakeDamage(Common::DamageSourceInfo(Common::DamageType::Pressure, 0.5f, nullptr));
    magnet.TakeDamage(Common::DamageSourceInfo(Common::DamageType::Acid, 0.2f, nullptr));
    EXPECT_FLOAT_EQ(machine.GetFloat("PhysicalDamage").Get(), 0.5f);
    ASSERT_NE(magnet.LastTakenDamage(), nullptr);
    EXPECT_EQ(magnet.LastTakenDamage()->DamageType, Common::DamageType::Acid);
    const Common::DamageSourceInfo* handed = nullptr;
    magnet.OnStartDestruction.Add([&](const Common::DamageSourceInfo* info) { handed = info; });
    magnet.DyingOnEnter();
    EXPECT_EQ(handed, magnet.LastTakenDamage());
    EXPECT_NE(magnet.Body(), nullptr);
}

// Eyes that would ask the magnet whether it sees the hero, which it cannot tell, are told once at enable and
// search around with the top excluded.
TEST_F(MagnetCrawlerTest, EyesLeftToTheMagnetSearchForThemselves) {
    MagnetModel& magnet = Magnet(Vector2f(0.0f, 3.0f));
    auto* eyesObject = Host::SceneObject::Create("Eyes", &magnet.transform());
    auto* eyes = eyesObject->AddComponent<Mobs::EyesModel>();
    mDefinitions.push_back(Definition(Storage({"EnemyInViewArea"}, {"ActivationStatus", "ElectricStunState"})));
    eyes->StateMachine = mDefinitions.back().get();
    eyes->SearchMode = Mobs::EyesSearchMode::Custom;
    magnet.Eyes = eyes;
    BringUp();
    EXPECT_EQ(eyes->SearchMode, Mobs::EyesSearchMode::AroundExcludeTop);
    ASSERT_EQ(Logs(Host::LogKind::Warning).size(), 1u);
    EXPECT_NE(Logs(Host::LogKind::Warning)[0].message.find("Magnet"), std::string::npos);
    magnet.OnManagedDisable();
    magnet.OnManagedEnable();
    EXPECT_EQ(Logs(Host::LogKind::Warning).size(), 1u) << "told once";
    EXPECT_THROW(magnet.GetEnemyInViewAreaState(), Nodus::NotImplementedException);
}

class CopterTest : public CrawlerMobTest {
protected:
    // Flies while "Go" holds.
    static constexpr const char* FlightMachine = R"J({"Storage": [
        {"Name": "Go", "StartingValue": false}, {"Name": "DefaultAttackedInAreaHit", "StartingValue": false},
        {"Name": "Obstacle", "StartingValue": false}, {"Name": "CheckDistance", "StartingValue": 0.5},
        {"Name": "CurrentDirection", "StartingValue": 0.0}, {"Name": "CurrentFlip", "StartingValue": 0},
        {"Name": "MoveSpeed", "StartingValue": 0.0}, {"Name": "PhysicalDamage", "StartingValue": 0.0},
        {"Name": "ElectricalDamage", "StartingValue": 0.0}, {"Name": "FireDamage", "StartingValue": 0.0}],
        "Layers": [{"Name": "L", "States": {
            "Still": {"X": 0, "Y": 0},
            "Fly": {"X": 240, "Y": 0, "OnUpdate": {"Code": [{"Expression": "MoveOnUpdate()"}]}}},
          "Transitions": [
            {"WhereFrom": "Any", "WhereTo": "Still", "Condition": {"Code": [{"Expression": "true"}]}},
            {"WhereFrom": "Still", "WhereTo": "Fly", "Condition": {"Code": [{"Expression": "Go"}]}},
            {"WhereFrom": "Fly", "WhereTo": "Still", "Condition": {"Code": [{"Expression": "!Go"}]}}]}]})J";

    CopterModel& Copter(const Vector2f& position, const Orientation2& orientation) {
        auto& copter = Place<CopterModel>("Copter", position, Bounds2f(-0.375f, -0.25f, 0.375f, 0.25f));
        copter.SetOrientation(orientation);
        return Machine(copter, FlightMachine);
    }
};

// The copter moves only in the steps its machine calls MoveOnUpdate, by "MoveSpeed" / 64 along its facing.
TEST_F(CopterTest, MovesAlongItsFacingOnlyWhileItsMachineMovesIt) {
    struct Case {
        const char* name;
        Orientation2 orientation;
        Vector2f step;
    };
    const Case cases[] = {
        {"right", {Rotation2::Angle0, Flip2::No}, {1.0f, 0.0f}},
        {"mirrored", {Rotation2::Angle0, Flip2::Yes}, {-1.0f, 0.0f}},
        {"turned up", {Rotation2::Angle90, Flip2::No}, {0.0f, 1.0f}},
    };
    BringUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopterModel& copter = Enable(Copter(Vector2f(0.0f, 0.0f), c.orientation));
        Nodus::StateMachine::ISmMachine& machine = Handle(copter);
        EXPECT_FLOAT_EQ(machine.GetFloat("MoveSpeed").Get(), 4.0f) << "its own setting";
        EXPECT_EQ(machine.GetInt("CurrentFlip").Get(), static_cast<int>(c.orientation.Flip));
        Tick(3);
        EXPECT_NEAR(copter.Position().X, 0.0f, 1e-5f) << "not moved by itself";
        EXPECT_NEAR(copter.Position().Y, 0.0f, 1e-5f);
        machine.GetBool("Go").Set(true);
        Tick(2);
        for (int i = 0; i < 10; ++i) {
            const Vector2f before = copter.Body()->Position();
            Tick();
            ExpectVector(copter.Body()->Position() - before, c.step.X * 4.0f / 64.0f, c.step.Y * 4.0f / 64.0f);
        }
        machine.GetBool("Go").Set(false);
        Tick(2);
        const Vector2f stopped = copter.Body()->Position();
        Tick(5);
        ExpectVector(copter.Body()->Position() - stopped, 0.0f, 0.0f);
        copter.OnManagedDisable();
        level->DestroyObject(&copter.sceneObject());
    }
}

// A blocked copter finds an attackable target ahead on any layer, but smashes it only on the Body layer.
TEST_F(CopterTest, HitsOnlyTargetsWithBodies) {
    struct Case {
        const char* name;
        bool compensated;
        float taken;
    };
    const Case cases[] = {{"a body", false, 1.0f}, {"a compensator", true, 0.0f}};
    BringUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopterModel& copter = Enable(Copter(Vector2f(0.0f, 0.0f), Orientation2()));
        Nodus::StateMachine::ISmMachine& machine = Handle(copter);
        Attacked& target = c.compensated ? Place<CompensatedAttacked>("Target", Vector2f(0.5f, 0.0f),
                                                                      Bounds2f(0.0f, -0.25f, 0.5f, 0.25f))
                                         : Place<Attacked>("Target", Vector2f(0.5f, 0.0f),
                                                           Bounds2f(0.0f, -0.25f, 0.5f, 0.25f));
        Enable(target);
        copter.Body()->SetGlobalHit(Direction2::Right, true);
        copter.DefaultAttackedSearch();
        EXPECT_TRUE(machine.GetBool("Obstacle").Get());
        EXPECT_TRUE(machine.GetBool("DefaultAttackedInAreaHit").Get());
        copter.Hit();
        EXPECT_FLOAT_EQ(target.Physical, c.taken);
        copter.Body()->SetGlobalHit(Direction2::Right, false);
        copter.DefaultAttackedSearch();
        EXPECT_FALSE(machine.GetBool("Obstacle").Get());
        EXPECT_FALSE(machine.GetBool("DefaultAttackedInAreaHit").Get()) << "no search unless blocked";
        target.OnManagedDisable();
        copter.OnManagedDisable();
        level->DestroyObject(&target.sceneObject());
        level->DestroyObject(&copter.sceneObject());
    }
}

// Fire and electric hits go to floats of their own, every other kind to "PhysicalDamage", each the strongest
// so far.
TEST_F(CopterTest, TakesHitsByKindTheStrongestCounting) {
    BringUp();
    CopterModel& copter = Enable(Copter(Vector2f(0.0f, 0.0f), Orientation2()));
    Nodus::StateMachine::ISmMachine& machine = Handle(copter);
    struct Hit {
        Common::DamageType kind;
        float value;
    };
    const Hit hits[] = {{Common::DamageType::Fire, 0.4f},     {Common::DamageType::Electrical, 0.3f},
                        {Common::DamageType::Pressure, 0.2f}, {Common::DamageType::Fire, 0.1f},
                        {Common::DamageType::Acid, 0.6f},     {Common::DamageType::Electrical, 0.7f}};
    for (const Hit& hit : hits) copter.TakeDamage(Common::DamageSourceInfo(hit.kind, hit.value, nullptr));
    EXPECT_FLOAT_EQ(machine.GetFloat("FireDamage").Get(), 0.4f);
    EXPECT_FLOAT_EQ(machine.GetFloat("ElectricalDamage").Get(), 0.7f);
    EXPECT_FLOAT_EQ(machine.GetFloat("PhysicalDamage").Get(), 0.6f);
}

// The machine turns the copter about: "CurrentFlip" becomes the other flip, and leaving the turn takes it.
TEST_F(CopterTest, TurnsAboutByItsMachine) {
    BringUp();
    CopterModel& copter = Enable(Copter(Vector2f(0.0f, 0.0f), {Rotation2::Angle90, Flip2::No}));
    Nodus::StateMachine::ISmMachine& machine = Handle(copter);
    copter.ChangeDirectionOnEnter();
    EXPECT_EQ(machine.GetInt("CurrentFlip").Get(), 1);
    copter.RotationFlipYesOnExit();
    EXPECT_EQ(copter.Orientation(), Orientation2(Rotation2::Angle90, Flip2::Yes)) << "the rotation kept";
    EXPECT_EQ(copter.Facing(), Direction2::Bottom);
    copter.ChangeDirectionOnEnter();
    EXPECT_EQ(machine.GetInt("CurrentFlip").Get(), 0);
    copter.RotationFlipNoOnExit();
    EXPECT_EQ(copter.Orientation(), Orientation2(Rotation2::Angle90, Flip2::No));
}

class CockroachTest : public CrawlerMobTest {
protected:
    CockroachModel& Cockroach(const Vector2f& position) {
        return Place<CockroachModel>("Cockroach", position, Bounds2f(-0.1f, -0.1f, 0.1f, 0.1f));
    }
    void Bricks(const Bounds2f& world) {
        auto& brick = Place<Static::BrickModel>("Bricks", Vector2f(world.MinX, world.MinY),
                                                Bounds2f(0.0f, 0.0f, world.Width(), world.Height()));
        (void)brick;
    }
};

// A new cockroach waits its first 0.1 s, turns one heading on to 45 degrees and dashes; a dash of length 0
// ends in the step after it began.
TEST_F(CockroachTest, WaitsTurnsAndDashes) {
    Bricks(Bounds2f(-20.0f, -20.0f, 20.0f, 20.0f));
    CockroachModel& cockroach = Cockroach(Vector2f(0.0f, 0.0f));
    std::vector<CockroachStatus> told;
    cockroach.OnStatus.Add([&](CockroachStatus status) { told.push_back(status); });
    BringUp();
    int steps = 0;
    while (cockroach.Status() == CockroachStatus::Wait && steps < 20) {
        EXPECT_EQ(cockroach.Heading(), 0);
        Tick();
        ++steps;
    }
    // 0.1 takes seven steps of 1/64 to run out; the eighth turns.
    EXPECT_EQ(steps, 8);
    EXPECT_EQ(cockroach.Heading(), 1);
    EXPECT_FLOAT_EQ(CockroachModel::ToAngle(cockroach.Heading()), 45.0f);
    ASSERT_EQ(told, std::vector<CockroachStatus>{CockroachStatus::Run});
    EXPECT_NEAR(cockroach.transform().eulerAngles().z, 45.0f, 1e-3f);

    int emptyDashes = 0;
    for (int step = 0; step < 4000 && emptyDashes < 2; ++step) {
        const bool started = cockroach.Status() == CockroachStatus::Run && cockroach.Path() == 0.0f;
        const Vector2f before = cockroach.Position();
        Tick();
        if (!started) continue;
        ++emptyDashes;
        EXPECT_EQ(cockroach.Status(), CockroachStatus::Wait) << "a dash of 0 ends at once";
        ExpectVector(cockroach.Position(), before.X, before.Y);
    }
    EXPECT_EQ(emptyDashes, 2) << "the random lengths include 0";
}

// On bricks that end just short of its probes' reach, every step of a dash would take a probe off them: the
// cockroach stops where it is with no rest and turns in its next step.
TEST_F(CockroachTest, StopsWhereAProbeLeavesTheBricks) {
    Bricks(Bounds2f(-0.19f, -0.19f, 0.19f, 0.19f));
    CockroachModel& cockroach = Cockroach(Vector2f(0.0f, 0.0f));
    BringUp();
    int stops = 0;
    for (int step = 0; step < 2000 && stops < 3; ++step) {
        const bool running = cockroach.Status() == CockroachStatus::Run && cockroach.Path() > 0.0f;
        Tick();
        ExpectVector(cockroach.Position(), 0.0f, 0.0f);
        if (!running) continue;
        ++stops;
        EXPECT_EQ(cockroach.Status(), CockroachStatus::Wait);
        EXPECT_EQ(cockroach.WaitRestTime(), 0.0f);
        const int heading = cockroach.Heading();
        Tick();
        EXPECT_EQ(cockroach.Status(), CockroachStatus::Run);
        EXPECT_EQ(std::abs(cockroach.Heading() - heading) % 10, 1) << "one heading either way";
    }
    EXPECT_EQ(stops, 3);
}

} // namespace
} // namespace CrawlerMobTests
} // namespace StrategyTests
