#include "EffectsFixture.h"

#include "game/core/GameContext.h"
#include "game/core/gameplay/BaseLevel.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/AudioSourceExtendedPlayStart.h"
#include "game/effects/SoundMixer.h"
#include "game/effects/SoundVolumeManager.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Lifecycle.h"
#include "host/core/Transform.h"
#include "host/engine/Loop.h"
#include "host/time/Time.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace EffectsTests {
namespace {

namespace Effects = Assets::Scripts::Effects;
using Effects::AudioSourceExtended;
using Effects::SoundGroup;
using Effects::SoundMixer;
using State = AudioSourceExtended::State;

// Sounds under a level, on a looping clip of a minute at 8000 samples a second, authored at volume 0.8 and
// pitch 1.2; frames of 1/8 s, which play 1200 samples at that pitch; the Effects group at the player's
// default 0.5.
class ExtendedSourceTest : public EffectsTest {
protected:
    ExtendedSourceTest() {
        engine.loop().SetFrameLength(0.125f);
        hum.SetName("Hum");
        hum.length = 60.0f;
        hum.frequency = 8000;
        level = Host::SceneObject::Create("Level");
        level->AddComponent<Assets::Scripts::Core::Gameplay::BaseLevel>();
        Mixer().SetVolume(0.5f, SoundGroup::Effects);
    }

    static SoundMixer& Mixer() { return SoundMixer::Of(Assets::Scripts::Core::GameContext::Current()); }

    // Made inactive, set up and then woken, as content is.
    AudioSourceExtended& Sound(const std::string& name,
                               const std::function<void(AudioSourceExtended&)>& setUp = nullptr,
                               Host::SceneObject* parent = nullptr, float z = 0.0f) {
        Host::SceneObject* object =
            Host::SceneObject::Create(name, &(parent != nullptr ? parent : level)->transform());
        object->SetActive(false);
        object->transform().SetPosition({1.0f, 2.0f, z});
        auto* source = object->AddComponent<Host::AudioSource>();
        source->clip = &hum;
        source->loop = true;
        source->SetVolume(0.8f);
        source->pitch = 1.2f;
        auto* sound = object->AddComponent<AudioSourceExtended>();
        if (setUp) setUp(*sound);
        object->SetActive(true);
        return *sound;
    }

    static std::function<void(AudioSourceExtended&)> InGroup(std::string sync, float startPitchScale = 1.0f) {
        return [sync = std::move(sync), startPitchScale](AudioSourceExtended& sound) {
            sound.SyncGroupName = sync;
            sound.StartPitchScale = startPitchScale;
        };
    }
    static void InMusic(AudioSourceExtended& sound) { sound.Group = SoundGroup::Music; }

    static float Volume(AudioSourceExtended& sound) { return sound.Source()->volume(); }
    static float Pitch(AudioSourceExtended& sound) { return sound.Source()->pitch; }

