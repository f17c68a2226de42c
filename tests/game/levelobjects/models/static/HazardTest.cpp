/*
 * Checks the hazards and liquid props through a running level: which takers they hit, how hard, in
 * what order and in which state. The tests lay out models first, call BringUp, then send port
 * signals or move victims and step the level with Tick, reading the results from each victim's
 * list of hits. One table covers what the hazards have in common, and the later tests follow
 * single models through their own signals. The pool's shots are checked through a probe that
 * copies the creation record it is made from.
 */
#include "HazardFixture.h"

#include "game/levelobjects/models/bullets/AcidBubbleData.h"
#include "game/levelobjects/models/static/hazards/AcidModel.h"
#include "game/levelobjects/models/static/hazards/ArmatureModel.h"
#include "game/levelobjects/models/static/hazards/BurnerModel.h"
#include "game/levelobjects/models/static/hazards/ChopperModel.h"
#include "game/levelobjects/models/static/hazards/DamagedWiresModel.h"
#include "game/levelobjects/models/static/hazards/GroundingModel.h"
#include "game/levelobjects/models/static/hazards/RadiationSteamModel.h"
#include "game/levelobjects/models/static/hazards/RadiationSubstanceModel.h"
#include "game/levelobjects/models/static/props/DrainModel.h"
#include "game/levelobjects/models/static/props/ThroughLedgeAcidModel.h"

