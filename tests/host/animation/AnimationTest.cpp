#include "support/HostFixture.h"

#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationCurve.h"
#include "host/content/References.h"
#include "host/core/SceneObject.h"
#include "host/engine/Loop.h"
#include "host/time/Time.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <vector>

namespace HostTests {
namespace AnimationTests {
namespace {

using Host::AnimationCurve;
using Host::Keyframe;

// Curves hold no references.
class NoReferences final : public Host::References {
public:
    nlohmann::json Write(const Host::Object*) override { return nullptr; }
    Host::Object* Read(const nlohmann::json&) override { return nullptr; }
};

// Flat tangents give the smooth step between keys; equal tangents of the chord slope give the straight line;
// outside the keys the end values hold.
TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
    const AnimationCurve smooth({{1.0f, 2.0f}, {0.0f, 0.0f}});
    const AnimationCurve straight = AnimationCurve::Linear01();
    const AnimationCurve steep({{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {3.0f, 5.0f, 0.0f, 0.0f}});
    struct Case {
        const char* name;
        const AnimationCurve& curve;
        float time;
        float value;
    };
    const Case cases[] = {
        {"before the first key", smooth, -1.0f, 0.0f},
        {"on the first key (sorted)", smooth, 0.0f, 0.0f},
        {"smooth step, a quarter in", smooth, 0.25f, 2.0f * 0.15625f},
        {"smooth step, half way", smooth, 0.5f, 1.0f},
        {"after the last key", smooth, 7.0f, 2.0f},
        {"straight line", straight, 0.3f, 0.3f},
        {"straight line at its end", straight, 1.0f, 1.0f},
        {"out tangent lifts the start", steep, 0.25f, 0.15625f + 0.25f * 4.0f * 0.5625f},
        {"a later segment", steep, 2.0f, 3.0f},
        {"no keys", AnimationCurve(), 0.5f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.name;
    EXPECT_EQ(steep.firstKeyTime(), 0.0f);
    EXPECT_EQ(steep.lastKeyTime(), 3.0f);
    EXPECT_EQ(smooth.firstKeyTime(), 0.0f);
    EXPECT_EQ(AnimationCurve().lastKeyTime(), 0.0f);
}

// Replaced keys are sorted by time, keys of equal times in the order given, and evaluated as built ones are.
TEST(AnimationCurveTest, ReplacedKeysAreSortedAndEvaluatedAsBuiltOnes) {
    AnimationCurve curve = AnimationCurve::Linear01();
    const std::vector<Host::Keyframe> keys = {{0.5f, 1.0f}, {0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}};
    curve.SetKeys(keys);
    ASSERT_EQ(curve.keys().size(), 4u);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[1].value, 1.0f) << "equal times keep their order";
    EXPECT_EQ(curve.keys()[2].value, 0.0f);
    EXPECT_EQ(curve, AnimationCurve(keys));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f) << "halfway up to the first key at 0.5";
    EXPECT_EQ(curve.Evaluate(0.75f), 0.0f) << "from the last of the keys at 0.5";
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 0.0f);
    curve.SetKeys({});
    EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurveTest, ReadsKeysFromContentAndRefusesMalformedOnes) {
    NoReferences references;
    using Traits = Host::FieldTraits<AnimationCurve>;
    const AnimationCurve read = Traits::FromJson(nlohmann::json::parse("[[1, 1], [0, 0, 1, 2]]"), references);
    ASSERT_EQ(read.keys().size(), 2u);
    EXPECT_EQ(read.keys()[0], (Keyframe{0.0f, 0.0f, 1.0f, 2.0f}));
    EXPECT_EQ(read.keys()[1], (Keyframe{1.0f, 1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Traits::FromJson(Traits::ToJson(read, references), references), read);
    for (const char* bad : {"{}", "[[1]]", "[[0, 1, 2]]", "[[0, \"a\"]]", "[1, 2]", "[[0, 1, 2, 3, 4]]"})
        EXPECT_THROW(Traits::FromJson(nlohmann::json::parse(bad), references), std::invalid_argument) << bad;
}

// Each clip keeps its own speed and position; the playing clip advances by the scaled frame time times its
// speed and ends at either end.
TEST_F(HostTest, ClipStatesHoldSpeedAndPosition) {
    Host::AnimationClip idle;
    idle.SetName("Idle");
    idle.length = 1.0f;
    Host::AnimationClip wait;
    wait.SetName("Wait");
    wait.length = 2.0f;
    auto* player = Host::SceneObject::Create("Player")->AddComponent<Host::Animation>();
    player->clips = {&idle, &wait};

    EXPECT_FALSE(player->SetSpeed("Missing", 2.0f));
    EXPECT_FALSE(player->SetNormalizedTime("Missing", 0.5f));
    EXPECT_EQ(player->Speed("Wait"), 1.0f);
    ASSERT_TRUE(player->SetSpeed("Wait", 2.0f));
    ASSERT_TRUE(player->Play("Wait"));
    RunFrames(15);
    const float frame = engine.time().deltaTime();
    EXPECT_NEAR(player->normalizedTime(), 15.0f * frame * 2.0f / 2.0f, 1e-4f);
    ASSERT_TRUE(player->SetNormalizedTime("Wait", 0.75f));
    EXPECT_NEAR(player->time(), 1.5f, 1e-5f);
    EXPECT_NEAR(player->NormalizedTime("Wait"), 0.75f, 1e-5f);
    // A clip that is not playing only keeps the position.
    ASSERT_TRUE(player->SetNormalizedTime("Idle", 0.5f));
    EXPECT_NEAR(player->NormalizedTime("Idle"), 0.5f, 1e-5f);
    EXPECT_TRUE(player->IsPlaying("Wait"));
    RunFrames(static_cast<int>(0.5f / (frame * 2.0f)) + 2);
    EXPECT_FALSE(player->isPlaying()) << "the fast clip reached its end";

    ASSERT_TRUE(player->SetSpeed("Idle", -1.0f));
    ASSERT_TRUE(player->Play("Idle"));
    ASSERT_TRUE(player->SetNormalizedTime("Idle", 0.1f));
    RunFrames(static_cast<int>(0.1f / frame) + 2);
    EXPECT_FALSE(player->isPlaying()) << "played backwards, the clip ends at its start";
}

// A clip played at a negative speed starts from its end; either way a clip that ran out holds the frame it
// ended on, so its pose can still be read.
TEST_F(HostTest, ClipsPlayedBackwardsStartFromTheirEndAndEndedClipsHoldTheirLastFrame) {
    Host::AnimationClip close;
    close.SetName("Close");
    close.length = 0.5f;
    auto* player = Host::SceneObject::Create("Player")->AddComponent<Host::Animation>();
    player->clips = {&close};
    ASSERT_TRUE(player->SetSpeed("Close", -1.0f));
    ASSERT_TRUE(player->Play("Close"));
    EXPECT_FLOAT_EQ(player->NormalizedTime("Close"), 1.0f);
    RunFrames(2);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_LT(player->NormalizedTime("Close"), 1.0f);
    RunFrames(static_cast<int>(0.5f / engine.time().deltaTime()) + 2);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->NormalizedTime("Close"), 0.0f) << "ended on its first frame";

    ASSERT_TRUE(player->SetSpeed("Close", 1.0f));
    ASSERT_TRUE(player->Play("Close"));
    EXPECT_FLOAT_EQ(player->NormalizedTime("Close"), 0.0f);
    RunFrames(static_cast<int>(0.5f / engine.time().deltaTime()) + 2);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->NormalizedTime("Close"), 1.0f) << "ended on its last frame, not past it";
}

// A ClampForever clip stays playing at the end it reached, either way, so a new time and speed move it on;
// its events at the end are passed once, not at every held frame.
TEST_F(HostTest, AClampForeverClipIsHeldPlayingAtEitherEnd) {
    Host::AnimationClip turn;
    turn.SetName("Turn");
    turn.length = 0.25f;
    turn.wrapMode = Host::WrapMode::ClampForever;
    auto* player = Host::SceneObject::Create("Player")->AddComponent<Host::Animation>();
    player->clips = {&turn};
    engine.loop().SetFrameLength(1.0f / 64.0f);
    ASSERT_TRUE(player->Play("Turn"));
    const int through = 18;
    RunFrames(through);
    EXPECT_TRUE(player->IsPlaying("Turn"));
    EXPECT_FLOAT_EQ(player->NormalizedTime("Turn"), 1.0f);

    ASSERT_TRUE(player->SetSpeed("Turn", -2.0f));
    RunFrames(1);
    EXPECT_LT(player->NormalizedTime("Turn"), 1.0f) << "moved by its speed alone";
    RunFrames(through);
    EXPECT_TRUE(player->IsPlaying("Turn"));
    EXPECT_FLOAT_EQ(player->NormalizedTime("Turn"), 0.0f);
    ASSERT_TRUE(player->SetNormalizedTime("Turn", 1.0f));
    RunFrames(1);
    EXPECT_LT(player->NormalizedTime("Turn"), 1.0f);

    turn.wrapMode = Host::WrapMode::Once;
    RunFrames(through);
    EXPECT_FALSE(player->isPlaying()) << "other clips still end";
}

// A cross-fade moves the weight linearly from the clips playing to the one faded to, which starts from its
// beginning unless it plays already; a fade of no length is a plain play.
TEST_F(HostTest, CrossFadeMovesTheWeightOverItsLength) {
    engine.loop().SetFrameLength(0.1f);
    Host::AnimationClip idle;
    idle.SetName("Idle");
    idle.length = 5.0f;
    Host::AnimationClip walk;
    walk.SetName("Walk");
    walk.length = 5.0f;
    auto* player = Host::SceneObject::Create("Player")->AddComponent<Host::Animation>();
    player->clips = {&idle, &walk};

    EXPECT_FALSE(player->CrossFade("Missing", 0.4f));
    ASSERT_TRUE(player->Play("Idle"));
    RunFrames(2);
    ASSERT_TRUE(player->CrossFade("Walk", 0.4f));
    EXPECT_TRUE(player->IsPlaying("Walk"));
    EXPECT_EQ(player->time(), 0.0f);
    struct Step {
        float idle;
        float walk;
    };
    for (const Step& step : {Step{0.75f, 0.25f}, Step{0.5f, 0.5f}, Step{0.25f, 0.75f}, Step{0.0f, 1.0f}}) {
        RunFrames(1);
        EXPECT_NEAR(player->Weight("Idle"), step.idle, 1e-5f);
        EXPECT_NEAR(player->Weight("Walk"), step.walk, 1e-5f);
    }
    EXPECT_FALSE(player->isFading());

    // To the clip playing already: it goes on from where it is.
    const float walked = player->time();
    ASSERT_TRUE(player->CrossFade("Walk", 0.2f));
    EXPECT_EQ(player->time(), walked) << "not rewound";
    // Back half-way, then on again: each fade starts from the weights it finds.
    ASSERT_TRUE(player->CrossFade("Idle", 0.2f));
    RunFrames(1);
    EXPECT_NEAR(player->Weight("Idle"), 0.5f, 1e-5f);
    ASSERT_TRUE(player->CrossFade("Walk", 0.2f));
    RunFrames(1);
    EXPECT_NEAR(player->Weight("Walk"), 0.75f, 1e-5f);
    EXPECT_NEAR(player->Weight("Idle"), 0.25f, 1e-5f);

    ASSERT_TRUE(player->CrossFade("Idle", 0.0f));
    EXPECT_FALSE(player->isFading());
    EXPECT_EQ(player->Weight("Idle"), 1.0f);
    EXPECT_EQ(player->Weight("Walk"), 0.0f);
}

// A Loop clip wraps round to its other end instead of ending: forwards its time stays in [0, length),
// backwards in (0, length], and a frame that jumps over whole laps lands where the laps leave it. Every other
// wrap mode plays once through; a looping clip of no length, or one frozen at speed 0 on its end, does not
// wrap.
TEST_F(HostTest, LoopingClipsWrapRoundAndOthersPlayOnceThrough) {
    engine.loop().SetFrameLength(0.125f);
    Host::AnimationClip spin;
    spin.SetName("Spin");
    spin.length = 0.5f;
    auto* player = Host::SceneObject::Create("Player")->AddComponent<Host::Animation>();
    player->clips = {&spin};
    const auto played = [&](float speed, int frames) {
        player->SetSpeed("Spin", speed);
        player->Play("Spin");
        std::vector<float> times;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            times.push_back(player->NormalizedTime("Spin"));
        }
        return times;
    };

