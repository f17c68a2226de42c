/*
 * Drives level-object models through their ports, setters and events, and checks what the attached
 * views show: clips, sounds, rotations, material values and visible parts. Hand-built tests fill
 * in a view's model and parts first and only then call OnManagedEnable, since the checks expect
 * the view to pick up the model's present state there. Tests on loaded content call Load, Place
 * and Start in that order and put any extra view on the object before Start. Time passes only
 * through Frames, for clips, turns and fades, or through Tick, for the models' own steps. One
 * frame counts as 1/64 s, and the expected angles, clip times and frame counts follow from that.
 */
#include "../models/heromisc/InteractionFixture.h"

#include "game/effects/AudioSourceExtended.h"
#include "game/effects/CommonMaterialPropertyBlock.h"
#include "game/effects/ComponentWithColorGroup.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/SmallEffects.h"
#include "game/effects/materials/FloatSetter.h"
#include "game/core/progress/ProgressEnums.h"
#include "game/devtools/EffectsReport.h"
#include "game/effects/RotateEffect.h"
#include "game/levelobjects/models/static/bricks/CrumblingBrickModel.h"
#include "game/levelobjects/models/static/interactive/RepairModel.h"
#include "game/levelobjects/models/static/mechanisms/JumperModel.h"
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"
#include "game/levelobjects/models/static/mechanisms/SpawnerModel.h"
#include "game/levelobjects/models/static/mechanisms/TransporterModel.h"
#include "game/levelobjects/models/static/mechanisms/TurnLedgeModel.h"
#include "game/levelobjects/models/static/mechanisms/WelderModel.h"
#include "game/levelobjects/views/MachineViews.h"
#include "game/levelobjects/views/PlatformViews.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationState.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Quaternion.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/Mesh.h"
#include "host/render/SkinnedMeshRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace PlatformViewsTests {
namespace {

using namespace InteractionTests;
namespace Views = Assets::Scripts::LevelObjects::Views;
namespace Effects = Assets::Scripts::Effects;
namespace Static = Models::Static;
using Nodus::Direction2;

// Clips, a sound and parts of a view made by hand, kept for the test's length.
class PlatformViewsTest : public InteractionTest {
protected:
    // The clip is owned by the fixture and the animation gets only a raw pointer in its list. The
    // returned pointer is for the view's own field, so one clip is known both to the view and to
    // the animation it plays on.
    Host::AnimationClip* Clip(Host::Animation& animation, const std::string& name, float length = 1.0f,
                              Host::WrapMode mode = Host::WrapMode::Default) {
        auto& clip = *mClips.emplace_back(std::make_unique<Host::AnimationClip>());
        clip.SetName(name);
        clip.length = length;
        clip.wrapMode = mode;
        animation.clips.push_back(&clip);
        return &clip;
    }

    // A looping source woken as content is, under the parent.
    Effects::AudioSourceExtended* Sound(Host::SceneObject& parent, const std::string& name, float z = 0.0f) {
        // The object stays inactive while the clip, the loop flag and both components are put in
        // place, so that activation finds a finished source. Activating it first would wake the
        // sound before its source had anything to play.
        Host::SceneObject* object = Host::SceneObject::Create(name, &parent.transform());
        object->SetActive(false);
        // The x and y of 1 and 2 and a z chosen by the caller make the position recognisable; the
        // spawner test relies on them to see which coordinates Rebuild changes.
        object->transform().SetPosition({1.0f, 2.0f, z});
        auto* source = object->AddComponent<Host::AudioSource>();
        source->clip = &mHum;
        source->loop = true;
        auto* sound = object->AddComponent<Effects::AudioSourceExtended>();
        object->SetActive(true);
        return sound;
    }

    // Gives the expected rotation for a head angle in degrees. Callers normalize the result before
    // comparing, because the comparison is between whole quaternions and not between angles.
    static Host::Quaternion TurnAboutZ(float degrees) { return Host::Quaternion::AngleAxis(degrees, {0.0f, 0.0f, 1.0f}); }

    // The length is set before any Sound call hands out the clip's address. At 60 s it is far
    // longer than the waits of about 20 frames, 0.3125 s, after which the tests judge whether a
    // sound still plays.
    PlatformViewsTest() { mHum.length = 60.0f; }

    // One clip shared by pointer among all sources that Sound makes, so a change to it would reach
    // each of them.
    Host::AudioClip mHum;
    // Held through unique_ptr so that a clip keeps its address when the vector grows; views and
    // animations hold plain pointers to them.
    std::vector<std::unique_ptr<Host::AnimationClip>> mClips;
};

// A flying platform outside any level, its view enabled by hand.
class AerialPlatformViewTest : public PlatformViewsTest {
protected:
    void SetUp() override {
        Host::SceneObject* object = Host::SceneObject::Create("Platform");
        platform = object->AddComponent<Static::AerialPlatformModel>();
        view = object->AddComponent<Views::AerialPlatformView>();
        // The model, the five clips, the head and the sound are all assigned before the enable at
        // the end, as the first test expects the idle clip and the hum right after it.
        view->Model = platform;
        view->ClipAnimation = object->AddComponent<Host::Animation>();
        view->MoveIdle = Clip(*view->ClipAnimation, "MoveIdle");
        view->MoveUp = Clip(*view->ClipAnimation, "MoveUp");
        view->MoveDown = Clip(*view->ClipAnimation, "MoveDown");
        view->MoveRight = Clip(*view->ClipAnimation, "MoveRight");
        view->MoveLeft = Clip(*view->ClipAnimation, "MoveLeft");
        view->Head = &Host::SceneObject::Create("Head", &object->transform())->transform();
        view->WorkSound = Sound(*object, "Hum");
        view->OnManagedEnable();
    }