#include "game/utils/BoundsRect.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace HazardTests {
namespace {

namespace Static = Assets::Scripts::LevelObjects::Models::Static;
using Nodus::Bounds2f;
using Nodus::Vector2f;

// Compares edge by edge with expectations that do not stop the test, so one failure still shows
// the other edges. EXPECT_FLOAT_EQ allows for rounding in the last places.
void ExpectBox(const Bounds2f& actual, const Bounds2f& expected) {
    EXPECT_FLOAT_EQ(actual.MinX, expected.MinX);
    EXPECT_FLOAT_EQ(actual.MinY, expected.MinY);
    EXPECT_FLOAT_EQ(actual.MaxX, expected.MaxX);
    EXPECT_FLOAT_EQ(actual.MaxY, expected.MaxY);
}

// A hazard of the table, laid out beside the others.
struct Placed {
    Common::PositionedModel* Model = nullptr;
    // Asked for late, not stored as a pointer, because a chopper has no trigger until it is
    // started.
    std::function<Nodus::Physics::PxBody*()> Trigger;
    // Stays empty for a hazard that needs no signal once the level is up, so test it before
    // calling.
    std::function<void()> Start;
};

// The two callbacks run at different times: setUp at once, before BringUp, and start only when the
// test calls Placed::Start afterwards. The stored lambdas refer to the model itself but hold their
// own copy of start, since the parameter is gone by then.
template <class T>
Placed Place(HazardTest& test, float x, std::function<void(T&)> setUp = {},
             std::function<void(T&)> start = {}) {
    // The name comes from x cut to a whole number, such as Hazard30, so hazards need different
    // whole x values to get different names.
    T& model =
        test.AddAt<T>("Hazard" + std::to_string(static_cast<int>(x)), {x, 0.0f}, {-1.0f, -1.0f, 1.0f, 1.0f});
    if (setUp) setUp(model);
    Placed placed;
    placed.Model = &model;
    placed.Trigger = [&model] { return model.Trigger(); };
    if (start) placed.Start = [&model, start] { start(model); };
    return placed;
}

// Hands out the address of the victim's list, not of its elements, so the pointer sees later hits.
// As a plain function template it fits straight into the table's victim column.
template <class Taker> std::vector<DamageSourceInfo>* VictimAt(HazardTest& test, Vector2f at) {
    return &test.AddVictim<Taker>("Victim", at).Hits;
}

// Every hazard over the local box (-1, -1)..(1, 1), with a taker of its kind and a taker of another kind at
// one point inside its trigger: the trigger's box, the kind collected, the kind and value dealt per step,
// and whether it deals at all in the state the row leaves it in.
TEST_F(HazardTest, EachHazardHurtsTheTakersOfItsKindOncePerStep) {
    const Bounds2f unit(-1.0f, -1.0f, 1.0f, 1.0f);
    // 1 - 0.125 + 1/64 = 0.890625, one 64th beyond the resting blade's edge at 0.875. A victim at
    // y 0.975 reaches down to 0.875, so it overlaps the trigger by just that 64th.
    const float chopperEdge = 1.0f - 0.125f + StepTime;
    using Burner = Static::BurnerModel;
    using Wires = Static::DamagedWiresModel;
    using Chopper = Static::ChopperModel;
    struct Row {
        const char* name;
        // Takes the x at which the row's hazard is to stand.
        std::function<Placed(HazardTest&, float)> place;
        // The trigger's local box after the row's start; none: no trigger.
        std::optional<Bounds2f> box;
        std::function<std::vector<DamageSourceInfo>*(HazardTest&, Vector2f)> victim;
        // Measured from the hazard's own position; the loop below adds its x.
        Vector2f at;
        DamageType dealt;
        // Not read for rows that deal nothing.
        float perStep;
        bool deals;
    };
    // The values are for one step of 1/64 second. Acid's 1/128 is therefore half a unit of damage
    // per second, and steam's 1/256 a quarter.
    const Row rows[] = {
        {"acid",
         [](HazardTest& t, float x) { return Place<Static::AcidModel>(t, x); },
         Bounds2f(-1.0f, -1.0f, 1.0f, -0.5f),
         VictimAt<Common::IAcidDamageTaker>,
         {0.0f, -0.75f},
         DamageType::Acid,
         1.0f / 128.0f,
         true},
        {"armature",
         [](HazardTest& t, float x) { return Place<Static::ArmatureModel>(t, x); },
         unit,
         VictimAt<Common::IPhysicalDamageTaker>,
         {0.5f, 0.5f},
         DamageType::Physical,
         1.0f / 64.0f,
         true},
        {"burner at work, Damage 3",
         [](HazardTest& t, float x) {
             // Both fields are set before BringUp. Damage scales the burner's hit: 3 * 1/64 =
             // 3/64.
             return Place<Burner>(t, x, [](Burner& b) {
                 b.Damage = 3.0f;
                 b.IsWork = true;
             });
         },
         unit,
         VictimAt<Common::IFireDamageTaker>,
         {0.0f, 0.0f},
         DamageType::Fire,
         3.0f / 64.0f,
         true},
        {"burner off",
         [](HazardTest& t, float x) { return Place<Burner>(t, x); },
         unit,
         VictimAt<Common::IFireDamageTaker>,
         {0.0f, 0.0f},
         DamageType::Fire,
         0.0f,
         false},
        {"chopper started",
         [](HazardTest& t, float x) {
             // The empty third argument skips setUp, so the start signal goes out only after
             // BringUp.
             return Place<Chopper>(t, x, {}, [](Chopper& c) { c.OnHighStartPort(); });
         },
         Bounds2f(-1.0f, -chopperEdge, 1.0f, chopperEdge),
         VictimAt<Common::IPhysicalDamageTaker>,
         {0.0f, 0.975f},
         DamageType::Physical,
         1.0f / 64.0f,
         true},
        {"chopper never started",
         [](HazardTest& t, float x) { return Place<Chopper>(t, x); },
         std::nullopt,
         VictimAt<Common::IPhysicalDamageTaker>,
         {0.0f, 0.975f},
         DamageType::Physical,
         0.0f,
         false},
        {"live wires, Damage 5",
         [](HazardTest& t, float x) {
             // Unlike the burner's, this Damage does not show in the hit: with 5 set, the expected
             // value is still 1/64.
             return Place<Wires>(t, x, [](Wires& w) {
                 w.Damage = 5.0f;
                 w.IsWork = true;
             });
         },
         unit,
         VictimAt<Common::IElectricalDamageTaker>,
         {0.0f, 0.0f},
         DamageType::Electrical,
         1.0f / 64.0f,
         true},
        {"dead wires",
         [](HazardTest& t, float x) { return Place<Wires>(t, x); },
         unit,
         VictimAt<Common::IElectricalDamageTaker>,
         {0.0f, 0.0f},
         DamageType::Electrical,
         0.0f,
         false},
        {"steam",
         [](HazardTest& t, float x) { return Place<Static::RadiationSteamModel>(t, x); },
         unit,
         VictimAt<Common::IRadiationSteamDamageTaker>,
         {0.0f, 0.0f},
         DamageType::RadiationSubstance,
         1.0f / 256.0f,
         true},
        {"radioactive pool",
         [](HazardTest& t, float x) { return Place<Static::RadiationSubstanceModel>(t, x); },
         unit,
         VictimAt<Common::IRadiationSubstanceDamageTaker>,
         {0.0f, 0.0f},
         DamageType::RadiationSubstance,
         1.0f / 128.0f,
         true},
    };
    // One row as laid out: the hazard and the hit lists of its two victims, which share one point.
    // The stranger shows that overlap alone earns no hit.
    struct Laid {
        Placed hazard;
        std::vector<DamageSourceInfo>* hits;
        std::vector<DamageSourceInfo>* stranger;
    };
    std::vector<Laid> laid;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // Rows stand 10 apart and each box reaches 1 to either side, so no hazard touches its
        // neighbour's victims.
        const float x = 10.0f * static_cast<float>(i);
        Laid entry{rows[i].place(*this, x), nullptr, nullptr};
        const Vector2f at(x + rows[i].at.X, rows[i].at.Y);
        entry.hits = rows[i].victim(*this, at);
        // Nothing collects virus takers.
        entry.stranger = VictimAt<Common::IVirusDamageTaker>(*this, at);
        laid.push_back(entry);
    }
    BringUp();
    // Signals follow BringUp but come before the first step, so a started chopper gets all three
    // steps like the rest.
    for (const Laid& entry : laid)
        if (entry.hazard.Start) entry.hazard.Start();
    Tick(3);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        Nodus::Physics::PxBody* trigger = laid[i].hazard.Trigger();
        // A trigger must exist exactly when the row names a box. This has to be an ASSERT, as the
        // next line uses the pointer.
        ASSERT_EQ(trigger != nullptr, row.box.has_value());
        if (row.box) ExpectBox(trigger->LocalBounds(), *row.box);
        EXPECT_TRUE(laid[i].stranger->empty());
        // Two different cases end here: the burner and wires that are off have a trigger but deal
        // nothing, while the chopper that was never started has no trigger at all.
        if (!row.deals) {
            EXPECT_TRUE(laid[i].hits->empty());
            continue;
        }
        // Tick(3) gives three steps and so three hits; a victim collected twice would show six.
        ASSERT_EQ(laid[i].hits->size(), 3u);
        for (const DamageSourceInfo& hit : *laid[i].hits) {
            // The type dealt need not match the taker's name: steam hits steam takers, yet with
            // RadiationSubstance.
            EXPECT_EQ(hit.DamageType, row.dealt);
            EXPECT_FLOAT_EQ(hit.Value, row.perStep);
            // The model is held as a PositionedModel, so it is cast at run time to the interface
            // whose address the hit carries.
            EXPECT_EQ(hit.Source, dynamic_cast<Common::IDamageSource*>(laid[i].hazard.Model));
        }
    }
}

