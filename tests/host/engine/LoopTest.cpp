/*
 * Checks the frame loop: how frame time turns into fixed ticks of 1/64 s, in which order the
 * phases run, how render callbacks behave when the list changes, and which components a phase
 * calls. Small components count or write down their hook calls. A test adds them to a scene
 * object, runs frames through the loop, and compares the counts or the journal with values worked
 * out by hand. The last test also counts the allocations of frames that have already warmed up.
 */
#include "support/HostFixture.h"

#include "AllocCounter.h"

#include "host/core/Lifecycle.h"
#include "host/core/Routine.h"
#include "host/tasks/Task.h"
#include "host/tasks/TaskScheduler.h"
#include "host/time/Time.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace HostTests {
namespace {

using Host::SceneObject;

class TickCounter : public Host::SceneComponent {
public:
    int ticks = 0;
    float deltaInTick = 0.0f;
    double timeInTick = 0.0;

protected:
    void FixedUpdate() override {
        ++ticks;
        const Host::Time& time = Host::Engine::Current().time();
        // Read inside the tick, because deltaTime() gives the fixed step here and the length of
        // the frame once the frame is over.
        deltaInTick = time.deltaTime();
        timeInTick = time.timeAsDouble();
    }
};

class LoopTest : public HostTest {
protected:
    TickCounter& Counter() { return *SceneObject::Create("Counter")->AddComponent<TickCounter>(); }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one of the fixture.
class FixedTickTest : public LoopTest, public ::testing::WithParamInterface<int> {};

// After n frames of 1/k s the fixed ticks are floor(64 n / k), an exact rational count that the float frame
// times must never drift from, frame by frame.
TEST_P(FixedTickTest, FixedTicksFollowTheScaledTimeExactly) {
    const int framesPerSecond = GetParam();
    TickCounter& counter = Counter();
    engine.loop().SetFrameLength(1.0f / static_cast<float>(framesPerSecond));
    for (int n = 1; n <= 3 * framesPerSecond; ++n) {
        engine.loop().RunFrame();
        // Multiplying before the integer division gives the floor. At 60 frames per second, n = 1
        // gives 64 / 60 = 1 and n = 15 gives 960 / 60 = 16 exactly; at such a point a sum of frame
        // times slightly too small would be one tick behind.
        ASSERT_EQ(counter.ticks, 64 * n / framesPerSecond) << "frame " << n;
    }
    // Three seconds at either rate: 3 * 64 = 192.
    EXPECT_EQ(counter.ticks, 192);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FixedTickTest, ::testing::Values(60, 30));

TEST_F(LoopTest, TimeScaleZeroGathersNoTicksAndLongFramesAreClamped) {
    TickCounter& counter = Counter();
    engine.time().SetTimeScale(0.0f);
    RunFrames(120);
    EXPECT_EQ(counter.ticks, 0);
    EXPECT_EQ(engine.time().deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), 1.0f / 60.0f);
    // Unscaled time goes on while scaled time stands still: 120 frames of 1/60 s are 2 s.
    EXPECT_FLOAT_EQ(engine.time().unscaledTime(), 2.0f);
    EXPECT_EQ(engine.time().time(), 0.0f);

    engine.time().SetTimeScale(1.0f);
    engine.loop().RunFrame(1.0f);
    // At most maximumDeltaTime (1/3 s) of scaled time: 21 ticks of 1/64 s.
    EXPECT_EQ(counter.ticks, 21);
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), 1.0f / 3.0f);
    // The clamp applies to the scaled delta only; the unscaled one keeps the full second.
    EXPECT_EQ(engine.time().unscaledDeltaTime(), 1.0f);
    EXPECT_EQ(counter.deltaInTick, 1.0f / 64.0f);
    EXPECT_EQ(counter.timeInTick, 21.0 / 64.0);

    engine.time().SetTimeScale(0.5f);
    engine.loop().RunFrame(0.25f);
    // 0.25 s at half speed adds 0.125 s, which is 8 ticks. The third of a tick left from the
    // clamped frame is carried over: (1/3 + 1/8) * 64 = 29.33, so 29 in all.
    EXPECT_EQ(counter.ticks, 29);
    EXPECT_THROW(engine.time().SetTimeScale(-1.0f), std::invalid_argument);
    EXPECT_THROW(engine.loop().RunFrame(-0.1f), std::invalid_argument);
}

