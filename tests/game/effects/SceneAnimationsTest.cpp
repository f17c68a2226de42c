/*
 * Drives scene effects through whole engine frames and checks the scales, positions, rotations,
 * material values and particle states they leave behind. Tests create an inactive object, set the
 * fields of its component, then activate it and step time with RunFrames, so that the component
 * starts with its final settings. A frame lasts 0.25 s unless a test changes it, which makes
 * expected values simple fractions of a duration. Components that delete themselves or their
 * object are watched through a Host::Ref, which reads null once its target is gone.
 */
#include "EffectsFixture.h"

#include "game/effects/FlameEffects.h"
#include "game/effects/SceneAnimations.h"
#include "host/core/Quaternion.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace EffectsTests {
namespace {

using namespace Assets::Scripts::Effects;

class SceneAnimationsTest : public EffectsTest {
protected:
    // A quarter second is exact in binary floating point, so sums such as 4 x 0.25 = 1 carry no
    // rounding error and durations end on a whole frame.
    SceneAnimationsTest() { engine.loop().SetFrameLength(0.25f); }

    // A new object switched off while its components are added, on again after.
    template <class T> T& Add(Host::SceneObject*& object, const char* name = "Art") {
        // The object is still inactive on return: the test fills in the fields through the
        // returned reference and then calls SetActive(true) itself. The pointer is an out
        // parameter, so whatever it held before is overwritten.
        object = Host::SceneObject::Create(name);
        object->SetActive(false);
        return *object->AddComponent<T>();
    }