// A second in acid is 64 hits of 1/128; leaving and coming back does not double them, and two takers are hit
// in the order they came in.
TEST_F(HazardTest, AcidHitsOncePerStepInTheOrderOfEntry) {
    auto& pool = AddAt<Static::AcidModel>("Acid", {0.0f, 0.0f}, {-2.0f, -1.0f, 2.0f, 1.0f});
    auto& first = AddVictim<Common::IAcidDamageTaker>("First", {-1.0f, -0.75f});
    auto& second = AddVictim<Common::IAcidDamageTaker>("Second", {10.0f, -0.75f});
    BringUp();
    // Only the first victim is in the pool, as the second waits at x 10. 64 steps of 1/128 add up
    // to 0.5, and these powers of two sum without rounding.
    Tick(64);
    EXPECT_EQ(first.Hits.size(), 64u);
    float total = 0.0f;
    for (const DamageSourceInfo& hit : first.Hits) total += hit.Value;
    EXPECT_FLOAT_EQ(total, 0.5f);
    EXPECT_TRUE(pool.InFixedUpdateList());

    // The pool drops out of the fixed update list in the very step in which its last taker leaves,
    // and that step deals no hit.
    first.MoveTo({-10.0f, -0.75f});
    Tick();
    EXPECT_FALSE(pool.InFixedUpdateList());
    second.MoveTo({1.0f, -0.75f});
    Tick();
    first.MoveTo({-1.0f, -0.75f});
    Tick(2);
    // 64 from the first stay and 2 from the return. The second victim has one step alone and two
    // shared, so 3.
    EXPECT_EQ(first.Hits.size(), 66u);
    EXPECT_EQ(second.Hits.size(), 3u);
    // The second victim is at the head because the first lost its place on leaving and was added
    // behind it on return.
    EXPECT_EQ(pool.DamageTakers().Takers()->GetHead()->Value,
              static_cast<Common::IAcidDamageTaker*>(&second));
    EXPECT_EQ(pool.DamageTakers().Takers()->Count(), 2);
}

