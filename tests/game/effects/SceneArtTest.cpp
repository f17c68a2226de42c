/*
 * Checks animation, camera, particle and button components, many of which depend on random draws
 * or on content files. A test with randomness first calls Draws to learn the values a component is
 * about to receive, then rebuilds the expected pose from them with the same formula. That holds as
 * long as nothing else draws in between and the component takes its values in the same order.
 * Tests with content write assets first and then load a scene that names them, so references
 * between components and clip events go through the host's own loading.
 */
#include "EffectsFixture.h"

#include "game/effects/FlameEffects.h"
#include "game/effects/SceneAnimations.h"
#include "game/utils/RandomRange.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationCurve.h"
#include "host/animation/Animator.h"
#include "host/animation/AnimatorController.h"
#include "host/core/Quaternion.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/MeshRenderer.h"
#include "host/time/Time.h"
#include "host/ui/RectTransform.h"
#include "nodus/base/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace EffectsTests {
namespace {

using namespace Assets::Scripts::Effects;
using Assets::Scripts::Utils::RandomValue;

// The art's components on objects of their own, with the shared random source from its start: each test
// draws what a component will draw, then starts the source over.
class SceneArtTest : public EffectsTest {
protected:
    SceneArtTest() {
        engine.loop().SetFrameLength(0.25f);
        // The source is shared, so it is put back to its start before the test and again in the
        // destructor; no test sees how many values another one drew.
        Nodus::Random::Reset();
    }
    ~SceneArtTest() override { Nodus::Random::Reset(); }

    // Returns with the object inactive, so fields and further components can be set before the
    // test activates it.
    template <class T> T& Add(Host::SceneObject*& object, const char* name = "Art") {
        object = Host::SceneObject::Create(name);
        object->SetActive(false);
        return *object->AddComponent<T>();
    }

    // Returns the first values of the sequence and rewinds it, so the next component to draw gets
    // the same ones. Call it before the activation or load that draws: a later call would rewind
    // the source under a component that is already using it.
    static std::vector<float> Draws(int count) {
        Nodus::Random::Reset();
        std::vector<float> draws;
        for (int i = 0; i < count; ++i) draws.push_back(RandomValue());
        Nodus::Random::Reset();
        return draws;
    }
    // Maps a draw from 0..1 onto a range: 0.25 between -40 and 40 gives -40 + 80 x 0.25 = -20.
    static float Between(float draw, float low, float high) { return low + (high - low) * draw; }

    Host::Animation& AnimationWith(Host::SceneObject& object, std::vector<Host::AnimationClip*> clips) {
        auto* animation = object.AddComponent<Host::Animation>();
        // The first clip becomes the default one. It has to be read before the list is moved away
        // on the next line.
        animation->clip = clips.empty() ? nullptr : clips.front();
        animation->clips = std::move(clips);
        return *animation;
    }

    // Compares by the angle between the two rotations, not by component, because q and -q are the
    // same rotation.
    static void ExpectSameRotation(const Host::Quaternion& actual, const Host::Quaternion& expected) {
        EXPECT_NEAR(Host::Quaternion::Angle(actual, expected), 0.0f, 0.05f);
    }

    // A clip built in memory with just a name and a length, for tests that need no asset file.
    struct Clip : Host::AnimationClip {
        Clip(const char* name, float clipLength) {
            SetName(name);
            length = clipLength;
        }
    };