    spin.wrapMode = Host::WrapMode::Loop;
    EXPECT_EQ(played(1.0f, 6), (std::vector<float>{0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f}));
    EXPECT_TRUE(player->IsPlaying("Spin"));
    EXPECT_EQ(played(-1.0f, 6), (std::vector<float>{0.75f, 0.5f, 0.25f, 1.0f, 0.75f, 0.5f}))
        << "backwards, its start is its end";
    EXPECT_TRUE(player->IsPlaying("Spin"));
    // 1.25 and then 2.25 lengths a frame.
    EXPECT_EQ(played(5.0f, 1), std::vector<float>{0.25f});
    EXPECT_EQ(played(9.0f, 1), std::vector<float>{0.25f});
    EXPECT_EQ(played(-9.0f, 1), std::vector<float>{0.75f});

    ASSERT_TRUE(player->SetSpeed("Spin", 0.0f));
    ASSERT_TRUE(player->SetNormalizedTime("Spin", 1.0f));
    RunFrames(2);
    EXPECT_TRUE(player->IsPlaying("Spin"));
    EXPECT_EQ(player->NormalizedTime("Spin"), 1.0f) << "frozen on its end, it stays there";

    // ClampForever stays playing at its end (its own test above).
    for (const Host::WrapMode once : {Host::WrapMode::Default, Host::WrapMode::Once, Host::WrapMode::PingPong}) {
        spin.wrapMode = once;
        EXPECT_EQ(played(1.0f, 6), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}))
            << static_cast<int>(once);
        EXPECT_FALSE(player->isPlaying());
    }

    spin.wrapMode = Host::WrapMode::Loop;
    spin.length = 0.0f;
    ASSERT_TRUE(player->SetSpeed("Spin", 1.0f));
    ASSERT_TRUE(player->Play("Spin"));
    RunFrames(1);
    EXPECT_FALSE(player->isPlaying()) << "no length, nothing to go round";
}

} // namespace
// A queued clip starts from its beginning once the playing one ends, at once when nothing plays; playing,
// cross-fading or stopping drops it, and a later queue replaces an earlier one.
TEST_F(HostTest, AQueuedClipFollowsThePlayingOneUnlessSomethingElseIsPlayed) {
    engine.loop().SetFrameLength(0.1f);
    Host::AnimationClip prepare;
    prepare.SetName("Prepare");
    prepare.length = 0.45f;
    Host::AnimationClip work;
    work.SetName("Work");
    work.length = 2.0f;
    Host::AnimationClip stop;
    stop.SetName("Stop");
    stop.length = 1.0f;
    auto* player = Host::SceneObject::Create("Player")->AddComponent<Host::Animation>();
    player->clips = {&prepare, &work, &stop};

    EXPECT_FALSE(player->PlayQueued("Missing"));
    ASSERT_TRUE(player->PlayQueued("Work"));
    EXPECT_TRUE(player->IsPlaying("Work")) << "nothing played, so it plays at once";
    EXPECT_EQ(player->queuedClip(), nullptr);

    ASSERT_TRUE(player->Play("Prepare"));
    ASSERT_TRUE(player->PlayQueued("Stop"));
    ASSERT_TRUE(player->PlayQueued("Work"));
    EXPECT_EQ(player->queuedClip(), &work) << "the later queue replaces the earlier";
    RunFrames(4);
    EXPECT_TRUE(player->IsPlaying("Prepare"));
    RunFrames(1);
    EXPECT_TRUE(player->IsPlaying("Work")) << "Prepare ended in this frame";
    EXPECT_EQ(player->time(), 0.0f) << "from its start";
    EXPECT_EQ(player->queuedClip(), nullptr);

    for (int drop = 0; drop < 3; ++drop) {
        ASSERT_TRUE(player->Play("Prepare"));
        ASSERT_TRUE(player->PlayQueued("Work"));
        if (drop == 0) player->Play("Stop");
        if (drop == 1) player->CrossFade("Stop", 0.2f);
        if (drop == 2) player->Stop();
        EXPECT_EQ(player->queuedClip(), nullptr) << drop;
        RunFrames(12);
        EXPECT_FALSE(player->IsPlaying("Work")) << drop;
    }
}

} // namespace AnimationTests
} // namespace HostTests