    // Frames until the head turn ends, at most the count; the frames it took.
    int FramesOfTurn(int count = 200) {
        // Returns 0 when no turn is running. The cap of 200 frames is 3.125 s, ten times the
        // longest turn tested (20 frames), so a turn that never ended would fail on its count
        // instead of hanging the test.
        int frames = 0;
        while (view->Turning() && frames < count) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    Static::AerialPlatformModel* platform = nullptr;
    Views::AerialPlatformView* view = nullptr;
};

// The head turns at 160 degrees a second from where it is; each direction has its clip; the hum runs throughout.
TEST_F(AerialPlatformViewTest, TheHeadTurnsTowardTheTravelAt160DegreesASecond) {
    ASSERT_NE(view->ShownClip(), nullptr);
    EXPECT_EQ(view->ShownClip()->Name(), "MoveIdle");
    EXPECT_FALSE(view->Turning()) << "the head starts idle";
    EXPECT_TRUE(view->WorkSound->IsPlaying());

    struct Case {
        Direction2 direction;
        const char* clip;
        float angle;
        int frames; // of 1/64 s
    };
    // Right from idle is 25/160 s, Right to Left 50/160 = 0.3125 s, then Left to Top and Top to Bottom.
    const Case cases[] = {{Direction2::Right, "MoveRight", -25.0f, 10},
                          {Direction2::Left, "MoveLeft", 25.0f, 20},
                          {Direction2::Top, "MoveUp", 0.0f, 10},
                          {Direction2::Bottom, "MoveDown", 0.0f, 0}};
    // The direction is written straight into the field while the platform is off, so TurnOn itself
    // has to start the first turn. That is why the loop below skips ChangeDirection for its first
    // case.
    platform->mDirection = Direction2::Right;
    platform->TurnOn();
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        if (!first) platform->ChangeDirection(c.direction);
        first = false;
        // The clip is checked before any frame runs: it changes with the direction at once, while
        // the head still has its turn ahead of it.
        EXPECT_EQ(view->ShownClip()->Name(), c.clip);
        EXPECT_TRUE(view->ClipAnimation->IsPlaying(c.clip));
        // This check also moves time on, so it must stand before the angle checks, which look at
        // the head at rest. The next case then starts from this angle: Left starts at -25 and has
        // 50 degrees to go.
        EXPECT_EQ(FramesOfTurn(), c.frames);
        EXPECT_FLOAT_EQ(view->HeadAngle(), c.angle);
        EXPECT_EQ(view->Head->localRotation(), TurnAboutZ(c.angle).normalized());
    }

