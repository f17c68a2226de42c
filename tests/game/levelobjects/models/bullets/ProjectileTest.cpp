#include "support/ProjectileFixture.h"

#include "game/levelobjects/models/bullets/AcidBubbleData.h"
#include "game/levelobjects/models/bullets/AcidBulletData.h"
#include "game/levelobjects/models/bullets/CableBulletData.h"
#include "game/levelobjects/models/bullets/CableBulletModel.h"
#include "game/levelobjects/models/bullets/GaussBulletModel.h"
#include "game/levelobjects/models/bullets/MigrationChargeData.h"
#include "game/levelobjects/models/bullets/PlasmaGunBulletData.h"
#include "game/levelobjects/models/bullets/WanderingChargeData.h"
#include "host/content/Resources.h"
#include "host/core/SceneObject.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ProjectileTests {
namespace {

// The setters of the speed of a bubble and a spark keep the speed they had for a negative one; the other
// records store what they get.
TEST(ProjectileRecords, SpeedSettersOfBubblesAndSparksRefuseNegativeSpeeds) {
    Bullets::CableBulletData cable;
    Bullets::AcidBubbleData bubble;
    Bullets::PlasmaGunBulletData plasma;
    Bullets::WanderingChargeData wandering;
    EXPECT_EQ(cable.GetMoveSpeed(), 0.0f);
    cable.SetMoveSpeed(-1.0f);
    EXPECT_EQ(cable.GetMoveSpeed(), 0.0f);
    cable.SetMoveSpeed(2.5f);
    cable.SetMoveSpeed(-1.0f);
    EXPECT_EQ(cable.GetMoveSpeed(), 2.5f);
    bubble.SetMoveSpeed(1.5f);
    bubble.SetMoveSpeed(-0.5f);
    EXPECT_EQ(bubble.GetMoveSpeed(), 1.5f);
    plasma.SetMoveSpeed(-1.0f);
    EXPECT_EQ(plasma.GetMoveSpeed(), -1.0f);
    wandering.SetMoveSpeed(-1.0f);
    EXPECT_EQ(wandering.GetMoveSpeed(), -1.0f);
    plasma.SetNumberOfReflections(3);
    EXPECT_EQ(plasma.GetNumberOfReflections(), 3);
}

// A projectile copies what its record offers and keeps its own default for what the record lacks.
TEST(ProjectileRecords, AFieldTheRecordDoesNotOfferKeepsItsDefault) {
    Bullets::WanderingChargeData wandering;
    wandering.SetLifetime(4.0f);
    Bullets::CableBulletData cable;
    struct Case {
        const char* name;
        const Common::InitializationData* record;
        float lifetime;
    };
    const Case cases[] = {{"a record with a lifetime", &wandering, 4.0f},
                          {"a record without one", &cable, 7.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float lifetime = 7.5f;
        Bullets::CopyOffered(*c.record, &Bullets::IInitLifetime::GetLifetime, lifetime);
        EXPECT_EQ(lifetime, c.lifetime);
    }
}

// The charge's record holds the object it starts from by a handle that reads as none once the object is gone.
TEST_F(ProjectileTest, TheChargesModelReadsAsNoneOnceDestroyed) {
    auto object = std::make_unique<Host::SceneObject>("Cleaner");
    auto* model = object->AddComponent<GameplayTests::TraceModel>();
    Bullets::MigrationChargeData data;
    EXPECT_EQ(data.GetModel(), nullptr);
    data.SetModel(model);
    EXPECT_EQ(data.GetModel(), model);
    object.reset();
    EXPECT_EQ(data.GetModel(), nullptr);
}

// A spark takes the strength and speed its record offers, whatever the record's kind, and keeps its own for
// what the record lacks; its machine's speed starts at the record's.
TEST_F(ProjectileTest, ASparkTakesWhatItsRecordOffers) {
    BringUp();
    Bullets::CableBulletData cable;
    cable.SetShotDamage(ShotDamage::One);
    cable.SetMoveSpeed(2.5f);
    Bullets::PlasmaGunBulletData plasma;
    plasma.SetShotDamage(ShotDamage::Half);
    plasma.SetMoveSpeed(4.0f);
    Bullets::AcidBulletData drop;
    drop.SetShotDamage(ShotDamage::One);
    Common::OrientationData plain;
    struct Case {
        const char* name;
        Common::InitializationData* record;
        ShotDamage damage;
        float speed;
    };
    const Case cases[] = {
        {"a spark's record", &cable, ShotDamage::One, 2.5f},
        {"another record with both", &plasma, ShotDamage::Half, 4.0f},
        {"a record with a strength only", &drop, ShotDamage::One, 0.0f},
        {"a bare pose", &plain, ShotDamage::OneQuarter, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CableBulletModel& spark = Make<CableBulletModel>("bullets/CableBulletModel", *c.record, stillCable.get());
        EXPECT_EQ(spark.ShotDamage(), c.damage);
        EXPECT_EQ(spark.GetMoveSpeed(), c.speed);
        struct Reader : Nodus::Object {
        } reader;
        EXPECT_EQ(level->SmScene()->GetMachine(reader, spark)->GetFloat("MoveSpeed").Get(), c.speed);
        spark.OnManagedDisable();
    }
}

// Only beginning to touch counts: a taker that stays is hit once, one that leaves and comes back is hit again,
// each time in the step after it came in.
TEST_F(ProjectileTest, ATakerIsHitOnceForEachTimeItBeginsToTouch) {
    Block("Floor", Bounds2f(-10.0f, -2.0f, 10.0f, -1.0f));
    auto& taker = AddTaker<ElectricalTaker>("Taker", Away);
    BringUp();
    CableBulletModel& spark = Cable(Vector2f(0.0f, 0.0f));
    Tick();
    ASSERT_TRUE(journal.empty());

    taker.MoveTo(Vector2f(0.0f, 0.0f));
    Tick(20);
    ASSERT_EQ(journal.size(), 1u) << "one touch, however long";
    EXPECT_EQ(journal[0].Kind, DamageType::Electrical);
    EXPECT_EQ(journal[0].Value, 1.0f);
    EXPECT_EQ(journal[0].Source, static_cast<Common::IDamageSource*>(&spark));

    taker.MoveTo(Away);
    Tick(3);
    EXPECT_EQ(journal.size(), 1u);
    taker.MoveTo(Vector2f(0.1f, 0.0f));
    Tick(20);
    EXPECT_EQ(journal.size(), 2u) << "touched again";
    EXPECT_TRUE(spark.DamageTakers()->IsEmpty());
}

// Two takers that begin to touch in the same step are both hit in that step's hit step, in the order of their
// Begin contacts, which follows the order they were moved in.
TEST_F(ProjectileTest, TakersBeginningInOneStepAreHitInBeginOrder) {
    std::vector<ElectricalTaker*> pairs[2];
    for (int lane = 0; lane < 2; ++lane)
        for (const char* name : {"First", "Second"})
            pairs[lane].push_back(&AddTaker<ElectricalTaker>(name, Vector2f(5.0f * static_cast<float>(lane), 20.0f)));
    BringUp();
    CableBulletModel& inOrder = Cable(Vector2f(0.0f, 0.0f));
    CableBulletModel& reversed = Cable(Vector2f(0.0f, 5.0f));
    Tick();
    pairs[0][0]->MoveTo(Vector2f(-0.1f, 0.0f));
    pairs[0][1]->MoveTo(Vector2f(0.1f, 0.0f));
    pairs[1][1]->MoveTo(Vector2f(0.1f, 5.0f));
    pairs[1][0]->MoveTo(Vector2f(-0.1f, 5.0f));
    Tick(4);
    EXPECT_EQ(Names(&inOrder), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(Names(&reversed), (std::vector<std::string>{"Second", "First"}));
}

// Any body begun to touch counts as a collision for the machine, a wall too, though a wall takes nothing.
TEST_F(ProjectileTest, AWallSetsTheCollisionAndTakesNothing) {
    Block("Wall", Bounds2f(1.0f, -2.0f, 2.0f, 2.0f));
    BringUp();
    CableBulletModel& apart = Cable(Vector2f(-3.0f, 0.0f));
    CableBulletModel& onWall = Cable(Vector2f(1.0f, 0.0f));
    Tick(3);
    EXPECT_FALSE(Collided(apart));
    EXPECT_TRUE(Collided(onWall));
    EXPECT_TRUE(onWall.DamageTakers()->IsEmpty());
    EXPECT_TRUE(journal.empty());
}

// A spark flies at its record's speed along its turned local X until its machine ends it on the first touch.
TEST_F(ProjectileTest, ASparkFliesAtItsSpeedUntilItTouches) {
    Block("Ceiling", Bounds2f(-5.0f, 3.0f, 5.0f, 4.0f));
    BringUp();
    int destroyed = 0;
    level->OnObjectDestroy.Add([&](Common::IModel*) { ++destroyed; });
    Bullets::CableBulletData data;
    data.SetPosition(Vector2f(0.0f, 0.0f));
    data.SetOrientation(Nodus::Orientation2(Nodus::Rotation2::Angle90, Nodus::Flip2::No));
    data.SetMoveSpeed(2.0f);
    CableBulletModel& spark = Make<CableBulletModel>("bullets/CableBulletModel", data);
    Tick(33);
    EXPECT_NEAR(spark.Position().X, 0.0f, 1e-5f);
    EXPECT_NEAR(spark.Position().Y, 1.0f, 2.0f / 64.0f);
    EXPECT_EQ(destroyed, 0);
    Tick(64);
    EXPECT_EQ(destroyed, 1) << "it ends at the ceiling";
}

// The gauss slug hits hard while fresh and half as hard from 2 units of travel on.
TEST(GaussBullet, ItsHitHalvesFromTwoUnitsOfTravelOn) {
    struct Case {
        float covered;
        float value;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{1.5f, 1.0f}, Case{1.999f, 1.0f}, Case{2.0f, 0.5f},
                         Case{2.5f, 0.5f}}) {
        SCOPED_TRACE(c.covered);
        EXPECT_EQ(GaussBulletModel::DamageAt(c.covered), c.value);
    }
}

class GaussTest : public ProjectileTest {
protected:
    GaussBulletModel& Slug(const Vector2f& at, Nodus::Rotation2 rotation = Nodus::Rotation2::Angle0) {
        Common::PositionedData data;
        data.SetPosition(at);
        data.SetOrientation(Nodus::Orientation2(rotation, Nodus::Flip2::No));
        return Make<GaussBulletModel>("bullets/GaussBulletModel", data);
    }
};

// Flying right, the slug first touches a taker whose near side stands 1.75 away after about 1.6 units of
// travel and one 2.75 away after about 2.6: Physical 1, then 0.5.
TEST_F(GaussTest, TheSlugHitsByItsTravel) {
    struct Case {
        float nearSide;
        float value;
    };
    const Case cases[] = {{1.75f, 1.0f}, {2.75f, 0.5f}};
    for (int lane = 0; lane < 2; ++lane)
        AddTaker<PhysicalTaker>("Taker", Vector2f(cases[lane].nearSide + 0.25f, 3.0f * static_cast<float>(lane)));
    BringUp();
    GaussBulletModel* slugs[2] = {&Slug(Vector2f(0.0f, 0.0f)), &Slug(Vector2f(0.0f, 3.0f))};
    for (int lane = 0; lane < 2; ++lane) {
        SCOPED_TRACE(cases[lane].nearSide);
        for (int step = 0; step < 128 && Names(slugs[lane]).empty(); ++step) Tick();
        ASSERT_EQ(Names(slugs[lane]).size(), 1u);
        const HitRecord& hit = *std::find_if(journal.begin(), journal.end(), [&](const HitRecord& h) {
            return h.Source == static_cast<Common::IDamageSource*>(slugs[lane]);
        });
        EXPECT_EQ(hit.Kind, DamageType::Physical);
        EXPECT_EQ(hit.Value, cases[lane].value);
        // The step's flight comes after its hit step: the hit came at the travel before it, once the slug's
        // front reached the near side.
        const float hitAt = slugs[lane]->CoveredDistance() - 3.0f / 64.0f;
        const float front = slugs[lane]->LocalBounds().MaxX;
        EXPECT_GE(hitAt, cases[lane].nearSide - front);
        EXPECT_LE(hitAt, cases[lane].nearSide - front + 3.0f / 64.0f + 1e-4f);
    }
}

// After its collision the slug only shows its end: its trigger is gone and a taker coming in takes nothing;
// once the dying time is over the level destroys it.
TEST_F(GaussTest, ADyingSlugHitsNothing) {
    auto& wall = AddTaker<PhysicalTaker>("Wall", Vector2f(1.0f, 0.0f));
    auto& late = AddTaker<PhysicalTaker>("Late", Away);
    BringUp();
    GaussBulletModel& slug = Slug(Vector2f(0.0f, 0.0f));
    int dying = 0;
    slug.OnStartDying.Add([&] { ++dying; });
    for (int step = 0; step < 64 && !slug.IsDying(); ++step) Tick();
    ASSERT_TRUE(slug.IsDying());
    EXPECT_EQ(dying, 1);
    EXPECT_EQ(slug.Trigger(), nullptr);
    EXPECT_FALSE(slug.IsMoving());
    EXPECT_EQ(Names(), (std::vector<std::string>{"Wall"}));
    late.MoveTo(slug.Position());
    wall.MoveTo(slug.Position());
    Tick(4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Wall"}));
    for (int step = 0; step < 64 && !level->IsDestroyObject(&slug); ++step) Tick();
    EXPECT_TRUE(level->IsDestroyObject(&slug));
    EXPECT_EQ(dying, 1);
}

} // namespace
} // namespace ProjectileTests
