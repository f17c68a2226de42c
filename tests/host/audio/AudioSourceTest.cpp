/*
 * Checks the play position an AudioSource keeps as frames pass, and the sample counts derived from
 * it and from its clip. Most tests use one source with a two-second clip and frames of a quarter
 * second, so eight frames at normal pitch play the clip once. They move between playing, paused
 * and stopped and read the position after each step. Tables of cases cover the edges of volume and
 * sample values, NaN and infinity included, and the last test builds a source from content.
 */
#include "support/HostFixture.h"

#include "host/audio/AudioClip.h"
#include "host/audio/AudioListener.h"
#include "host/audio/AudioSource.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/time/Time.h"

#include <cmath>
#include <limits>

namespace HostTests {
namespace {

class AudioSourceTest : public TempContentTest {
protected:
    AudioSourceTest() {
        clip.length = 2.0f;
        source = Host::SceneObject::Create("Speaker")->AddComponent<Host::AudioSource>();
        // The source only points at the clip, which belongs to the fixture; the tests can change
        // the clip's fields and the source sees it.
        source->clip = &clip;
        engine.loop().SetFrameLength(0.25f);
    }

    Host::AudioClip clip;
    Host::AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ThePlayPositionAdvancesWithUnscaledTimeAndStopsAtTheEnd) {
    source->Play();
    // With the game's time scaled to nothing, a position advanced by scaled time would stay at 0
    // instead of reaching 3 x 0.25 = 0.75.
    engine.time().SetTimeScale(0.0f);
    RunFrames(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.75f) << "sound goes on while the game's time stands";

    // Each frame now covers 0.5 s of the clip: 0.75 + 2 x 0.5 = 1.75. The next frame would reach
    // 2.25, past the end at 2, so the source stops and its position goes back to 0.
    source->pitch = 2.0f;
    RunFrames(2);
    EXPECT_FLOAT_EQ(source->time(), 1.75f);
    RunFrames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopingClipStartsOverAndPlayRestartsIt) {
    source->loop = true;
    source->Play();
    // Nine frames are 2.25 s. The 0.25 beyond the end carries over into the next lap; it is not
    // dropped by restarting at 0.
    RunFrames(9);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    source->SetTime(5.0f);
    EXPECT_FLOAT_EQ(source->time(), 2.0f) << "within the clip";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "nothing to play";
}

// A pause holds the position until UnPause; Play on a paused source starts it over, as on a playing one,
// while a stopped source starts from the position set since it stopped.
TEST_F(AudioSourceTest, APauseHoldsThePositionAndPlayStartsOverOrFromThePositionSet) {
    source->Play();
    RunFrames(2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // These three frames would take the position to 1.25 if the pause did not hold it at 0.5.
    RunFrames(3);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->UnPause();
    RunFrames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.75f);

    source->Pause();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    // After a stop, Pause must not create a paused state. If it did, the Play below would count as
    // one on a paused source and start over at 0 instead of at the 1.5 set here.
    source->Stop();
    source->Pause();
    EXPECT_FALSE(source->isPaused()) << "a stopped source has nothing to hold";
    source->SetTime(1.5f);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 1.5f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(source->time(), 1.75f);
}

// Another clip given to a playing source stops it; the next Play starts the new clip from its start.
TEST_F(AudioSourceTest, AnotherClipStopsAPlayingSource) {
    Host::AudioClip other;
    other.length = 3.0f;
    source->Play();
    RunFrames(2);
    source->clip = &other;
    // Already false before another frame has run, so code that swaps the clip and asks at once
    // gets the right answer.
    EXPECT_FALSE(source->isPlaying());
    RunFrames(1);
    EXPECT_EQ(source->time(), 0.0f);
    // Restoring the first clip does not resume it: the stop is lasting, not a comparison of the
    // present clip with the one that was started.
    source->clip = &clip;
    EXPECT_FALSE(source->isPlaying()) << "stopped, even with its first clip back";
    source->clip = &other;
    source->Play();
    RunFrames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

// The position in samples is the time times the clip's frequency, truncated; a position set in samples
// reads back as set, within the clip.
TEST_F(AudioSourceTest, ThePositionInSamplesReadsBackAsSetWithinTheClip) {
    clip.frequency = 44100;
    ASSERT_EQ(clip.samples(), 88200);
    struct Case {
        int set, read;
    };
    // Setting 1 means a time of 1/44100 s, which a float cannot hold exactly. If that time came
    // out slightly low, multiplying back and truncating would give 0, so these cases demand an
    // exact return. Values outside the clip are held to its ends: 90000 reads as 88200 and -7 as
    // 0.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{12345, 12345}, Case{44099, 44099}, Case{88199, 88199},
                          Case{88200, 88200}, Case{90000, 88200}, Case{-7, 0}}) {
        source->SetTimeSamples(c.set);
        EXPECT_EQ(source->timeSamples(), c.read) << c.set;
    }
    source->SetTimeSamples(0);
    source->Play();
    RunFrames(3);
    // Three frames are 0.75 s, and 0.75 x 44100 = 33075.
    EXPECT_EQ(source->timeSamples(), 33075);
    source->clip = nullptr;
    EXPECT_EQ(source->timeSamples(), 0) << "no clip, no samples";
}

TEST(AudioClipTest, AClipHoldsItsLengthTimesItsFrequencyInSamples) {
    struct Case {
        float length;
        int frequency;
        int samples;
    };
    // The product is truncated: 0.0001 s at 8000 is 0.8 of a sample and counts as 0. Negative and
    // NaN lengths give 0 and an infinite one the largest int. These need handling before the
    // conversion, since turning a float outside int's range into an int is undefined in C++.
    for (const Case& c : {Case{2.0f, 8000, 16000}, Case{1.5f, 44100, 66150}, Case{0.0001f, 8000, 0},
                          Case{0.0f, 8000, 0}, Case{-1.0f, 8000, 0}, Case{2.0f, 0, 0},
                          Case{std::numeric_limits<float>::quiet_NaN(), 8000, 0},
                          Case{std::numeric_limits<float>::infinity(), 8000, std::numeric_limits<int>::max()}}) {
        Host::AudioClip clip;
        clip.length = c.length;
        clip.frequency = c.frequency;
        EXPECT_EQ(clip.samples(), c.samples) << c.length << " s at " << c.frequency;
    }
}

TEST_F(AudioSourceTest, TheVolumeStaysWithinZeroAndOne) {
    struct Case {
        float set, read;
    };
    // NaN has to end up as 0. A plain clamp would let it through, because every ordering
    // comparison with NaN is false.
    for (const Case& c : {Case{0.3f, 0.3f}, Case{1.5f, 1.0f}, Case{-2.0f, 0.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          Case{std::numeric_limits<float>::infinity(), 1.0f}}) {
        source->SetVolume(c.set);
        EXPECT_EQ(source->volume(), c.read) << c.set;
    }
}

TEST_F(AudioSourceTest, ClipsAndSourcesReadFromContent) {
    // The reference in the template below names this asset by its path without the extension, the
    // same path that Load takes.
    Write("music/Theme.asset", R"({"type": "AudioClip", "fields": {"length": 95.5, "frequency": 22050}})");
    Write("templates/Speaker.json", R"({"components": [
        {"type": "AudioSource", "fields": {"clip": {"asset": "music/Theme"}, "loop": true, "pitch": 0.5,
                                           "volume": 0.25, "playOnAwake": true, "rolloffMode": 2,
                                           "rolloffCurve": [[0, 1], [10, 0]], "spreadCurve": [[0, 0.5]],
                                           "dopplerLevel": 0, "spatialBlend": 1, "minDistance": 2,
                                           "maxDistance": 20}},
        {"type": "AudioListener", "enabled": false}]})");

