/*
 * Plays the ComputingNode room with its level script and checks the first-visit scene, the later
 * visits, the start menu and the final scene. Stored progress and the first-start flag, both set
 * by the time the room starts, decide which of these runs. A test then alternates between waiting
 * for a log line, taking it, and acting to let the scene go on. Level time read between those
 * steps shows whether the script's pauses have the right length. Taking the log empties it, so a
 * later check sees new lines alone.
 */
#include "ScriptFixture.h"

#include "AllocCounter.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/levelslogic/ComputingNode_LevelLogic.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/game/UIHubLevelPart.h"
#include "game/core/ui/pause/UIPausePanel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/PortListener.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "host/animation/Animation.h"

#include <cmath>

namespace ScriptTests {
namespace {

namespace Progress = Core::CMDefines::Progress;
using Core::LevelsLogic::ComputingNode_LevelLogic;

class ComputingNodeTest : public RoomScriptTest {
protected:
    // Progress that should count as already made has to be completed before this call, because the
    // script picks its scene when the room starts. The script and robot pointers are valid only
    // after it.
    void Up(bool firstStart) {
        RoomScriptTest::Up("ComputingNode", firstStart);
        script = Find("Script").GetComponent<ComputingNode_LevelLogic>();
        robot = script->FatBot.get();
    }
    bool InputOn() const { return hero->InputPart->Enable(); }
    // Runs until the log says something, takes it and acts once its window is up.
    std::vector<std::string> NextSaid(float seconds) {
        // A negative result means the time ran out. The empty list then fails the caller's
        // comparison with the expected line.
        if (UntilLogged(seconds) < 0.0f) return {};
        return log.Take();
    }
    // The robot stands at its place facing left, active, under the script's hand.
    void ExpectRobotInPlace() const {
        EXPECT_TRUE(robot->sceneObject().activeSelf());
        EXPECT_TRUE(robot->ManualControl());
        EXPECT_NEAR(robot->Position().X, script->PlaceForFatbot->Position().X, 1e-4f);
        EXPECT_NEAR(robot->Depth(), script->PlaceForFatbot->Depth(), 1e-4f);
        EXPECT_EQ(robot->Orientation().Flip, Nodus::Flip2::Yes);
    }

    ComputingNode_LevelLogic* script = nullptr;
    ComputingNode_LevelLogic::FatBotModel* robot = nullptr;
};

TEST_F(ComputingNodeTest, TheFirstVisitBringsTheRobotOutOfTheDoorAndPointsToTheButtonOnce) {
    Up(false);
    EXPECT_FALSE(robot->sceneObject().activeSelf()) << "the robot waits behind the door";
    EXPECT_TRUE(robot->ManualControl());
    EXPECT_FLOAT_EQ(robot->Position().X, script->Door->Position().X);
    // The robot is parked at the door's X but one unit of depth further, and the scene has yet to
    // activate it.
    EXPECT_FLOAT_EQ(robot->Depth(), script->Door->Depth() + 1.0f);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"ComputingNode_LevelLogic FirstEnter started"});
    EXPECT_FALSE(InputOn());

    const float start = Seconds();
    EXPECT_EQ(NextSaid(3.0f), std::vector<std::string>{"dialog FatBot " + TextId("8c90a81e835ba711a6ea6a7c86e76e22")});
    EXPECT_TRUE(robot->sceneObject().activeSelf());
    // These frames give the dialog window time to come up, so that the act is taken as its
    // dismissal.
    RunFrames(40);
    Act();
    const float acted = Seconds();
    EXPECT_EQ(NextSaid(7.0f), std::vector<std::string>{"dialog Hero " + TextId("1969ce6cf62e3e9612ea96e153890bf3")});
    EXPECT_NEAR(Seconds() - acted, 5.0f, 0.05f) << "0.5 + 2 + 2.5 s after the robot's line";
    // The quest is still open while the hero's line is on screen and is completed by the time the
    // scene ends. A scene broken off here would therefore not count as seen.
    EXPECT_FALSE(Progress().IsQuestCompleted(Progress::Part3::ComputingNode::Intro));
    EXPECT_LT(hero->Position().X, script->Door->Position().X - 0.5f) << "the hero walks off toward the startup anchor";
    RunFrames(40);
    Act();
    RunFrames(2);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"ComputingNode_LevelLogic FirstEnter ended"});
    EXPECT_TRUE(Progress().IsQuestCompleted(Progress::Part3::ComputingNode::Intro));
    EXPECT_TRUE(InputOn());
    EXPECT_GT(Seconds() - start, 6.0f);
    ExpectRobotInPlace();
}

