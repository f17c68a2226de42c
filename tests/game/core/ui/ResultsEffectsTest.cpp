/*
 * Steps the effects of the results screen by hand and checks them frame by frame: the counting of
 * numbers, the icon pulse, the growing item icon, the medal clip and the skins of an item icon.
 * The effects share one contract: Advance takes the frame time and returns true once the effect is
 * over, and the loops here stop calling it then. The counting tests need no application, while the
 * others build scene objects on a started one.
 */
#include "support/ShellFixture.h"

#include "game/core/ui/common/UIAnimationPlayer.h"
#include "game/core/ui/game/UIGameSuccessAchievement.h"
#include "game/core/ui/game/UIGameSuccessEffects.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationCurve.h"
#include "host/animation/AnimationState.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace ShellTests {
namespace {

using Core::UI::CalculateEffect;
using Core::UI::GetAchievementAnimationEffect;
using Core::UI::ScaleEffect;
using Core::UI::UIAnimationPlayer;
using Core::UI::UIGameSuccessPanel_Achievement;
using Core::UI::UIGetUniqueItemEffect;

// From a step's place 0..1 to the percentage 0..100 of the effect time, in a straight line.
Host::AnimationCurve StraightSteps() { return Host::AnimationCurve({{0.0f, 0.0f, 100.0f, 100.0f}, {1.0f, 100.0f, 100.0f, 100.0f}}); }
// The same ends with flat tangents: the steps crowd at both ends of the count.
Host::AnimationCurve EasedSteps() { return Host::AnimationCurve({{0.0f, 0.0f}, {1.0f, 100.0f}}); }

// Reads the planned times without advancing the effect, so the plan can be tested apart from the
// frames.
std::vector<float> StepTimes(const CalculateEffect& effect) {
    std::vector<float> times;
    for (int i = 0; i < effect.StepCount(); ++i) times.push_back(effect.StepTime(i));
    return times;
}

TEST(ResultsCountTest, StepsAndTheirTimesFollowTheCountAndTheCurve) {
    struct Case {
        float start, stop;
        Host::AnimationCurve curve;
        float effectTime;
        std::vector<float> times;
    };
    std::vector<float> fifteen;
    // Forty counts are shown in 15 steps over 1.5 s. The first step lies at 0 and the last at the
    // end, so there are 14 gaps of about 0.107 s.
    for (int i = 0; i < 15; ++i) fifteen.push_back(1.5f * static_cast<float>(i) / 14.0f);
    // Five counts take 0.5 s, 0.1 s each, with steps at places 0, 1/4, 1/2, 3/4 and 1; the
    // straight curve puts the second at 0.125 s. The eased curve gives 15.625 percent at 1/4, so
    // 0.078125 s. Fractions are dropped, so 5.9 counts like 5 and 0.7 gives no step. A single step
    // comes at the end of its 0.1 s, not at 0, and a range running backwards has none.
    const std::vector<Case> cases = {
        {0, 5, StraightSteps(), 0.5f, {0.0f, 0.125f, 0.25f, 0.375f, 0.5f}},
        {0, 40, StraightSteps(), 1.5f, fifteen},
        {0, 5, EasedSteps(), 0.5f, {0.0f, 0.078125f, 0.25f, 0.421875f, 0.5f}},
        {0, 5.9f, StraightSteps(), 0.5f, {0.0f, 0.125f, 0.25f, 0.375f, 0.5f}},
        {0, 1, StraightSteps(), 0.1f, {0.1f}},
        {10, 12, StraightSteps(), 0.2f, {0.0f, 0.2f}},
        {0, 0.7f, StraightSteps(), 0.0f, {}},
        {5, 2, StraightSteps(), 0.0f, {}},
    };
    for (const Case& c : cases) {
        const CalculateEffect effect(c.start, c.stop, c.curve, {});
        EXPECT_FLOAT_EQ(effect.EffectTime(), c.effectTime) << c.start << ".." << c.stop;
        const std::vector<float> times = StepTimes(effect);
        ASSERT_EQ(times.size(), c.times.size()) << c.start << ".." << c.stop;
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], c.times[i], 1e-5f) << c.start << ".." << c.stop << " step " << i;
    }
}

// The frame (from 1) at which each step fired, and what it was told.
std::vector<std::pair<int, std::pair<int, int>>> RunCount(float stop, const Host::AnimationCurve& curve, float frameTime,
                                                          int frames, bool* ended) {
    // The callback takes the frame number by reference, so each entry holds the frame that was
    // running when its step fired.
    std::vector<std::pair<int, std::pair<int, int>>> fired;
    int frame = 0;
    CalculateEffect effect(0.0f, stop, curve, [&](int step, int count) { fired.push_back({frame, {step, count}}); });
    *ended = false;
    for (frame = 1; frame <= frames && !*ended; ++frame) *ended = effect.Advance(frameTime);
    return fired;
}