    Host::AudioClip hum;
    Host::SceneObject* level = nullptr;
};

// Without a delay or a fade the source plays at authored x group x caller scale at once, and stops at once.
TEST_F(ExtendedSourceTest, PlayAndStopWithoutDelayOrFadeActAtOnce) {
    AudioSourceExtended& sound = Sound("Hum");
    EXPECT_EQ(sound.Mixer(), &Mixer()) << "it listens to its level's game";
    EXPECT_FLOAT_EQ(sound.VolumeGroupScale(), 0.5f);
    EXPECT_FLOAT_EQ(sound.OriginalVolume(), 0.8f);
    EXPECT_FLOAT_EQ(sound.OriginalPitch(), 1.2f);
    EXPECT_TRUE(sound.enabled()) << "a new source steps per frame until Initialize";
    sound.Initialize();
    EXPECT_FALSE(sound.enabled());
    sound.SetVolumeScale(0.5f);

    sound.Play(0.0f, 0.0f);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_FLOAT_EQ(Volume(sound), 0.5f * 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(Pitch(sound), 1.2f);
    EXPECT_EQ(sound.GetState(), State::Sleeping);
    EXPECT_FALSE(sound.enabled()) << "no per-frame work without a change";

    RunFrames(2);
    sound.Stop(0.0f, 0.0f);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(Volume(sound), 0.0f);
    EXPECT_EQ(sound.Source()->time(), 0.0f);
}

// A new authored volume reaches a sounding source through the factors, so a muted group stays silent; a
// stopped one keeps it for its next Play.
TEST_F(ExtendedSourceTest, ANewAuthoredVolumeKeepsTheGroupAndCallerFactors) {
    AudioSourceExtended& sound = Sound("Hum");
    sound.Play(0.0f, 0.0f);
    Mixer().SetVolume(0.0f, SoundGroup::Effects);
    sound.SetVolume(0.6f);
    EXPECT_EQ(Volume(sound), 0.0f) << "muted";
    Mixer().SetVolume(0.5f, SoundGroup::Effects);
    EXPECT_FLOAT_EQ(Volume(sound), 0.5f * 0.6f);

    sound.Stop(0.0f, 0.0f);
    sound.SetVolume(0.4f);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(Volume(sound), 0.0f);
    sound.Play(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Volume(sound), 0.5f * 0.4f);
}

// Play (0.5, 1) starts silent at once, holds 0.5 s of game time while its position runs, then fades volume
// and pitch in over 1 s from StartPitchScale x the authored pitch.
TEST_F(ExtendedSourceTest, ADelayedPlayStartsSilentAtOnceAndFadesInAfterTheDelay) {
    AudioSourceExtended& sound = Sound("Hum", InGroup("", 0.5f));
    sound.Play(0.5f, 1.0f);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(sound.GetState(), State::ChangeWithDelay);
    EXPECT_TRUE(sound.enabled());

    struct Step {
        int frames;
        State state;
        float volume;
        float pitch;
    };
    const Step steps[] = {
        {3, State::ChangeWithDelay, 0.0f, 0.6f},
        {1, State::Changing, 0.0f, 0.6f},
        {4, State::Changing, 0.5f * 0.4f, 0.9f},
        {4, State::Sleeping, 0.5f * 0.8f, 1.2f},
        {2, State::Sleeping, 0.5f * 0.8f, 1.2f},
    };
    int frames = 0;
    for (const Step& step : steps) {
        RunFrames(step.frames);
        frames += step.frames;
        SCOPED_TRACE(frames);
        EXPECT_EQ(sound.GetState(), step.state);
        EXPECT_FLOAT_EQ(Volume(sound), step.volume);
        EXPECT_FLOAT_EQ(Pitch(sound), step.pitch);
        if (frames == 3) {
            EXPECT_EQ(sound.Source()->timeSamples(), 3 * 600) << "the position runs meanwhile";
        }
    }
    EXPECT_FALSE(sound.enabled());
}

// A fade-out starts from the volume and pitch heard (before the group and caller factors), ends stopped and
// out of its synchronisation group; a Scale does not jump in pitch.
TEST_F(ExtendedSourceTest, StopAndScaleStartFromWhatIsHeard) {
    AudioSourceExtended& sound = Sound("Hum", InGroup("Hum", 0.5f));
    sound.Play(0.0f, 0.0f);
    const float heard = Volume(sound);
    ASSERT_FLOAT_EQ(heard, 0.4f);
    ASSERT_EQ(Mixer().FindSyncGroup("Hum")->size(), 1u);

    sound.Stop(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(Volume(sound), heard) << "no drop when the fade begins";
    RunFrames(2);
    EXPECT_FLOAT_EQ(Volume(sound), heard * 0.75f);
    EXPECT_FLOAT_EQ(Pitch(sound), 1.2f - 0.25f * 0.6f);
    RunFrames(6);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(sound.GetState(), State::Sleeping);
    EXPECT_TRUE(Mixer().FindSyncGroup("Hum")->empty());

    sound.Play(0.0f, 0.0f);
    sound.SetPitchScale(2.0f);
    ASSERT_FLOAT_EQ(Pitch(sound), 2.4f);
    sound.Scale(0.0f, 0.5f, 1.5f, 1.0f);
    EXPECT_FLOAT_EQ(Pitch(sound), 2.4f) << "no jump when the scale begins";
    EXPECT_FLOAT_EQ(Volume(sound), 0.4f);
    RunFrames(8);
    EXPECT_FLOAT_EQ(Pitch(sound), 2.0f * 1.8f);
    EXPECT_FLOAT_EQ(Volume(sound), 0.5f * 0.4f);
    EXPECT_TRUE(sound.IsPlaying());

    // A silent source has nothing to fade from: stopping it does not start it.
    AudioSourceExtended& quiet = Sound("Quiet");
    quiet.Stop(0.0f, 1.0f);
    EXPECT_FALSE(quiet.IsPlaying());
    EXPECT_FALSE(quiet.Played());
}

// A change without a transition ends at its end values once its delay has passed.
TEST_F(ExtendedSourceTest, AChangeWithoutTransitionEndsWhenItsDelayHasPassed) {
    for (const float transition : {0.0f, -1.0f, std::nanf("")}) {
        SCOPED_TRACE(transition);
        AudioSourceExtended& sound = Sound("Hum");
        sound.Play(0.5f, transition);
        RunFrames(3);
        EXPECT_EQ(Volume(sound), 0.0f);
        EXPECT_EQ(sound.GetState(), State::ChangeWithDelay);
        RunFrames(1);
        EXPECT_EQ(sound.GetState(), State::Sleeping);
        EXPECT_FLOAT_EQ(Volume(sound), 0.4f);
        EXPECT_FLOAT_EQ(Pitch(sound), 1.2f);
        sound.Stop(0.25f, transition);
        RunFrames(2);
        EXPECT_FALSE(sound.IsPlaying());
        EXPECT_EQ(Volume(sound), 0.0f);
        Host::Destroy(&sound.sceneObject());
        RunFrames(1);
    }
}

// The caller's volume scale acts at once on a sleeping source and from the next frame's step in a fade; a
// new group volume keeps it. A game paused holds a fade.
TEST_F(ExtendedSourceTest, TheCallerScaleActsAtOnceWhenSleepingAndAtTheNextFrameInAFade) {
    AudioSourceExtended& sound = Sound("Hum");
    sound.Play(0.0f, 0.0f);
    sound.SetVolumeScale(0.5f);
    EXPECT_FLOAT_EQ(Volume(sound), 0.5f * 0.5f * 0.8f);
    Mixer().SetVolume(0.25f, SoundGroup::Effects);
    EXPECT_FLOAT_EQ(Volume(sound), 0.5f * 0.25f * 0.8f) << "the caller factor stays";

    sound.SetVolumeScale(1.0f);
    sound.Stop(0.0f, 0.0f);
    sound.Play(0.0f, 1.0f);
    RunFrames(4);
    EXPECT_FLOAT_EQ(Volume(sound), 0.25f * 0.4f);
    engine.time().SetTimeScale(0.0f);
    RunFrames(8);
    EXPECT_FLOAT_EQ(Volume(sound), 0.25f * 0.4f) << "a paused game holds the fade";
    engine.time().SetTimeScale(1.0f);
    sound.SetVolumeScale(0.5f);
    EXPECT_FLOAT_EQ(Volume(sound), 0.25f * 0.4f) << "not before the next step";
    RunFrames(1);
    EXPECT_FLOAT_EQ(Volume(sound), 0.5f * 0.25f * 0.5f);
}

// The mixer reaches the sources of one group; its global ramp silences both groups on the unscaled time it
// is given, while the game is paused too.
TEST_F(ExtendedSourceTest, TheMixerReachesOnlyTheGroupAskedAndMutesBothOnUnscaledTime) {
    AudioSourceExtended& effect = Sound("Door");
    AudioSourceExtended& music = Sound("Theme", InMusic);
    effect.Play(0.0f, 0.0f);
    music.Play(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Volume(music), 0.8f);

    Mixer().SetVolume(0.25f, SoundGroup::Music);
    EXPECT_FLOAT_EQ(Volume(music), 0.25f * 0.8f);
    EXPECT_FLOAT_EQ(Volume(effect), 0.5f * 0.8f);

    engine.time().SetTimeScale(0.0f);
    Mixer().MuteAll(0.5f);
    Mixer().ManagedUpdate(0.125f);
    Mixer().ManagedUpdate(0.125f);
    EXPECT_FLOAT_EQ(Volume(music), 0.5f * 0.25f * 0.8f);
    EXPECT_FLOAT_EQ(Volume(effect), 0.5f * 0.5f * 0.8f);
    Mixer().ManagedUpdate(0.125f);
    Mixer().ManagedUpdate(0.125f);
    EXPECT_EQ(Volume(music), 0.0f);
    EXPECT_EQ(Volume(effect), 0.0f);
    Mixer().UnmuteAll(0.0f);
    EXPECT_FLOAT_EQ(Volume(effect), 0.5f * 0.8f);
}

// A group's pause holds its sources where they are, which still count as active, and its resume lets them
// go on.
TEST_F(ExtendedSourceTest, APausedGroupHoldsItsSourcesActive) {
    AudioSourceExtended& sound = Sound("Hum");
    AudioSourceExtended& music = Sound("Theme", InMusic);
    sound.Play(0.0f, 0.0f);
    music.Play(0.0f, 0.0f);
    RunFrames(2);
    Mixer().ChangePauseState(true, SoundGroup::Effects);
    RunFrames(4);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_TRUE(sound.IsPlayingOrActive());
    EXPECT_TRUE(sound.Paused());
    EXPECT_EQ(sound.Source()->timeSamples(), 2 * 1200);
    EXPECT_TRUE(music.IsPlaying());
    Mixer().ChangePauseState(false, SoundGroup::Effects);
    RunFrames(1);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(sound.Source()->timeSamples(), 3 * 1200);
}

// A source that starts while another of its synchronisation group plays begins at that one's position; a
// destroyed member is dropped; other groups start on their own.
TEST_F(ExtendedSourceTest, ASourceJoinsThePositionOfItsSynchronisationGroup) {
    AudioSourceExtended& first = Sound("First", InGroup("Belt"));
    first.Play(0.0f, 0.0f);
    RunFrames(3);
    AudioSourceExtended& second = Sound("Second", InGroup("Belt"));
    AudioSourceExtended& other = Sound("Other", InGroup("Fan"));
    second.Play(0.0f, 0.0f);
    other.Play(0.0f, 0.0f);
    EXPECT_EQ(second.Source()->timeSamples(), 3 * 1200);
    EXPECT_EQ(other.Source()->timeSamples(), 0);

    Host::Destroy(&first.sceneObject());
    RunFrames(1);
    AudioSourceExtended& third = Sound("Third", InGroup("Belt"));
    third.Play(0.5f, 1.0f);
    EXPECT_EQ(third.Source()->timeSamples(), 4 * 1200) << "the first member alive sets the position";
    const SoundMixer::SyncGroup* belt = Mixer().FindSyncGroup("Belt");
    ASSERT_NE(belt, nullptr);
    ASSERT_EQ(belt->size(), 2u);
    EXPECT_EQ((*belt)[0].get(), &second);
    EXPECT_EQ((*belt)[1].get(), &third);
}

// The play-start component plays its target when switched on and stops it when switched off.
TEST_F(ExtendedSourceTest, ThePlayStartComponentFollowsItsObject) {
    Host::SceneObject* prop = Host::SceneObject::Create("Prop", &level->transform());
    AudioSourceExtended& sound = Sound("Hum", nullptr, prop);
    prop->SetActive(false);
    auto* start = sound.sceneObject().AddComponent<Effects::AudioSourceExtendedPlayStart>();
    start->Target = &sound;
    EXPECT_FALSE(sound.IsPlaying());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        prop->SetActive(true);
        EXPECT_TRUE(sound.IsPlaying());
        EXPECT_FLOAT_EQ(Volume(sound), 0.4f);
        prop->SetActive(false);
        EXPECT_FALSE(sound.IsPlaying());
    }
    prop->SetActive(true);
    start->SetEnabled(false);
    EXPECT_FALSE(sound.IsPlaying());
}

// A sound away from depth 0 is told once it is made, unless it keeps itself at depth 0.
TEST_F(ExtendedSourceTest, ASoundAwayFromDepthZeroIsToldUnlessItKeepsItselfThere) {
    struct Case {
        float z;
        bool autoZero;
        bool told;
    };
    for (const Case& c : {Case{0.05f, false, false}, Case{-0.1f, false, true}, Case{0.5f, false, true},
                          Case{0.5f, true, false}}) {
        SCOPED_TRACE(c.z);
        mLogs.clear();
        AudioSourceExtended& sound = Sound(
            "Hum", [&](AudioSourceExtended& made) { made.AutoSetToZeroZ = c.autoZero; }, nullptr, c.z);
        const auto errors = Logs(Host::LogKind::Error);
        if (c.told) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].message, "Sound position of object named Hum go out of depth range.");
        } else {
            EXPECT_TRUE(errors.empty());
        }
        sound.Play(0.0f, 0.0f);
        EXPECT_TRUE(sound.IsPlaying()) << "it plays all the same";
        sound.Play(0.0f, 0.5f);
        RunFrames(1);
        EXPECT_FLOAT_EQ(sound.transform().position().z, c.autoZero ? 0.0f : c.z);
        EXPECT_FLOAT_EQ(sound.transform().position().x, 1.0f);
        Host::Destroy(&sound.sceneObject());
        RunFrames(1);
    }
}