    // Bottom left the head at 0, so Left is a turn of 25 degrees again: 25 / 160 = 0.15625 s,
    // which is exactly 10 frames.
    platform->ChangeDirection(Direction2::Left);
    Frames(10);
    EXPECT_FLOAT_EQ(view->HeadAngle(), 25.0f);
    platform->ChangeDirection(Direction2::Left);
    EXPECT_FALSE(view->Turning()) << "a repeated direction starts no turn";
    platform->TurnOff();
    EXPECT_EQ(view->ShownClip()->Name(), "MoveIdle");
    // The way back to idle is a turn like the others, from 25 to 0 in 10 frames, and not a snap.
    EXPECT_EQ(FramesOfTurn(), 10);
    EXPECT_FLOAT_EQ(view->HeadAngle(), 0.0f);
    EXPECT_TRUE(view->WorkSound->IsPlaying()) << "the hum runs for the platform's life";
    // A count of 1 after all the turns and the switching off shows that the sound was never
    // started afresh, which IsPlaying alone could not tell.
    EXPECT_EQ(view->WorkSound->PlayCount(), 1);
}

// A turn asked for the angle the head is at ends the turn running toward another one, where the head is.
TEST_F(AerialPlatformViewTest, ATurnToThePresentAngleEndsTheRunningTurn) {
    platform->mDirection = Direction2::Right;
    platform->TurnOn();
    EXPECT_TRUE(view->Turning());
    // No frame has run since TurnOn, so the head is still at 0 while its turn aims at -25. Top
    // asks for 0, which is where the head already is, so nothing is left to turn.
    platform->ChangeDirection(Direction2::Top);
    EXPECT_FALSE(view->Turning());
    // Had the old turn survived, these 20 frames would have been enough to carry the head to -25,
    // as that takes only 10.
    Frames(20);
    EXPECT_FLOAT_EQ(view->HeadAngle(), 0.0f) << "it rises with its head level";
    EXPECT_EQ(view->ShownClip()->Name(), "MoveUp");

    platform->ChangeDirection(Direction2::Right);
    // One frame turns the head by 160 / 64 = 2.5 degrees, so five frames give 12.5 of the 25.
    Frames(5);
    EXPECT_FLOAT_EQ(view->HeadAngle(), -12.5f) << "halfway";
    platform->ChangeDirection(Direction2::Bottom);
    EXPECT_TRUE(view->Turning()) << "from midway back to level is a turn, from where the head is";
    // The turn's time follows the angle left, not the full 25 degrees: 12.5 / 160 = 0.078125 s, or
    // 5 frames.
    EXPECT_EQ(FramesOfTurn(), 5);
    EXPECT_FLOAT_EQ(view->HeadAngle(), 0.0f);
}

// Outside a level no machine runs, so the test calls the view's ChangeDirectionOnEnter itself
// after writing the direction into the model. No frame passes between that call and the check,
// which is what makes the turn a snap.
TEST_F(PlatformViewsTest, ARocketPlatformSnapsItsHeadBySevenDegreesTowardItsSidewaysTravel) {
    Host::SceneObject* object = Host::SceneObject::Create("Rocket");
    auto* platform = object->AddComponent<Static::RocketPlatformModel>();
    auto* view = object->AddComponent<Views::RocketPlatformView>();
    view->Model = platform;
    view->Head = &Host::SceneObject::Create("Head", &object->transform())->transform();
    platform->mDirection = Direction2::Left;
    view->OnManagedEnable();
    EXPECT_EQ(view->Head->localRotation(), TurnAboutZ(7.0f).normalized()) << "at enable, at once";
    EXPECT_EQ(view->Machine(), nullptr) << "no machine to follow outside a level";
    // The head starts at 7, and each case differs from the one before it (-7, 0, 7, 0), so a head
    // left where it was would fail at any step.
    const std::pair<Direction2, float> cases[] = {
        {Direction2::Right, -7.0f}, {Direction2::Top, 0.0f}, {Direction2::Left, 7.0f}, {Direction2::Bottom, 0.0f}};
    for (const auto& [direction, angle] : cases) {
        platform->mDirection = direction;
        view->ChangeDirectionOnEnter();
        EXPECT_EQ(view->Head->localRotation(), TurnAboutZ(angle).normalized()) << static_cast<int>(direction);
    }
    view->OnManagedDisable();
}

// The rocket platform of the content: its machine, followed by the view, enters the direction change as it
// runs, so a turn by a port (which tells the machine nothing) shows on the head within two steps.
TEST_F(PlatformViewsTest, TheRocketPlatformsMachineSnapsItsHeadAtEachTurn) {
    Load();
    auto& platform = Place<Static::RocketPlatformModel>("static/RocketPlatformModel", "Rocket", 12.0f, 4.0f);
    // Set between Place and Start, so that the view finds Left when it is enabled and shows 7
    // degrees before any port is called.
    platform.mDirection = Direction2::Left;
    Start();
    auto* view = platform.sceneObject().GetComponent<Views::RocketPlatformView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Head, nullptr);
    EXPECT_NE(view->Machine(), nullptr);
    EXPECT_EQ(view->Head->localRotation(), TurnAboutZ(7.0f).normalized()) << "at enable";
    struct Case {
        void (Static::RocketPlatformModel::*port)();
        float angle;
    };
    // The order matters: each angle must differ from the one the head has when the port is called,
    // starting from 7. With two equal angles in a row the check that nothing moves before the
    // machine runs would fail.
    const Case cases[] = {{&Static::RocketPlatformModel::OnHighRightPort, -7.0f},
                          {&Static::RocketPlatformModel::OnHighUpPort, 0.0f},
                          {&Static::RocketPlatformModel::OnHighLeftPort, 7.0f},
                          {&Static::RocketPlatformModel::OnHighDownPort, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        (platform.*c.port)();
        EXPECT_NE(view->Head->localRotation(), TurnAboutZ(c.angle).normalized()) << "not before the machine runs";
        // The port only changes the model's direction; the head follows once the machine has
        // entered its direction change, for which two steps are allowed.
        Tick(2);
        EXPECT_EQ(view->Head->localRotation(), TurnAboutZ(c.angle).normalized());
    }
}

TEST_F(PlatformViewsTest, AnInclinedPlatformPlaysItsClipForwardsToOpenAndBackwardsToClose) {
    Host::SceneObject* object = Host::SceneObject::Create("Ledge");
    auto* ledge = object->AddComponent<Static::InclinedPlatformModel>();
    auto* view = object->AddComponent<Views::InclinedPlatformView>();
    view->Model = ledge;
    view->ClipAnimation = object->AddComponent<Host::Animation>();
    // The length of 1.5 s differs from 1 on purpose of the sums below: normalized time moves by
    // seconds times speed divided by length, so a missing division would show.
    view->OpenCloseClip = Clip(*view->ClipAnimation, "OpenClose", 1.5f);
    view->OpenCloseSound = Sound(*object, "Creak");
    view->OnManagedEnable();

    ledge->OnHighOpenPort();
    // The state is fetched after the first port call and then kept; the closing checks read the
    // same state, so opening and closing share one clip state.
    const Host::AnimationState* state = view->Clip().State();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(view->ClipAnimation->IsPlaying("OpenClose"));
    EXPECT_FLOAT_EQ(state->normalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(state->speed, 3.0f);
    EXPECT_EQ(view->OpenCloseSound->PlayCount(), 1);
    Frames(8);
    // 8 frames are 0.125 s, at speed 3 they cover 0.375 s of the clip, and 0.375 / 1.5 = 0.25.
    EXPECT_FLOAT_EQ(state->normalizedTime(), 8.0f / 64.0f * 3.0f / 1.5f);

    // Closing comes while the clip is only at 0.25. It does not run back from there but jumps to
    // the end first, so the time reads 1 at once and 0.75 after the next 8 frames.
    ledge->OnHighClosePort();
    EXPECT_TRUE(view->ClipAnimation->IsPlaying("OpenClose"));
    EXPECT_FLOAT_EQ(state->normalizedTime(), 1.0f);
    EXPECT_FLOAT_EQ(state->speed, -3.0f);
    EXPECT_EQ(view->OpenCloseSound->PlayCount(), 2);
    Frames(8);
    EXPECT_FLOAT_EQ(state->normalizedTime(), 1.0f - 8.0f / 64.0f * 3.0f / 1.5f);
}

// The inclined platform of the content: its ports tilt it through its view, forwards from closed at 3 and
// backwards from open at -3, with its sound each time; the clip stays playing at the end it ran to.
TEST_F(PlatformViewsTest, TheInclinedPlatformsPortsTiltItThroughItsView) {
    Load();
    auto& ledge = Place<Static::InclinedPlatformModel>("static/InclinedPlatformModel", "Tilting", 20.0f, 3.0f);
    Start();
    auto* view = ledge.sceneObject().GetComponent<Views::InclinedPlatformView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(ledge.OpenPort, nullptr);
    // The signal goes in at the port object and not at the model's handler, so the link from the
    // port to the model is tested along with the view.
    ledge.OpenPort->CallHigh();
    const Host::AnimationState* state = view->Clip().State();
    ASSERT_NE(state, nullptr);
    EXPECT_FLOAT_EQ(state->normalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(state->speed, 3.0f);
    // 64 frames are 1 s, which at speed 3 covers 3 s of clip, so the tilt is expected to be over
    // and the time held at 1 rather than running past it.
    Frames(64);
    EXPECT_TRUE(view->ClipAnimation->IsPlaying("OpenClose")) << "held open";
    EXPECT_FLOAT_EQ(state->normalizedTime(), 1.0f);
    ledge.ClosePort->CallHigh();
    EXPECT_FLOAT_EQ(state->normalizedTime(), 1.0f);
    EXPECT_FLOAT_EQ(state->speed, -3.0f);
    Frames(64);
    EXPECT_TRUE(view->ClipAnimation->IsPlaying("OpenClose")) << "held closed";
    EXPECT_FLOAT_EQ(state->normalizedTime(), 0.0f);
    // One play for each port call; holding at either end adds none.
    EXPECT_EQ(view->OpenCloseSound->PlayCount(), 2);
}

// The belt scrolls at every recomputed surface speed, the factor ports included; it sounds while it works.
TEST_F(PlatformViewsTest, AConveyorScrollsAtItsSurfaceSpeedAndSoundsWhileItWorks) {
    Host::SceneObject* object = Host::SceneObject::Create("Belt");
    auto* belt = object->AddComponent<Static::TransporterModel>();
    auto* view = object->AddComponent<Views::TransporterView>();
    view->Model = belt;
    view->SpeedSetter = object->AddComponent<Effects::FloatSetter>();
    view->WorkingSound = Sound(*object, "Rumble");
    view->OnManagedEnable();
    // The speed is set after the view's enable, so the view learns of it only when a port makes
    // the belt work out its surface speed.
    belt->mSpeed = 1.5f;

    struct Case {
        void (Static::TransporterModel::*port)();
        float speed;
        bool sounding;
    };
    // The surface speed is the base speed times direction and factor, and both persist between
    // calls: 1.5, doubled to 3, reversed with the doubling kept to -3, back to single at -1.5,
    // then stopped at 0. The order of the ports is therefore part of the expected values.
    const Case cases[] = {{&Static::TransporterModel::OnHighForwardPort, 1.5f, true},
                          {&Static::TransporterModel::OnHighX2Port, 3.0f, true},
                          {&Static::TransporterModel::OnHighBackwardPort, -3.0f, true},
                          {&Static::TransporterModel::OnHighX1Port, -1.5f, true},
                          {&Static::TransporterModel::OnHighStopPort, 0.0f, false}};
    int step = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(step++);
        (belt->*c.port)();
        EXPECT_FLOAT_EQ(view->SpeedSetter->Value(), belt->DerivedSpeed);
        EXPECT_FLOAT_EQ(view->SpeedSetter->Value(), c.speed);
        // The sound is judged after 0.3125 s and not right at the port call; the scroll speed
        // above is checked without any wait.
        Frames(20);
        EXPECT_EQ(view->WorkingSound->IsPlaying(), c.sounding);
    }
    // Forward plays the sound once and Backward once more, which makes 2; doubling, going back to
    // single and stopping add nothing.
    EXPECT_EQ(view->WorkingSound->PlayCount(), 2) << "the factor ports change no work state";
}

// A belt already running backwards when its view is enabled (it raised its speed in its own enable) shows its
// speed and sound at once; one standing still shows 0 and stays silent.
TEST_F(PlatformViewsTest, AConveyorViewStartsInTheBeltsPresentState) {
    const std::pair<float, bool> cases[] = {{-1.0f, true}, {0.0f, false}};
    for (const auto& [direction, working] : cases) {
        SCOPED_TRACE(direction);
        // Each pass builds its own belt, view and sound, so the second case starts with a play
        // count of 0.
        Host::SceneObject* object = Host::SceneObject::Create("Belt");
        auto* belt = object->AddComponent<Static::TransporterModel>();
        belt->mSpeed = 1.5f;
        belt->mDirection = direction;
        auto* view = object->AddComponent<Views::TransporterView>();
        view->Model = belt;
        view->SpeedSetter = object->AddComponent<Effects::FloatSetter>();
        // 7 is a value neither case expects. The still belt must show 0, and only a value written
        // at enable can replace the 7.
        view->SpeedSetter->SetValue(7.0f);
        view->WorkingSound = Sound(*object, "Rumble");
        // This makes the belt work out its speed from the fields, 1.5 times -1 in the first case,
        // before the view is enabled. The view therefore hears of no change and has to read the
        // present speed and work state by itself.
        belt->OnHighX1Port();
        view->OnManagedEnable();
        EXPECT_FLOAT_EQ(view->SpeedSetter->Value(), working ? -1.5f : 0.0f);
        Frames(20);
        EXPECT_EQ(view->WorkingSound->IsPlaying(), working);
        EXPECT_EQ(view->WorkingSound->PlayCount(), working ? 1 : 0);
    }
}

// A spawner whose tape already works starts the sound and tape at once; a stopping tape stops its texture at
// once and fades its sound over 0.3 s.
TEST_F(PlatformViewsTest, ASpawnerTapeFollowsTheTapesWorkFromItsPresentMode) {
    Host::SceneObject* object = Host::SceneObject::Create("Spawner");
    auto* spawner = object->AddComponent<Static::SpawnerModel>();
    auto* view = object->AddComponent<Views::SpawnerView>();
    view->Model = spawner;
    view->TypeSpeedSetter = object->AddComponent<Effects::FloatSetter>();
    // The depth of 2 is there for the Rebuild check at the end, which expects it to become 0.
    view->WorkingSound = Sound(*object, "Tape", 2.0f);
    // The tape starts working before the view is enabled, so the view must read the mode instead
    // of waiting for the event.
    spawner->TapeWorkOnEnter();
    view->OnManagedEnable();
    EXPECT_FLOAT_EQ(view->TypeSpeedSetter->Value(), 1.0f);
    EXPECT_TRUE(view->WorkingSound->IsPlaying());
    // Taken in the moment the sound starts; a higher volume 20 frames later shows that it fades in
    // rather than starting at full volume.
    const float fadingIn = view->WorkingSound->Source()->volume();
    Frames(20);
    EXPECT_GT(view->WorkingSound->Source()->volume(), fadingIn);

    spawner->TapeWorkOnExit();
    EXPECT_FLOAT_EQ(view->TypeSpeedSetter->Value(), 0.0f);
    // The fade of 0.3 s is 19.2 frames. After 18 frames (0.28125 s) the sound must still be heard,
    // and after 3 more (0.328125 s) it must have ended.
    Frames(18);
    EXPECT_TRUE(view->WorkingSound->IsPlaying()) << "fading out";
    Frames(3);
    EXPECT_FALSE(view->WorkingSound->IsPlaying());

    // Rebuild sets the sound's z to 0 and leaves x and y as Sound placed them.
    view->Rebuild();
    const Host::Vector3 at = view->WorkingSound->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    view->OnManagedDisable();
    // The tape speed was 0 when the view was disabled, so a view still listening would show here
    // as a change to 1.
    spawner->TapeWorkOnEnter();
    EXPECT_FLOAT_EQ(view->TypeSpeedSetter->Value(), 0.0f) << "disabled, it follows no more";
}

// The launch pad of the content: its extension scrubs the up clip and raises the renderer's top by the pad's
// length; the box stays as last set while it retracts.
TEST_F(PlatformViewsTest, ALaunchPadScrubsItsClipsAndRaisesItsBoundsByItsLength) {
    Load();
    auto& pad = Place<Static::JumperModel>("static/JumperModel", "Pad", 20.0f, 1.5f);
    Host::SceneObject& object = pad.sceneObject();
    // The view is put on the placed pad by hand and filled before Start, which enables it; the
    // initial bounds checked after Start are read from the mesh given here.
    auto* view = object.AddComponent<Views::JumperView>();
    view->Model = &pad;
    view->ClipAnimation = object.AddComponent<Host::Animation>();
    view->MoveUp = Clip(*view->ClipAnimation, "MoveUp");
    view->StayInUp = Clip(*view->ClipAnimation, "StayInUp");
    view->MoveDown = Clip(*view->ClipAnimation, "MoveDown");
    view->UpSound = Sound(object, "Up");
    Host::Mesh mesh;
    // Two opposite corners are enough for a box: it reaches from -0.5 to 0.5 in x and y and from
    // -0.25 to 0.25 in z, so its top before any launch is 0.5.
    mesh.vertices = {{-0.5f, -0.5f, -0.25f}, {0.5f, 0.5f, 0.25f}};
    view->BodyRenderer = Host::SceneObject::Create("Body", &object.transform())->AddComponent<Host::SkinnedMeshRenderer>();
    view->BodyRenderer->sharedMesh = &mesh;
    Start();
    EXPECT_EQ(view->InitialLocalBounds(), mesh.bounds());

    int ups = 0;
    int downs = 0;
    bool stayed = false;
    float top = 0.0f;
    // The checks in these handlers need the view to have handled the same event already, so they
    // subscribe only after Start has enabled it. The handlers write to the counters above by
    // reference, and those live as long as the subscriptions do.
    const Nodus::Subscription up = pad.OnMoveUp.Subscribe([&](float extension) {
        ++ups;
        // A failed ASSERT inside a lambda leaves only the lambda, not the test; the counts checked
        // after the loop still apply.
        ASSERT_EQ(view->ShownClip()->Name(), "MoveUp");
        EXPECT_FLOAT_EQ(view->ShownClip()->NormalizedTime(), extension);
        const Host::Bounds box = view->BodyRenderer->localBounds();
        EXPECT_FLOAT_EQ(box.max().y, 0.5f + pad.Length());
        // Only the top moves. The bottom and the sides keep the mesh's values, so the box grows
        // upwards and is not shifted.
        EXPECT_FLOAT_EQ(box.min().y, -0.5f);
        EXPECT_FLOAT_EQ(box.max().x, 0.5f);
        EXPECT_FLOAT_EQ(box.max().z, 0.25f);
        // Remembered for the way down, where the box must still have the top it was last given.
        top = box.max().y;
    });
    const Nodus::Subscription stay = pad.OnStartStayInUp.Subscribe([&] {
        stayed = true;
        EXPECT_EQ(view->ShownClip()->Name(), "StayInUp");
    });
    const Nodus::Subscription down = pad.OnMoveDown.Subscribe([&](float extension) {
        ++downs;
        ASSERT_EQ(view->ShownClip()->Name(), "MoveDown");
        // The down clip runs forwards while the extension shrinks: at an extension of 0.75 its
        // time is 0.25, where the up clip would be at 0.75.
        EXPECT_FLOAT_EQ(view->ShownClip()->NormalizedTime(), 1.0f - extension);
        EXPECT_FLOAT_EQ(view->BodyRenderer->localBounds().max().y, top) << "the box stays while it retracts";
    });
    pad.OnHighStartPort();
    // Runs until three events of the way down have been seen, so rise, stay and the start of the
    // retraction are all covered; the limit of 600 steps ends the loop if the pad never gets
    // there.
    for (int i = 0; i < 600 && downs < 3; ++i) Tick();
    // More than one event on the way up means that the clip was compared at several extensions and
    // not only at its start.
    EXPECT_GT(ups, 1);
    EXPECT_TRUE(stayed);
    EXPECT_GE(downs, 3);
    EXPECT_GT(top, 0.5f) << "it was raised";
    EXPECT_EQ(view->UpSound->PlayCount(), 1);
}

// The turning ledge's clip, played once at enable, is moved by time and speed alone; it stays playing at
// either end.
TEST_F(PlatformViewsTest, ATurnLedgeRunsAndSnapsItsOneClipWithoutPlayingItAgain) {
    Load();
    auto& ledge = Place<Static::TurnLedgeModel>("static/TurnLedgeModel", "Ledge", 20.0f, 3.0f);
    Host::SceneObject& object = ledge.sceneObject();
    auto* view = object.AddComponent<Views::TurnLedgeView>();
    view->Model = &ledge;
    view->ClipAnimation = object.AddComponent<Host::Animation>();
    // ClampForever keeps a clip playing at its last pose when it passes its end, which the checks
    // for a ledge held open or closed depend on.
    view->CloseClip = Clip(*view->ClipAnimation, "Close", 1.0f, Host::WrapMode::ClampForever);
    view->OpenCloseSound = Sound(object, "Turn");
    view->BodyPropertyBlock = object.AddComponent<Effects::CommonMaterialPropertyBlock>();
    Start();
    ASSERT_NE(view->Clip().State(), nullptr);
    const Host::AnimationState& state = *view->Clip().State();
    EXPECT_TRUE(view->ClipAnimation->IsPlaying("Close")) << "played at enable";

    std::vector<std::string> seen;
    const Nodus::Subscription watch = ledge.OnStateChanged.Subscribe([&] {
        // Writes each state change as one line: the state's number, the clip's normalized time cut
        // to four characters, its speed as a whole number and the sound's play count. An opening
        // that starts from closed reads "2 t1.00 s-5 n1".
        seen.push_back(std::to_string(static_cast<int>(ledge.State())) + " t" +
                       std::to_string(state.normalizedTime()).substr(0, 4) + " s" +
                       std::to_string(static_cast<int>(state.speed)) + " n" +
                       std::to_string(view->OpenCloseSound->PlayCount()));
    });
    for (int i = 0; i < 100 && seen.empty(); ++i) Tick();
    EXPECT_EQ(seen, std::vector<std::string>{"1 t1.00 s1 n0"}) << "it starts closed: snapped, not played again";
    seen.clear();
    ledge.OnHighOpenPort();
    for (int i = 0; i < 400 && ledge.State() != Static::TurnLedgeState::Opened; ++i) Tick();
    // The open port is let go before the close port is raised, so the two are never high together.
    ledge.OnLowOpenPort();
    ASSERT_EQ(ledge.State(), Static::TurnLedgeState::Opened);
    // At speed -5 these 5 frames would take the one-second clip back by about 0.39, so a time
    // still at 0 shows that it is held at its start.
    Frames(5);
    EXPECT_TRUE(view->ClipAnimation->IsPlaying("Close")) << "held at its start";
    EXPECT_FLOAT_EQ(state.normalizedTime(), 0.0f);
    ledge.OnHighClosePort();
    for (int i = 0; i < 400 && ledge.State() != Static::TurnLedgeState::Closed; ++i) Tick();
    ledge.OnLowClosePort();
    ASSERT_EQ(ledge.State(), Static::TurnLedgeState::Closed);
    Frames(5);
    EXPECT_TRUE(view->ClipAnimation->IsPlaying("Close")) << "held at its end";
    EXPECT_FLOAT_EQ(state.normalizedTime(), 1.0f);
    // Time 1 is closed and time 0 is open. Opening starts at 1 with speed -5 and the first sound,
    // and reaches state 0 at time 0; closing starts at 0 with speed 5 and the second sound, and
    // reaches state 1 at time 1. Arriving in a state plays no sound.
    EXPECT_EQ(seen, (std::vector<std::string>{"2 t1.00 s-5 n1", "0 t0.00 s-5 n1", "3 t0.00 s5 n2", "1 t1.00 s5 n2"}));

    // The colour group set on the model must arrive in the property block as a single parameter,
    // with the colour that the group maps to.
    ledge.SetColorGroup(Assets::Scripts::Core::Gameplay::ColorGroup::Green);
    const auto& colours = view->BodyPropertyBlock->ColorParams();
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0].Name, "_PaintingColor");
    EXPECT_EQ(colours[0].Value,
              Effects::ComponentWithColorGroup::ToColor(Assets::Scripts::Core::Gameplay::ColorGroup::Green));
}