TEST(ResultsCountTest, OneStepAtMostFiresAFrameOnceItsTimeIsPassedAndTheLastEndsTheCount) {
    bool ended = false;
    // Frames of 0.25 s pass a step's time each frame: late steps still come one a frame.
    using Fired = std::vector<std::pair<int, std::pair<int, int>>>;
    // After two frames the clock is at 0.5 s and all five steps are due, yet only the second fires
    // then; the rest follow in frames 3 to 5.
    EXPECT_EQ(RunCount(5, StraightSteps(), 0.25f, 20, &ended),
              (Fired{{1, {0, 5}}, {2, {1, 5}}, {3, {2, 5}}, {4, {3, 5}}, {5, {4, 5}}}));
    EXPECT_TRUE(ended);

    // Steps 0.107 s apart in frames of 0.05 s: every other frame.
    const Fired slow = RunCount(40, StraightSteps(), 0.05f, 9, &ended);
    // The frame's own time counts before the check: the step due at 0.107 s waits through frame 2,
    // at 0.10 s, and fires in frame 3, at 0.15 s. Nine frames make 0.45 s, enough for steps up to
    // 0.429 s.
    ASSERT_EQ(slow.size(), 5u);
    for (std::size_t i = 0; i < slow.size(); ++i) {
        EXPECT_EQ(slow[i].first, static_cast<int>(2 * i + 1)) << "step " << i;
        EXPECT_EQ(slow[i].second, (std::pair<int, int>{static_cast<int>(i), 15}));
    }
    EXPECT_FALSE(ended);
}

TEST(ResultsCountTest, NothingToCountOrACurveWithoutKeysEndsAtOnceWithoutSteps) {
    // A stop of 0.5 holds no whole count. The stop of 8 would give steps, so there it is the curve
    // without keys that ends the effect.
    for (const auto& [stop, curve] : std::vector<std::pair<float, Host::AnimationCurve>>{
             {0.0f, StraightSteps()}, {0.5f, StraightSteps()}, {8.0f, Host::AnimationCurve()}}) {
        bool ended = false;
        EXPECT_TRUE(RunCount(stop, curve, 0.1f, 1, &ended).empty()) << stop;
        EXPECT_TRUE(ended) << stop;
    }
}

class ResultsEffectsTest : public ShellTest {
protected:
    ResultsEffectsTest() : application(StartApplication()) {}
    ApplicationController& application;
};

TEST_F(ResultsEffectsTest, APulseShrinksBackAndOnlyAnAutoStoppingEffectEnds) {
    auto* rect = Host::SceneObject::Create("Icon")->AddComponent<Host::RectTransform>();
    for (bool autoStop : {false, true}) {
        ScaleEffect effect(rect);
        effect.SetAutoStop(autoStop);
        effect.SetMaxScale();
        std::vector<float> scales;
        bool ended = false;
        // The effect without auto stop never reports an end, so the loop needs its own limit of
        // four frames.
        for (int i = 0; i < 4 && !ended; ++i) {
            ended = effect.Advance(0.125f);
            scales.push_back(rect->transform().localScale().x);
            EXPECT_EQ(rect->transform().localScale().y, scales.back());
            EXPECT_EQ(rect->transform().localScale().z, scales.back());
        }
        ASSERT_GE(scales.size(), 2u);
        // The first Advance shows the full 1.2 and later ones shrink it by 0.125 in 0.125 s, to
        // 1.075. One more step would give 0.95, which is held at 1.0. With auto stop the end is
        // reported on the second frame, with the scale still at 1.075.
        EXPECT_FLOAT_EQ(scales[0], 1.2f);
        EXPECT_FLOAT_EQ(scales[1], 1.075f);
        EXPECT_EQ(ended, autoStop);
        EXPECT_EQ(scales.size(), autoStop ? 2u : 4u);
        if (!autoStop) {
            EXPECT_FLOAT_EQ(scales.back(), 1.0f) << "never below its own size";
        }
    }
}

TEST_F(ResultsEffectsTest, AnItemIconShowsAndGrowsFromLargeAndFadedTowardsItsOwnLook) {
    Host::SceneObject* object = Host::SceneObject::Create("Item");
    auto* image = object->AddComponent<Host::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 0.9f};
    object->SetActive(false);
    UIGetUniqueItemEffect effect(image);
    // Half a second in frames of 0.125 s makes four quarters, so both scale and alpha move by
    // 0.125 a frame.
    effect.mDuration = 0.5f;
    effect.Begin();
    EXPECT_TRUE(object->activeSelf());
    std::vector<std::pair<float, float>> looks;
    bool ended = false;
    for (int i = 0; i < 8 && !ended; ++i) {
        ended = effect.Advance(0.125f);
        if (!ended) looks.push_back({image->transform().localScale().x, image->color.a});
    }
    EXPECT_TRUE(ended);
    // The first frame shows the start values, as with the pulse. Alpha runs from 0.5 without
    // regard to the image's own 0.9, while red and blue stay as they were.
    EXPECT_EQ(looks, (std::vector<std::pair<float, float>>{{1.5f, 0.5f}, {1.375f, 0.625f}, {1.25f, 0.75f}, {1.125f, 0.875f}}));
    // The fifth Advance only reports the end and leaves the scale of the fourth frame, so the icon
    // is not brought to 1.0 by the effect itself.
    EXPECT_EQ(image->transform().localScale().z, 1.125f);
    EXPECT_FLOAT_EQ(image->color.r, 0.2f);
    EXPECT_FLOAT_EQ(image->color.b, 0.6f);
}

