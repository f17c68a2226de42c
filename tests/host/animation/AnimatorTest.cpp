/*
 * Checks an Animator's parameters and trigger log, its playback while enabled, disabled and
 * paused, and how override sets replace clips. The fixture builds a machine of four clips in
 * memory for the first three tests; the last one writes machines, override sets and a scene as
 * content and loads them back. Clip lookups start at the animator's current controller and pass
 * down through the sets below it until one has an override, and otherwise give the clip that was
 * asked for.
 */
#include "support/HostFixture.h"

#include "host/animation/AnimationClip.h"
#include "host/animation/Animator.h"
#include "host/animation/AnimatorController.h"
#include "host/content/Resources.h"
#include "host/core/Scene.h"
#include "host/scenes/SceneManager.h"

#include <fmt/core.h>

#include <memory>
#include <string>
#include <vector>

namespace HostTests {
namespace AnimatorTests {
namespace {

using Host::AnimationClip;
using Override = Host::AnimatorOverrideController::Override;

class AnimatorTest : public HostTest {
protected:
    AnimatorTest() {
        animator = Host::SceneObject::Create("Hero")->AddComponent<Host::Animator>();
        // The order matters: GetOverrides lists its pairs in the order of the machine's clips, and
        // the tests index into that list, with light at 1 and wave at 2.
        for (auto* clip : {&idle, &light, &wave, &bow}) machine.clips.push_back(clip);
        idle.SetName("Idle");
        light.SetName("GenericLight");
        wave.SetName("Wave");
        bow.SetName("Bow");
    }

