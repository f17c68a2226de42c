#include "EffectsFixture.h"

#include "game/core/GameContext.h"
#include "game/core/gameplay/BaseLevel.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/effects/SoundMixer.h"
#include "game/effects/VisibleListener.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Transform.h"
#include "host/engine/Loop.h"
#include "host/render/MeshRenderer.h"
#include "host/time/Time.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace EffectsTests {
namespace {

namespace Effects = Assets::Scripts::Effects;
using Effects::BubbleSpeakEffect;

// A speaker under a level: its bubble scales the mouth and babbles on a loop of 2.5 s at 8000 samples a
// second, authored at volume 0.8; frames of 1/8 s; the Effects group at 0.5.
class BubbleTest : public EffectsTest {
protected:
    BubbleTest() {
        engine.loop().SetFrameLength(0.125f);
        babble.SetName("Babble");
        babble.length = 2.5f;
        babble.frequency = 8000;
        Host::SceneObject* level = Host::SceneObject::Create("Level");
        level->AddComponent<Assets::Scripts::Core::Gameplay::BaseLevel>();
        Effects::SoundMixer::Of(Assets::Scripts::Core::GameContext::Current()).SetVolume(0.5f,
                                                                                  Effects::SoundGroup::Effects);
        Host::SceneObject* speaker = Host::SceneObject::Create("Speaker", &level->transform());
        mouth = &Host::SceneObject::Create("Mouth", &speaker->transform())->transform();
        Host::SceneObject* talk = Host::SceneObject::Create("Talk", &speaker->transform());
        source = talk->AddComponent<Host::AudioSource>();
        source->clip = &babble;
        source->loop = true;
        source->SetVolume(0.8f);
        Host::SceneObject* holder = Host::SceneObject::Create("Bubble", &speaker->transform());
        holder->SetActive(false);
        bubble = holder->AddComponent<BubbleSpeakEffect>();
        bubble->Root = mouth;
        bubble->Talk = talk->AddComponent<Effects::AudioSourceExtended>();
        holder->SetActive(true);
        updated = bubble->OnUpdate.Subscribe([this] { seen.push_back(mouth->localScale().x); });
    }

    float Scale() const { return mouth->localScale().x; }

