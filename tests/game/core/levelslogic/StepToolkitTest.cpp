/*
 * Exercises the steps that level scripts are built from: dialogs, monologs, hand-overs, signal
 * waits, queues, animations, camera, input and view mode. A test usually wraps a step in Then,
 * starts it on the fixture's StepScript, runs frames and reads the flag that Then sets. The script
 * log, the open windows and the frame or game time show when things happened. Objects that must
 * come up with the level are placed between Prepare and Wake, and Start does both when there are
 * none. Frames are one fixed step long, so 64 of them make a second.
 */
#include "ScriptFixture.h"

#include "game/core/GameContext.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/common/IMoveTo.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/interactive/TalkWithNpcModel.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/core/Lifecycle.h"
#include "host/time/Time.h"

#include <cmath>

namespace ScriptTests {
namespace {

namespace Models = Assets::Scripts::LevelObjects::Models;
using Core::Gameplay::IScriptObserver;

// The ids differ only in their last number, and each plays one role, so a step that passes on the
// wrong one shows up in the log text.
const GuidEx Line(0x5c, 0, 0, 1);
const GuidEx Item(0x5c, 0, 0, 2);
const GuidEx Quest(0x5c, 0, 0, 3);

// The step, then the flag.
Host::Routine Then(Host::Routine step, bool& done) {
    // The flag is set only if the step runs to its end; a routine stopped earlier leaves it false.
    // The step is moved into the coroutine, but the flag is held by reference and must live as
    // long as the routine can still run.
    co_await std::move(step);
    done = true;
}

// An actor that walks for a number of frames and notes when it sets off and arrives, with the frame.
class Walker : public Host::SceneComponent, public Common::IMoveTo {
public:
    // Not owned, and must be set before MoveTo runs, since Note writes through it unchecked.
    std::vector<std::string>* Journal = nullptr;
    int Frames = 3;

