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
        source->clip = &clip;
        engine.loop().SetFrameLength(0.25f);
    }

    Host::AudioClip clip;
    Host::AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ThePlayPositionAdvancesWithUnscaledTimeAndStopsAtTheEnd) {
    source->Play();
    engine.time().SetTimeScale(0.0f);
    RunFrames(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.75f) << "sound goes on while the game's time stands";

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

TEST_F(AudioSourceTest, TheVolumeStaysWithinZeroAndOne) {
    struct Case {
        float set, read;
    };
    for (const Case& c : {Case{0.3f, 0.3f}, Case{1.5f, 1.0f}, Case{-2.0f, 0.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          Case{std::numeric_limits<float>::infinity(), 1.0f}}) {
        source->SetVolume(c.set);
        EXPECT_EQ(source->volume(), c.read) << c.set;
    }
}

TEST_F(AudioSourceTest, ClipsAndSourcesReadFromContent) {
    Write("music/Theme.asset", R"({"type": "AudioClip", "fields": {"length": 95.5}})");
    Write("templates/Speaker.json", R"({"components": [
        {"type": "AudioSource", "fields": {"clip": {"asset": "music/Theme"}, "loop": true, "pitch": 0.5,
                                           "volume": 0.25, "playOnAwake": true}},
        {"type": "AudioListener", "enabled": false}]})");

    Host::SceneObject* speaker = Host::Instantiate(*engine.resources().LoadTemplate("Speaker"));

    const auto* theme = engine.resources().Load<Host::AudioClip>("music/Theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_FLOAT_EQ(theme->length, 95.5f);
    const auto* copy = speaker->GetComponent<Host::AudioSource>();
    EXPECT_EQ(copy->clip, theme);
    EXPECT_TRUE(copy->loop);
    EXPECT_FLOAT_EQ(copy->pitch, 0.5f);
    EXPECT_FLOAT_EQ(copy->volume(), 0.25f);
    EXPECT_TRUE(copy->isPlaying()) << "played when it woke";
    EXPECT_FALSE(speaker->GetComponent<Host::AudioListener>()->enabled());
}

} // namespace
} // namespace HostTests
