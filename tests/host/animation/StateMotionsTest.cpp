/*
 * Checks how an Animator's states drive the clips of an Animation on the same object. Setting an
 * integer selects the state whose condition matches, entering that state plays its motion, and
 * leaving it stops that motion. A component counting clip events shows that the clip really
 * advances, and not only that it is reported as playing. The frame length is fixed at an eighth of
 * a second, so positions and event counts follow from the number of frames run. The last test
 * reads the same motions and conditions from asset text.
 */
#include "support/HostFixture.h"

#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/Animator.h"
#include "host/animation/AnimatorController.h"
#include "host/content/ClassTable.h"
#include "host/content/Resources.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace HostTests {
namespace StateMotionsTests {
namespace {

// Counts the steps of the clips it hears.
class Stepper : public Host::SceneComponent {
public:
    int steps = 0;
    // The clip's event finds this method by the name it was declared under in the class table. The
    // text argument is ignored, since only the number of calls matters.
    void Step(std::string_view) { ++steps; }
};

// A figure whose machine goes by the integer "state": Idle at 0, Walk at 1 (its looping walk with a step
// each half second), Stun at 20, and Look only by name.
class StateMotionsTest : public HostTest {
protected:
    StateMotionsTest() {
        // Must be declared before the walk plays: its events carry only the name Step, and the
        // operation table ties that name to the method.
        engine.classes().Class<Stepper>("Stepper").Operation("Step", &Stepper::Step);
        // An eighth is exact in binary, so eight frames add up to exactly one second, one lap of
        // the walk.
        engine.loop().SetFrameLength(0.125f);
        walk.SetName("Walk");
        walk.length = 1.0f;
        walk.wrapMode = Host::WrapMode::Loop;
        walk.SetEvents({{0.25f, "Step", ""}, {0.75f, "Step", ""}});
        wave.SetName("Wave");
        wave.length = 1.0f;
        // Sized once and then filled by index. Idle sets no whenEquals and so relies on the
        // default, which has to be 0 for setting the integer to 0 to lead back to it.
        machine.states.resize(4);
        machine.states[0].name = "Idle";
        machine.states[0].whenInteger = "state";
        machine.states[1].name = "Walk";
        machine.states[1].motion = &walk;
        machine.states[1].whenInteger = "state";
        machine.states[1].whenEquals = 1;
        machine.states[2].name = "Stun";
        machine.states[2].whenInteger = "state";
        machine.states[2].whenEquals = 20;
        machine.states[3].name = "Look";
        object = Host::SceneObject::Create("Figure");
        object->SetActive(false);
        animation = object->AddComponent<Host::Animation>();
        animation->clips = {&walk, &wave};
        stepper = object->AddComponent<Stepper>();
        animator = object->AddComponent<Host::Animator>();
        animator->runtimeAnimatorController = &machine;
        // Activated last, when the clips, the stepper and the machine are all in place; the one
        // frame after it starts the machine in Idle.
        object->SetActive(true);
        RunFrames(1);
    }