// The burner tells of a change only, its Change port of every toggle; the wires tell of every port signal.
// A burner switched on over a taker burns from the next step.
TEST_F(HazardTest, BurnerAndWiresTellOfTheirPortsDifferently) {
    auto& burner = AddAt<Static::BurnerModel>("Burner", {0.0f, 0.0f}, {-1.0f, -1.0f, 1.0f, 1.0f});
    auto& wires = AddAt<Static::DamagedWiresModel>("Wires", {10.0f, 0.0f}, {-1.0f, -1.0f, 1.0f, 1.0f});
    auto& victim = AddVictim<Common::IFireDamageTaker>("Victim", {0.0f, 0.0f});
    int burnerEvents = 0;
    int wiresEvents = 0;
    burner.OnWorkStateChanged.Add([&] { ++burnerEvents; });
    wires.OnEnableStateChanged.Add([&] { ++wiresEvents; });
    BringUp();
    Tick(2);
    EXPECT_TRUE(victim.Hits.empty());
    // A burner that is off still keeps its place in the update list while a taker is in its
    // trigger; only the hits are held back.
    EXPECT_TRUE(burner.InFixedUpdateList());

    // The counts are running totals after the signal, not the events of that signal alone. The
    // second On leaves the burner at 1 but takes the wires to 2.
    struct Signal {
        const char* port;
        int burnerEvents;
        bool burnerWorks;
        int wiresEvents;
        bool wiresWork;
    };
    const Signal signals[] = {
        {"On", 1, true, 1, true},    {"On", 1, true, 2, true},     {"Off", 2, false, 3, false},
        {"Off", 2, false, 4, false}, {"Change", 3, true, 5, true}, {"Change", 4, false, 6, false},
    };
    for (const Signal& signal : signals) {
        // Made a string so that == compares the text and not two char pointers.
        const std::string port = signal.port;
        if (port == "On") {
            burner.OnHighOnPort();
            wires.HighOnPort();
        } else if (port == "Off") {
            burner.OnHighOffPort();
            wires.HighOffPort();
        } else {
            burner.OnHighChangePort();
            wires.HighChangePort();
        }
        EXPECT_EQ(burnerEvents, signal.burnerEvents) << port;
        EXPECT_EQ(burner.IsWork, signal.burnerWorks) << port;
        EXPECT_EQ(wiresEvents, signal.wiresEvents) << port;
        EXPECT_EQ(wires.IsWork, signal.wiresWork) << port;
    }
    // The burner is already off after the last Change, so asking for off again raises no event.
    burner.ChangeWorkState(false);
    EXPECT_EQ(burnerEvents, 4);
    burner.OnHighOnPort();
    // Hits are dealt in steps, not by the signal. No step has run since the Tick(2) above, so the
    // burner's earlier turns at work left no hits either.
    EXPECT_TRUE(victim.Hits.empty());
    Tick();
    ASSERT_EQ(victim.Hits.size(), 1u);
    EXPECT_FLOAT_EQ(victim.Hits[0].Value, 1.0f / 64.0f);
}