    Host::SceneObject* speaker = Host::Instantiate(*engine.resources().LoadTemplate("Speaker"));

    const auto* theme = engine.resources().Load<Host::AudioClip>("music/Theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_FLOAT_EQ(theme->length, 95.5f);
    EXPECT_EQ(theme->frequency, 22050);
    const auto* copy = speaker->GetComponent<Host::AudioSource>();
    // The template gives the mode as the number 2, which has to map to Custom, the mode that goes
    // with the curve given beside it.
    EXPECT_EQ(copy->rolloffMode, Host::AudioRolloffMode::Custom);
    // Each pair in the content is a key, its time first and then its value.
    EXPECT_EQ(copy->rolloffCurve, Host::AnimationCurve({{0.0f, 1.0f}, {10.0f, 0.0f}}));
    EXPECT_EQ(copy->spreadCurve, Host::AnimationCurve({{0.0f, 0.5f}}));
    EXPECT_EQ(copy->dopplerLevel, 0.0f);
    EXPECT_EQ(copy->spatialBlend, 1.0f);
    EXPECT_EQ(copy->minDistance, 2.0f);
    EXPECT_EQ(copy->maxDistance, 20.0f);
    // Compared by address: the instance must point at the one loaded clip, not at a copy of it.
    EXPECT_EQ(copy->clip, theme);
    EXPECT_TRUE(copy->loop);
    EXPECT_FLOAT_EQ(copy->pitch, 0.5f);
    EXPECT_FLOAT_EQ(copy->volume(), 0.25f);
    EXPECT_TRUE(copy->isPlaying()) << "played when it woke";
    // The enabled flag stands beside the component's type in the template, not among its fields.
    EXPECT_FALSE(speaker->GetComponent<Host::AudioListener>()->enabled());
}

} // namespace
} // namespace HostTests
