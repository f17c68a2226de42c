#include "../models/mobs/WalkerFixture.h"

#include "game/devtools/EffectsReport.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/CameraShakeSource.h"
#include "game/effects/DissolveDestructionEffect.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/SmallEffects.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/mobs/CopterModel.h"
#include "game/levelobjects/views/TurningMobViews.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Quaternion.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"

#include "AllocCounter.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <string>

namespace TurningMobViewsTests {
namespace {

using namespace WalkerTests;
namespace Views = Assets::Scripts::LevelObjects::Views;
namespace Effects = Assets::Scripts::Effects;
using Host::Quaternion;
using Host::Vector3;
using State = Views::WalkerMobView::AnimatorState;

// Sources of acid placed with a box of their own.
class AcidSource : public Common::Primary<Common::PhysicalModel>, public virtual Common::IAcidDamageSource {};

// The runner's line of a view: its class and values.
std::string LineOf(const Host::SceneComponent& view) {
    std::string className, values;
    if (!Assets::Scripts::DevTools::ViewRecords::Describe(view, className, values)) return "no line";
    return className + ": " + values;
}

Quaternion AboutY(float degrees) {
    return Quaternion::AngleAxis(degrees, Vector3::up());
}

// Walkers of the content on storage-only machines, each with a view of the test's own on a child, built part
// by part: an animation state machine, a body root, whole and broken bodies, sounds and the destruction looks.
class TurningMobViewsTest : public WalkingMobTest {
protected:
    TurningMobViewsTest() {
        mClip.length = 0.5f;
        mMove.length = 1.0f;
    }

    Effects::AudioSourceExtended* Sound(Host::SceneObject& parent, const std::string& name) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &parent.transform());
        object->SetActive(false);
        object->AddComponent<Host::AudioSource>()->clip = &mClip;
        auto* sound = object->AddComponent<Effects::AudioSourceExtended>();
        object->SetActive(true);
        return sound;
    }

    template <class V> V& Parts(Common::Model& model) {
        Host::SceneObject* object = Host::SceneObject::Create("View", &model.transform());
        V& view = *object->template AddComponent<V>();
        view.Animator = object->template AddComponent<Host::Animator>();
        view.CenterRoot = &Host::SceneObject::Create("Center", &object->transform())->transform();
        view.WholeModel = Host::SceneObject::Create("Whole", view.CenterRoot);
        view.BrokenModel = Host::SceneObject::Create("Broken", view.CenterRoot);
        view.BrokenModel->SetActive(false);
        view.MoveSound = Sound(*object, "Move");
        view.AttackSound = Sound(*object, "Attack");
        view.DefaultDestruction = object->template AddComponent<Effects::FragmentsFromExplosionEffect>();
        view.AcidDestruction = object->template AddComponent<Effects::AcidDestructionEffect>();
        return view;
    }

    Views::GaussView& GaussViewOf(Mobs::GaussModel& gauss) {
        auto& view = Parts<Views::GaussView>(gauss);
        view.Model = &gauss;
        view.OnManagedEnable();
        return view;
    }

    Views::CrusherView& CrusherViewOf(Mobs::CrusherModel& crusher) {
        auto& view = Parts<Views::CrusherView>(crusher);
        view.Model = &crusher;
        view.Move = &mMove;
        view.StepSound = Sound(view.sceneObject(), "Step");
        view.StepEventGenerator = view.sceneObject().AddComponent<Effects::EventGenerator>();
        view.StepShakeEffect = view.sceneObject().AddComponent<Effects::CameraShakeSource>();
        view.OnManagedEnable();
        return view;
    }

    static int StateOf(const Views::WalkerMobView& view) { return view.Animator->GetInteger("state"); }

    Host::AudioClip mClip;
    Host::AnimationClip mMove;
};