// Stepped on, the brick shakes and each group flies at a time of its range of the destruction time; broken by a
// hit, every group flies at once and it does not shake.
TEST_F(PlatformViewsTest, ACrumblingBrickLetsItsGroupsFlyByTheCauseOfItsDestruction) {
    using Cause = Static::CrumblingBrickModel::DestructionCauseType;
    Load();
    auto& stepped = Place<Static::CrumblingBrickModel>("static/CrumblingBrickModel", "Stepped", 20.0f, 3.0f);
    auto& hit = Place<Static::CrumblingBrickModel>("static/CrumblingBrickModel", "Hit", 24.0f, 3.0f);
    // Gives a brick a view with a shake and two fragment groups. The first has a range of 0.2 to
    // 0.8, read as shares of the destruction time, and the second an empty range at 0.
    const auto dress = [](Static::CrumblingBrickModel& brick) {
        Host::SceneObject& object = brick.sceneObject();
        auto* view = object.AddComponent<Views::CrumblingBrickView>();
        view->Model = &brick;
        view->ShakeAtDestruction = Host::SceneObject::Create("Shake", &object.transform())->AddComponent<Effects::ShakeEffect>();
        for (const Host::Vector2 range : {Host::Vector2{0.2f, 0.8f}, Host::Vector2{0.0f, 0.0f}}) {
            auto* group = Host::SceneObject::Create("Group", &object.transform())
                              ->AddComponent<Effects::FragmentsFromExplosionEffect>();
            view->FragmentsAtDestruction.push_back({group, range});
        }
        return view;
    };
    Views::CrumblingBrickView* steppedView = dress(stepped);
    Views::CrumblingBrickView* hitView = dress(hit);
    Start();
    // With a destruction time of 0 the window checked at the end would shrink to a single frame
    // and say nothing about the range.
    ASSERT_GT(stepped.DestructionTime(), 0.0f);
    const float time = stepped.DestructionTime();

    // The event is raised directly with its cause, so the test depends on no real hit. No frame
    // runs before the checks, so even the group with the range of 0.2 to 0.8 has to fly at once.
    hit.OnStartDestruction.Raise(Cause::Damage);
    for (const Views::FragmentInfo& group : hitView->FragmentsAtDestruction)
        EXPECT_EQ(group.Fragment->CurrentState(), Effects::FragmentsFromExplosionEffect::State::Playing);
    EXPECT_EQ(hitView->ShakeAtDestruction->CurrentState(), Effects::ShakeEffect::State::Stopped);

    stepped.OnStartDestruction.Raise(Cause::Step);
    EXPECT_EQ(steppedView->ShakeAtDestruction->CurrentState(), Effects::ShakeEffect::State::Playing);
    const Effects::FragmentsFromExplosionEffect& ranged = *steppedView->FragmentsAtDestruction[0].Fragment;
    EXPECT_EQ(steppedView->FragmentsAtDestruction[1].Fragment->CurrentState(),
              Effects::FragmentsFromExplosionEffect::State::Playing)
        << "a range of (0, 0) flies at once";
    int frames = 0;
    // The moment is chosen within the range, so the test counts frames until the group flies; the
    // limit of 400 frames is 6.25 s.
    while (ranged.CurrentState() != Effects::FragmentsFromExplosionEffect::State::Playing && frames < 400) {
        Frames(1);
        ++frames;
    }
    const float flown = static_cast<float>(frames) / 64.0f;
    EXPECT_GE(flown, 0.2f * time);
    // One frame is allowed on top, because a flight is noticed only when a frame has ended. With a
    // destruction time of 1 s, a flight due at 0.8 s falls at frame 51.2 and is seen at frame 52,
    // which is 0.8125 s.
    EXPECT_LE(flown, 0.8f * time + 1.0f / 64.0f);
}