    // The clips are declared before the machine that points at them, so they are built first and
    // destroyed after it.
    AnimationClip idle, light, wave, bow;
    Host::AnimatorController machine;
    Host::Animator* animator = nullptr;
};

// Each kind keeps its own values by name; a name never set reads as nothing; triggers stay set until reset,
// and every set is logged, the oldest dropped past the log's size.
TEST_F(AnimatorTest, ParametersKeepTheirValuesAndTriggersAreLoggedUntilReset) {
    animator->SetBool("IsGrounded", true);
    animator->SetFloat("Speed", 0.5f);
    animator->SetInteger("state", 10);
    animator->SetFloat("Speed", 0.75f);
    animator->SetTrigger("Chill");
    animator->SetTrigger("Jump");
    // Resetting clears the trigger but leaves its log entry, and setting Jump while it is already
    // set logs it again, so the log ends as Chill, Jump, Jump.
    animator->ResetTrigger("Chill");
    animator->SetTrigger("Jump");

    EXPECT_TRUE(animator->GetBool("IsGrounded"));
    EXPECT_FALSE(animator->GetBool("Speed")) << "a float of that name is no bool";
    EXPECT_EQ(animator->GetFloat("Speed"), 0.75f);
    EXPECT_EQ(animator->GetInteger("state"), 10);
    EXPECT_EQ(animator->GetInteger("Missing"), 0);
    EXPECT_EQ(animator->GetFloat("Missing"), 0.0f);
    EXPECT_FALSE(animator->IsTriggerSet("Chill"));
    EXPECT_TRUE(animator->IsTriggerSet("Jump"));
    EXPECT_FALSE(animator->GetBool("Jump")) << "triggers are apart from bools";
    EXPECT_EQ(animator->triggerLog(), (std::vector<std::string>{"Chill", "Jump", "Jump"}));

    animator->ClearTriggerLog();
    // Two sets more than the log holds, T0 up to T(size + 1), push out T0 and T1, which leaves T2
    // at the front.
    for (std::size_t i = 0; i < Host::Animator::TriggerLogSize + 2; ++i)
        animator->SetTrigger(fmt::format("T{}", i));
    ASSERT_EQ(animator->triggerLog().size(), Host::Animator::TriggerLogSize);
    EXPECT_EQ(animator->triggerLog().front(), "T2");
    EXPECT_EQ(animator->triggerLog().back(), "T" + std::to_string(Host::Animator::TriggerLogSize + 1));
}

// The machine runs on scaled time at its speed while enabled; switched off, the pose freezes.
TEST_F(AnimatorTest, SwitchedOffTheMachineStandsStill) {
    const float frame = engine.loop().frameLength();
    animator->speed = 2.0f;
    RunFrames(3);
    // Three frames at speed 2 make 6 frame lengths; the same figure must hold through the five
    // disabled frames and the two paused ones.
    EXPECT_FLOAT_EQ(animator->playbackTime(), 6.0f * frame);
    animator->SetEnabled(false);
    RunFrames(5);
    EXPECT_FLOAT_EQ(animator->playbackTime(), 6.0f * frame);
    // Enabled again before the time scale drops to zero, so the last check shows the paused clock
    // alone holding playback still.
    animator->SetEnabled(true);
    engine.time().SetTimeScale(0.0f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(animator->playbackTime(), 6.0f * frame) << "paused";
}

// A set copied at run time starts with the original's machine and overrides; changing the copy by
// (placeholder, clip) pairs leaves the original to everyone else. The list of overrides has one pair per
// clip of the machine and is refilled in place.
TEST_F(AnimatorTest, OverrideSetsAreCopiedAtRunTimeAndChangedByPairs) {
    Host::AnimatorOverrideController emptyHands(&machine);
    emptyHands.Set(&light, &bow);
    // The constructor acts by what it is given: a plain machine goes below the new set, while an
    // override set is copied. The copy therefore sits directly on machine and not on emptyHands,
    // and later changes to either set do not reach the other.
    Host::AnimatorOverrideController copy(&emptyHands);
    EXPECT_EQ(copy.runtimeAnimatorController, &machine);
    EXPECT_EQ(copy.ClipFor(&light), &bow);

    std::vector<Override> pairs;
    copy.GetOverrides(pairs);
    // A null second marks a clip without an override; it is listed anyway, so a caller can fill in
    // the pair and hand the list back.
    EXPECT_EQ(pairs,
              (std::vector<Override>{{&idle, nullptr}, {&light, &bow}, {&wave, nullptr}, {&bow, nullptr}}));
    // Kept to compare after the second GetOverrides: the count is still four pairs, so refilling
    // should reuse the vector's storage and leave the address unchanged.
    const Override* room = pairs.data();
    pairs[1].second = &wave;
    pairs[2].second = &idle;
    copy.ApplyOverrides(pairs);
    copy.GetOverrides(pairs);
    EXPECT_EQ(pairs.data(), room) << "refilled in place";
    EXPECT_EQ(pairs,
              (std::vector<Override>{{&idle, nullptr}, {&light, &wave}, {&wave, &idle}, {&bow, nullptr}}));

    animator->runtimeAnimatorController = &copy;
    // The replacement is not looked up again: light gives wave, although the same set also turns
    // wave into idle.
    EXPECT_EQ(animator->ClipFor(&light), &wave);
    EXPECT_EQ(animator->ClipFor(&idle), &idle);
    EXPECT_EQ(emptyHands.ClipFor(&light), &bow) << "the original keeps its override";
    copy.ApplyOverrides({{&light, nullptr}});
    EXPECT_EQ(animator->ClipFor(&light), &light) << "a pair without a clip takes the override away";
    // Back on the plain machine, wave plays as itself even though copy still overrides it, because
    // the lookup uses just the current controller.
    animator->runtimeAnimatorController = &machine;
    EXPECT_EQ(animator->ClipFor(&wave), &wave);
}

using AnimatorContentTest = TempContentTest;

// Machines and override sets are content; a set over a set sees the nearest override first, and a chain of
// sets that loops back ends instead of hanging.
TEST_F(AnimatorContentTest, MachinesAndOverrideSetsReadFromContentAndLoopsEnd) {
    Write("clips/Idle.asset", R"({"type": "AnimationClip", "fields": {"length": 1}})");
    Write("clips/Wave.asset", R"({"type": "AnimationClip", "fields": {"length": 2}})");
    Write("clips/Bow.asset", R"({"type": "AnimationClip", "fields": {"length": 3}})");
    // Bow is left out of this machine's clips, yet Gun below may still use it as a replacement;
    // just the placeholders come from the machine.
    Write("machines/Hero.asset", R"({"type": "AnimatorController", "fields": {
        "clips": [{"asset": "clips/Idle"}, {"asset": "clips/Wave"}]}})");
    Write("machines/EmptyHands.asset", R"({"type": "AnimatorOverrideController", "fields": {
        "runtimeAnimatorController": {"asset": "machines/Hero"},
        "overrides": [[{"asset": "clips/Idle"}, {"asset": "clips/Wave"}]]}})");
    // Gun stands over EmptyHands, which stands over Hero, so a lookup through it has two sets to
    // pass.
    Write("machines/Gun.asset", R"({"type": "AnimatorOverrideController", "fields": {
        "runtimeAnimatorController": {"asset": "machines/EmptyHands"},
        "overrides": [[{"asset": "clips/Wave"}, {"asset": "clips/Bow"}]]}})");
    // The set names itself as its own controller, the shortest possible loop.
    Write("machines/Loop.asset", R"({"type": "AnimatorOverrideController", "fields": {
        "runtimeAnimatorController": {"asset": "machines/Loop"}}})");
    Write("machines/Blank.asset", R"({"type": "AnimatorOverrideController", "fields": {
        "overrides": [[null, {"asset": "clips/Bow"}]]}})");
    Write("scenes/Hero.json", R"({"objects": [{"name": "Hero", "components": [{"type": "Animator", "fields": {
        "runtimeAnimatorController": {"asset": "machines/Gun"}, "speed": 0.5}}]}]})");

    auto& resources = engine.resources();
    const auto* idle = resources.Load<AnimationClip>("clips/Idle");
    const auto* wave = resources.Load<AnimationClip>("clips/Wave");
    const auto* bow = resources.Load<AnimationClip>("clips/Bow");
    auto* gun = resources.Load<Host::AnimatorOverrideController>("machines/Gun");
    ASSERT_NE(gun, nullptr);
    // The clip list is that of the machine at the bottom, reached through both sets; the overrides
    // on the way do not alter it.
    EXPECT_EQ(gun->animationClips(), resources.Load<Host::AnimatorController>("machines/Hero")->clips);
    EXPECT_EQ(gun->ClipFor(wave), bow);
    // Gun has no entry for idle, so EmptyHands answers with wave. That answer is final: it is not
    // passed through Gun's own override of wave, which would have given bow.
    EXPECT_EQ(gun->ClipFor(idle), wave) << "the set below overrides what this one leaves";

    auto* loop = resources.Load<Host::AnimatorOverrideController>("machines/Loop");
    ASSERT_NE(loop, nullptr);
    // A loop never reaches a machine, so there are no clips to list, and a lookup falls back to
    // the clip asked for.
    EXPECT_TRUE(loop->animationClips().empty());
    EXPECT_EQ(loop->ClipFor(idle), idle);
    EXPECT_THROW(resources.Load<Host::AnimatorOverrideController>("machines/Blank"), std::runtime_error)
        << "an override needs its placeholder";

    Host::Scene& scene = *engine.scenes().LoadScene("Hero");
    const auto animators = scene.FindComponents<Host::Animator>();
    ASSERT_EQ(animators.size(), 1u);
    // The scene's reference resolves to the same object that the direct load returned, so a set is
    // shared by its users rather than loaded once for each.
    EXPECT_EQ(animators[0]->runtimeAnimatorController, gun);
    EXPECT_EQ(animators[0]->speed, 0.5f);
}

} // namespace
} // namespace AnimatorTests
} // namespace HostTests
