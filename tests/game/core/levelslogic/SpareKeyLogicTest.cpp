/*
 * Plays the spare-key room frame by frame and checks when its script runs the entrance scene, what
 * the scene shows and what it leaves behind. Up loads and wakes the room, then the tests advance
 * level time with PlayTo and read the script's events from the shared log, where Take also empties
 * it. A first start shows the start menu and no scene. A later start plays the scene unless the
 * Intro quest is already completed, and the scene completes that quest only at its end.
 */
#include "game/core/ui/pause/UIPausePanel.h"
#include "ScriptFixture.h"

#include "AllocCounter.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/levelslogic/SpareKey_LevelLogic.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/game/UIHubLevelPart.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"

namespace ScriptTests {
namespace {

namespace Progress = Core::CMDefines::Progress;
using Core::LevelsLogic::SpareKey_LevelLogic;

const GuidEx FirstEnterLine("7745979156e9ed4eaaf1f118923e3b45");

// The spare-key room of the content, run frame by frame with a step per frame.
class SpareKeyTest : public RoomScriptTest {
protected:
    // The script can be looked up only after the base Up has loaded the room. This one-argument Up
    // hides the base version, hence the qualified call.
    void Up(bool firstStart) {
        RoomScriptTest::Up("SpareKeyRoom", firstStart);
        script = Find("Script").GetComponent<SpareKey_LevelLogic>();
    }

    float CameraX() const { return level->CameraPart()->Observer->Position().x; }

    SpareKey_LevelLogic* script = nullptr;
};

TEST_F(SpareKeyTest, AFirstStartLeavesTheHeroAtTheStartupAnchorUnderTheStartMenuWithoutAWalk) {
    Up(true);
    EXPECT_FLOAT_EQ(hero->Position().X, 8.0f);
    EXPECT_FLOAT_EQ(hero->Position().Y, 1.5f);
    EXPECT_FLOAT_EQ(CameraX(), 8.0f) << "the camera is snapped to the hero";
    RunFrames(3);
    auto* hub = dynamic_cast<UI::UIHubLevelPart*>(level->UIPart());
    ASSERT_NE(hub, nullptr);
    ASSERT_FALSE(interface->Panels().empty());
    // The panel opened last is at the back of the list, so this asks for the pause panel on top,
    // and the next check for this script as its sender.
    EXPECT_EQ(interface->Panels().back(), static_cast<UI::UIPanel*>(hub->PausePanel))
        << "the start menu opens as soon as the room is lit";
    EXPECT_EQ(hub->PausePanel->Sender(), script);
    EXPECT_FALSE(hero->InteractionPart->InInteractionState()) << "no walk out of the entrance";
    EXPECT_FLOAT_EQ(hero->Position().X, 8.0f);
    EXPECT_TRUE(log.Lines.empty()) << "no scene without a walk out of the entrance";
}

TEST_F(SpareKeyTest, TheFirstWalkOutOfTheEntranceShowsKeyAndBridgeAndTheHerosCommentThenMarksTheIntro) {
    Up(false);
    const float door = Find("Root/Door").GetComponent<Assets::Scripts::LevelObjects::Models::Portals::DoorModelEx>()->Position().X;
    float started = -1.0f;
    // At 64 steps a second, 200 frames give the hero a little over three seconds to reach the
    // entrance. If no line comes, `started` stays at -1, but the ASSERT on the log ends the test
    // before that value is used.
    for (int i = 0; i < 200 && started < 0.0f; ++i) {
        RunFrames(1);
        if (!log.Lines.empty()) started = Seconds();
    }
    // Take empties the log as it compares, so the later check for an empty log covers only what
    // came after the start.
    ASSERT_EQ(log.Take(), std::vector<std::string>{"SpareKey_LevelLogic FirstEnter started"});
    EXPECT_FLOAT_EQ(hero->Position().X, door) << "it starts on the walk out of the entrance";
    EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::LetterBox);
    // The scene takes the letter box view and the hero's input together, and the end of the test
    // checks that both are given back.
    EXPECT_FALSE(hero->InputPart->Enable());