TEST_F(PlatformViewsTest, AReducerRunsItsGearsAndChainOnlyWhileItWorks) {
    using Assets::Scripts::Core::RepairState;
    Host::SceneObject* object = Host::SceneObject::Create("Reducer");
    auto* reducer = object->AddComponent<Static::Interactive::ReducerModel>();
    auto* view = object->AddComponent<Views::ReducerView>();
    view->Model = reducer;
    // Pointers to the view's fields, so that one list both fills the parts and reads them back;
    // its order is the order of the speeds expected below.
    Effects::RotateEffect** parts[] = {&view->Clutch, &view->ShaftA1, &view->ShaftA2, &view->ShaftB, &view->ShaftC};
    for (Effects::RotateEffect** part : parts)
        *part = Host::SceneObject::Create("Part", &object->transform())->AddComponent<Effects::RotateEffect>();
    view->ChainSpeed = object->AddComponent<Effects::FloatSetter>();
    view->RepairAnimation = object->AddComponent<Host::Animation>();
    view->RepairAnimation->clip = Clip(*view->RepairAnimation, "Repair");
    view->WorkSound = Sound(*object, "Gears");
    view->OnManagedEnable();
    // Reads the speeds afresh at each call: the five parts in the list's order, then the chain as
    // the sixth value.
    const auto speeds = [&] {
        std::vector<float> out;
        for (Effects::RotateEffect** part : parts) out.push_back((*part)->speed);
        out.push_back(view->ChainSpeed->Value());
        return out;
    };

    reducer->OnHighWorksPort();
    // The fourth part, ShaftB, turns against the others, hence its negative speed; the last value
    // is the chain's.
    EXPECT_EQ(speeds(), (std::vector<float>{360.0f, 360.0f, 360.0f, -180.0f, 90.0f, 2.0f}));
    EXPECT_TRUE(view->Clutch->sceneObject().activeSelf());
    EXPECT_TRUE(view->WorkSound->IsPlaying());
    for (void (Static::Interactive::RepairModel::*port)() :
         {&Static::Interactive::RepairModel::OnHighFixPort, &Static::Interactive::RepairModel::OnHighBrokenPort}) {
        // The reducer is set to work again before each port, since the pass before left it stopped
        // and a second stop would prove nothing.
        reducer->OnHighWorksPort();
        (reducer->*port)();
        EXPECT_EQ(speeds(), std::vector<float>(6, 0.0f));
        EXPECT_FALSE(view->Clutch->sceneObject().activeSelf());
        EXPECT_FALSE(view->WorkSound->IsPlaying());
    }
    // All the changes of state so far have left the repair clip alone; only the start of a repair
    // plays it.
    EXPECT_FALSE(view->RepairAnimation->isPlaying());
    reducer->OnStartRepair.Raise();
    EXPECT_TRUE(view->RepairAnimation->IsPlaying("Repair"));
}