// The turn's progress puts the model's own object between the two ends: its size counts, clamped to 0..1.
TEST_F(TurningMobViewsTest, TheTurnFollowsTheSizeOfItsProgress) {
    BringUp();
    Mobs::GaussModel& gauss = Gauss(0.0f);
    Views::GaussView& view = GaussViewOf(gauss);
    gauss.Machine()->GetInt("CurrentFlip").Set(0);
    gauss.OnStartRotation.Raise();
    struct Row {
        float nAngle;
        float degrees;
    };
    for (const Row row : {Row{0.0f, 0.0f}, Row{0.5f, -90.0f}, Row{-0.5f, -90.0f}, Row{1.0f, -180.0f},
                          Row{1.5f, -180.0f}, Row{-2.0f, -180.0f}}) {
        SCOPED_TRACE(row.nAngle);
        gauss.OnRotate.Raise(row.nAngle);
        EXPECT_LT(Quaternion::Angle(gauss.transform().rotation(), AboutY(row.degrees)), 0.01f);
        EXPECT_EQ(view.CenterRoot->localRotation(), Quaternion::identity()) << "the model turns, not the body";
    }
    EXPECT_EQ(StateOf(view), static_cast<int>(State::Turn));
    EXPECT_EQ(view.Turns(), 1);
}

// The gauss walker turns both flips along one path, telling them apart by "turnClockwise"; the crusher's two
// flips go opposite ways. A flip other than 0 or 1 keeps the ends of the last turn.
TEST_F(TurningMobViewsTest, TheGaussFlipsShareAPathTheCrushersGoOppositeWays) {
    BringUp();
    Mobs::GaussModel& gauss = Gauss(-4.0f);
    Mobs::CrusherModel& crusher = Crusher(4.0f);
    Views::GaussView& gaussView = GaussViewOf(gauss);
    Views::CrusherView& crusherView = CrusherViewOf(crusher);
    struct Row {
        int flip;
        float gaussHalfway;
        bool clockwise;
        float crusherHalfway;
    };
    for (const Row row : {Row{0, -90.0f, true, -90.0f}, Row{1, -90.0f, false, 90.0f}}) {
        SCOPED_TRACE(row.flip);
        gauss.Machine()->GetInt("CurrentFlip").Set(row.flip);
        crusher.Machine()->GetInt("CurrentFlip").Set(row.flip);
        gauss.OnStartRotation.Raise();
        crusher.OnStartRotation.Raise();
        gauss.OnRotate.Raise(0.5f);
        crusher.OnRotate.Raise(0.5f);
        EXPECT_EQ(gaussView.Animator->GetBool("turnClockwise"), row.clockwise);
        EXPECT_LT(Quaternion::Angle(gauss.transform().rotation(), AboutY(row.gaussHalfway)), 0.01f);
        EXPECT_LT(Quaternion::Angle(crusher.transform().rotation(), AboutY(row.crusherHalfway)), 0.01f);
        EXPECT_EQ(StateOf(crusherView), static_cast<int>(State::Turn));
    }
    const Quaternion end = crusherView.Turn().End;
    crusher.Machine()->GetInt("CurrentFlip").Set(2);
    crusherView.Animator->SetInteger("state", 0);
    crusher.OnStartRotation.Raise();
    EXPECT_EQ(crusherView.Turn().End, end);
    EXPECT_EQ(StateOf(crusherView), static_cast<int>(State::Turn)) << "the state is set all the same";
    EXPECT_EQ(LineOf(gaussView), "GaussView: state 2, turnClockwise no, turns 2, shots 0, destruction none");
}

// A fall flips the body half a turn over about its own X axis in 0.5 s, ending exactly there.
TEST_F(TurningMobViewsTest, AFallFlipsTheBodyOverInHalfASecond) {
    BringUp();
    Mobs::CrusherModel& crusher = Crusher(0.0f);
    Views::CrusherView& view = CrusherViewOf(crusher);
    view.CenterRoot->SetRotation(AboutY(30.0f));
    const Quaternion start = view.CenterRoot->rotation();
    const Quaternion end = start * Quaternion::AngleAxis(180.0f, Vector3::right());
    // The flip's first frame is the one it starts in.
    engine.loop().SetFrameLength(0.125f);
    RunFrames(1);
    crusher.OnStartFreefall.Raise();
    RunFrames(1);
    EXPECT_NEAR(Quaternion::Angle(view.CenterRoot->rotation(), start), 90.0f, 0.05f) << "0.25 s";
    RunFrames(2);
    EXPECT_LT(Quaternion::Angle(view.CenterRoot->rotation(), end), 0.01f) << "0.5 s";
    RunFrames(1);
    EXPECT_LT(Quaternion::Angle(view.CenterRoot->rotation(), end), 0.01f);
    view.CenterRoot->SetRotation(start);
    RunFrames(3);
    EXPECT_EQ(view.CenterRoot->rotation(), start) << "the flip is over";
    EXPECT_EQ(view.FallFlips(), 1);
}