    Host::AnimationClip walk, wave;
    Host::AnimatorController machine;
    Host::SceneObject* object = nullptr;
    Host::Animation* animation = nullptr;
    Stepper* stepper = nullptr;
    Host::Animator* animator = nullptr;
};

// The integer takes the machine to the state it names, the walk plays only while it stands in Walk, and its
// steps are heard only then; a value or a parameter no state names changes nothing, the value it stands at
// keeps the clip going.
TEST_F(StateMotionsTest, TheIntegerChoosesTheStateAndTheWalkPlaysOnlyInIt) {
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FALSE(animation->isPlaying());
    // One full second, long enough for both events of a lap to fire if the walk were playing by
    // mistake.
    RunFrames(8);
    EXPECT_EQ(stepper->steps, 0) << "no steps while idle";

    animator->SetInteger("state", 1);
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_TRUE(animation->IsPlaying("Walk"));
    RunFrames(4);
    // Three calls that must leave the clip alone: the value already set, a value no state waits
    // for, and another parameter with Stun's value 20. The last would reach Stun if only the value
    // were compared.
    animator->SetInteger("state", 1);
    animator->SetInteger("state", 7);
    animator->SetInteger("speed", 20);
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_FLOAT_EQ(animation->time(), 0.5f) << "not started over";
    // With the 4 frames before, this makes 16 frames or 2 seconds: two laps with events at 0.25
    // and 0.75, hence 4 steps. A restart at any of the calls above would give a different
    // position.
    RunFrames(12);
    EXPECT_EQ(stepper->steps, 4) << "two a lap for two laps";

    animator->SetInteger("state", 20);
    EXPECT_EQ(animator->currentState(), "Stun");
    EXPECT_FALSE(animation->isPlaying());
    RunFrames(8);
    EXPECT_EQ(stepper->steps, 4);
    // Read in Stun, reached by this value; the Play calls below then change the state without
    // going through the integer.
    EXPECT_EQ(animator->GetInteger("state"), 20);

    EXPECT_TRUE(animator->Play("Walk"));
    EXPECT_TRUE(animation->IsPlaying("Walk")) << "Play enters the state's motion too";
    // Look has no condition and no motion, so it is reached by name only and entering it just ends
    // the walk.
    EXPECT_TRUE(animator->Play("Look"));
    EXPECT_FALSE(animation->isPlaying());
    animator->SetInteger("state", 0);
    EXPECT_EQ(animator->currentState(), "Idle") << "0 is a value like any other";
}

// Leaving a state stops only its own clip; an Animator switched off stops its state's clip and plays it
// again when switched on; a set over the machine plays its override of the motion.
TEST_F(StateMotionsTest, OnlyTheStatesOwnClipStopsAndSwitchingOffStopsIt) {
    // Played directly on the Animation, so no state of the machine owns this clip.
    animation->Play("Wave");
    animator->SetInteger("state", 20);
    EXPECT_TRUE(animation->IsPlaying("Wave")) << "Idle had no motion to stop";

    animator->SetInteger("state", 1);
    animator->SetEnabled(false);
    EXPECT_FALSE(animation->isPlaying());
    // Goes to Stun and back to Walk while the animator is off. The state may change, but its
    // motion has to wait until the animator is on again.
    animator->SetInteger("state", 20);
    animator->SetInteger("state", 1);
    EXPECT_FALSE(animation->isPlaying()) << "off, a state change plays nothing";
    animator->SetEnabled(true);
    EXPECT_TRUE(animation->IsPlaying("Walk"));
    // Replaces the walk behind the machine's back. Leaving Walk must then compare the clip being
    // played with its own motion, and not simply stop the Animation.
    animation->Play("Wave");
    animator->SetInteger("state", 0);
    EXPECT_TRUE(animation->IsPlaying("Wave")) << "the walk was no longer playing";

    Host::AnimatorOverrideController over(&machine);
    over.Set(&walk, &wave);
    // Clears the Wave left over from above, so that the Wave expected below can only come from the
    // override.
    animation->Stop();
    animator->runtimeAnimatorController = &over;
    // The state keeps its name Walk while its motion is looked up through the override, which
    // gives Wave.
    animator->SetInteger("state", 1);
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_TRUE(animation->IsPlaying("Wave"));
    // Wave stops this time, because through the override it is the state's own motion. The same
    // clip was left running above when it had been played by hand.
    animator->SetInteger("state", 0);
    EXPECT_FALSE(animation->isPlaying());
}

using StateMotionsContentTest = TempContentTest;

TEST_F(StateMotionsContentTest, MotionsAndConditionsReadFromContent) {
    Write("clips/Walk.asset", R"({"type": "AnimationClip", "fields": {"length": 1.0}})");
    Write("machines/Walker.asset", R"({"type": "AnimatorController", "fields": {"states": [
        {"name": "Idle", "when": {"parameter": "state", "equals": 0}},
        {"name": "Walk", "motion": {"asset": "clips/Walk"}, "when": {"parameter": "state", "equals": -3}},
        {"name": "Look"}]}})");
    auto* walker = engine.resources().Load<Host::AnimatorController>("machines/Walker");
    ASSERT_NE(walker, nullptr);
    ASSERT_EQ(walker->states.size(), 3u);
    EXPECT_EQ(walker->states[0].motion, nullptr);
    EXPECT_EQ(walker->states[0].whenInteger, "state");
    EXPECT_EQ(walker->states[0].whenEquals, 0);
    // The same pointer as a direct load gives, so an asset named by a machine is shared and not
    // loaded twice.
    EXPECT_EQ(walker->states[1].motion, engine.resources().Load<Host::AnimationClip>("clips/Walk"));
    EXPECT_EQ(walker->states[1].whenEquals, -3);
    EXPECT_EQ(walker->states[2].whenInteger, "");

    // Each entry spoils a condition in its own way, among them a missing value, a missing
    // parameter, a fraction, and a list in place of an object. 4294967296 is 2 to the 32nd: cut
    // down to 32 bits it would turn into 0 and quietly match the wrong value.
    const std::vector<std::string> broken = {
        R"({"parameter": "state"})",
        R"({"parameter": "", "equals": 1})",
        R"({"equals": 1})",
        R"({"parameter": "state", "equals": 1.5})",
        R"({"parameter": "state", "equals": 4294967296})",
        R"(["state", 1])",
    };
    for (std::size_t i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE(broken[i]);
        const std::string path = "machines/Broken" + std::to_string(i);
        // The text around the condition is valid, with the closing brackets for state, list,
        // fields and asset, so the condition alone can cause the exception. Each entry gets a path
        // of its own, so no load can be answered by an earlier one.
        Write(path + ".asset", R"({"type": "AnimatorController", "fields": {"states": [{"name": "A", "when": )" +
                                   broken[i] + "}]}}");
        EXPECT_THROW(engine.resources().Load<Host::AnimatorController>(path), std::runtime_error);
    }
}

} // namespace
} // namespace StateMotionsTests
} // namespace HostTests