    // A null material leaves the renderer's list empty, which is how the fire spot test gets a
    // renderer without a material. Otherwise the caller keeps the material, and the tests pass one
    // that lives on their own stack.
    Host::MeshRenderer& RendererWith(Host::SceneObject& object, Host::Material* material) {
        auto* renderer = object.AddComponent<Host::MeshRenderer>();
        if (material != nullptr) renderer->sharedMaterials.push_back(material);
        return *renderer;
    }
};

TEST_F(SceneAnimationsTest, ABlinkerStartsWithTheEvenObjectsShownAndSwitchesEachOnItsOwnTimer) {
    Host::SceneObject* object = nullptr;
    Blinker& blinker = Add<Blinker>(object);
    std::vector<Host::SceneObject*> lamps;
    for (int i = 0; i < 3; ++i) lamps.push_back(Host::SceneObject::Create("Lamp"));
    blinker.objs = lamps;
    // Equal bounds leave the random wait a single possible value, so the switches fall on known
    // frames.
    blinker.minShowTime = blinker.maxShowTime = 0.5f;
    blinker.minHideTime = blinker.maxHideTime = 1.0f;
    object->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(std::vector<bool>({lamps[0]->activeSelf(), lamps[1]->activeSelf(), lamps[2]->activeSelf()}),
              std::vector<bool>({true, false, true}));
    // The starting pattern is not counted as a switch.
    EXPECT_EQ(blinker.Switches(), 0);
    RunFrames(1);
    // Lamp 1 waited its half second to show; the others wait a whole one to hide.
    EXPECT_TRUE(lamps[1]->activeSelf());
    EXPECT_TRUE(lamps[0]->activeSelf());
    EXPECT_EQ(blinker.Switches(), 1);
    // Four frames make 1 s, when lamps 0 and 2 hide and raise the count from 1 to 3. Lamp 1 came
    // on at 0.5 s and has its own whole second to wait, so it adds nothing yet.
    RunFrames(2);
    EXPECT_FALSE(lamps[0]->activeSelf());
    EXPECT_FALSE(lamps[2]->activeSelf());
    EXPECT_EQ(blinker.Switches(), 3);
}

// Runs the same stretch once over a second and once with no duration; both must end in the same
// scale and without the component.
TEST_F(SceneAnimationsTest, AStretchKeepsItsVolumeEndsAtItsAmountAndRemovesItself) {
    for (const float time : {1.0f, 0.0f}) {
        SCOPED_TRACE(time);
        Host::SceneObject* object = nullptr;
        StretchFromTime& stretch = Add<StretchFromTime>(object);
        // The component deletes itself, so its end is read through this Ref; the plain reference
        // must not be used after that.
        const Host::Ref<StretchFromTime> watch(&stretch);
        stretch.amount = 4.0f;
        stretch.time = time;
        // The volume here is 2 x 1 x 2 = 4. At height 4 the sides must shrink to 1, since 1 x 4 x
        // 1 = 4 as well.
        object->transform().SetLocalScale({2.0f, 1.0f, 2.0f});
        object->SetActive(true);
        // With a duration of 1 s, four frames use up the whole time, yet the component is still
        // there and short of its end height; two more frames let it finish. With a duration of
        // zero a single frame is enough.
        RunFrames(time > 0.0f ? 4 : 1);
        if (time > 0.0f) {
            EXPECT_NE(watch.get(), nullptr);
            EXPECT_LT(object->transform().localScale().y, 4.0f);
            RunFrames(2);
        }
        EXPECT_EQ(watch.get(), nullptr);
        // The object outlives its component and keeps the final scale.
        EXPECT_EQ(object->transform().localScale(), Host::Vector3(1.0f, 4.0f, 1.0f));
    }
}

TEST_F(SceneAnimationsTest, AMoveScalerStretchesOnlyWithVerticalSpeed) {
    Host::SceneObject* object = nullptr;
    MoveScaler& scaler = Add<MoveScaler>(object);
    scaler.scale = 1.25f;
    object->SetActive(true);
    // Makes each frame exactly as long as one fixed step, in place of the fixture's 0.25 s.
    engine.loop().SetFrameLength(engine.time().fixedDeltaTime());
    RunFrames(3);
    EXPECT_EQ(object->transform().localScale(), Host::Vector3(1.0f, 1.0f, 1.0f));
    // One unit up per frame is a steady climb; the three frames before it stood still and left the
    // scale at 1.
    for (int i = 0; i < 3; ++i) {
        object->transform().SetPosition(object->transform().position() + Host::Vector3(0.0f, 1.0f, 0.0f));
        RunFrames(1);
    }
    // The height reaches the full factor and the sides its inverse, 1 / 1.25 = 0.8. Unlike the
    // timed stretch this does not keep the volume: 0.8 x 1.25 x 0.8 = 0.8.
    EXPECT_EQ(object->transform().localScale(), Host::Vector3(0.8f, 1.25f, 0.8f));
}

TEST_F(SceneAnimationsTest, SnapsAndHoldsFollowATargetAndStayWithoutOne) {
    Host::SceneObject* target = Host::SceneObject::Create("Target");
    target->transform().SetPosition({1.0f, 2.0f, 0.0f});
    target->transform().SetLocalScale({3.0f, 3.0f, 3.0f});
    Host::SceneObject* snapped = nullptr;
    Add<SnapTo>(snapped).target = &target->transform();
    Host::SceneObject* alone = nullptr;
    // This one gets no target, so it has to keep the position it is given below.
    Add<SnapTo>(alone);
    alone->transform().SetPosition({5.0f, 5.0f, 5.0f});
    Host::SceneObject* held = nullptr;
    Add<HoldPos>(held).target = &target->transform();
    for (Host::SceneObject* object : {snapped, alone, held}) object->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(snapped->transform().position(), Host::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(snapped->transform().localScale(), Host::Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_EQ(alone->transform().position(), Host::Vector3(5.0f, 5.0f, 5.0f));
    // HoldPos takes over the position alone: the scale stays 1 beside a target scaled by 3, while
    // SnapTo copies both.
    EXPECT_EQ(held->transform().position(), Host::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(held->transform().localScale(), Host::Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(SceneAnimationsTest, AFlameFadesItsAmountOrSetsItAtOnceWithoutTime) {
    Host::Material shared;
    shared.SetFloat("_Amount", 0.8f);
    Host::SceneObject* object = nullptr;
    FlameSwitcher& flame = Add<FlameSwitcher>(object);
    Host::MeshRenderer& renderer = RendererWith(*object, &shared);
    flame.switchTime = 0.5f;
    object->SetActive(true);
    // material() gives the renderer's own copy, which the flame changes; the shared one is checked
    // below to have kept its 0.8.
    Host::Material& own = *renderer.material();

    flame.Play();
    EXPECT_EQ(flame.CurrentState(), FlameSwitcher::State::Changing);
    RunFrames(1);
    // The fade runs up to the material's starting amount: 0.8 x 0.25 / 0.5 = 0.4 after one frame.
    EXPECT_FLOAT_EQ(own.GetFloat("_Amount"), 0.4f) << "the first play fades in from 0";
    // Stopping halfway turns back from where the fade stands.
    flame.Stop();
    RunFrames(1);
    // The way back takes the full 0.5 s again although it starts at 0.4, so one frame gives 0.4 x
    // (1 - 0.25 / 0.5) = 0.2.
    EXPECT_FLOAT_EQ(own.GetFloat("_Amount"), 0.2f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(own.GetFloat("_Amount"), 0.0f);
    EXPECT_EQ(flame.CurrentState(), FlameSwitcher::State::Sleeping);
    // A finished fade switches its component off.
    EXPECT_FALSE(flame.enabled());
    EXPECT_FLOAT_EQ(shared.GetFloat("_Amount"), 0.8f) << "only the renderer's own copy changes";

    // With no delay and no duration the end value, the last argument, is set inside the call, so
    // no frame is run before the check.
    flame.Change(0.0f, 0.0f, 0.0f, 0.6f);
    EXPECT_FLOAT_EQ(own.GetFloat("_Amount"), 0.6f);
    EXPECT_FALSE(flame.enabled());

    // The delay comes first and the duration second: two frames use up the 0.5 s of waiting with
    // the amount still at 0.6, and the third covers the whole 0.25 s fade.
    flame.Change(0.5f, 0.25f, 0.0f, 1.0f);
    EXPECT_EQ(flame.CurrentState(), FlameSwitcher::State::ChangeWithDelay);
    RunFrames(2);
    EXPECT_FLOAT_EQ(own.GetFloat("_Amount"), 0.6f) << "still waiting";
    RunFrames(1);
    EXPECT_FLOAT_EQ(own.GetFloat("_Amount"), 1.0f);
}

TEST_F(SceneAnimationsTest, AFireSpotFadesLinearlyAndGoesOrSwitchesOffWithoutItsRenderer) {
    Host::Material shared;
    shared.SetColor("_Color", Host::Color(1.0f, 0.5f, 0.25f, 0.3f));
    Host::SceneObject* object = nullptr;
    FX_firespot& spot = Add<FX_firespot>(object);
    Host::MeshRenderer& renderer = RendererWith(*object, &shared);
    spot.lifeTime = 1.0f;
    const Host::Ref<Host::SceneObject> watch(object);
    object->SetActive(true);
    std::vector<float> alphas;
    for (int i = 0; i < 4; ++i) {
        RunFrames(1);
        alphas.push_back(renderer.material()->GetColor("_Color").a);
    }
    // Alpha is 1 minus the elapsed share of lifeTime, so 1 - 0.25 / 1 = 0.75 after the first
    // frame. The material's own alpha of 0.3 plays no part, and the red channel keeps its value.
    EXPECT_EQ(alphas, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(renderer.material()->GetColor("_Color").r, 1.0f);
    EXPECT_NE(watch.get(), nullptr);
    // The object is still there on the frame where alpha reaches 0 and goes on the next one. The
    // renderer and spot references are dead from here on.
    RunFrames(1);
    EXPECT_EQ(watch.get(), nullptr);

    for (const bool withRenderer : {false, true}) {
        // Each pass expects exactly one message, so the log must be emptied first.
        ClearLogs();
        Host::SceneObject* bare = nullptr;
        FX_firespot& lone = Add<FX_firespot>(bare);
        if (withRenderer) RendererWith(*bare, nullptr);
        bare->SetActive(true);
        // No frame has run yet: the component switches itself off during activation.
        EXPECT_FALSE(lone.enabled());
        const auto logs = Logs(Host::LogKind::Log);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs[0].message, withRenderer ? "Firespot have no Material" : "Firespot have no Renderer");
    }
}

TEST_F(SceneAnimationsTest, ParticleSwitchesPlayAndStopByIndexWithChildren) {
    Host::SceneObject* object = nullptr;
    PlayFX& fx = Add<PlayFX>(object);
    Host::SceneObject* emitter = Host::SceneObject::Create("Emitter");
    auto* system = emitter->AddComponent<Host::ParticleSystem>();
    auto* child = Host::SceneObject::Create("Child", &emitter->transform())->AddComponent<Host::ParticleSystem>();
    // Stops the child along with its parent, so that a playing child later proves that the switch
    // reached it.
    system->Stop(true);
    fx.particles = {system};
    object->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(system->isPlaying()) << "Default leaves the systems as they are";
    fx.StartEmit(0);
    EXPECT_TRUE(child->isPlaying());
    // The list has one entry, so 0 is its sole valid index; 1 and -1 must be ignored and leave the
    // system playing.
    fx.StopEmit(1);
    fx.StopEmit(-1);
    EXPECT_TRUE(system->isPlaying());
    fx.StopEmit(0);
    EXPECT_FALSE(child->isPlaying());

    Host::SceneObject* starter = nullptr;
    // The system was stopped just above, so if it plays again, this second component started it.
    PlayFX& onStart = Add<PlayFX>(starter);
    onStart.playOnStart = PlayFX::PlayOnStart::Play;
    onStart.particles = {system};
    starter->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(child->isPlaying());
}

TEST_F(SceneAnimationsTest, AGearTurnsOnlyWhileItsAxleMoves) {
    Host::SceneObject* axle = Host::SceneObject::Create("Axle");
    Host::SceneObject* gear = Host::SceneObject::Create("Gear");
    Host::SceneObject* object = nullptr;
    RailPlatformGearAnimator& animator = Add<RailPlatformGearAnimator>(object);
    animator.axisObj = &axle->transform();
    animator.gearObj = &gear->transform();
    animator.gearSpeed = 10.0f;
    animator.axisSpeed = 100.0f;
    axle->transform().SetPosition({2.0f, 0.0f, 0.0f});
    object->SetActive(true);
    // The first frame runs with the axle already in place; the rotations read after it are the
    // baseline for standing still.
    RunFrames(1);
    const Host::Quaternion gearStart = gear->transform().rotation();
    const Host::Quaternion axleStart = axle->transform().rotation();
    RunFrames(3);
    EXPECT_EQ(gear->transform().rotation(), gearStart);
    EXPECT_EQ(axle->transform().rotation(), axleStart);

    axle->transform().SetPosition({3.0f, 0.0f, 0.0f});
    RunFrames(1);
    // One unit of travel in one frame turns the gear by the full 10 degrees, not by 10 x 0.25.
    // Angle has no sign, so this checks the amount of the turn and not its direction.
    EXPECT_NEAR(Host::Quaternion::Angle(gear->transform().rotation(), gearStart), 10.0f, 0.01f);
    // The axle looks along the last frame's position minus the new one.
    EXPECT_NEAR(Host::Quaternion::Angle(axle->transform().rotation(),
                                        Host::Quaternion::LookRotation({-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f})),
                0.0f, 0.05f);
}

TEST_F(SceneAnimationsTest, AddingClipEventsFailsAtCreation) {
    Host::SceneObject* object = nullptr;
    Add<AddAnimationEvents>(object);
    object->SetActive(true);
    // The failure is raised while the object is activated and ends up in the log as an exception,
    // so no frame is needed and SetActive returns normally.
    const auto failures = Logs(Host::LogKind::Exception);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, "Adding to clip more than once. Use AnimationEventsPreset");
}

} // namespace
} // namespace EffectsTests