// Stop takes the blade's trigger away, and with it the attack, at once.
TEST_F(HazardTest, TheChopperAttacksOnlyBetweenStartAndStop) {
    auto& chopper = AddAt<Static::ChopperModel>("Chopper", {0.0f, 0.0f}, {-1.0f, -1.0f, 1.0f, 1.0f});
    auto& victim = AddVictim<Common::IPhysicalDamageTaker>("Victim", {0.0f, 0.975f});
    std::vector<std::string> told;
    // The callback reads the state while the event is being raised, so the entries also show that
    // the state changes before listeners hear of it.
    chopper.OnAttackStateChanged.Add(
        [&] { told.push_back(chopper.AttackSomethingState() ? "attack" : "rest"); });
    chopper.OnWorkingModeChanged.Add([&] { told.push_back("mode"); });
    BringUp();
    ASSERT_NE(chopper.Blade(), nullptr);
    // The blade's body keeps the box's full width but ends 0.125 short of it above and below: 1 -
    // 0.125 = 0.875.
    ExpectBox(chopper.Blade()->LocalBounds(), {-1.0f, -0.875f, 1.0f, 0.875f});
    EXPECT_TRUE(chopper.PlacingLocked());
    Tick(10);
    EXPECT_TRUE(victim.Hits.empty());
    EXPECT_EQ(chopper.Trigger(), nullptr);

    // Started twice on purpose: the mode event is raised for each signal, while the attack is told
    // once however many steps hit.
    chopper.OnHighStartPort();
    chopper.OnHighStartPort();
    EXPECT_EQ(chopper.WorkingMode(), Static::ChopperWorkingMode::Working);
    Tick(2);
    EXPECT_EQ(victim.Hits.size(), 2u);
    EXPECT_EQ(told, (std::vector<std::string>{"mode", "mode", "attack"}));

    // No step runs between this signal and the checks, so the end of the attack must come from the
    // call itself, and it is told before the change of mode.
    chopper.OnHighStopPort();
    EXPECT_FALSE(chopper.AttackSomethingState());
    EXPECT_EQ(told, (std::vector<std::string>{"mode", "mode", "attack", "rest", "mode"}));
    EXPECT_FALSE(chopper.InFixedUpdateList());
    // The victim has not moved, so only the stopped chopper keeps the count at 2.
    Tick(5);
    EXPECT_EQ(victim.Hits.size(), 2u);
}

// What the pool's creation record says of its bubble, read by the bubble that is made from it.
class BubbleProbe : public Common::Primary<Common::PositionedModel> {
public:
    // The starting values differ from those the test expects, so a field the record never filled
    // is seen. A stored speed of 0 in particular differs from -1, never read.
    float Speed = -1.0f;
    float Lifetime = -1.0f;
    Assets::Scripts::Core::ShotDamage Damage = Assets::Scripts::Core::ShotDamage::One;

    // Each cast asks whether the record offers that interface and gives null if not, which leaves
    // the field as it was. The base call comes first; the test also reads position and
    // orientation, which this class does not set itself.
    void Initialization(Common::InitializationData& data) override {
        PositionedModel::Initialization(data);
        namespace Bullets = Assets::Scripts::LevelObjects::Models::Bullets;
        if (auto* speed = dynamic_cast<Bullets::IInitMoveSpeed*>(&data)) Speed = speed->GetMoveSpeed();
        if (auto* lifetime = dynamic_cast<Bullets::IInitLifetime*>(&data)) Lifetime = lifetime->GetLifetime();
        if (auto* damage = dynamic_cast<Bullets::IInitShotDamage*>(&data)) Damage = damage->GetShotDamage();
    }
};