    // Held by the fixture because the animations refer to these clips by pointer and use them for
    // the whole test.
    Clip wave{"Wave", 2.0f};
    Clip hop{"Hop", 1.0f};
};

TEST_F(SceneArtTest, ARandomStartMovesTheDefaultClipToADrawnPointAndDrawsNothingWithoutOne) {
    const float first = Draws(1)[0];
    // The object without clips is activated first on purpose. If it drew a value anyway, the
    // second object would get the second draw and the comparison with the first would fail.
    Host::SceneObject* bare = nullptr;
    Add<RandomAnimationStart>(bare);
    AnimationWith(*bare, {});
    bare->SetActive(true);
    Host::SceneObject* object = nullptr;
    Add<RandomAnimationStart>(object);
    Host::Animation& animation = AnimationWith(*object, {&wave, &hop});
    object->SetActive(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(animation.NormalizedTime("Wave"), first) << "the first draw went to the clip";
    EXPECT_FLOAT_EQ(animation.NormalizedTime("Hop"), 0.0f);
}

TEST_F(SceneArtTest, BlinkingAnimationsStartHiddenThenShowAndReplayTheirClipAfterEachWait) {
    Host::SceneObject* object = nullptr;
    BlinkAnimations& blink = Add<BlinkAnimations>(object);
    // Equal bounds fix the wait at 0.5 s, two frames, whatever is drawn.
    blink.mintime = blink.maxtime = 0.5f;
    Host::SceneObject* figure = Host::SceneObject::Create("Figure");
    Host::Animation& animation = AnimationWith(*figure, {&wave});
    // The null entry must neither crash the component nor stop its counting: each round adds 2 to
    // Plays, one per entry.
    blink.animations = {&animation, nullptr};
    object->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(figure->activeSelf());
    RunFrames(1);
    EXPECT_TRUE(figure->activeSelf());
    EXPECT_TRUE(animation.IsPlaying("Wave"));
    EXPECT_EQ(blink.Plays(), 2) << "an empty entry counts its wait too";
    // The clip lasts 2 s and would still be running at the next check. Stopping it makes sure that
    // a playing clip there means a new start.
    animation.Stop();
    RunFrames(1);
    EXPECT_FALSE(animation.isPlaying());
    RunFrames(1);
    EXPECT_TRUE(figure->activeSelf()) << "shown once, it stays on";
    EXPECT_TRUE(animation.IsPlaying("Wave")) << "the clip plays again after the next wait";
    EXPECT_EQ(blink.Plays(), 4);
}

TEST_F(SceneArtTest, ASpawnGrowsByItsCurveAndTurnsFromADrawnTiltBackToNone) {
    // Three draws, one each for the tilt about x, y and z, in that order.
    const std::vector<float> draws = Draws(3);
    Host::SceneObject* object = nullptr;
    SpawnAnimation& spawn = Add<SpawnAnimation>(object);
    spawn.duration = 1.0f;
    spawn.scale = Host::AnimationCurve::Linear01();
    spawn.rotation = Host::AnimationCurve::Linear01();
    spawn.rotationAmount = 40.0f;
    auto* particles = Host::SceneObject::Create("Sparks")->AddComponent<Host::ParticleSystem>();
    particles->Stop(true);
    spawn.Particles = particles;
    // Switched off before the object is activated, so nothing moves and no value is drawn until
    // Activate is called.
    spawn.SetEnabled(false);
    object->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(object->transform().localScale(), Host::Vector3(1.0f, 1.0f, 1.0f)) << "nothing until activated";

    // Activate sets the first pose itself, without waiting for a frame: the drawn tilt, and scale
    // 0 from the start of the linear curve. It also switches the component on and starts the
    // particles.
    spawn.Activate();
    const Host::Quaternion tilt = Host::Quaternion::Euler(
        Between(draws[0], -40.0f, 40.0f), Between(draws[1], -40.0f, 40.0f), Between(draws[2], -40.0f, 40.0f));
    ExpectSameRotation(spawn.StartRotation(), tilt);
    ExpectSameRotation(object->transform().localRotation(), tilt);
    EXPECT_EQ(object->transform().localScale(), Host::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(spawn.enabled());
    RunFrames(2);
    // Two frames of 0.25 s out of a duration of 1 s are half way; the linear curves then give
    // scale 0.5 and a rotation midway between the tilt and none.
    EXPECT_FLOAT_EQ(spawn.Progress(), 0.5f);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 0.5f);
    ExpectSameRotation(object->transform().localRotation(),
                       Host::Quaternion::Slerp(tilt, Host::Quaternion::identity(), 0.5f));
    RunFrames(2);
    EXPECT_FLOAT_EQ(spawn.Progress(), 1.0f);
    // At the end the component switches itself off, leaving scale 1 and no rotation.
    EXPECT_FALSE(spawn.enabled());
    ExpectSameRotation(object->transform().localRotation(), Host::Quaternion::identity());
    EXPECT_EQ(object->transform().localScale(), Host::Vector3(1.0f, 1.0f, 1.0f));

    // Without a duration it ends at once at its end pose instead of dividing by nothing.
    spawn.duration = 0.0f;
    spawn.Activate();
    RunFrames(1);
    EXPECT_FALSE(spawn.enabled());
    EXPECT_FLOAT_EQ(spawn.Progress(), 1.0f);
    EXPECT_EQ(object->transform().localScale(), Host::Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(SceneArtTest, ClipSpeedsAreTheirOwnTimesTheCommonMultiplierAndReadFromContent) {
    // The files must exist before the scene is loaded, since the scene refers to them by path,
    // without the extension.
    Write("clips/Wave.asset", R"({"type": "AnimationClip", "fields": {"length": 2}})");
    Write("clips/Hop.asset", R"({"type": "AnimationClip", "fields": {"length": 1}})");
    Write("clips/Spin.asset", R"({"type": "AnimationClip", "fields": {"length": 1}})");
    // The list also holds a clip the animation does not have, Spin, and an entry with no clip at
    // all. Both must be passed over without upsetting the speeds of the other two.
    AnimationSpeed& speeds = Load<AnimationSpeed>(R"([{"name": "Figure", "components": [
        {"type": "Animation", "fields": {"clip": {"asset": "clips/Wave"},
                                         "clips": [{"asset": "clips/Wave"}, {"asset": "clips/Hop"}]}},
        {"type": "AnimationSpeed", "fields": {"Target": {"object": "Figure", "component": "Animation"},
            "list": [{"clip": {"asset": "clips/Wave"}, "speed": 2}, {"clip": {"asset": "clips/Hop"}, "speed": 0.5},
                     {"clip": {"asset": "clips/Spin"}, "speed": 3}, {"speed": 4}]}}]}])");
    RunFrames(1);
    const Host::Animation& animation = *speeds.Target;
    EXPECT_FLOAT_EQ(speeds.CommonSpeedMiltiplier(), 1.0f);
    EXPECT_FLOAT_EQ(animation.Speed("Wave"), 2.0f);
    EXPECT_FLOAT_EQ(animation.Speed("Hop"), 0.5f);
    // Takes effect inside the call, with no frame in between: Wave gets 2 x 3 = 6 and Hop 0.5 x 3
    // = 1.5.
    speeds.SetCommonSpeedMiltiplier(3.0f);
    EXPECT_FLOAT_EQ(speeds.CommonSpeedMiltiplier(), 3.0f);
    EXPECT_FLOAT_EQ(animation.Speed("Wave"), 6.0f);
    EXPECT_FLOAT_EQ(animation.Speed("Hop"), 1.5f);
}

TEST_F(SceneArtTest, ABarrelRocksAboutItsDrawnTiltOnTheHostsClock) {
    const std::vector<float> draws = Draws(2);
    {
        Host::SceneObject* object = nullptr;
        BarrelDrift& barrel = Add<BarrelDrift>(object);
        object->transform().SetPosition({1.0f, 2.0f, 0.5f});
        const Host::Quaternion rest = Host::Quaternion::Euler(0.0f, 0.0f, 10.0f);
        object->transform().SetRotation(rest);
        object->SetActive(true);
        // The first draw sets the size of the turn: 0.75 maps to 0.5 and gives 10 degrees.
        const float turn = Between(draws[0], -1.0f, 1.0f) * 20.0f;
        // Just the sign of the second draw counts: anything that maps above 0 tilts by the full 20
        // degrees, the rest by -20.
        const float tilt = Between(draws[1], -1.0f, 1.0f) > 0.0f ? 20.0f : -20.0f;
        // The product applies from right to left: the placed rotation first, then the turn about
        // up, then the tilt about forward. Quaternion products do not commute, so another order
        // gives another pose.
        const Host::Quaternion rocked = Host::Quaternion::AngleAxis(tilt, Host::Vector3::forward()) *
                                        Host::Quaternion::AngleAxis(turn, Host::Vector3::up()) * rest;
        ExpectSameRotation(barrel.RestRotation(), rocked);
        RunFrames(3);
        const float t = engine.time().time();
        // The phase comes from the barrel's x and z, here (1 + 0.5) x 5 - 0.785 = 6.715, so
        // barrels in different places can move out of step. The height of 2 does not enter it.
        const float phase = (1.0f + 0.5f) * 5.0f - 0.785f;
        const Host::Vector3 at = object->transform().position();
        EXPECT_FLOAT_EQ(at.x, 1.0f);
        // The height swings by 0.03 around the place where the barrel was put, while x stays as it
        // was.
        EXPECT_NEAR(at.y, 2.0f + std::sin(2.0f * t + phase) * 0.03f, 1e-5f);
        // The rocking reaches 5 degrees to each side and runs 1.57, about a quarter of a cycle,
        // behind the rise and fall. It multiplies the resting pose from the left and so keeps the
        // drawn tilt.
        ExpectSameRotation(object->transform().rotation(),
                           Host::Quaternion::AngleAxis(std::sin(2.0f * t + phase - 1.57f) * 5.0f,
                                                       Host::Vector3::forward()) *
                               rocked);
    }
}

TEST_F(SceneArtTest, PlasmaStreaksAreCopiesBesideTheSourceEachLookingAlongItsOwnWanderingDirection) {
    Host::SceneObject* camera = Host::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Host::Camera>();
    camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    Host::SceneObject* ball = Host::SceneObject::Create("Ball");
    Host::SceneObject* streak = Host::SceneObject::Create("Streak", &ball->transform());
    Host::SceneObject* object = nullptr;
    PlasmaHead& plasma = Add<PlasmaHead>(object, "Head");
    object->transform().SetPosition({0.0f, 3.0f, 0.0f});
    plasma.source = streak;
    plasma.count = 3;
    plasma.speed = 2.0f;
    // Nine draws: x, y and z for each of the three copies, taken copy by copy.
    const std::vector<float> draws = Draws(9);
    object->SetActive(true);
    // The copies are made during activation, before any frame has run. The ball then has four
    // children: the source and its three copies.
    ASSERT_EQ(plasma.Lines().size(), 3u);
    EXPECT_EQ(ball->transform().childCount(), 4u) << "the copies stand beside the source";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(plasma.Lines()[i].speed,
                  Host::Vector3(Between(draws[3 * i], -1.0f, 1.0f), Between(draws[3 * i + 1], -1.0f, 1.0f),
                                Between(draws[3 * i + 2], -1.0f, 1.0f)));
    RunFrames(2);
    const float t = engine.time().time();
    for (const PlasmaHead::PlasmaLine& line : plasma.Lines()) {
        // Each line's drawn speed is multiplied by the clock and by the component's speed of 2,
        // giving one angle per axis.
        const Host::Vector3 val = line.speed * (t * 2.0f);
        const Host::Vector3 dir(std::cos(val.x), std::sin(val.y), std::cos(val.z));
        // The point looked at circles around the head at (0, 3, 0), but the direction is taken
        // from the line's own position, so both places matter.
        const Host::Vector3 look = (Host::Vector3(0.0f, 3.0f, 0.0f) + dir - line.line->position()).normalized();
        // Two unit vectors have a dot product of 1 just when they point the same way.
        EXPECT_NEAR(Host::Vector3::Dot(line.line->forward(), look), 1.0f, 1e-4f);
    }
}

TEST_F(SceneArtTest, ALookAtCameraTurnsAboutItsUpAxisToFaceAwayAndHoldsWhenAtTheCamera) {
    Host::SceneObject* camera = Host::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Host::Camera>();
    camera->transform().SetPosition({0.0f, 5.0f, -10.0f});
    Host::SceneObject* object = nullptr;
    Add<LookAtCamera>(object);
    object->transform().SetPosition({3.0f, 0.0f, 0.0f});
    object->SetActive(true);
    RunFrames(1);
    // Away from the camera is (3, 0, 0) - (0, 5, -10) = (3, -5, 10). Dropping the height leaves
    // (3, 0, 10), the direction expected here.
    EXPECT_NEAR(Host::Vector3::Dot(object->transform().forward(), Host::Vector3(3.0f, 0.0f, 10.0f).normalized()),
                1.0f, 1e-5f)
        << "the camera's height does not tilt it";
    EXPECT_NEAR(Host::Vector3::Dot(object->transform().up(), Host::Vector3::up()), 1.0f, 1e-5f);

    const Host::Quaternion held = object->transform().rotation();
    // With the camera at the object's own position the difference is zero and gives no direction,
    // so the last rotation has to stay.
    camera->transform().SetPosition({3.0f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_EQ(object->transform().rotation(), held);
}

TEST_F(SceneArtTest, AButtonShrinksWhilePressedAndALeftStateSetsItsBool) {
    Host::SceneObject* object = nullptr;
    ButtonScale& button = Add<ButtonScale>(object, "Button");
    object->AddComponent<Host::RectTransform>();
    object->SetActive(true);
    Host::PointerEventData data;
    // Pointer events change the scale within the call, so no frame is run between press and
    // release.
    button.OnPointerDown(data);
    EXPECT_EQ(object->transform().localScale(), Host::Vector3(0.9f, 0.9f, 0.9f));
    button.OnPointerUp(data);
    EXPECT_EQ(object->transform().localScale(), Host::Vector3(1.0f, 1.0f, 1.0f));

    Write("machines/behaviours/Closing.asset",
          R"({"type": "SetBoolParam", "fields": {"paramName": "Closed", "paramValue": true}})");
    // The behaviour belongs to Open, the state that is left. The controller declares no parameter,
    // and Closed reads false until the behaviour writes it.
    Write("machines/Door.asset", R"({"type": "AnimatorController", "fields": {"states": [
        {"name": "Open", "behaviours": [{"asset": "machines/behaviours/Closing"}]}, {"name": "Shut"}]}})");
    Host::Animator& animator = Load<Host::Animator>(R"([{"name": "Door", "components": [
        {"type": "Animator", "fields": {"runtimeAnimatorController": {"asset": "machines/Door"}}}]}])");
    RunFrames(1);
    EXPECT_EQ(animator.currentState(), "Open");
    EXPECT_FALSE(animator.GetBool("Closed"));
    // Play leaves Open at once, and the bool is already true without another frame.
    animator.Play("Shut");
    EXPECT_TRUE(animator.GetBool("Closed"));
}