TEST_F(PlatformViewsTest, APumpSetBackFromWorksToFixLeaksAgainAndFallsSilent) {
    Host::SceneObject* object = Host::SceneObject::Create("Pump");
    auto* pump = object->AddComponent<Static::Interactive::PumpModel>();
    auto* view = object->AddComponent<Views::PumpView>();
    view->Model = pump;
    view->LeakyKnee = Host::SceneObject::Create("Leaky", &object->transform());
    view->NewKnee = Host::SceneObject::Create("New", &object->transform());
    view->ClipAnimation = object->AddComponent<Host::Animation>();
    view->ClipAnimation->clip = Clip(*view->ClipAnimation, "PumpRepair");
    view->WorkSound = Sound(*object, "Pumping");
    view->OnManagedEnable();
    // Both knees are active when created, so this holds because enabling the view does not touch
    // them, although the pump does not work yet.
    EXPECT_TRUE(view->NewKnee->activeSelf()) << "the saved look stands until the first event";

    pump->OnStartRepair.Raise();
    EXPECT_TRUE(view->ClipAnimation->IsPlaying("PumpRepair"));
    pump->OnHighWorksPort();
    EXPECT_FALSE(view->LeakyKnee->activeSelf());
    EXPECT_TRUE(view->NewKnee->activeSelf());
    EXPECT_TRUE(view->WorkSound->IsPlaying());
    // Goes back a state on purpose: the knees must swap again and the sound must stop, so the view
    // has to set both knees each way and not only on the step to Works.
    pump->OnHighFixPort();
    EXPECT_TRUE(view->LeakyKnee->activeSelf());
    EXPECT_FALSE(view->NewKnee->activeSelf());
    EXPECT_FALSE(view->WorkSound->IsPlaying());
}