// A bubble leaves a quarter turn beyond the pool's orientation, mirror kept (straight up by default), from
// the start offset turned with the pool; a negative speed is not stored.
TEST_F(HazardTest, ThePoolsBubbleLeavesAQuarterTurnFurther) {
    struct Case {
        Nodus::Orientation2 pool;
        float speed;
        Nodus::Orientation2 bubble;
        Vector2f start;
        float storedSpeed;
    };
    using Nodus::Flip2;
    using Nodus::Orientation2;
    using Nodus::Rotation2;
    // The pools stand at (5, 0) with a start offset of (0.5, 0). Angle90 turns the offset to (0,
    // 0.5), giving (5, 0.5). Angle270 alone would give (0, -0.5), but the mirror brings it back to
    // (0, 0.5). That pool's bubble wraps round from 270 + 90 to Angle0 and keeps its flip.
    const Case cases[] = {
        {Orientation2(Rotation2::Angle0, Flip2::No),
         1.5f,
         Orientation2(Rotation2::Angle90, Flip2::No),
         {5.5f, 0.0f},
         1.5f},
        {Orientation2(Rotation2::Angle90, Flip2::No),
         2.0f,
         Orientation2(Rotation2::Angle180, Flip2::No),
         {5.0f, 0.5f},
         2.0f},
        {Orientation2(Rotation2::Angle270, Flip2::Yes),
         -1.0f,
         Orientation2(Rotation2::Angle0, Flip2::Yes),
         {5.0f, 0.5f},
         0.0f},
    };
    // BubbleProbe exists only for this test, so the class table is told of it and its base before
    // a template is built with it.
    Assets::Scripts::ClassTable(engine.classes()).Class<BubbleProbe, Common::PositionedModel>("BubbleProbe");
    auto bubbleTemplate = std::make_unique<Host::SceneObject>("Bubble");
    // The right side of an assignment is evaluated first, so the BoundsRect is added before the
    // probe that points to it.
    bubbleTemplate->AddComponent<BubbleProbe>()->Rect =
        bubbleTemplate->AddComponent<Assets::Scripts::Utils::BoundsRect>();
    std::vector<Static::AcidModel*> pools;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto& pool =
            AddAt<Static::AcidModel>("Pool" + std::to_string(i), {5.0f, 0.0f}, {-1.0f, -1.0f, 1.0f, 1.0f});
        pool.SetOrientation(cases[i].pool);
        pool.mBulletStart = {0.5f, 0.0f};
        pool.mMoveSpeed = cases[i].speed;
        pool.mLifetime = 3.0f;
        pool.mShotDamage = Assets::Scripts::Core::ShotDamage::Half;
        // The pool gets a plain pointer and the test keeps ownership, so the template has to
        // outlive the steps that make bubbles from it.
        pool.BulletTemplate = bubbleTemplate.get();
        pools.push_back(&pool);
    }
    std::vector<BubbleProbe*> made;
    // A created model that is not a probe is recorded as null and caught by the ASSERT_NE below.
    level->OnObjectCreate.Add(
        [&](Common::IModel* model) { made.push_back(dynamic_cast<BubbleProbe*>(model)); });
    BringUp();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        int created = 0;
        pools[i]->OnBubbleCreate.Add([&] { ++created; });
        pools[i]->Shot();
        EXPECT_EQ(created, 1);
        // Shot only queues the bubble; the object appears in the next Tick. The queue is empty
        // again by the next case, so the count is 1 every time.
        EXPECT_EQ(level->PendingCreationCount(), 1u);
        // Drops anything recorded earlier, so that the list holds just what this one step creates.
        made.clear();
        Tick();
        ASSERT_EQ(made.size(), 1u);
        ASSERT_NE(made[0], nullptr);
        EXPECT_EQ(made[0]->Orientation(), cases[i].bubble);
        EXPECT_FLOAT_EQ(made[0]->Position().X, cases[i].start.X);
        EXPECT_FLOAT_EQ(made[0]->Position().Y, cases[i].start.Y);
        EXPECT_FLOAT_EQ(made[0]->Speed, cases[i].storedSpeed);
        EXPECT_FLOAT_EQ(made[0]->Lifetime, 3.0f);
        EXPECT_EQ(made[0]->Damage, Assets::Scripts::Core::ShotDamage::Half);
    }
    ASSERT_EQ(pools[0]->Templates()->size(), 1u);
    EXPECT_EQ(pools[0]->Templates()->front(), bubbleTemplate.get());
}

