/*
 * Checks coroutine routines that belong to a component by running frames by hand and comparing
 * what they wrote with an exact list. A test starts a routine on a Runner, which carries it at
 * once to its first unmet wait, then advances the engine with RunFrames. Runner::Mark appends
 * "label@frame" to the fixture's journal, so both the order and the frame of a resume are fixed.
 * Guard counts coroutine frames that were torn down, and Gate supplies a wait instruction with
 * state. Objects passed to a routine by reference must outlive it.
 */
#include "support/HostFixture.h"

#include "host/core/Lifecycle.h"
#include "host/core/Routine.h"
#include "host/routines/RoutineScheduler.h"
#include "host/time/Time.h"

#include <stdexcept>

namespace HostTests {
namespace {

using Host::Routine;
using Host::RoutineHandle;
using Host::SceneObject;

// Marks the frame a routine reached a point: "<label>@<frame>".
class Runner : public Host::SceneComponent {
public:
    // Null until a test sets it, and Mark dereferences it unchecked, so it must be set before a
    // routine or hook marks anything.
    std::vector<std::string>* journal = nullptr;

    void Mark(const std::string& label) {
        journal->push_back(label + "@" + std::to_string(Host::Engine::Current().time().frameCount()));
    }
};

// Counts its destruction, to see a routine's frame torn down.
struct Guard {
    // The counter must outlive the routine that holds the Guard, because the destructor writes
    // through this pointer whenever the coroutine frame goes, whether it finished or was stopped.
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

// A gate that lets one waiter through per release, asked the way the loop asks wait instructions.
class Gate {
public:
    class Pass : public Host::WaitInstruction {
    public:
        explicit Pass(Gate& gate) : mGate(gate) {}
        // Asking has an effect: the call that answers false also takes the gate, so the next
        // waiter asked in the same frame is told to keep waiting.
        bool keepWaiting() override {
            if (mGate.mHeld) return true;
            mGate.mHeld = true;
            return false;
        }

    private:
        // A reference, not a copy, since the waiters must share one mHeld; the gate has to outlive
        // the waits on it.
        Gate& mGate;
    };
    Pass Wait() { return Pass(*this); }
    void Release() { mHeld = false; }

private:
    bool mHeld = false;
};

class RoutineTest : public HostTest {
protected:
    Runner& MakeRunner(const std::string& name = "Runner") {
        auto* runner = SceneObject::Create(name)->AddComponent<Runner>();
        runner->journal = &journal;
        return *runner;
    }
};

TEST_F(RoutineTest, EachWaitResumesOnItsFrame) {
    Runner& r = MakeRunner();
    bool open = false;
    auto body = [](Runner& r, bool& open) -> Routine {
        r.Mark("begin");
        co_await Host::NextFrame{};
        r.Mark("next");
        co_await Host::WaitForSeconds{0.1f};
        r.Mark("seconds");
        co_await Host::WaitUntil{[&open] { return open; }};
        r.Mark("until");
        co_await Host::WaitWhile{[&open] { return !open; }};
        r.Mark("while");
    };
    r.StartRoutine(body(r, open));
    RunFrames(12);
    // Changed between frames 12 and 13, so the WaitUntil that began in frame 7 first sees true in
    // frame 13.
    open = true;
    RunFrames(1);
    // 0.1 s from frame 1 is over in frame 7 (6 frames of 1/60 s); an open predicate does not wait.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@0", "next@1", "seconds@7", "until@13", "while@13"}));
}

TEST_F(RoutineTest, ScaledWaitsStandStillWhilePausedAndUnscaledOnesDoNot) {
    Runner& r = MakeRunner();
    auto body = [](Runner& r, bool unscaled) -> Routine {
        if (unscaled)
            co_await Host::WaitForSecondsUnscaled{0.5f};
        else
            co_await Host::WaitForSeconds{0.5f};
        r.Mark(unscaled ? "unscaled" : "scaled");
    };
    r.StartRoutine(body(r, false));
    r.StartRoutine(body(r, true));
    // Both routines already stand at their waits. In frames 1 to 40 only unscaled time moves, and
    // 0.5 s at 1/60 s a frame is 30 frames, hence frame 30. Scaled time starts moving in frame 41
    // and needs 30 frames of its own, hence frame 70.
    engine.time().SetTimeScale(0.0f);
    RunFrames(40);
    engine.time().SetTimeScale(1.0f);
    RunFrames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"unscaled@30", "scaled@70"}));
}

// Marks the frame of each fixed tick it sees.
class TickMarker : public Host::SceneComponent {
public:
    std::vector<int> frames;

protected:
    void FixedUpdate() override { frames.push_back(Host::Engine::Current().time().frameCount()); }
};