TEST_F(ComputingNodeTest, AfterTheFirstVisitTheHeroWalksInAndTheRobotStandsInPlace) {
    // Completed before the room starts, so the script takes the later-visit path and puts the
    // robot in place without a scene.
    Progress().CompleteQuest(Progress::Part3::ComputingNode::Intro);
    Up(false);
    ExpectRobotInPlace();
    bool walkedOut = false;
    Assets::Scripts::LevelObjects::Models::Common::PortListener out(
        Assets::Scripts::LevelObjects::Models::Common::PortListener::High([&walkedOut] { walkedOut = true; }));
    // The listener and the flag it sets are locals, so the port is detached again before the test
    // ends.
    script->Door->WentOutPort->AddPort(&out);
    PlayTo(3.0f);
    script->Door->WentOutPort->RemovePort(&out);
    EXPECT_TRUE(walkedOut) << "the hero walks in through the entrance";
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(ComputingNodeTest, AFirstStartShowsTheStartMenuAndNoSceneWhateverTheProgress) {
    Up(true);
    // On a first start the hero stands at the startup anchor straight away, with no walk in from
    // the door.
    EXPECT_FLOAT_EQ(hero->Position().X, script->AnchorPointOfHeroStartup->Position().X);
    RunFrames(3);
    auto* hub = dynamic_cast<UI::UIHubLevelPart*>(level->UIPart());
    ASSERT_NE(hub, nullptr);
    ASSERT_FALSE(interface->Panels().empty());
    EXPECT_EQ(interface->Panels().back(), static_cast<UI::UIPanel*>(hub->PausePanel));
    // The menu pauses the game: frames, not level time.
    RunFrames(180);
    EXPECT_TRUE(log.Lines.empty()) << "no first-visit scene on a first start";
    EXPECT_FALSE(robot->sceneObject().activeSelf());

    // Any progress change places the robot again.
    Progress().CompleteQuest(Progress::Part3::ComputingNode::Intro);
    // The robot was inactive just above and the room has not been restarted, so this placement can
    // come only from the script's reaction to the progress change.
    ExpectRobotInPlace();
}

TEST_F(ComputingNodeTest, TheEndButtonPlaysTheFinalSceneOnceAndLoadsTheEndSlides) {
    Progress().CompleteQuest(Progress::Part3::ComputingNode::Intro);
    Up(false);
    PlayTo(2.0f);
    auto* darkness = dynamic_cast<UI::UIDarknessEffect*>(level->InterfacePart()->ScreenFade());
    ASSERT_NE(darkness, nullptr);
    // This is the starting point for the later check of 0.5: it shows that the final scene changes
    // the speed itself.
    ASSERT_FLOAT_EQ(darkness->ChangingSpeed(), 1.0f) << "the walk in lit the room at its own speed";
    script->EndButton->SignalPort->Execute();
    const float start = UntilLogged(1.0f);
    ASSERT_EQ(log.Take(), std::vector<std::string>{"ComputingNode_LevelLogic TheEnd started"});
    EXPECT_FALSE(InputOn());
    // The handler is called directly, past the button, so the refusal has to come from the script
    // and not from the button's own state.
    script->EndButton_OnButtonPressed();
    RunFrames(2);
    EXPECT_TRUE(log.Lines.empty()) << "a second press while the scene runs is refused";

    EXPECT_EQ(NextSaid(3.0f), std::vector<std::string>{"dialog TerminalSpeaker " + TextId("670726417eb20e972fe5f0a2b87f2653")});
    EXPECT_NEAR(Seconds() - start, 2.0f, 0.05f);
    RunFrames(40);
    Act();
    EXPECT_EQ(NextSaid(1.0f), std::vector<std::string>{"dialog Hero " + TextId("5107442499912958587d8ff239804a39")});
    RunFrames(40);
    Act();
    const float talked = Seconds();
    // The effects are due 2.0 s after the hero's line is dismissed, and the extra tenth allows for
    // frame length.
    PlayTo(talked + 2.1f);
    EXPECT_TRUE(script->SmokeAnimation->sceneObject().activeSelf());
    EXPECT_TRUE(script->ExploidAnimation->sceneObject().activeSelf());

    // The explosion's clip, a second, then the console: three lines 1.5 s apart.
    std::vector<std::pair<std::string, double>> lines;
    // Frames run one at a time so that a line gets the time of the frame it appeared in. The limit
    // of 15 s ends the loop when a line is missing, and the comparison then fails.
    while (lines.size() < 3 && Seconds() < talked + 15.0f) {
        RunFrames(1);
        for (std::string& line : log.Take()) lines.emplace_back(std::move(line), std::round((Seconds() - talked) * 10.0) / 10.0);
    }
    // That is 5.5 s, the three terms being the wait before the explosion, its clip and the second
    // after it. The lines are expected at 5.5, 7.0 and 8.5, values a double holds exactly, so
    // rounded times can be compared for equality.
    const double first = 2.0 + 2.5 + 1.0;
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, double>>{
                         {"console " + TextId("0be2f5f35dd9620ea2592c3ff1abf643"), first},
                         {"console " + TextId("b62ee78ea23a527c964ab915068ac00e"), first + 1.5},
                         {"console " + TextId("a0dbe98c04ecbb293c074019e0819eab"), first + 3.0}}));
    RunFrames(40);
    Act();
    PlayTo(Seconds() + 1.0f);
    // Looks one second after the act find the fade under way and nothing loaded; looks 1.5 s later
    // find both the quest completed and the slides loading. Loading earlier would cut the fade
    // short.
    EXPECT_FLOAT_EQ(darkness->ChangingSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(darkness->Target(), UI::UIDarknessEffect::DarkValue);
    EXPECT_TRUE(loads.empty());
    EXPECT_FALSE(Progress().IsQuestCompleted(Progress::Part3::ComputingNode::TheEnd));
    PlayTo(Seconds() + 1.5f);
    EXPECT_TRUE(Progress().IsQuestCompleted(Progress::Part3::ComputingNode::TheEnd));
    EXPECT_EQ(loads, std::vector<GuidEx>{Progress::Part3::EndComicsLevelId});
    // The log also records level loads, so this fixes the order: the load is requested before the
    // scene reports its end.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"load " + Progress::Part3::EndComicsLevelId.ToString(),
                                                    "ComputingNode_LevelLogic TheEnd ended"}));
    EXPECT_FALSE(InputOn()) << "the input stays off while the level is left";
}

// With the script subscribed to progress changes and listening to the end button, the room's warm steps during
// the first visit allocate nothing.
TEST_F(ComputingNodeTest, AWarmStepOfTheRoomDuringTheFirstVisitAllocatesNothing) {
    Up(false);
    // Two seconds of play come first so that one-time allocations fall outside the count.
    PlayTo(2.0f);
    const Bench::AllocationScope allocations;
    // The level is stepped directly instead of through frames, which leaves the work of the
    // frames, routines included, out of the measurement.
    for (int i = 0; i < 64; ++i) level->ManagedFixedUpdate();
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
} // namespace ScriptTests