// "moveSpeedScale" is the walking speed over the calm one, left alone while the calm speed is 0; every
// footstep restarts the move sound and shakes the camera, the step sound only while not falling.
TEST_F(TurningMobViewsTest, TheCrushersWalkScaleAndFootsteps) {
    BringUp();
    Mobs::CrusherModel& crusher = Crusher(0.0f);
    Views::CrusherView& view = CrusherViewOf(crusher);
    EXPECT_FLOAT_EQ(view.StepSound->PitchScale(), 0.5f / 0.25f) << "a quarter of the walking clip";
    EXPECT_FLOAT_EQ(view.MoveSound->PitchScale(), 0.5f / 0.25f);
    struct Row {
        float calm;
        float speed;
        float scale;
    };
    for (const Row row : {Row{2.0f, 3.0f, 1.5f}, Row{0.0f, 5.0f, 1.5f}, Row{1.0f, 0.5f, 0.5f}}) {
        SCOPED_TRACE(row.calm);
        crusher.Machine()->GetFloat("CalmMoveSpeed").Set(row.calm);
        crusher.Machine()->GetFloat("MoveSpeed").Set(row.speed);
        crusher.OnMove.Raise();
        EXPECT_EQ(view.Animator->GetFloat("moveSpeedScale"), row.scale);
    }

    view.StepEventGenerator->DoStep();
    EXPECT_EQ(view.MoveSound->PlayCount(), 1);
    EXPECT_EQ(view.StepSound->PlayCount(), 1);
    crusher.Machine()->GetBool("Fly").Set(true);
    ASSERT_TRUE(crusher.Freefall());
    view.StepEventGenerator->DoStep();
    EXPECT_EQ(view.MoveSound->PlayCount(), 2);
    EXPECT_EQ(view.StepSound->PlayCount(), 1) << "no step while falling";
    EXPECT_EQ(view.StepShakeEffect->Activations(), 2);
    EXPECT_EQ(view.StepShakeEffect->Source(), &view.transform());
    EXPECT_EQ(view.Footsteps(), 2);
    EXPECT_EQ(LineOf(view), "CrusherView: state 0, footsteps 2, moveSpeedScale 0.500");
}

// Acid keeps the whole body and dissolves it from the source's box point nearest the walker's centre; any
// other kind shows the broken body and throws its pieces. Either way the animation stops.
TEST_F(TurningMobViewsTest, TheKillingHitChoosesTheLook) {
    AcidSource& acid = Place<AcidSource>("Acid", Nodus::Vector2f(3.0f, 0.0f), Nodus::Bounds2f(0, 0, 1, 1));
    BringUp();
    Enable(acid);
    struct Row {
        Common::DamageType kind;
        Views::MobDestruction look;
    };
    float x = -8.0f;
    for (const Row row : {Row{Common::DamageType::Acid, Views::MobDestruction::Acid},
                          Row{Common::DamageType::Physical, Views::MobDestruction::Fragments},
                          Row{Common::DamageType::Electrical, Views::MobDestruction::Fragments}}) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        Mobs::GaussModel& gauss = Gauss(x);
        x += 2.0f;
        Views::GaussView& view = GaussViewOf(gauss);
        const Common::DamageSourceInfo damage(row.kind, 1.0f, &acid);
        gauss.OnStartDestruction.Raise(&damage);
        const bool byAcid = row.look == Views::MobDestruction::Acid;
        EXPECT_EQ(view.Destruction(), row.look);
        EXPECT_FALSE(view.Animator->enabled());
        EXPECT_EQ(view.WholeModel->activeSelf(), byAcid);
        EXPECT_EQ(view.BrokenModel->activeSelf(), !byAcid);
        EXPECT_EQ(view.AcidDestruction->Activations(), byAcid ? 1 : 0);
        EXPECT_EQ(view.DefaultDestruction->Activations(), byAcid ? 0 : 1);
        EXPECT_EQ(LineOf(view), std::string("GaussView: state 0, turnClockwise no, turns 0, shots 0, destruction ") +
                                    (byAcid ? "acid" : "fragments"));
        if (byAcid) {
            EXPECT_NEAR(view.AcidDestruction->Point().X, 3.0f, 1e-4f) << "the box's side facing the walker";
            EXPECT_NEAR(view.AcidDestruction->Point().Y, 0.5f, 1e-4f);
        }
    }
}