class PhaseRecorder : public Host::SceneComponent {
public:
    // Has to be set before the first frame, since Start already writes through it without a null
    // check.
    std::vector<std::string>* journal = nullptr;

    Host::Routine Stepping() {
        for (;;) {
            // Waiting comes before the first entry, so starting the routine writes nothing and its
            // entry shows where the loop resumes it.
            co_await Host::NextFrame{};
            journal->push_back("routine");
        }
    }
    Host::Task<> Yielding() {
        for (;;) {
            co_await Host::Task<>::Yield();
            journal->push_back("task");
        }
    }

protected:
    void Start() override { journal->push_back("Start"); }
    void FixedUpdate() override { journal->push_back("FixedUpdate"); }
    void Update() override { journal->push_back("Update"); }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
    void OnDestroy() override { journal->push_back("OnDestroy"); }
};

TEST_F(LoopTest, AFrameRunsItsPhasesInOrder) {
    auto* recorder = SceneObject::Create("Recorder")->AddComponent<PhaseRecorder>();
    recorder->journal = &journal;
    recorder->StartRoutine(recorder->Stepping());
    // Held in a local so that the task lives through the frame.
    Host::Task<> task = recorder->Yielding();
    engine.loop().AddRenderCallback([this] { journal.push_back("render"); });
    // Destruction waits for the end of the frame, so the component still gets all its phases and
    // OnDestroy comes last, even after the render callbacks.
    Host::Destroy(recorder);
    engine.loop().RunFrame();
    // One FixedUpdate is expected because a frame of 1/60 s holds 64 / 60 = 1.07 ticks.
    EXPECT_EQ(journal, (std::vector<std::string>{"Start", "FixedUpdate", "Update", "task", "routine",
                                                 "LateUpdate", "render", "OnDestroy"}));
}

TEST_F(LoopTest, RenderCallbacksCanBeRemovedAndTheirExceptionsAreLogged) {
    int calls = 0;
    const auto token = engine.loop().AddRenderCallback([&] { ++calls; });
    engine.loop().AddRenderCallback([] { throw std::runtime_error("camera broke"); });
    RunFrames(2);
    engine.loop().RemoveRenderCallback(token);
    RunFrames(1);
    EXPECT_EQ(calls, 2);
    // The throwing callback stays registered for all three frames, so it is logged three times,
    // and no exception gets out of RunFrame.
    ASSERT_EQ(Logs(Host::LogKind::Exception).size(), 3u);
    EXPECT_EQ(Logs(Host::LogKind::Exception)[0].message, "camera broke");
}

// A callback that adds another or removes one while the callbacks are walked: the added one is first called
// next frame, a removed one is not called again, even later in the same walk.
TEST_F(LoopTest, RenderCallbacksChangedDuringTheWalk) {
    std::vector<std::string> calls;
    Host::Loop& loop = engine.loop();
    // The tokens are declared ahead and captured by reference, because the first callback needs
    // them before the later ones are registered.
    std::uint64_t second = 0;
    std::uint64_t self = 0;
    bool added = false;
    loop.AddRenderCallback([&] {
        calls.push_back("first");
        // The list is changed in the first walk only; later walks just note the call.
        if (added) return;
        added = true;
        loop.AddRenderCallback([&] { calls.push_back("added"); });
        loop.RemoveRenderCallback(second);
        loop.RemoveRenderCallback(self);
    });
    second = loop.AddRenderCallback([&] { calls.push_back("second"); });
    self = loop.AddRenderCallback([&] { calls.push_back("self"); });
    loop.RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    loop.RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));

    // A callback that removes itself is not called again; the rest go on.
    calls.clear();
    std::uint64_t once = 0;
    once = loop.AddRenderCallback([&] {
        calls.push_back("once");
        loop.RemoveRenderCallback(once);
    });
    RunFrames(2);
    // The callback removes itself in the first of the two frames, so the second has only the two
    // older ones.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added", "once", "first", "added"}));
}

