/*
 * Plays the two intro levels from start to finish and checks their scenes against level time, the
 * log, the input and the music. Stored progress set before the room starts decides whether a level
 * plays its robot scene or skips it. The scenes stop at dialogs and consoles until the test acts,
 * so the tests alternate between following the log and acting. The second level also has a
 * control-setting scene, started by a counter's signal, which opens a touch-layout editor and
 * waits for it to be hidden. Stopping that scene midway must leave nothing attached to the editor.
 */
#include "ScriptFixture.h"

#include "AllocCounter.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/levelslogic/IntroLevel1.h"
#include "game/core/levelslogic/IntroLevel2.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIPanel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/PortListener.h"
#include "game/levelobjects/models/heromisc/FakeHeroModel.h"
#include "game/levelobjects/models/logic/timing/CounterModel.h"
#include "game/levelobjects/models/mobs/FakeFatBotModel.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/portals/GateModels.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "host/animation/Animation.h"

#include <cmath>

namespace ScriptTests {
namespace {

namespace Progress = Core::CMDefines::Progress;
namespace LevelObjects = Assets::Scripts::LevelObjects;
using Core::LevelsLogic::IntroLevel1;
using Core::LevelsLogic::IntroLevel2;

// What the log says, each line with the seconds since the scene's start, rounded to a tenth.
using Timeline = std::vector<std::pair<std::string, double>>;

class IntroLevelTest : public RoomScriptTest {
protected:
    // Frames until the count of lines has come after the scene's start, at most the seconds.
    Timeline Follow(float start, std::size_t count, float seconds) {
        // Lines logged in the same frame share one time, and the result may hold more than the
        // count asked for. When the seconds run out it holds fewer, which a comparison with the
        // full expected list reports.
        Timeline lines;
        const float until = Seconds() + seconds;
        while (lines.size() < count && Seconds() < until) {
            RunFrames(1);
            // Rounding to a tenth hides the frame length: a line seen 4.013 s after the start is
            // stored as 4.0. The expected times are whole or half seconds, which doubles hold
            // exactly, so they can be compared for equality.
            for (std::string& line : log.Take()) lines.emplace_back(std::move(line), std::round((Seconds() - start) * 10.0) / 10.0);
        }
        return lines;
    }
    bool InputOn() const { return hero->InputPart->Enable(); }
};

TEST_F(IntroLevelTest, TheFirstIntroTalksOnTimeThenTheRobotOpensTheExitAndLeavesByIt) {
    // Set before the level starts, so that the scene finds a known volume to lower and later to
    // restore: a fifth of 0.5 is the 0.1 checked below.
    music->ChangeVolume(0.5f, false);
    Up("IntroLevel1", false);
    auto* script = Find("Script").GetComponent<IntroLevel1>();
    const float start = UntilLogged(1.0f);
    ASSERT_GE(start, 0.0f);
    ASSERT_EQ(log.Take(), std::vector<std::string>{"IntroLevel1 ProcessCutScene started"});
    EXPECT_NEAR(music->Volume(), 0.1f, 1e-5f) << "the music is forced down to a fifth at once";
    // During the shot the doubles stand in for the real hero and robot, which stay inactive until
    // the shot is over.
    EXPECT_FALSE(hero->sceneObject().activeSelf());
    EXPECT_FALSE(script->FatBot->sceneObject().activeSelf());
    EXPECT_TRUE(script->FakeFatBot->sceneObject().activeSelf());
    EXPECT_TRUE(script->FakeHero->sceneObject().activeSelf());
    EXPECT_TRUE(script->Animation->sceneObject().activeSelf());
    EXPECT_FALSE(InputOn());
    EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::LetterBox);

    // The last line is due at 24.5 s, so 30 s leaves room for a late one to be caught and reported
    // with its real time.
    const Timeline talk = Follow(start, 8, 30.0f);
    const Timeline expected{
        {"monolog FakeFatBot " + TextId("54240507c833d46769091c18265f84ed"), 4.0},
        {"monolog FakeFatBot " + TextId("3eff5a9e6a360a24737b7af6f56130dd"), 12.0},
        {"console " + TextId("820e01c4cd5bc2c7a967d33a579709a7"), 18.0},
        {"console " + TextId("81b679f31dd51d497d299352a93eeff5"), 19.5},
        {"console " + TextId("ea24f04afece92c0997cb925f688530e"), 21.0},
        {"console " + TextId("673a9f3ddce4135ec73f5b0c6bc4df66"), 22.5},
        {"console " + TextId("085a4e5a59acd02bec01d356232d523a"), 23.0},
        {"console " + TextId("8f4434036cc769884eda1f0239b9a56b"), 24.5},
    };
    EXPECT_EQ(talk, expected);