    // The camera goes to the key, then to the bridge, then back to the hero.
    PlayTo(started + 2.9f);
    EXPECT_NEAR(CameraX(), 14.0f, 0.25f);
    PlayTo(started + 5.4f);
    EXPECT_NEAR(CameraX(), 19.0f, 0.25f);
    // This check and the next one bracket the dialog: nothing at 5.9 s, the line at 6.05 s, a
    // window of about ten steps.
    PlayTo(started + 5.9f);
    EXPECT_TRUE(log.Lines.empty()) << "no dialog before 6 s";
    PlayTo(started + 6.05f);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"dialog Hero " + FirstEnterLine.ToString()});
    EXPECT_LT(CameraX(), 5.0f) << "the camera is on its way back to the hero";
    // The quest must still be open while the dialog is up: it is completed only once the player
    // has dismissed the line, so a scene cut short counts as not seen.
    EXPECT_FALSE(Progress().IsQuestCompleted(Progress::Part2::BackupKey::Intro));

    PlayTo(started + 7.0f);
    EXPECT_NEAR(CameraX(), hero->Position().X, 0.1f);
    // The started action closes the dialog, and two frames let the waiting scene notice it and run
    // to its end.
    GamePanel().OnInputActionStarted(Core::Input::InputAction::Jump);
    RunFrames(2);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"SpareKey_LevelLogic FirstEnter ended"});
    EXPECT_TRUE(Progress().IsQuestCompleted(Progress::Part2::BackupKey::Intro));
    EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::Normal);
    EXPECT_TRUE(hero->InputPart->Enable());
}

TEST_F(SpareKeyTest, AWalkOutAfterTheIntroPlaysNoScene) {
    // Completed before the room wakes, so the script finds the quest done whenever it looks.
    Progress().CompleteQuest(Progress::Part2::BackupKey::Intro);
    Up(false);
    // By two seconds a room without the completed quest has started its scene, as the teardown
    // test asserts, so an empty log here means that none was played.
    PlayTo(2.0f);
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_EQ(GamePanel().ViewMode(), UI::UIGamePanel_ViewMode::Normal);
    EXPECT_TRUE(hero->InputPart->Enable());
}

TEST_F(SpareKeyTest, TheTeardownStopsTheSceneAndLetsGoOfTheEntrance) {
    Up(false);
    PlayTo(2.0f);
    ASSERT_EQ(log.Take(), std::vector<std::string>{"SpareKey_LevelLogic FirstEnter started"});
    auto* door = Find("Root/Door").GetComponent<Assets::Scripts::LevelObjects::Models::Portals::DoorModelEx>();
    // Counted while the script is still listening. Comparing with one less leaves room for other
    // listeners on the door's port, which must stay.
    const std::size_t listeners = door->WentOutPort->Ports().size();
    script->OnManagedDisable();
    EXPECT_EQ(log.Take(), std::vector<std::string>{"SpareKey_LevelLogic FirstEnter stopped"});
    EXPECT_EQ(door->WentOutPort->Ports().size(), listeners - 1);
    EXPECT_FALSE(Progress().IsQuestCompleted(Progress::Part2::BackupKey::Intro)) << "the next visit shows it again";
}

// The scene waits in the routines of the frames; the room's steps meanwhile, with the script listening to the
// entrance, allocate nothing once warm.
TEST_F(SpareKeyTest, AWarmStepOfTheRoomDuringTheSceneAllocatesNothing) {
    Up(false);
    PlayTo(1.5f);
    ASSERT_EQ(log.Take(), std::vector<std::string>{"SpareKey_LevelLogic FirstEnter started"});
    // Counting begins with this object, after the loading, the waking and the first 1.5 seconds
    // have made their allocations.
    const Bench::AllocationScope allocations;
    // Only the level's step is called, 64 times or one second's worth, with no frame run between,
    // so the scene's own routine does not advance and stays out of the count.
    for (int i = 0; i < 64; ++i) level->ManagedFixedUpdate();
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
} // namespace ScriptTests
