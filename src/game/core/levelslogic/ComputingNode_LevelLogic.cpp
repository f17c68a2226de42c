/*
 * Runs the room's story from the stored progress. Enabling subscribes to progress changes and to
 * the end button, places the robot, and then picks the start menu, a plain door entry or the
 * FirstEnter scene. FirstEnter completes the Intro quest, which decides both the robot's place and
 * the way in on later visits. The button's signal starts TheEnd, which completes its own quest and
 * loads the end comics. Both scenes are coroutines, and disabling stops them along with the
 * subscriptions.
 */
#include "game/core/levelslogic/ComputingNode_LevelLogic.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/GameContext.h"
#include "game/core/gameplay/IScreenFade.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/portals/LevelFlowModels.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/TerminalModels.h"
#include "host/animation/Animation.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"

#include <vector>

namespace Assets::Scripts::Core::LevelsLogic {

namespace ComputingNodeDetail {

namespace Progress = CMDefines::Progress;

// "ComputingNode_LevelLogic.FirstEnter[i]": the robot's, then the hero's.
constexpr Nodus::GuidEx FirstEnterSpeech[] = {
    FixedGuid("8c90a81e835ba711a6ea6a7c86e76e22"),
    FixedGuid("1969ce6cf62e3e9612ea96e153890bf3"),
};
// "ComputingNode_LevelLogic.TheEnd[i]": the terminal speaker's, then the hero's.
constexpr Nodus::GuidEx TheEndSpeech[] = {
    FixedGuid("670726417eb20e972fe5f0a2b87f2653"),
    FixedGuid("5107442499912958587d8ff239804a39"),
};
// "ComputingNode_LevelLogic.TheEnd.Console[i]".
constexpr Nodus::GuidEx TheEndConsole[] = {
    FixedGuid("0be2f5f35dd9620ea2592c3ff1abf643"),
    FixedGuid("b62ee78ea23a527c964ab915068ac00e"),
    FixedGuid("a0dbe98c04ecbb293c074019e0819eab"),
};

// Turns a missing model into a NullReferenceException at the point of use, instead of a
// dereference of null.
template <class T> T& PresentModel(T* model) {
    if (model == nullptr) throw Nodus::NullReferenceException();
    return *model;
}

// A missing model gives a null transform rather than an exception, unlike PresentModel.
Host::Transform* TransformOf(LevelObjects::Models::Common::PositionedModel* model) {
    return model != nullptr ? &model->transform() : nullptr;
}

} // namespace ComputingNodeDetail

using namespace ComputingNodeDetail;

void ComputingNode_LevelLogic::OnManagedEnable() {
    RootLevelLogic::OnManagedEnable();
    // The subscription lasts as long as the member holds it; OnManagedDisable ends it by assigning
    // an empty one.
    mProgressChanged = Game().Progress().OnProgressChanged().Subscribe(
        [this](Nodus::GuidEx, ProgressEventType) { OnProgressChanged(); });
    if (EndButton == nullptr) throw Nodus::NullReferenceException();
    ListenTo(EndButton->SignalPort, [this] { StartTheEnd(); });
    // The robot is placed before the entry is chosen, so FirstEnter begins with it hidden at the
    // door.
    SetFatbotPosition();
    SetDoorOrCutScene();
}

void ComputingNode_LevelLogic::OnManagedDisable() {
    mProgressChanged = Nodus::Subscription();
    StopAllRoutines();
    StopListening();
}

// Goes through StartTheEnd as the signal does, so the refusal of a second run covers it too.
void ComputingNode_LevelLogic::EndButton_OnButtonPressed() {
    StartTheEnd();
}

void ComputingNode_LevelLogic::OnProgressChanged() {
    SetFatbotPosition();
}

// Can be called any number of times, as the result depends only on the Intro quest: before it the
// robot is hidden at the door, after it visible at its place. A level without a robot is left
// alone, but a robot without the door or place that its case needs throws.
void ComputingNode_LevelLogic::SetFatbotPosition() {
    FatBotModel* robot = FatBot.get();
    if (robot == nullptr) return;
    robot->SetManualControl(true);
    if (!Game().Progress().IsQuestCompleted(Progress::Part3::ComputingNode::Intro)) {
        if (Door == nullptr) throw Nodus::NullReferenceException();
        robot->SetPosition(Door->Position());
        // One unit off the door's depth: a door at depth 2 puts the robot at 3. FirstEnter later
        // shows it there and calls MoveFromDepth.
        robot->SetDepth(Door->Depth() + 1.0f);
        robot->SetActive(false);
        return;
    }
    if (PlaceForFatbot == nullptr) throw Nodus::NullReferenceException();
    robot->SetPosition(PlaceForFatbot->Position());
    robot->SetDepth(PlaceForFatbot->Depth());
    // Only the flip is set; the robot keeps its present rotation.
    robot->SetOrientation({robot->Orientation().Rotation, Nodus::Flip2::Yes});
    robot->SetActive(true);
}

// The order of the tests matters: a first start opens the menu whatever the quest says, and
// returns before any port is executed. Otherwise a completed Intro enters through DoorPort, and an
// open one through NonePort, followed by the cut scene.
void ComputingNode_LevelLogic::SetDoorOrCutScene() {
    if (StartLevel == nullptr) throw Nodus::NullReferenceException();
    if (Game().Progress().IsFirstStart()) {
        StartUnderStartMenu(StartLevel, Hero.get(), AnchorPointOfHeroStartup);
        return;
    }
    if (Game().Progress().IsQuestCompleted(Progress::Part3::ComputingNode::Intro)) {
        if (StartLevel->DoorPort == nullptr) throw Nodus::NullReferenceException();
        StartLevel->DoorPort->Execute();
        return;
    }
    if (StartLevel->NonePort == nullptr) throw Nodus::NullReferenceException();
    StartLevel->NonePort->Execute();
    StartScene("FirstEnter", FirstEnter());
}

void ComputingNode_LevelLogic::StartTheEnd() {
    // The handle is empty until the first press. Once a run has ended, IsRoutineRunning is false
    // and a new press starts the scene again.
    if (mTheEnd && Host::Engine::Current().IsRoutineRunning(mTheEnd)) {
        Host::LogWarning(ScriptName() + ": TheEnd runs already; the end button's new signal is refused.");
        return;
    }
    mTheEnd = StartScene("TheEnd", TheEnd());
}

// The Intro quest is completed as the very last step, so a scene cut short by disabling leaves it
// open and plays again on the next visit.
Host::Routine ComputingNode_LevelLogic::FirstEnter() {
    InputOff();
    BeginCustomInteraction(Hero.get());
    SetViewModeDialog();
    co_await PresentModel(Hero.get()).RotateTo(Nodus::Flip2::Yes);

    // Started without being awaited, so the hero's move runs beside the half-second wait.
    StartRoutine(MoveTo(Hero.get(), AnchorPointOfHeroStartup, {0.0f, 0.0f}, 0.5f));
    co_await Wait(0.5f);

    FatBotModel& robot = PresentModel(FatBot.get());
    robot.SetActive(true);
    // The steps are gathered into one queue and started as a single routine that is not awaited.
    // The robot's speech therefore comes half a second later, whether or not the walk has ended.
    std::vector<Host::Routine> walk;
    walk.push_back(robot.MoveFromDepth());
    walk.push_back(robot.RotateTo(Nodus::Flip2::No));
    walk.push_back(robot.MoveTo(PlaceForFatbot, {0.0f, 0.0f}, 0.1f));
    walk.push_back(robot.Idle());
    walk.push_back(robot.RotateTo(Nodus::Flip2::Yes));
    StartRoutine(RoutinesQueue(std::move(walk)));
    co_await Wait(0.5f);

    co_await ShowDialog(FatBot.get(), FirstEnterSpeech[0]);
    co_await Wait(0.5f);
    // The camera stays on the end button for 2 seconds, then has 2.5 seconds after the reset
    // before the hero answers.
    CameraLookAt(TransformOf(EndButton), true);
    co_await Wait(2.0f);
    ResetCameraLookAt(true);
    co_await Wait(2.5f);
    co_await ShowDialog(Hero.get(), FirstEnterSpeech[1]);

    // Undoes the opening steps in reverse order: view mode, custom interaction, input.
    SetViewModeGame();
    EndCustomInteraction(Hero.get());
    InputOn();
    // With the quest completed, SetFatbotPosition chooses the robot's final place, so a progress
    // change settles it there even if its walk is unfinished.
    Game().Progress().CompleteQuest(Progress::Part3::ComputingNode::Intro);
}

// Plays as one sequence: dialogue, the servers' destruction, console lines, fade, level change.
// Unlike FirstEnter it returns neither the view mode nor the input, because the level is left at
// its end.
Host::Routine ComputingNode_LevelLogic::TheEnd() {
    InputOff();
    BeginCustomInteraction(Hero.get());
    SetViewModeDialog();
    co_await Wait(1.5f);

    CameraLookAt(TransformOf(LookBetweenHeroAndSpeaker), true);
    co_await Wait(0.5f);
    co_await ShowDialog(TerminalSpeaker, TheEndSpeech[0]);
    co_await ShowDialog(Hero.get(), TheEndSpeech[1]);
    co_await Wait(0.5f);

    CameraLookAt(TransformOf(LookAnchorServers), true);
    co_await Wait(1.5f);
    // Each animated object is activated before its clip is played on it. The null test guards only
    // the activation; PlayAnimation is called either way.
    if (SmokeAnimation != nullptr) SmokeAnimation->sceneObject().SetActive(true);
    // The smoke is not awaited while the explosion below is, so both play together and the
    // explosion's clip alone sets when the scene goes on.
    StartRoutine(PlayAnimation(SmokeAnimation, SmokeClip, "SmokeClip"));
    if (ExploidAnimation != nullptr) ExploidAnimation->sceneObject().SetActive(true);
    co_await PlayAnimation(ExploidAnimation, ExploidCoreClip, "ExploidCoreClip");

    ResetCameraLookAt(true);
    co_await Wait(1.0f);
    ShowConsole();
    PlayConsoleCompleteSound();
    WriteConsoleLine(TheEndConsole[0]);
    co_await Wait(1.5f);
    WriteConsoleLine(TheEndConsole[1]);
    PlayConsoleCompleteSound();
    co_await Wait(1.5f);
    WriteConsoleLine(TheEndConsole[2]);
    PlayConsoleCompleteSound();
    // Holds the scene for as long as the player takes; the fade begins only afterwards.
    co_await WaitConsoleUserActionAndHide();

    Gameplay::IScreenFade& fade = ScreenFade();
    fade.SetChangingSpeed(0.5f);
    fade.PlungeIntoDarkness(true);
    // Gives the fade 2 seconds before the level changes.
    co_await Wait(2.0f);

    // Completed before LoadLevel, so the progress is already recorded when the comics level is
    // requested.
    Game().Progress().CompleteQuest(Progress::Part3::ComputingNode::TheEnd);
    EndCustomInteraction(Hero.get());
    // The input stays off while the level is left.
    LoadLevel(Progress::Part3::EndComicsLevelId);
}

// Names RootLevelLogic as the base and ties each field name to its member. The content refers to
// the fields by these strings, so renaming one here needs the same change there.
void ComputingNode_LevelLogic::Declare(ClassTable& table) {
    table.Class<ComputingNode_LevelLogic, RootLevelLogic>("ComputingNode_LevelLogic")
        .Field("Hero", &ComputingNode_LevelLogic::Hero)
        .Field("FatBot", &ComputingNode_LevelLogic::FatBot)
        .Field("Door", &ComputingNode_LevelLogic::Door)
        .Field("AnchorPointOfHeroStartup", &ComputingNode_LevelLogic::AnchorPointOfHeroStartup)
        .Field("PlaceForFatbot", &ComputingNode_LevelLogic::PlaceForFatbot)
        .Field("TerminalSpeaker", &ComputingNode_LevelLogic::TerminalSpeaker)
        .Field("EndButton", &ComputingNode_LevelLogic::EndButton)
        .Field("LookBetweenHeroAndSpeaker", &ComputingNode_LevelLogic::LookBetweenHeroAndSpeaker)
        .Field("LookAnchorServers", &ComputingNode_LevelLogic::LookAnchorServers)
        .Field("ExploidAnimation", &ComputingNode_LevelLogic::ExploidAnimation)
        .Field("ExploidCoreClip", &ComputingNode_LevelLogic::ExploidCoreClip)
        .Field("SmokeAnimation", &ComputingNode_LevelLogic::SmokeAnimation)
        .Field("SmokeClip", &ComputingNode_LevelLogic::SmokeClip)
        .Field("StartLevel", &ComputingNode_LevelLogic::StartLevel);
}

} // namespace Assets::Scripts::Core::LevelsLogic