    // The console waits for the player, then the doubles speak in turn.
    PlayTo(start + 30.0f);
    // Five and a half seconds after the last console line nothing new has been said, which shows
    // that the scene is held by the player and not by a timer.
    EXPECT_TRUE(log.Lines.empty());
    Act();
    const float acted = Seconds();
    ASSERT_GE(UntilLogged(2.0f), 0.0f);
    // The pause is measured from the act, since how long the player leaves the console open is up
    // to the player.
    EXPECT_NEAR(Seconds() - acted, 0.5f, 0.05f);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"dialog FakeHero " + TextId("4da47ee12895818fe7b73dbde6ce9800")});
    RunFrames(40);
    Act();
    ASSERT_GE(UntilLogged(1.0f), 0.0f);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"dialog FakeFatBot " + TextId("3b0da4a792a95622314edd5300b83eea")});
    RunFrames(40);
    Act();

    // The closing shot, then the real actors: the robot walks to the button and on out of the exit.
    PlayTo(Seconds() + 2.5f);
    EXPECT_TRUE(hero->sceneObject().activeSelf());
    EXPECT_TRUE(script->FatBot->sceneObject().activeSelf());
    EXPECT_FALSE(script->FakeFatBot->sceneObject().activeSelf());
    EXPECT_FALSE(script->FakeHero->sceneObject().activeSelf());
    for (Host::SceneObject* hidden : script->ObjectsToHideAfterCutScene) EXPECT_FALSE(hidden->activeSelf());
    // The real actors are back, but the input stays off because the robot's walk to the exit is
    // still part of the scene.
    EXPECT_FALSE(InputOn());
    // The wait ends at the first line logged, so the comparison that follows also shows that the
    // robot's whole walk goes by without a word.
    ASSERT_GE(UntilLogged(40.0f), 0.0f);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"IntroLevel1 ProcessCutScene ended"});
    // The robot is read through the script again after the wait. A pointer taken earlier would
    // refer to an object the scene has since removed.
    EXPECT_EQ(script->FatBot.get(), nullptr) << "the robot is gone through the exit";
    EXPECT_NEAR(Find("Root/ExitDoor").GetComponent<Assets::Scripts::LevelObjects::Models::Portals::DoorModelEx>()->Position().X,
                33.6f, 0.6f);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::Normal);
    // The music ramps back to where it was.
    PlayTo(Seconds() + 5.0f);
    // To pass, the ramp from 0.1 to 0.5 has to finish within these five seconds, a rise of at
    // least 0.08 a second.
    EXPECT_NEAR(music->Volume(), 0.5f, 1e-4f);
}

TEST_F(IntroLevelTest, AFinishedFirstIntroOnlyLosesItsShotAndItsRobot) {
    // The flag has to be set before the level starts, as the script decides at its start whether
    // to play the scene.
    Progress().SetBoolVariable(Progress::Intro::Level1Complete, true, Core::ProgressEventType::Normal);
    Up("IntroLevel1", false);
    auto* script = Find("Script").GetComponent<IntroLevel1>();
    PlayTo(2.0f);
    EXPECT_TRUE(log.Lines.empty()) << "no scene";
    EXPECT_FALSE(script->Animation->sceneObject().activeSelf());
    // With the level finished, the robot is removed outright, whereas the shot's animation is
    // merely deactivated and can still be reached through the script.
    EXPECT_EQ(script->FatBot.get(), nullptr);
    EXPECT_TRUE(hero->sceneObject().activeSelf());
    EXPECT_TRUE(InputOn());
}

// The scene waits in the routines of the frames; the room's steps meanwhile, with the script listening to the
// finished check, allocate nothing once warm.
TEST_F(IntroLevelTest, AWarmStepOfTheFirstIntroDuringItsSceneAllocatesNothing) {
    Up("IntroLevel1", false);
    PlayTo(3.0f);
    // This makes sure that the scene is running, so the steps below are measured inside one of its
    // waits. The first monolog comes 4.0 s after the start, later than the 3.0 s played.
    ASSERT_EQ(log.Take(), std::vector<std::string>{"IntroLevel1 ProcessCutScene started"});
    const Bench::AllocationScope allocations;
    // Stepping the level directly leaves out the frames, so what is counted is the cost of the
    // fixed steps and not that of the scene's routine.
    for (int i = 0; i < 64; ++i) level->ManagedFixedUpdate();
    EXPECT_EQ(allocations.Count(), 0u);
}