// Each fitted part shows; the smoke runs while the transistor is missing; a machine without smoke ignores it.
TEST_F(PlatformViewsTest, AWelderShowsItsFittedPartsAndSmokesWithoutItsTransistor) {
    Host::SceneObject* object = Host::SceneObject::Create("Welder");
    auto* welder = object->AddComponent<Static::WelderModel>();
    auto* view = object->AddComponent<Views::WelderView>();
    view->Model = welder;
    view->Cooler = Host::SceneObject::Create("Cooler", &object->transform());
    view->ArgonTank = Host::SceneObject::Create("Tank", &object->transform());
    view->Smoke = Host::SceneObject::Create("Smoke", &object->transform())->AddComponent<Host::ParticleSystem>();
    view->OnManagedEnable();

    struct Case {
        void (Static::WelderModel::*set)(bool);
        Host::SceneObject* part;
    };
    // Each part is taken off first, because it is active when created and fitting it alone would
    // show no change.
    for (const Case& c : {Case{&Static::WelderModel::SetCooler, view->Cooler},
                          Case{&Static::WelderModel::SetArgonTank, view->ArgonTank}}) {
        SCOPED_TRACE(c.part->name());
        (welder->*c.set)(false);
        EXPECT_FALSE(c.part->activeSelf());
        (welder->*c.set)(true);
        EXPECT_TRUE(c.part->activeSelf());
    }
    welder->SetElectrodes(true);
    EXPECT_TRUE(view->Cooler->activeSelf()) << "the electrodes have no part here";
    welder->SetTransistor(false);
    EXPECT_TRUE(view->Smoke->isPlaying());
    welder->SetTransistor(true);
    EXPECT_FALSE(view->Smoke->isPlaying());

    // With the smoke taken away, the same call that started it before must pass without logging an
    // exception.
    view->Smoke = nullptr;
    welder->SetTransistor(false);
    EXPECT_TRUE(Logs(Host::LogKind::Exception).empty());
    view->OnManagedDisable();
    // The cooler was last fitted and so is shown; a view still listening would hide it here.
    welder->SetCooler(false);
    EXPECT_TRUE(view->Cooler->activeSelf()) << "disabled, it follows no more";
}