    // The target, offset and last argument are ignored: the walk is purely a count of frames. With
    // Frames at 3, a walk that sets off in frame 10 notes "A off 10" and then "A in 13".
    Host::Routine MoveTo(Common::PositionedModel*, Nodus::Vector2f, float) override {
        Note("off");
        for (int i = 0; i < Frames; ++i) co_await Host::NextFrame{};
        Note("in");
    }

private:
    void Note(const char* what) {
        Journal->push_back(fmt::format("{} {} {}", sceneObject().name(), what, Host::Engine::Current().time().frameCount()));
    }
};

TEST_F(ScriptTest, DialogShowsTheLineAtTheActorAndWaitsForThePlayerWithOrWithoutABubble) {
    Start();
    Speaker& talker = MakeSpeaker("Talker", true);
    // The same sequence runs for an actor without a bubble and one with it, so the bubble can add
    // speech but must not change when the step ends.
    for (Speaker* actor : {speaker, &talker}) {
        const std::string name = actor->sceneObject().name();
        bool done = false;
        script->StartRoutine(Then(script->ShowDialog(actor, Line), done));
        // No frame has run since StartRoutine, so the window and the log line must come from the
        // routine's first stretch, before it first waits.
        EXPECT_EQ(Windows(), std::vector<std::string>{Line.ToString()}) << name;
        EXPECT_EQ(log.Take(), std::vector<std::string>{"dialog " + name + " " + Line.ToString()});
        if (actor->Bubble != nullptr) {
            // The test id has no text, so the bubble shows the fallback with the id in it, which
            // also proves that the right id reached it.
            EXPECT_EQ(actor->Bubble->Text(), "Text not found(" + Line.ToString() + ")");
            EXPECT_TRUE(actor->Bubble->Talk->IsPlaying()) << "the bubble speaks while the window shows";
        }
        // Three seconds pass without an input, long enough to show that the dialog, unlike a
        // monolog, has no short time limit of its own.
        Frames(3 * 64);
        EXPECT_FALSE(done) << name << ": the window waits for the player";
        EXPECT_EQ(Windows().size(), 1u) << name;
        // The action reaches the play screen at once, but the waiting routine sees the closed
        // window only when frames run, hence the two that follow.
        Act();
        Frames(2);
        EXPECT_TRUE(done) << name;
        EXPECT_TRUE(Windows().empty()) << name;
        if (actor->Bubble != nullptr) {
            EXPECT_FALSE(actor->Bubble->Talk->IsPlaying()) << "the bubble stops with it";
        }
    }
}

TEST_F(ScriptTest, MonologStepClosesAfterItsGameTimeAndAPauseHoldsIt) {
    Start();
    bool done = false;
    const double start = GameTime();
    script->StartRoutine(Then(script->ShowMonolog(speaker, Line, 2.0f), done));
    EXPECT_EQ(Windows(), std::vector<std::string>{Line.ToString()});
    EXPECT_EQ(log.Take(), std::vector<std::string>{"monolog Speaker " + Line.ToString()});
    // A second of play, a second of pause: the window is still up.
    Frames(64);
    // With a time scale of zero, frames still run but game time stands still. Had the monolog
    // counted frames or real time, its two seconds would be used up by the end of the next 64
    // frames.
    engine.time().SetTimeScale(0.0f);
    Frames(64);
    EXPECT_FALSE(done);
    EXPECT_EQ(Windows().size(), 1u) << "a pause holds the window";
    engine.time().SetTimeScale(1.0f);
    // FramesUntil gives up after 1000 frames and returns -1, so a window that never closes fails
    // the checks below instead of hanging the test.
    const int more = FramesUntil([&] { return done; });
    EXPECT_TRUE(Windows().empty());
    // Game time leaves out the pause, so the total is still two seconds. The tolerance is two and
    // a half steps, about 0.04 s, for the frames in which the end is noticed.
    EXPECT_NEAR(GameTime() - start, 2.0, 2.5 / 64) << "after " << more << " more frames";
}

TEST_F(ScriptTest, HandOverFliesTheItemBetweenTheActorsAndWaitsForThePlayer) {
    Start();
    Speaker& receiver = MakeSpeaker("Talker", false);
    bool done = false;
    script->StartRoutine(Then(script->ShowTransferItem(speaker, &receiver, Item), done));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"hand-over Speaker Talker " + Item.ToString()});
    EXPECT_EQ(Windows(), std::vector<std::string>{"transfer"});
    // Two seconds give the icon time to arrive, so what still holds the step afterwards is the
    // wait for the player and not the flight.
    Frames(2 * 64);
    EXPECT_FALSE(done) << "the window waits for the player once the icon is there";
    Act();
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(ScriptTest, WaitSignalMissesSignalsBeforeItAndEndsAtTheNextFrameAfterALaterOne) {
    // The door is placed before Wake so that it comes up with the level and its port is live.
    Prepare();
    auto& door = Place<Models::Portals::DoorModelEx>("interactive/DoorModelEx", "Gate", 12.0f, 2.0f);
    Wake();
    Common::OutPort& port = *door.WentOutPort;
    // The port may already have listeners of its own, so the checks below compare with this count
    // rather than with zero.
    const std::size_t listeners = port.Ports().size();

    // Delivered in the next step, before the wait begins.
    port.Execute();
    Frames(1);
    bool done = false;
    script->StartRoutine(Then(script->WaitSignal(&port), done));
    Frames(10);
    EXPECT_FALSE(done) << "the signal raised before the step is not seen";
    EXPECT_EQ(port.Ports().size(), listeners + 1);

    port.Execute();
    // Execute only queues the signal. The flag is still false here because delivery waits for the
    // step in the next frame.
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done) << "delivered in the frame's step, seen in the same frame's check";
    EXPECT_EQ(port.Ports().size(), listeners) << "the listener goes with the step";

    // Dropped unfinished, the step takes its listener along: a later signal reaches no freed flag.
    script->StartRoutine(script->WaitSignal(&port));
    // The listener is added as soon as the routine starts, with no frame needed, so a signal
    // raised right after the start is not missed.
    EXPECT_EQ(port.Ports().size(), listeners + 1);
    script->StopAllRoutines();
    EXPECT_EQ(port.Ports().size(), listeners);
    // Raised once more with the waiting routine gone. Had its listener stayed on the port,
    // delivery in these frames would write to a flag that no longer exists.
    port.Execute();
    Frames(2);
}

TEST_F(ScriptTest, RoutinesQueueRunsItsRoutinesInTurnAndAnEmptyOneEndsAtOnce) {
    Start();
    // With nothing to wait for, the queue finishes inside StartRoutine, so the routine it returns
    // is already not running.
    EXPECT_FALSE(script->IsRoutineRunning(script->StartRoutine(script->RoutinesQueue({}))));

    std::vector<std::string> walks;
    std::vector<Walker*> walkers;
    for (const char* name : {"A", "B"}) {
        auto* walker = Host::SceneObject::Create(name, &level->transform())->AddComponent<Walker>();
        walker->Journal = &walks;
        walkers.push_back(walker);
    }
    std::vector<Host::Routine> queue;
    // Making the routines does not start them: B's walk is built here, yet its journal begins only
    // when the queue reaches it.
    for (Walker* walker : walkers) queue.push_back(script->MoveTo(walker, nullptr, {0.0f, 0.0f}));
    // Read just before the start, as A sets off within StartRoutine, in this same frame.
    const int first = engine.time().frameCount();
    bool done = false;
    script->StartRoutine(Then(script->RoutinesQueue(std::move(queue)), done));
    // Two walks of three frames need six, so ten leave some to spare. The exact frames are checked
    // through the journal.
    Frames(10);
    EXPECT_TRUE(done);
    // B sets off in the frame A arrives, not before.
    EXPECT_EQ(walks, (std::vector<std::string>{fmt::format("A off {}", first), fmt::format("A in {}", first + 3),
                                               fmt::format("B off {}", first + 3), fmt::format("B in {}", first + 6)}));
}