TEST_F(SceneArtTest, DebrisTurnsAtRandomByNameAndDiesAtOnceOrAfterItsParticlesHadTime) {
    const std::vector<float> draws = Draws(3);
    // The clip drives the component by method name: OnAwake at its start and Dead half a second
    // in.
    Write("clips/Fly.asset", R"({"type": "AnimationClip", "fields": {"length": 1, "events": [
        {"time": 0, "functionName": "OnAwake"}, {"time": 0.5, "functionName": "Dead"}]}})");
    Explosion& debris = Load<Explosion>(R"([{"name": "Debris", "components": [
        {"type": "Animation", "fields": {"clip": {"asset": "clips/Fly"}, "clips": [{"asset": "clips/Fly"}],
                                         "playAutomatically": true}},
        {"type": "MeshRenderer"}, {"type": "Explosion"}]}])");
    Host::SceneObject& object = debris.sceneObject();
    // The debris removes its whole object, so this Ref is what can still be read at the end; the
    // object reference and the renderer pointer cannot.
    const Host::Ref<Host::SceneObject> watch(&object);
    auto* renderer = object.GetComponent<Host::MeshRenderer>();
    RunFrames(1);
    const Host::Quaternion turned = object.transform().rotation();
    EXPECT_NEAR(std::abs(Host::Quaternion::Dot(turned, turned)), 1.0f, 1e-5f);
    // Makes sure the object has really turned, so that a rotation left at identity cannot pass.
    EXPECT_GT(Host::Quaternion::Angle(turned, Host::Quaternion::identity()), 0.1f);
    // Builds a random rotation from three draws: the first shares the length between two pairs,
    // the other two set the angle within each pair. The squares add up to (1 - d) + d = 1, so the
    // result has unit length; a draw of 0.36 gives a = 0.8 and b = 0.6.
    const float a = std::sqrt(1.0f - draws[0]);
    const float b = std::sqrt(draws[0]);
    const Host::Quaternion drawn{a * std::sin(6.2831853f * draws[1]), a * std::cos(6.2831853f * draws[1]),
                                 b * std::sin(6.2831853f * draws[2]), b * std::cos(6.2831853f * draws[2])};
    ExpectSameRotation(turned, drawn);
    RunFrames(2);
    EXPECT_FALSE(renderer->enabled()) << "the clip's second event hid it";
    // Twenty frames in all reach 5 s, which is 4.5 s after the time of the Dead event, and the
    // object must still be there. The four frames after that make it 5.5 s, so the removal has to
    // fall in between.
    RunFrames(17);
    EXPECT_NE(watch.get(), nullptr) << "its particles still have time";
    RunFrames(4);
    EXPECT_EQ(watch.get(), nullptr);

    Host::SceneObject* bare = nullptr;
    Explosion& plain = Add<Explosion>(bare, "Bare");
    const Host::Ref<Host::SceneObject> watchBare(bare);
    bare->SetActive(true);
    // Called directly, since there is no clip here to send the events.
    plain.OnAwake();
    plain.Dead();
    RunFrames(1);
    EXPECT_EQ(watchBare.get(), nullptr) << "without a renderer it goes at once";
}