// The runner's view lines of these views: what each shows now.
TEST_F(PlatformViewsTest, TheViewLinesTellWhatTheViewsShow) {
    // Describe returns whether it has a line for the view; "none" stands for a refusal, so the
    // checks can compare plain strings in either case.
    const auto line = [](const Host::SceneComponent& view) {
        std::string name, values;
        if (!Assets::Scripts::DevTools::ViewRecords::Describe(view, name, values)) return std::string("none");
        return name + ": " + values;
    };
    Host::SceneObject* object = Host::SceneObject::Create("Platform");
    auto* platform = object->AddComponent<Static::AerialPlatformModel>();
    auto* aerial = object->AddComponent<Views::AerialPlatformView>();
    EXPECT_EQ(line(*aerial), "none") << "no model to tell the direction of";
    aerial->Model = platform;
    aerial->ClipAnimation = object->AddComponent<Host::Animation>();
    // Only the idle and left clips are given, as the platform is shown in no other direction here.
    aerial->MoveIdle = Clip(*aerial->ClipAnimation, "MoveIdle");
    aerial->MoveLeft = Clip(*aerial->ClipAnimation, "MoveLeft");
    aerial->WorkSound = Sound(*object, "Hum");
    aerial->OnManagedEnable();
    platform->mDirection = Direction2::Left;
    platform->TurnOn();
    // Five frames turn the head by 12.5 of the 25 degrees, so the line catches it in the middle of
    // a turn.
    Frames(5);
    EXPECT_EQ(line(*aerial), "AerialPlatformView: direction Left, head angle 12.500, turning yes, clip MoveLeft, hum playing");

    Host::SceneObject* beltObject = Host::SceneObject::Create("Belt");
    // This view has neither a model nor a sound: the speed comes from the setter alone, and the
    // missing sound is told as stopped.
    auto* belt = beltObject->AddComponent<Views::TransporterView>();
    belt->SpeedSetter = beltObject->AddComponent<Effects::FloatSetter>();
    belt->SpeedSetter->SetValue(-3.0f);
    EXPECT_EQ(line(*belt), "TransporterView: speed value -3.000, sound stopped");

    Host::SceneObject* spawnerObject = Host::SceneObject::Create("Spawner");
    auto* spawner = spawnerObject->AddComponent<Static::SpawnerModel>();
    auto* tape = spawnerObject->AddComponent<Views::SpawnerView>();
    tape->Model = spawner;
    tape->TypeSpeedSetter = spawnerObject->AddComponent<Effects::FloatSetter>();
    tape->WorkingSound = Sound(*spawnerObject, "Tape");
    tape->OnManagedEnable();
    // Here the tape starts after the view is enabled, so the speed of 1 reaches the setter through
    // the event and not through the reading at enable.
    spawner->TapeWorkOnEnter();
    EXPECT_EQ(line(*tape), "SpawnerView: tape working yes, tape speed 1.000, sound playing");

    Host::SceneObject* reducerObject = Host::SceneObject::Create("Reducer");
    auto* reducer = reducerObject->AddComponent<Static::Interactive::ReducerModel>();
    auto* gears = reducerObject->AddComponent<Views::ReducerView>();
    gears->Model = reducer;
    // Only one shaft is fitted, in the fourth place of the line, so its speed must appear there
    // and not move up to the front.
    gears->ShaftB = reducerObject->AddComponent<Effects::RotateEffect>();
    gears->OnManagedEnable();
    reducer->OnHighWorksPort();
    EXPECT_EQ(line(*gears), "ReducerView: state Works, speeds (0.000, 0.000, 0.000, -180.000, 0.000), chain 0.000")
        << "parts missing show 0";

    Host::SceneObject* brickObject = Host::SceneObject::Create("Brick");
    auto* brick = brickObject->AddComponent<Views::CrumblingBrickView>();
    brick->FragmentsAtDestruction.push_back({brickObject->AddComponent<Effects::FragmentsFromExplosionEffect>(), {}});
    // A group without a fragment still counts among the groups but never as flown, which is why
    // the line goes from 0 to 1 of 2 after the other one is activated.
    brick->FragmentsAtDestruction.push_back({nullptr, {}});
    EXPECT_EQ(line(*brick), "CrumblingBrickView: cause none, groups 2, flown 0");
    brick->FragmentsAtDestruction[0].Fragment->Activate(0.0f);
    EXPECT_EQ(line(*brick), "CrumblingBrickView: cause none, groups 2, flown 1");

    Host::SceneObject* padObject = Host::SceneObject::Create("Pad");
    auto* pad = padObject->AddComponent<Views::JumperView>();
    // A pad's view with no model, clip or renderer must still give a line, with "none" and zeros
    // in place of what it lacks.
    EXPECT_EQ(line(*pad), "JumperView: clip none at 0.000, bounds top 0.000, initial top 0.000");
}

} // namespace
} // namespace PlatformViewsTests