TEST_F(ScriptTest, AStepIsOneRoutineThatIsNotStartedTwice) {
    Start();
    Host::Routine step = script->Wait(1.0f);
    // StartRoutine takes the routine over, which leaves `step` empty. Starting it again must give
    // back an empty handle and not run the wait a second time.
    EXPECT_TRUE(script->StartRoutine(std::move(step)));
    // NOLINTNEXTLINE(bugprone-use-after-move): the restart is what is asked.
    EXPECT_FALSE(script->StartRoutine(std::move(step))) << "the routine was handed over once";
}

class AnimationStepTest : public ScriptTest {
protected:
    AnimationStepTest() {
        clip.SetName("Open");
        clip.length = 1.5f;
    }

    Host::Animation& Animated() {
        auto* animation = Host::SceneObject::Create("Lid", &level->transform())->AddComponent<Host::Animation>();
        // The component plays clips by name, so the clip named "Open" has to be in its list before
        // a step asks for it.
        animation->clips.push_back(&clip);
        return *animation;
    }

    Host::AnimationClip clip;
};

TEST_F(AnimationStepTest, TheTwoArgumentPlayStartsTheClipAtOnceAndWaitsItsLength) {
    Start();
    Host::Animation& animation = Animated();
    // Nothing has been started on the script yet. This form plays the clip in the call itself and
    // returns only the wait, so a caller that drops the routine has still started the animation.
    Host::Routine wait = script->PlayAnimation(&animation, &clip);
    EXPECT_TRUE(animation.IsPlaying("Open")) << "the clip plays before its wait runs";
    bool done = false;
    const double start = GameTime();
    script->StartRoutine(Then(std::move(wait), done));
    FramesUntil([&] { return done; });
    // The wait takes the clip's length, 1.5 s, with a tolerance of one and a half steps.
    EXPECT_NEAR(GameTime() - start, 1.5, 1.5 / 64);
}

TEST_F(AnimationStepTest, TheNamedPlayStartsAtItsFirstStepAndAMissingClipOrComponentIsLoggedAndSkipped) {
    Start();
    Host::Animation& animation = Animated();
    bool done = false;
    script->StartRoutine(Then(script->PlayAnimation(&animation, &clip, "LidClip"), done));
    EXPECT_TRUE(animation.IsPlaying("Open"));
    EXPECT_FALSE(done);
    // Stopped so that the check in the loop below, that nothing is playing, is not upset by this
    // first play.
    animation.Stop();

    struct Case {
        Host::Animation* Component;
        const Host::AnimationClip* Clip;
    };
    // One case lacks the clip and the other the component. Both give the same message, which names
    // the clip by the label passed in, since a missing clip has no name to offer.
    for (const Case& missing : {Case{&animation, nullptr}, Case{nullptr, &clip}}) {
        // Each case starts with an empty log, so the count of one error holds for it alone.
        mLogs.clear();
        bool skipped = false;
        script->StartScene("Cut", Then(script->PlayAnimation(missing.Component, missing.Clip, "LidClip"), skipped));
        // No frame runs between StartScene and this check, so a missing clip costs the scene no
        // time at all.
        EXPECT_TRUE(skipped) << "the scene goes on in the same step";
        EXPECT_FALSE(animation.isPlaying());
        const auto errors = Logs(Host::LogKind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].message, "Animation clip 'LidClip' not found");
    }
}