// A tick every third frame: each wait for the next tick ends in the frame of that tick, never in one
// without; a paused game runs no tick and holds the wait.
TEST_F(RoutineTest, AWaitForTheNextFixedTickEndsInTheFrameOfThatTick) {
    engine.time().SetFixedDeltaTime(0.05f);
    Runner& r = MakeRunner();
    auto* ticks = SceneObject::Create("Ticks")->AddComponent<TickMarker>();
    std::vector<int> resumed;
    auto body = [](std::vector<int>& resumed) -> Routine {
        for (int i = 0; i < 4; ++i) {
            co_await Host::NextFixedTick{};
            resumed.push_back(Host::Engine::Current().time().frameCount());
        }
    };
    RunFrames(1);
    r.StartRoutine(body(resumed));
    engine.time().SetTimeScale(0.0f);
    RunFrames(10);
    EXPECT_TRUE(resumed.empty());
    engine.time().SetTimeScale(1.0f);
    // Drops the ticks seen before the pause ended, so that the first four entries left are the
    // ones the four waits should end in.
    ticks->frames.clear();
    RunFrames(13);
    ASSERT_GE(ticks->frames.size(), 4u);
    EXPECT_EQ(resumed, std::vector<int>(ticks->frames.begin(), ticks->frames.begin() + 4));
    // Ticks are about three frames apart. A gap of two or more shows that a wait asked during one
    // tick is not ended by that same tick.
    EXPECT_GE(resumed[1] - resumed[0], 2);
}