// A clip event names the switch and writes the index in its text; a text that is no index switches nothing.
TEST_F(SceneArtTest, ClipEventsSwitchParticlesByTheIndexInTheirText) {
    // Four events, three of them at time 0. A lenient parser would read "0x" as 0 and stop system
    // A, so A still playing after the first frame shows that the whole text must be a number.
    Write("clips/Puff.asset", R"({"type": "AnimationClip", "fields": {"length": 1, "events": [
        {"time": 0, "functionName": "StartEmit", "stringParameter": "1"},
        {"time": 0, "functionName": "StopEmit", "stringParameter": "0x"},
        {"time": 0, "functionName": "StopEmit", "stringParameter": "-1"},
        {"time": 0.5, "functionName": "StopEmit", "stringParameter": "0"}]}})");
    // Both components sit on the animated object and hear each event, but their lists differ:
    // ParticlesEvent holds A and B, PlayFX just A. Index 1 is therefore B for the first and out of
    // range for the second.
    ParticlesEvent& events = Load<ParticlesEvent>(R"([{"name": "Smoke", "components": [
        {"type": "Animation", "fields": {"clip": {"asset": "clips/Puff"}, "clips": [{"asset": "clips/Puff"}],
                                         "playAutomatically": true}},
        {"type": "ParticlesEvent", "fields": {"emitters": [{"object": "Smoke/A", "component": "ParticleSystem"},
                                                           {"object": "Smoke/B", "component": "ParticleSystem"}]}},
        {"type": "PlayFX", "fields": {"particles": [{"object": "Smoke/A", "component": "ParticleSystem"}]}}],
        "children": [{"name": "A", "components": [{"type": "ParticleSystem"}]},
                     {"name": "B", "components": [{"type": "ParticleSystem"}]}]}])");
    Host::ParticleSystem& a = *events.emitters[0];
    Host::ParticleSystem& b = *events.emitters[1];
    // The opposite of what the events will do: B must be started by index 1 and A stopped by index
    // 0, so each switch shows as a change.
    b.Stop(true);
    a.Play(true);
    RunFrames(1);
    EXPECT_TRUE(b.isPlaying());
    EXPECT_TRUE(a.isPlaying()) << "neither \"0x\" nor \"-1\" is an index of the list";
    RunFrames(2);
    EXPECT_FALSE(a.isPlaying()) << "both switches heard the event; the last stopped system 0";
    EXPECT_TRUE(b.isPlaying());
}