TEST_F(ResultsEffectsTest, AMedalClipPlaysThroughOnceAndOneWithoutLengthEndsAtOnce) {
    Host::AnimationClip clip;
    // The tests find the animation state by this name.
    clip.SetName("Medal");
    Host::SceneObject* object = Host::SceneObject::Create("Medal");
    auto* animation = object->AddComponent<Host::Animation>();
    animation->clips = {&clip};
    animation->clip = &clip;
    auto* player = object->AddComponent<UIAnimationPlayer>();
    player->Animation = animation;

    clip.length = 1.0f;
    GetAchievementAnimationEffect effect(player);
    effect.Begin();
    std::vector<float> times;
    bool ended = false;
    for (int i = 0; i < 8 && !ended; ++i) {
        ended = effect.Advance(0.25f);
        times.push_back(animation->GetState("Medal")->normalizedTime());
    }
    EXPECT_TRUE(ended);
    // Each Advance shows the place reached before its own frame time is added, so a clip of 1 s
    // takes five calls of 0.25 s and the last one lands on the end.
    EXPECT_EQ(times, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));

    // With no length there is no fraction to work out; the first Advance goes to the end pose and
    // finishes.
    clip.length = 0.0f;
    GetAchievementAnimationEffect empty(player);
    empty.Begin();
    EXPECT_TRUE(empty.Advance(0.25f));
    EXPECT_EQ(animation->GetState("Medal")->normalizedTime(), 1.0f);

    clip.length = 2.0f;
    GetAchievementAnimationEffect skipped(player);
    // Needs neither Begin nor Advance: the skip puts the clip at its end directly, whatever its
    // length.
    skipped.PlayToEndInstantly();
    EXPECT_EQ(animation->GetState("Medal")->normalizedTime(), 1.0f);
}

TEST_F(ResultsEffectsTest, AnItemIconShowsItsOutlineWhileUnknownAndTheTintedIconOnceOpen) {
    Host::SceneObject* root = Host::SceneObject::Create("Achievement");
    auto* icon = root->AddComponent<UIGameSuccessPanel_Achievement>();
    // Holds the addresses of the three fields, so the loop can fill each with an image of its own.
    Host::Image** parts[] = {&icon->StrokeIconImg, &icon->IconImg, &icon->UnknownIconImg};
    for (Host::Image** part : parts) *part = Host::SceneObject::Create("Part", &root->transform())->AddComponent<Host::Image>();
    icon->UnknownIconImgColor = {0.3f, 0.3f, 0.3f, 0.5f};
    icon->OpenIconImgColor = {1.0f, 0.9f, 0.8f, 1.0f};
    Host::Sprite item;
    Host::Sprite* sprite = &item;
    // The picture goes to the icon and its outline; the image for the unknown state is left
    // without one.
    icon->SetIcon(sprite);
    EXPECT_EQ(icon->IconImg->sprite, sprite);
    EXPECT_EQ(icon->StrokeIconImg->sprite, sprite);
    EXPECT_EQ(icon->UnknownIconImg->sprite, nullptr);

    struct Case {
        UIGameSuccessPanel_Achievement::Skin skin;
        bool stroke, unknown;
        float red;
    };
    // Open comes again after Unknown, to show that the outline and the unknown mark are taken away
    // again and the tint restored.
    for (const Case& c : {Case{UIGameSuccessPanel_Achievement::Skin::Open, false, false, 1.0f},
                          Case{UIGameSuccessPanel_Achievement::Skin::Unknown, true, true, 0.3f},
                          Case{UIGameSuccessPanel_Achievement::Skin::Open, false, false, 1.0f}}) {
        // Switched off before each skin, so the check below proves that SetSkin turns the icon on
        // and does not merely find it on.
        icon->IconImg->sceneObject().SetActive(false);
        icon->SetSkin(c.skin);
        EXPECT_EQ(icon->StrokeIconImg->sceneObject().activeSelf(), c.stroke);
        EXPECT_EQ(icon->UnknownIconImg->sceneObject().activeSelf(), c.unknown);
        EXPECT_TRUE(icon->IconImg->sceneObject().activeSelf());
        // The red channel is enough to tell the tints apart: 1.0 for the open colour and 0.3 for
        // the unknown one.
        EXPECT_EQ(icon->IconImg->color.r, c.red);
    }
}

} // namespace
} // namespace ShellTests