class IntroLevel2Test : public IntroLevelTest {
protected:
    // The interface root's common part with a touch-layout editor of its own.
    IntroLevel2Test() {
        // Built in the constructor so that the part and its panel are registered before Up()
        // starts the script that opens the panel.
        Host::SceneObject* common = Host::SceneObject::Create("Common");
        interface->CommonPart = common->AddComponent<UI::UICommonPart>();
        interface->CommonPart->ScreenInputSetupPanel =
            Host::SceneObject::Create("ScreenInputSetupPanel", &common->transform())->AddComponent<UI::UIPanel>();
        interface->RegisterPart(*interface->CommonPart);
    }
    // This hides the base class's Up, which is why the call inside is qualified.
    void Up(bool finished) {
        if (finished) Progress().SetBoolVariable(Progress::Intro::Level2Complete, true, Core::ProgressEventType::Normal);
        IntroLevelTest::Up("IntroLevel2", false);
        script = Find("Script").GetComponent<IntroLevel2>();
    }
    UI::UIPanel* Editor() const { return interface->CommonPart->ScreenInputSetupPanel; }
    bool EditorShown() const {
        const std::vector<UI::UIPanel*> panels = interface->Panels();
        // The editor counts as shown only while it is the last panel. The test for emptiness comes
        // first because back() on an empty vector is undefined.
        return !panels.empty() && panels.back() == Editor();
    }
    // The counter's signal, as the walk into the calibration trigger gives it.
    void Calibrate() { script->ControlCalibration->InPort->Execute(); }

    IntroLevel2* script = nullptr;
};

TEST_F(IntroLevel2Test, UnfinishedTheGatesOpenAndTheRobotGoesOnceTheHeroIsOutOfTheStartDoor) {
    music->ChangeVolume(0.5f, false);
    Up(false);
    bool walkedOut = false;
    LevelObjects::Models::Common::PortListener out(
        LevelObjects::Models::Common::PortListener::High([&walkedOut] { walkedOut = true; }));
    script->TopStartDoor->WentOutPort->AddPort(&out);
    // A negative value means that no line has been seen yet. It keeps the loop going, and the
    // assertion after the loop uses it to detect a scene that did not start within five seconds.
    float start = -1.0f;
    bool outBefore = true;
    while (start < 0.0f && Seconds() < 5.0f) {
        // The flag is sampled on both sides of the frame, so walking out in the very frame that
        // starts the scene is accepted. The check fails if the line comes while the hero is still
        // in the door.
        const bool wasOut = walkedOut;
        RunFrames(1);
        if (!log.Lines.empty()) {
            start = Seconds();
            outBefore = wasOut || walkedOut;
        }
    }
    // Detached before the assertion, because a failing ASSERT returns from the test and would
    // leave the port with a listener that no longer exists.
    script->TopStartDoor->WentOutPort->RemovePort(&out);
    ASSERT_GE(start, 0.0f);
    EXPECT_TRUE(outBefore) << "the scene waits for the walk out of the top start door";
    EXPECT_EQ(log.Take(), std::vector<std::string>{"IntroLevel2 ProcessCutScene started"});
    PlayTo(start + 1.0f);
    EXPECT_TRUE(script->Gate1->IsOpen());
    EXPECT_TRUE(script->Gate2->IsOpen());
    EXPECT_FALSE(InputOn());
    // One second at 0.1 a second brings 0.5 down to 0.4. An immediate drop to a fifth, as in the
    // first level, would read 0.1 and fail.
    EXPECT_NEAR(music->Volume(), 0.5f - 0.1f * 1.0f, 0.03f) << "the music goes down smoothly, not at once";

    // The press of the gate button, then the hero may walk while the robot heads for the keyhole.
    bool pressed = false;
    LevelObjects::Models::Common::PortListener press(
        LevelObjects::Models::Common::PortListener::High([&pressed] { pressed = true; }));
    script->CloseGateBtn->SignalPort->AddPort(&press);
    while (!InputOn() && Seconds() < start + 30.0f) RunFrames(1);
    // The listener goes before the ASSERT below, which may leave the test early.
    script->CloseGateBtn->SignalPort->RemovePort(&press);
    EXPECT_TRUE(pressed) << "the input comes back after the press";
    ASSERT_NE(script->FatBot.get(), nullptr) << "the robot goes on meanwhile";
    EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::Normal);
    // The input is back while the finish door is still closed and the robot still present, so the
    // hero gets to move before the scene is over.
    EXPECT_FALSE((script->TopFinishDoor->State() == LevelObjects::Models::Portals::PortalStates::Opened));

    while (script->FatBot.get() != nullptr && Seconds() < start + 60.0f) RunFrames(1);
    EXPECT_EQ(script->FatBot.get(), nullptr) << "the robot has left by the top finish door";
    EXPECT_TRUE((script->TopFinishDoor->State() == LevelObjects::Models::Portals::PortalStates::Opened)) << "its key opened the door";
    // The robot is gone before the scene has written its last line, so two more frames let the
    // routine finish.
    RunFrames(2);
    const std::vector<std::string> said = log.Take();
    // Other lines may have been logged since the scene started, so the last one alone is compared,
    // and back() needs a list that is not empty.
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "IntroLevel2 ProcessCutScene ended");
}