// A negative value is ignored, not clamped to zero: the first check reads 0 because that is the
// starting speed, and the last still reads 2.5 after -0.5.
TEST(AcidBubbleData, ANegativeSpeedKeepsTheOneBefore) {
    Assets::Scripts::LevelObjects::Models::Bullets::AcidBubbleData data;
    data.SetMoveSpeed(-1.0f);
    EXPECT_FLOAT_EQ(data.GetMoveSpeed(), 0.0f);
    data.SetMoveSpeed(2.5f);
    data.SetMoveSpeed(-0.5f);
    EXPECT_FLOAT_EQ(data.GetMoveSpeed(), 2.5f);
}

// The props carry flags for their views: every change redraws them; the drain keeps its flow within 1..8.
TEST_F(HazardTest, LiquidPropsKeepTheirFlagsAndTheLedgeItsBodyNearDepthZero) {
    auto& drain = AddAt<Static::DrainModel>("Drain", {0.0f, 5.0f}, {-0.5f, -0.5f, 0.5f, 0.5f});
    // Stands in for the drain's view and writes a trace entry at each rebuild, which the test
    // counts below.
    GameplayTests::TraceSecondary* view = drain.sceneObject().AddComponent<GameplayTests::TraceSecondary>();
    view->Label = "DrainView";
    auto& near = AddAt<Static::ThroughLedgeAcidModel>("Near", {10.0f, 5.0f}, {-0.5f, -0.125f, 0.5f, 0.125f});
    // AddAt places models at depth 0, so the depth is set afterwards. At 0.05 the ledge gets a
    // body, at 0.5 it gets none.
    near.transform().SetPosition({10.0f, 5.0f, 0.05f});
    near.SetOrientation(Nodus::Orientation2(Nodus::Rotation2::Angle90, Nodus::Flip2::No));
    auto& deep = AddAt<Static::ThroughLedgeAcidModel>("Deep", {20.0f, 5.0f}, {-0.5f, -0.125f, 0.5f, 0.125f});
    deep.transform().SetPosition({20.0f, 5.0f, 0.5f});
    auto& post = AddAt<Static::GroundingModel>("Post", {30.0f, 5.0f}, {-0.25f, -1.0f, 0.25f, 1.0f});
    BringUp();

    struct Length {
        std::int32_t asked;
        std::int32_t kept;
    };
    // Covers both ends and the middle: 0 is raised to 1, 12 is cut to 8 and 5 is kept.
    for (const Length length : {Length{0, 1}, Length{12, 8}, Length{5, 5}}) {
        drain.SetFlowLength(length.asked);
        EXPECT_EQ(drain.GetFlowLength(), length.kept);
    }
    drain.OnHighOffPort();
    EXPECT_FALSE(drain.GetActive());
    drain.OnHighOnPort();
    EXPECT_TRUE(drain.GetActive());
    // Three lengths and two port signals make five rebuilds. The trace must match exactly, so
    // BringUp may not add one.
    EXPECT_EQ(TakeTrace(), std::vector<std::string>(5, "DrainView:Rebuild"));

    ASSERT_NE(near.Body(), nullptr);
    // The body is one 64th shorter at each end in x, -0.484375 to 0.484375, and keeps its full
    // height. The ledge is turned by Angle90, yet its local bounds stay in the unturned frame.
    ExpectBox(near.Body()->LocalBounds(), {-0.5f + StepTime, -0.125f, 0.5f - StepTime, 0.125f});
    EXPECT_TRUE(near.GetActive());
    EXPECT_TRUE(near.GetDecoration());
    EXPECT_EQ(deep.Body(), nullptr);
    // Hiding removes the body at once and showing brings one back, with no step between, so a Body
    // pointer must not be kept across these signals.
    near.OnHighHidePort();
    EXPECT_EQ(near.Body(), nullptr);
    near.OnHighShowPort();
    EXPECT_NE(near.Body(), nullptr);

    // The post's own body is what a search for electrical takers finds.
    ASSERT_NE(post.Trigger(), nullptr);
    // The cast starts from the body's Object, so it checks that the body leads back to something
    // that takes electrical damage.
    EXPECT_NE(dynamic_cast<Common::IElectricalDamageTaker*>(post.Trigger()->Object), nullptr);
}

} // namespace
} // namespace HazardTests