class StartsOnly : public Host::SceneComponent {
public:
    int starts = 0;

protected:
    void Start() override { ++starts; }
};

class LateOnly : public StartsOnly {
public:
    int lates = 0;

protected:
    void LateUpdate() override { ++lates; }
};

// Below a class that declares the hook, a class that does not is still called.
class BelowLate : public LateOnly {};

// The phases call only the components whose class declares their hook; the others still start. A component
// handed over untyped is asked for every hook.
TEST_F(LoopTest, APhaseCallsOnlyTheComponentsThatDeclareItsHook) {
    using Phase = Host::Lifecycle::Phase;
    Host::Lifecycle& lifecycle = engine.lifecycle();
    // Starting counts are taken first, so the checks below hold whatever else is already
    // registered with the engine.
    const std::size_t fixed = lifecycle.phaseCount(Phase::FixedUpdate);
    const std::size_t update = lifecycle.phaseCount(Phase::Update);
    const std::size_t late = lifecycle.phaseCount(Phase::LateUpdate);
    SceneObject* object = SceneObject::Create("Hooks");
    auto* starts = object->AddComponent<StartsOnly>();
    auto* lateOnly = object->AddComponent<LateOnly>();
    auto* below = object->AddComponent<BelowLate>();
    auto* untyped = static_cast<LateOnly*>(object->AddComponent(std::make_unique<LateOnly>()));
    TickCounter& ticks = Counter();
    RunFrames(2);
    // The untyped component and the tick counter make two. Update gains only the untyped one, and
    // LateUpdate gains lateOnly, below and untyped.
    EXPECT_EQ(lifecycle.phaseCount(Phase::FixedUpdate), fixed + 2);
    EXPECT_EQ(lifecycle.phaseCount(Phase::Update), update + 1);
    EXPECT_EQ(lifecycle.phaseCount(Phase::LateUpdate), late + 3);
    for (const StartsOnly* started : {static_cast<StartsOnly*>(lateOnly), starts, static_cast<StartsOnly*>(below),
                                      static_cast<StartsOnly*>(untyped)})
        EXPECT_EQ(started->starts, 1);
    EXPECT_EQ(lateOnly->lates, 2);
    EXPECT_EQ(below->lates, 2);
    EXPECT_EQ(untyped->lates, 2);
    EXPECT_GT(ticks.ticks, 0);

    // Disabled, a component leaves every list it was in; enabled again, it comes back.
    lateOnly->SetEnabled(false);
    untyped->SetEnabled(false);
    RunFrames(1);
    // Only the tick counter is left here, and only below in LateUpdate.
    EXPECT_EQ(lifecycle.phaseCount(Phase::FixedUpdate), fixed + 1);
    EXPECT_EQ(lifecycle.phaseCount(Phase::LateUpdate), late + 1);
    EXPECT_EQ(lateOnly->lates, 2);
    lateOnly->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(lateOnly->lates, 3);
    EXPECT_EQ(lifecycle.phaseCount(Phase::LateUpdate), late + 2);
}

TEST_F(LoopTest, AWarmFrameWithRenderCallbacksAllocatesNothing) {
    int calls = 0;
    for (int i = 0; i < 4; ++i) engine.loop().AddRenderCallback([&] { ++calls; });
    SceneObject::Create("Counter")->AddComponent<TickCounter>();
    // The warm-up frames run Start and let buffers grow before the counting begins.
    RunFrames(3);
    const Bench::AllocationScope frames;
    RunFrames(60);
    EXPECT_EQ(frames.Count(), 0u);
    // The 3 warm-up frames count as well: 4 callbacks in 63 frames.
    EXPECT_EQ(calls, 4 * 63);
}

} // namespace
} // namespace HostTests