// The interface's sounds lie under no level: at group volume 1 until they are handed a mixer, whose group
// they follow from then on.
TEST_F(ExtendedSourceTest, ASoundOutsideALevelFollowsTheMixerItIsHanded) {
    Host::SceneObject* menu = Host::SceneObject::Create("Menu");
    AudioSourceExtended& click = Sound("Click", nullptr, menu);
    click.Play(0.0f, 0.0f);
    EXPECT_EQ(click.Mixer(), nullptr);
    EXPECT_FLOAT_EQ(Volume(click), 0.8f);

    click.Listen(Mixer());
    EXPECT_FLOAT_EQ(Volume(click), 0.5f * 0.8f);
    Mixer().SetVolume(0.25f, SoundGroup::Effects);
    EXPECT_FLOAT_EQ(Volume(click), 0.25f * 0.8f);
    Assets::Scripts::Effects::SoundVolumeManager::ChangePauseState(true, SoundGroup::Effects);
    EXPECT_TRUE(click.Paused()) << "the shell's facade is the same mixer";
}

// A game ended while its sounds live (the level that names the game goes with it): they forget its mixer
// and play on at group volume 1, never reaching through their level for the ended game again.
TEST_F(ExtendedSourceTest, ASoundOutlivingItsGamePlaysOnWithoutAMixer) {
    Assets::Scripts::Core::Gameplay::LevelServices services;
    services.Game = &Assets::Scripts::Core::GameContext::Current();
    level->GetComponent<Assets::Scripts::Core::Gameplay::BaseLevel>()->SetServices(services);
    AudioSourceExtended& sound = Sound("Hum", InGroup("Hum"));
    sound.Play(0.0f, 0.0f);
    Assets::Scripts::Core::GameContext::DestroyCurrent();
    EXPECT_EQ(sound.Mixer(), nullptr);

    sound.Stop(0.0f, 0.0f);
    sound.Play(0.0f, 0.0f);
    EXPECT_EQ(sound.Mixer(), nullptr);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_FLOAT_EQ(Volume(sound), 0.8f);
    EXPECT_TRUE(Mixer().Listeners().empty()) << "the next game's mixer knows nothing of it";
    Host::Destroy(&sound.sceneObject());
    RunFrames(1);
    EXPECT_EQ(Mixer().FindSyncGroup("Hum"), nullptr);
}

} // namespace
} // namespace EffectsTests