    Host::AudioClip babble;
    Host::Transform* mouth = nullptr;
    Host::AudioSource* source = nullptr;
    BubbleSpeakEffect* bubble = nullptr;
    std::vector<float> seen;
    Nodus::Subscription updated;
};

// A line lasts its word count over TalkSpeed, however long its words; a double blank makes an empty word.
TEST_F(BubbleTest, ALineLastsItsWordsOverTheTalkSpeed) {
    struct Case {
        const char* text;
        float speed;
        float seconds;
    };
    const Case cases[] = {
        {"Hello there, robot", 3.0f, 1.0f},
        {"a bb ccc dddd eeeee ffffff g hh iii jjjj kkkkk llllll", 3.0f, 4.0f},
        {"a b c d e f g h i j k l", 3.0f, 4.0f},
        {"aa  bb", 3.0f, 1.0f},
        {"one two three four", 8.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bubble->TalkSpeed = c.speed;
        bubble->Activate(c.text);
        EXPECT_FLOAT_EQ(bubble->Duration(), c.seconds);
        const int frames = static_cast<int>(c.seconds / 0.125f);
        RunFrames(frames - 1);
        EXPECT_TRUE(bubble->enabled());
        EXPECT_TRUE(bubble->Talk->IsPlaying());
        RunFrames(1);
        EXPECT_FALSE(bubble->enabled()) << "over with its time";
        EXPECT_FALSE(bubble->Talk->IsPlaying()) << "the babble ends with it";
        EXPECT_EQ(Scale(), 1.0f);
    }
}

// Each word peaks in proportion to its length, the longest at 1 + ScaleValue, and falls back to scale 1
// once 0.3 of its share of the line has passed; the babble's volume and pitch follow the pulse.
TEST_F(BubbleTest, EachWordPulsesByItsLengthAndTheBabbleFollows) {
    struct Case {
        const char* text;
        int frames;
        float scale;
    };
    // Eight units each, so that every eighth of a second is an eighth of the line: "bb aaaa " has its long
    // word from 0.25 to 0.4, "aaaa bb " its short one from 0.5.
    const Case cases[] = {
        {"bb aaaa ", 2, 1.05f},
        {"aaaa bb ", 4, 1.025f},
        {"bb aaaa ", 4, 1.0f},
        {"bb aaaa ", 6, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " after " + std::to_string(c.frames));
        bubble->Activate(c.text);
        RunFrames(c.frames);
        EXPECT_FLOAT_EQ(Scale(), c.scale);
        EXPECT_FLOAT_EQ(bubble->Talk->VolumeScale(), c.scale);
        EXPECT_FLOAT_EQ(bubble->Talk->PitchScale(), c.scale);
        EXPECT_FLOAT_EQ(source->volume(), c.scale * 0.5f * 0.8f);
        bubble->Stop();
    }
    bubble->Activate("bb aaaa ");
    RunFrames(3);
    EXPECT_GT(Scale(), 1.0f) << "the long word still sounds at 0.375";
    EXPECT_LT(Scale(), 1.05f);
}

// The keys of a line: a peak and an end per word, where the letters before it end (blanks not counted); an
// empty word a pair at 0.
TEST_F(BubbleTest, TheCurveHoldsAPeakAndAnEndPerWord) {
    bubble->Activate("aa  bb");
    const std::vector<Host::Keyframe>& keys = bubble->Curve().keys();
    const std::vector<std::pair<float, float>> expected = {
        {0.0f, 1.0f}, {0.1f, 0.0f}, {2.0f / 6.0f, 0.0f}, {2.0f / 6.0f, 0.0f}, {2.0f / 6.0f, 1.0f},
        {2.0f / 6.0f + 0.1f, 0.0f}};
    ASSERT_EQ(keys.size(), expected.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(keys[i].time, expected[i].first);
        EXPECT_FLOAT_EQ(keys[i].value, expected[i].second);
        EXPECT_EQ(keys[i].inTangent, 0.0f);
        EXPECT_EQ(keys[i].outTangent, 0.0f);
    }
}

// The subscribers see every frame of a line, the last one once at scale 1; Stop ends a line at once without
// telling them.
TEST_F(BubbleTest, TheSubscribersSeeEveryFrameOfALineButNotAStop) {
    bubble->Activate("Hello there, robot");
    RunFrames(12);
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_GT(*std::max_element(seen.begin(), seen.end()), 1.0f);

    seen.clear();
    bubble->Activate("bb aaaa ");
    RunFrames(2);
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_GT(Scale(), 1.0f);
    bubble->Stop();
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(bubble->enabled());
    EXPECT_FALSE(bubble->Talk->IsPlaying());
    RunFrames(4);
    EXPECT_EQ(seen.size(), 2u);
}

// The babble starts at sample fmod(N, C) / C x P of its loop for a line of N words, so lines of different
// lengths start at different places; a line given while one runs replaces it.
TEST_F(BubbleTest, TheBabbleStartsWhereTheWordCountFallsInItsLoop) {
    struct Case {
        const char* text;
        int sample;
    };
    // C = 2.5 s, P = 20000 samples.
    for (const Case& c : {Case{"one two three", 4000}, Case{"a b c d e", 0}, Case{"x", 8000},
                          Case{"a b c d e f g", 16000}}) {
        SCOPED_TRACE(c.text);
        bubble->Activate(c.text);
        EXPECT_TRUE(bubble->Talk->IsPlaying());
        EXPECT_EQ(source->timeSamples(), c.sample);
        EXPECT_FLOAT_EQ(source->volume(), bubble->Talk->VolumeScale() * 0.5f * 0.8f);
        const float pitch = source->pitch;
        RunFrames(1);
        EXPECT_NEAR(source->timeSamples(), c.sample + 1000.0f * pitch, 1.0f) << "and plays on from there";
    }
}

// What cannot pulse does not: a line without letters, a talk speed of 0 or less, a babble clip without
// length. The bubble stays at rest and silent.
TEST_F(BubbleTest, ALineThatCannotPulseLeavesTheBubbleAtRest) {
    struct Case {
        const char* text;
        float speed;
        float clipLength;
    };
    for (const Case& c : {Case{"", 3.0f, 2.5f}, Case{"   ", 3.0f, 2.5f}, Case{"Hello", 0.0f, 2.5f},
                          Case{"Hello", -3.0f, 2.5f}, Case{"Hello", std::nanf(""), 2.5f},
                          Case{"Hello", 3.0f, 0.0f}}) {
        SCOPED_TRACE(std::string("'") + c.text + "' " + std::to_string(c.speed) + " " +
                     std::to_string(c.clipLength));
        bubble->Activate("bb aaaa ");
        RunFrames(2);
        bubble->TalkSpeed = c.speed;
        babble.length = c.clipLength;
        bubble->Activate(c.text);
        RunFrames(2);
        EXPECT_FALSE(bubble->enabled());
        EXPECT_EQ(Scale(), 1.0f);
        EXPECT_FALSE(bubble->Talk->IsPlaying());
        bubble->TalkSpeed = 3.0f;
        babble.length = 2.5f;
    }
    EXPECT_EQ(bubble->Activations(), 12);
}

// Without a talk sound the bubble pulses silently.
TEST_F(BubbleTest, ABubbleWithoutTalkPulsesSilently) {
    bubble->Talk = nullptr;
    bubble->Activate("bb aaaa ");
    RunFrames(2);
    EXPECT_FLOAT_EQ(Scale(), 1.05f);
    EXPECT_FALSE(source->isPlaying());
}

// The listener tells its subscribers when its object's renderer starts and stops being seen.
TEST_F(EffectsTest, AVisibleListenerTellsWhenItsObjectIsSeenOrNot) {
    Host::SceneObject* rings = Host::SceneObject::Create("Rings");
    auto* renderer = rings->AddComponent<Host::MeshRenderer>();
    auto* listener = rings->AddComponent<Effects::VisibleListener>();
    std::vector<std::pair<Effects::VisibleListener*, bool>> told;
    Nodus::Subscription watching =
        listener->OnVisibleStateChanged.Subscribe([&](Effects::VisibleListener* sender, bool visible) {
            told.emplace_back(sender, visible);
        });

    RunFrames(1);
    renderer->SetEnabled(false);
    listener->SetEnabled(false);
    renderer->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(told, (std::vector<std::pair<Effects::VisibleListener*, bool>>{
                        {listener, true}, {listener, false}, {listener, true}}));
    watching.Reset();
    renderer->SetVisible(false);
    EXPECT_EQ(told.size(), 3u) << "nobody is told once the subscription is gone";
}

} // namespace
} // namespace EffectsTests