TEST_F(IntroLevel2Test, TheControlSettingExplainsOpensTheEditorUntilClosedThenExplainsOnce) {
    Up(true);
    PlayTo(2.0f);
    EXPECT_TRUE(log.Lines.empty()) << "a finished level plays no robot scene";
    // With the level finished the gates are left closed, another sign that the robot scene did not
    // run.
    EXPECT_FALSE(script->Gate1->IsOpen());
    Calibrate();
    const float start = UntilLogged(1.0f);
    ASSERT_EQ(log.Take(), std::vector<std::string>{"IntroLevel2 ShowControlSetting started"});
    const Timeline lines = Follow(start, 2, 6.0f);
    EXPECT_EQ(lines, (Timeline{{"console " + TextId("ee1edef4cf42a6a56d4f58dd6aab4bcb"), 3.0},
                               {"console " + TextId("0c4d94d126fc2aa17abe3ae7d024b9d2"), 4.5}}));
    RunFrames(40);
    Act();
    RunFrames(2);
    ASSERT_TRUE(EditorShown());
    // The panel carries the script as its sender, which ties this opening to the control-setting
    // scene.
    EXPECT_EQ(Editor()->Sender(), script);
    // The editor stays until the player closes it, the hero's input off meanwhile (the game pauses under it).
    RunFrames(300);
    EXPECT_TRUE(EditorShown());
    EXPECT_FALSE(InputOn());
    EXPECT_TRUE(log.Lines.empty());
    // Does what the player does on closing the editor. Hiding the panel is what lets the waiting
    // scene go on to its last explanation.
    interface->ReturnToPreviousPanel();
    ASSERT_GE(UntilLogged(1.0f), 0.0f);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"console " + TextId("65d9e78c2e04534162059b0aa645ec79")});
    RunFrames(40);
    Act();
    RunFrames(2);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"IntroLevel2 ShowControlSetting ended"});
    EXPECT_TRUE(InputOn());
}

TEST_F(IntroLevel2Test, TheControlSettingDroppedWhileTheEditorIsOpenLeavesNoHandlerOnItsHide) {
    Up(true);
    // Counted before the scene starts, so handlers that were there already do not matter: the wait
    // should add exactly one and take exactly that one away.
    const std::size_t handlers = Editor()->OnHide.Count();
    Calibrate();
    // The second console line comes 4.5 s after the scene starts, so five seconds are enough for
    // both to be out before the act closes the console.
    PlayTo(Seconds() + 5.0f);
    RunFrames(40);
    Act();
    RunFrames(2);
    ASSERT_TRUE(EditorShown());
    EXPECT_EQ(Editor()->OnHide.Count(), handlers + 1);
    // Disabling the script stops the routine in the middle of its wait, a path on which the editor
    // has not been hidden and the handler must be detached some other way.
    script->OnManagedDisable();
    EXPECT_EQ(Editor()->OnHide.Count(), handlers) << "the wait's handler goes with the routine";
    interface->ReturnToPreviousPanel();
    RunFrames(2);
    const std::vector<std::string> said = log.Take();
    ASSERT_FALSE(said.empty());
    // The editor was closed after the stop. Had the scene still reacted to that, the explanation
    // or the "ended" line would stand last instead.
    EXPECT_EQ(said.back(), "IntroLevel2 ShowControlSetting stopped");
}

} // namespace
} // namespace ScriptTests