// The stun shows the electric skin and sets "state" 20 only as it rises; as it ends the state stays until the
// next model event sets one. Shots flash and sound.
TEST_F(TurningMobViewsTest, TheStunSetsItsStateOnlyOnRising) {
    BringUp();
    Mobs::GaussModel& gauss = Gauss(0.0f);
    Views::GaussView& view = GaussViewOf(gauss);
    gauss.OnStartMoving.Raise();
    EXPECT_EQ(StateOf(view), static_cast<int>(State::Move));
    EXPECT_EQ(view.MoveSound->PlayCount(), 1);
    gauss.Machine()->GetFloat("ElectricStunState").Set(1.0f);
    gauss.OnElectricStunChanged.Raise();
    EXPECT_EQ(StateOf(view), static_cast<int>(State::Stun));
    view.Animator->SetInteger("state", 1);
    gauss.Machine()->GetFloat("ElectricStunState").Set(0.0f);
    gauss.OnElectricStunChanged.Raise();
    EXPECT_EQ(StateOf(view), 1);
    gauss.OnStartAttack.Raise();
    EXPECT_EQ(StateOf(view), static_cast<int>(State::Attack));
    gauss.OnAttack.Raise();
    EXPECT_EQ(view.Shots(), 1);
    EXPECT_EQ(view.AttackSound->PlayCount(), 1);
    gauss.OnStartReloading.Raise();
    EXPECT_EQ(StateOf(view), static_cast<int>(State::Idle));

    view.OnManagedDisable();
    gauss.OnAttack.Raise();
    EXPECT_EQ(view.Shots(), 1) << "no handler after disable";
}

// The content crusher's walking clip plays only while its machine stands in Move, so its footsteps, and
// the blows they shake the camera with, count only while it walks.
TEST_F(TurningMobViewsTest, TheContentCrusherStepsOnlyWhileItWalks) {
    BringUp();
    Mobs::CrusherModel& crusher = Crusher(0.0f);
    auto* view = crusher.sceneObject().GetComponentInChildren<Views::CrusherView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->StepShakeEffect, nullptr);
    engine.loop().SetFrameLength(0.1f);
    const auto still = [&](const char* state, auto&& enter) {
        SCOPED_TRACE(state);
        enter();
        const int footsteps = view->Footsteps();
        RunFrames(16);
        EXPECT_EQ(view->Animator->currentState(), state);
        EXPECT_EQ(view->Footsteps(), footsteps) << "no footsteps out of Move";
    };
    still("Idle", [&] { crusher.OnStartActivation.Raise(); });

    crusher.OnStartMoving.Raise();
    EXPECT_EQ(view->Animator->currentState(), "Move");
    RunFrames(16);
    EXPECT_EQ(view->Footsteps(), 4) << "two a lap of the 0.8 s walk";
    EXPECT_EQ(view->StepShakeEffect->Activations(), 4);

    still("Turn", [&] { crusher.OnStartRotation.Raise(); });
    still("Attack", [&] { crusher.OnStartAttack.Raise(); });
    still("Stun", [&] {
        crusher.Machine()->GetFloat("ElectricStunState").Set(1.0f);
        crusher.OnElectricStunChanged.Raise();
    });
    EXPECT_EQ(view->StepShakeEffect->Activations(), 4);
}

