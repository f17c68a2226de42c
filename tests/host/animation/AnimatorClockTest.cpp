/*
 * Checks how an Animator's playback time moves and which clip it picks for a placeholder. One test
 * walks a table of cases, giving each its own animator and either four frames or a direct Update
 * call, then compares playbackTime. The other stacks two override sets over a shared base set and
 * switches the animator between them, so ClipFor has to resolve through whichever set is current.
 */
#include "support/HostFixture.h"

#include "host/animation/AnimationClip.h"
#include "host/animation/Animator.h"
#include "host/animation/AnimatorController.h"
#include "host/content/Resources.h"
#include "host/core/SceneObject.h"
#include "host/time/Time.h"

namespace HostTests {
namespace AnimatorClockTests {
namespace {

class AnimatorClockTest : public HostTest {
protected:
    Host::Animator* animator = Host::SceneObject::Create("Figure")->AddComponent<Host::Animator>();
};

// Frames advance the machine by the clock of its mode, times its speed; an advance moves it at once; a
// switched-off animator stands still.
TEST_F(AnimatorClockTest, FramesAdvanceByTheClockOfTheModeAndAnAdvanceAtOnce) {
    const float frame = engine.loop().frameLength();
    struct Case {
        const char* name;
        Host::AnimatorUpdateMode mode;
        float timeScale;
        float speed;
        bool enabled;
        float advance;
        float expected;
    };
    // Expected times are the clock's delta times the speed, summed: half speed over 4 frames gives
    // 4 * 0.5 = 2 frame lengths, and an advance of 1.5 at speed 2 gives 3.0. The two advanced rows
    // pair Update with a zero time scale and with a disabled animator, so they show that neither
    // holds a direct advance back.
    const Case cases[] = {
        {"scaled, running", Host::AnimatorUpdateMode::Normal, 1.0f, 1.0f, true, 0.0f, 4.0f * frame},
        {"scaled, paused", Host::AnimatorUpdateMode::Normal, 0.0f, 1.0f, true, 0.0f, 0.0f},
        {"unscaled, paused", Host::AnimatorUpdateMode::UnscaledTime, 0.0f, 1.0f, true, 0.0f, 4.0f * frame},
        {"unscaled, half speed", Host::AnimatorUpdateMode::UnscaledTime, 0.0f, 0.5f, true, 0.0f,
         2.0f * frame},
        {"switched off", Host::AnimatorUpdateMode::UnscaledTime, 1.0f, 1.0f, false, 0.0f, 0.0f},
        {"advanced while paused", Host::AnimatorUpdateMode::Normal, 0.0f, 1.0f, true, 1.5f, 1.5f},
        {"advanced at double speed", Host::AnimatorUpdateMode::UnscaledTime, 1.0f, 2.0f, false, 1.5f, 3.0f},
    };
    for (const Case& c : cases) {
        // A new animator per case starts its playback time afresh; the figures of earlier cases
        // stay in place but are not read again.
        auto* figure = Host::SceneObject::Create(c.name)->AddComponent<Host::Animator>();
        figure->updateMode = c.mode;
        figure->speed = c.speed;
        figure->SetEnabled(c.enabled);
        engine.time().SetTimeScale(c.timeScale);
        // An advance of zero stands for running frames instead, so a row cannot ask for Update(0).
        if (c.advance > 0.0f)
            figure->Update(c.advance);
        else
            RunFrames(4);
        EXPECT_NEAR(figure->playbackTime(), c.expected, 1e-5f) << c.name;
    }
}

// An override set stands its own clips in for the machine's; an animator given another set plays other clips
// where the machine names the same placeholder.
TEST_F(AnimatorClockTest, OverrideSetsStandTheirClipsInForTheMachines) {
    Host::AnimationClip run;
    Host::AnimationClip runEmpty;
    Host::AnimationClip runWithGun;
    Host::AnimationClip idle;
    Host::AnimatorOverrideController base;
    Host::AnimationClip baseIdle;
    base.Set(&idle, &baseIdle);
    Host::AnimatorOverrideController emptyHands;
    emptyHands.runtimeAnimatorController = &base;
    emptyHands.Set(&run, &runEmpty);
    Host::AnimatorOverrideController withGun;
    withGun.runtimeAnimatorController = &base;
    withGun.Set(&run, &runWithGun);

    EXPECT_EQ(animator->ClipFor(&run), &run) << "without a machine every clip plays as it is";
    animator->runtimeAnimatorController = &emptyHands;
    EXPECT_EQ(animator->ClipFor(&run), &runEmpty);
    EXPECT_EQ(animator->ClipFor(&idle), &baseIdle) << "what the set leaves, the machine below decides";
    animator->runtimeAnimatorController = &withGun;
    EXPECT_EQ(animator->ClipFor(&run), &runWithGun);

    // With its own entry gone, withGun passes run down to base, which overrides only idle, so run
    // comes back as itself.
    withGun.Set(&run, nullptr);
    EXPECT_EQ(withGun.Get(&run), nullptr) << "a clip of none removes the override";
    EXPECT_EQ(animator->ClipFor(&run), &run);
    withGun.Set(&run, &runEmpty);
    withGun.Set(&run, &runWithGun);
    EXPECT_EQ(animator->ClipFor(&run), &runWithGun) << "set again, the last clip counts";
}

} // namespace
} // namespace AnimatorClockTests
} // namespace HostTests