TEST_F(RoutineTest, AWaitInstructionIsAskedAtOnceAndThenEachFrameInStartOrder) {
    Runner& r = MakeRunner();
    Gate gate;
    // The name is taken by value because the string made for the call is gone after the
    // StartRoutine statement, while the routine reads it frames later.
    auto body = [](Runner& r, Gate& gate, std::string name) -> Routine {
        co_await gate.Wait();
        r.Mark(name);
    };
    r.StartRoutine(body(r, gate, "first"));
    r.StartRoutine(body(r, gate, "second"));
    r.StartRoutine(body(r, gate, "third"));
    RunFrames(2);
    // One release lets one waiter on: in frame 3 "second" is asked first and takes the gate, so
    // "third" finds it held and gets through in frame 4, after the next release.
    gate.Release();
    RunFrames(1);
    gate.Release();
    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first@0", "second@3", "third@4"}));
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParentAndPassExceptionsUp) {
    Runner& r = MakeRunner();
    auto child = [](Runner& r, int frames, bool fail) -> Routine {
        r.Mark("child");
        for (int i = 0; i < frames; ++i) co_await Host::NextFrame{};
        if (fail) throw std::runtime_error("child failed");
        r.Mark("child done");
    };
    // The captured child lives in the closure and not in the coroutine frame, so parent itself
    // must exist for as long as its routine runs.
    auto parent = [child](Runner& r) -> Routine {
        co_await child(r, 0, false);
        r.Mark("after instant child");
        // Two waits begun in frame 0 end in frame 2, and the parent goes on in that same frame.
        // The failing child then marks in frame 2 and throws in frame 3.
        co_await child(r, 2, false);
        r.Mark("after child");
        try {
            co_await child(r, 1, true);
        } catch (const std::runtime_error& e) {
            r.Mark(e.what());
        }
    };
    r.StartRoutine(parent(r));
    RunFrames(4);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"child@0", "child done@0", "after instant child@0", "child@0",
                                        "child done@2", "after child@2", "child@2", "child failed@3"}));
    EXPECT_TRUE(Logs(Host::LogKind::Exception).empty());
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    Runner& r = MakeRunner();
    auto body = [](Runner& r) -> Routine {
        co_await Host::NextFrame{};
        throw std::runtime_error("routine failed");
        r.Mark("unreachable");
        co_return;
    };
    const RoutineHandle handle = r.StartRoutine(body(r));
    EXPECT_TRUE(r.IsRoutineRunning(handle));
    // The throw comes in frame 1; the second frame shows that the ended routine is neither resumed
    // nor logged again.
    RunFrames(2);
    EXPECT_FALSE(r.IsRoutineRunning(handle));
    ASSERT_EQ(Logs(Host::LogKind::Exception).size(), 1u);
    EXPECT_EQ(Logs(Host::LogKind::Exception)[0].message, "routine failed");
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutine) {
    Runner& r = MakeRunner();
    auto slow = [](Runner& r) -> Routine {
        co_await Host::WaitForSeconds{0.05f};
        r.Mark("slow");
    };
    auto waiter = [](Runner& r, RoutineHandle other) -> Routine {
        co_await other;
        r.Mark("waiter");
    };
    // 0.05 s is three frames. The waiter resumes in the frame in which the awaited routine ends,
    // not one later, so both marks carry frame 3.
    const RoutineHandle handle = r.StartRoutine(slow(r));
    r.StartRoutine(waiter(r, handle));
    RunFrames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"slow@3", "waiter@3"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirComponentAndObjectButNotWhenDisabled) {
    int destroyed = 0;
    auto forever = [](Runner& r, int& destroyed, std::string name) -> Routine {
        Guard guard{&destroyed};
        for (;;) {
            co_await Host::NextFrame{};
            r.Mark(name);
        }
    };
    Runner& a = MakeRunner("A");
    Runner& b = MakeRunner("B");
    Runner& c = MakeRunner("C");
    RoutineHandle one = a.StartRoutine(forever(a, destroyed, "a1"));
    a.StartRoutine(forever(a, destroyed, "a2"));
    b.StartRoutine(forever(b, destroyed, "b"));
    c.StartRoutine(forever(c, destroyed, "c"));
    a.SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a1@1", "a2@1", "b@1", "c@1"}));

    journal.clear();
    a.StopRoutine(one);
    EXPECT_FALSE(one);
    b.sceneObject().SetActive(false);
    Host::DestroyImmediate(&c);
    // Three guards are gone before another frame runs: a1 through its handle, b because its object
    // went inactive, c with its component. Only a2 is left, as disabling a component stops
    // nothing. The reference c dangles from here on.
    EXPECT_EQ(destroyed, 3);
    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a2@2"}));
    a.StopAllRoutines();
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(engine.routines().runningCount(), 0u);

    // Reactivating the object does not bring a stopped routine back.
    journal.clear();
    b.sceneObject().SetActive(true);
    EXPECT_TRUE(b.StartRoutine(forever(b, destroyed, "b again")));
    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b again@3"}));
    // The guard points at a local of this test, so the endless routine has to be stopped before
    // the test body returns; the fixture's engine outlives that local.
    b.StopAllRoutines();
    EXPECT_EQ(destroyed, 5);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    Runner& r = MakeRunner();
    r.sceneObject().SetActive(false);
    int destroyed = 0;
    auto body = [](int& destroyed) -> Routine {
        Guard guard{&destroyed};
        co_return;
    };
    EXPECT_FALSE(r.StartRoutine(body(destroyed)));
    EXPECT_EQ(Logs(Host::LogKind::Error).size(), 1u);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsOnToItsNextWaitOnly) {
    Runner& r = MakeRunner();
    int destroyed = 0;
    auto body = [](Runner& r, int& destroyed) -> Routine {
        Guard guard{&destroyed};
        co_await Host::NextFrame{};
        // A coroutine cannot be destroyed while it is executing, so the stop takes hold at the
        // next co_await: "after stop" is still marked in frame 1, then the guard goes and "never"
        // is not reached.
        r.StopAllRoutines();
        r.Mark("after stop");
        co_await Host::NextFrame{};
        r.Mark("never");
    };
    r.StartRoutine(body(r, destroyed));
    RunFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"after stop@1"}));
    EXPECT_EQ(destroyed, 1);
}

} // namespace
} // namespace HostTests

namespace HostTests {
namespace {

// Marks its debug interface pass, the last hook of a frame before the end-of-frame routines.
class GuiMarker : public Runner {
protected:
    void OnGUI() override { Mark("gui"); }
};

TEST_F(RoutineTest, AnEndOfFrameWaitResumesAfterTheInterfacePassAndAskedThereWaitsAFrame) {
    auto* marker = SceneObject::Create("Gui")->AddComponent<GuiMarker>();
    marker->journal = &journal;
    // Runs and discards a frame of the marker alone, so the routine begins after frame 1 is
    // complete and its first end-of-frame wait is met in frame 2.
    RunFrames(1);
    journal.clear();
    Runner& r = MakeRunner();
    auto body = [](Runner& r) -> Routine {
        r.Mark("begin");
        co_await Host::EndOfFrame{};
        r.Mark("end");
        // Asked within the end-of-frame step of frame 2, so it is met in that step of frame 3. The
        // NextFrame after it resumes in frame 4 ahead of the interface pass, which puts "next"
        // before "gui".
        co_await Host::EndOfFrame{};
        r.Mark("end again");
        co_await Host::NextFrame{};
        r.Mark("next");
    };
    r.StartRoutine(body(r));
    RunFrames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@1", "gui@2", "end@2", "gui@3", "end again@3", "next@4",
                                                 "gui@4"}));
}

} // namespace
} // namespace HostTests