TEST_F(SceneArtTest, AFireSpotIsDroppedOnlyWhereTheEmitterSweepsOnByMoreThanTheCosineLimit) {
    Host::SceneObject* spotTemplate = Host::SceneObject::Create("Spot");
    spotTemplate->SetActive(false);
    Host::SceneObject* object = nullptr;
    SpawnFirespot& emitter = Add<SpawnFirespot>(object, "Nozzle");
    emitter.firespotTemplate = spotTemplate;
    object->transform().SetPosition({1.0f, 1.0f, 0.0f});
    object->SetActive(true);
    // Gives the emitter a first frame facing straight ahead, from which the first turn is
    // measured.
    RunFrames(1);
    // The three turns add up to 75 degrees and still drop nothing, so each frame is compared with
    // the one before it and not with a fixed starting direction.
    for (int i = 1; i <= 3; ++i) {
        object->transform().SetRotation(Host::Quaternion::Euler(0.0f, 25.0f * static_cast<float>(i), 0.0f));
        RunFrames(1);
    }
    EXPECT_EQ(emitter.Spawned(), 0) << "25 degrees a frame stays within the limit";

    // Must be read before the turn: it is the direction the emitter had in the last frame.
    const Host::Vector3 before = object->transform().forward();
    // A turn of 30 degrees in one frame. Its cosine is 0.866 against 0.906 for 25 degrees, so the
    // limit lies between these two values.
    object->transform().SetRotation(Host::Quaternion::Euler(0.0f, 75.0f + 30.0f, 0.0f));
    RunFrames(1);
    ASSERT_EQ(emitter.Spawned(), 1);
    std::vector<Host::SceneObject*> spots;
    // The dropped spot is a copy at the top level of the scene and is found by the suffix its name
    // gets; the template there is still plain Spot.
    for (Host::SceneObject* root : engine.activeScene()->GetRootObjects())
        if (root != spotTemplate && root->name() == "Spot(Clone)") spots.push_back(root);
    ASSERT_EQ(spots.size(), 1u);
    // The spot faces along the change in the emitter's forward direction, not along that direction
    // itself.
    const Host::Vector3 sweep = (object->transform().forward() - before).normalized();
    EXPECT_NEAR(Host::Vector3::Dot(spots[0]->transform().forward(), sweep), 1.0f, 1e-5f);
    const Host::Vector3 at = spots[0]->transform().position();
    // It lies 0.02 units from the emitter, shifted the same way as the sweep.
    const Host::Vector3 expected = Host::Vector3(1.0f, 1.0f, 0.0f) + sweep * 0.02f;
    EXPECT_NEAR((at - expected).magnitude(), 0.0f, 1e-5f);
}

} // namespace
} // namespace EffectsTests