// The content gauss flashes with the system standing at its muzzle: each shot bursts it again where it is,
// so once warm its shots make no copy and allocate nothing.
TEST_F(TurningMobViewsTest, TheContentGaussFlashesAtItsMuzzleWithoutAllocating) {
    BringUp();
    Mobs::GaussModel& gauss = Gauss(0.0f);
    auto* view = gauss.sceneObject().GetComponentInChildren<Views::GaussView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->ShotEffect, nullptr);
    Host::ParticleSystem* flash = view->ShotEffect->TargetTemplate;
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(view->ShotEffect->Anchor, nullptr);
    EXPECT_EQ(&flash->transform(), view->ShotEffect->Anchor) << "the system stands at the muzzle";
    EXPECT_FALSE(flash->isPlaying());
    const auto systems = [] {
        return Host::Engine::Current().activeScene()->FindComponents<Host::ParticleSystem>(true).size();
    };
    const std::size_t before = systems();

    gauss.OnAttack.Raise();
    ASSERT_EQ(view->Shots(), 1) << "the level enabled the view";
    EXPECT_TRUE(flash->isPlaying());
    RunFrames(1);
    const int burst = flash->particleCount();
    EXPECT_GT(burst, 0);
    Tick(60);
    const std::uint64_t warm = Bench::AllocationCount();
    for (int shot = 0; shot < 8; ++shot) {
        gauss.OnAttack.Raise();
        Tick(10);
    }
    EXPECT_EQ(Bench::AllocationCount() - warm, 0u);
    EXPECT_EQ(view->Shots(), 9);
    EXPECT_EQ(systems(), before) << "no copy per shot";
    RunFrames(1);
    EXPECT_GT(flash->particleCount(), burst) << "the last shot burst again beside the first one's";
}

// The copter's view follows the copter's own machine: the content machine calls its methods, the turn goes
// half about by the turn's progress. A copter without a machine cannot give one.
TEST_F(TurningMobViewsTest, TheCopterViewAnswersTheCoptersMachine) {
    Host::SceneObject* original = engine.resources().LoadTemplate("mobs/CopterModel");
    ASSERT_NE(original, nullptr);
    Block("Wall", Nodus::Bounds2f(1.0f, 3.0f, 2.0f, 5.0f));
    Common::FlipData data;
    data.SetPosition({0.0f, 4.0f});
    data.SetLevel(level);
    BringUp();
    auto* copter = dynamic_cast<Mobs::CopterModel*>(level->CreateObjectNow(original, data));
    ASSERT_NE(copter, nullptr);
    auto* view = Host::SceneObject::Create("CopterView", &copter->transform())->AddComponent<Views::CopterView>();
    view->Model = copter;
    view->BodyShakeEffect = view->sceneObject().AddComponent<Effects::ShakeEffect>();
    view->OnManagedEnable();
    ASSERT_NE(view->Machine(), nullptr);

    for (int step = 0; step < 100 && view->Turns() == 0; ++step) Tick();
    ASSERT_EQ(view->Turns(), 1) << "the wall ahead turns it";
    const Quaternion end = view->Turn().End;
    EXPECT_LT(Quaternion::Angle(end, AboutY(180.0f)), 0.01f) << "to the mirrored side";
    Tick(30);
    EXPECT_LT(Quaternion::Angle(copter->transform().rotation(), end), 0.01f);
    view->Hit();
    EXPECT_EQ(view->Hits(), 1);
    EXPECT_EQ(view->BodyShakeEffect->Activations(), 1);
    EXPECT_EQ(LineOf(*view), "CopterView: hits 1, turns 1");
    view->OnManagedDisable();
    EXPECT_EQ(view->Machine(), nullptr);

    auto* idle = Host::SceneObject::Create("Idle", &root->transform())->AddComponent<Mobs::CopterModel>();
    idle->Register(level);
    auto* lost = Host::SceneObject::Create("LostView", &idle->transform())->AddComponent<Views::CopterView>();
    lost->Model = idle;
    try {
        lost->OnManagedEnable();
        FAIL() << "no machine to follow";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("not found"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace TurningMobViewsTests