TEST_F(ScriptTest, CameraLookAtAModelGoneReturnsToTheHero) {
    Prepare();
    auto& key = Place<Models::Collected::QuestItemMapItemModel>("collected/QuestItemMapItemModel", "Key", 14.0f, 3.0f);
    Wake();
    Host::Ref<Common::Model> target(&key);
    script->CameraLookAt(target, false);
    // Read with no frame in between, so the camera is at the model's x of 14 at once instead of
    // travelling there.
    EXPECT_FLOAT_EQ(script->CameraObserver().Position().x, 14.0f);

    // A second reference to the same model. DestroyObject clears the one it is given at once,
    // while `target` turns empty only when the model itself is gone, which the two frames allow
    // for.
    Host::Ref<Models::Collected::QuestItemMapItemModel> held(&key);
    script->DestroyObject(held);
    EXPECT_FALSE(held) << "the script's reference is cleared at once";
    Frames(2);
    ASSERT_FALSE(target) << "the model is gone";
    script->CameraLookAt(target, false);
    EXPECT_FLOAT_EQ(script->CameraObserver().Position().x, hero->transform().position().x);
    // `held` is already empty by now, so this call checks that destroying through an empty
    // reference does no harm.
    script->DestroyObject(held);
}

TEST_F(ScriptTest, InputOffTwiceHoldsOneEntryAndAnInputOnWithoutOneOnlyWarns) {
    Start();
    Core::Gameplay::Level::HeroModel& player = *level->Hero();
    // Input has to be on to begin with, or the checks that it is off and then restored would prove
    // nothing.
    ASSERT_TRUE(player.InputPart->Enable());
    script->InputOff();
    script->InputOff();
    EXPECT_FALSE(player.InputPart->Enable());
    script->InputOn();
    EXPECT_TRUE(player.InputPart->Enable()) << "one InputOn after two InputOff restores input";
    // The entry is kept under the script itself, which is why the second InputOff adds nothing and
    // one InputOn removes it.
    EXPECT_FALSE(player.InputPart->HasOverrideEnableState(script));

    // A second scene of the script that ends later finds the entry gone.
    EXPECT_NO_THROW(script->InputOn());
    // The log is not cleared in this test, so the single warning also shows that the calls before
    // this one gave none.
    EXPECT_EQ(Logs(Host::LogKind::Warning).size(), 1u);
    EXPECT_TRUE(player.InputPart->Enable()) << "the level's own entry stays";
}

TEST_F(ScriptTest, ViewModeStepsFrameThePlayScreen) {
    Start();
    script->SetViewModeDialog();
    EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::LetterBox);
    script->SetViewModeGame();
    EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::Normal);
}

// The observer hears of every named routine of the script, cut-scene or talk, by its name, and of each
// talk point's offer.
TEST_F(ScriptTest, NamedRoutinesAndTalkOffersAreToldToTheLevelsObserver) {
    Prepare();
    // Placed at the hero's own x so that the talk point is in reach as soon as the level runs,
    // with no walk needed.
    auto& talk = Place<Models::Static::Interactive::TalkWithNpcModel>("interactive/TalkWithNpcModel", "Talk",
                                                                      hero->transform().position().x, 1.5f);
    Wake();
    script->StartScene("Short", script->Wait(0.1f));
    script->StartScene("Long", script->Wait(5.0f));
    // Twelve frames are about 0.19 s: past the 0.1 s of Short, far from the 5 s of Long. One scene
    // therefore ends by itself and the other is still there to be stopped, which the observer
    // reports differently.
    Frames(12);
    script->StopAllRoutines();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"StepScript Short started", "StepScript Long started",
                                                    "StepScript Short ended", "StepScript Long stopped"}));

    // The offer is logged in the call itself, before anybody talks. The callable builds a fresh
    // routine when the talk begins, as a routine can be started only once.
    script->SetDialogProcess(talk, "Chat", [this] { return script->Wait(0.2f); }, Quest);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"StepScript talk Talk Chat " + Quest.ToString()});
    // Two frames let the hero's interaction part find the talk point; interacting before that
    // would have no object to act on.
    Frames(2);
    ASSERT_EQ(hero->InteractionPart->ReadyToInteractObject(), &talk);
    hero->InteractionPart->TryToInteractOnEnter();
    // The quest given with the offer is completed by the talk's end, so it serves as the signal
    // that the 0.2 s routine is over. The limit of 200 frames is about three seconds.
    FramesUntil([&] { return Core::GameContext::Current().Progress().IsQuestCompleted(Quest); }, 200);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"StepScript Chat started", "StepScript Chat ended"}));
    script->ClearDialogProcess(talk);
    EXPECT_FALSE(talk.DialogProcess.first);
    // Clearing is reported as an offer too, with "-" for the missing routine name and the empty id
    // for the key, so a reader of the log can tell that the point has gone quiet.
    EXPECT_EQ(log.Take(), std::vector<std::string>{"StepScript talk Talk - " + GuidEx::Empty.ToString()});
}

} // namespace
} // namespace ScriptTests
