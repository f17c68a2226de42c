/*
 * Drives two separate scenes of the second intro level, both started by ports. An unfinished level
 * opens the gates and then waits for the door's WentOutPort before the robot's scene runs; the
 * calibration counter starts the control explanation whether or not the level is finished. Both
 * scenes take input and view mode from the player and hand them back, the robot's scene already
 * halfway through, so the player can move while the robot leaves.
 */
#include "game/core/levelslogic/IntroLevel2.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/IInterfaceRoot.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/IMusicVolume.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/logic/progress/CheckBoolValueModel.h"
#include "game/levelobjects/models/logic/timing/CounterModel.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/portals/GateModels.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::LevelsLogic {

namespace IntroLevel2Detail {

// "IntroLevel2.ProcessCutScene[i]": the robot's monolog on its way to the button and the one as it presses it.
constexpr Nodus::GuidEx Intro2Speech[] = {
    FixedGuid("582fd09b6378da844adb984bc9fac7ec"),
    FixedGuid("a59e46d2a18188888cc6d17b59132e84"),
};
// "IntroLevel2.ShowControlSetting.Console[i]".
constexpr Nodus::GuidEx Intro2Console[] = {
    FixedGuid("ee1edef4cf42a6a56d4f58dd6aab4bcb"),
    FixedGuid("0c4d94d126fc2aa17abe3ae7d024b9d2"),
    FixedGuid("65d9e78c2e04534162059b0aa645ec79"),
};

} // namespace IntroLevel2Detail

using namespace IntroLevel2Detail;

// The three checked references are needed because their ports are listened to below; the gates are
// optional and are skipped when unset.
void IntroLevel2::OnManagedEnable() {
    if (LevelFinished == nullptr || TopStartDoor == nullptr || ControlCalibration == nullptr)
        throw Nodus::NullReferenceException();
    ListenTo(LevelFinished->FailurePort, [this] {
        // A repeated failure signal must not add a second listener to the door, or one walk out
        // would start the scene twice.
        if (mWaitingForWalk) return;
        mWaitingForWalk = true;
        if (Gate1 != nullptr) Gate1->ForceOpen(nullptr);
        if (Gate2 != nullptr) Gate2->ForceOpen(nullptr);
        ListenTo(TopStartDoor->WentOutPort, [this] { StartScene("ProcessCutScene", ProcessCutScene()); });
    });
    ListenTo(ControlCalibration->SuccessPort, [this] { StartScene("ShowControlSetting", ShowControlSetting()); });
}

void IntroLevel2::OnManagedDisable() {
    StopAllRoutines();
    StopListening();
}

Host::Routine IntroLevel2::ProcessCutScene() {
    InputOff();
    BeginCustomInteraction(Hero.get());
    SetViewModeDialog();
    Gameplay::IMusicVolume* music = Music();
    if (music != nullptr) {
        mSceneMusicLevel = music->Volume();
        // A volume of 0.8 becomes 0.8 * 0.2 = 0.16 and stays there until the robot has left,
        // beyond the point where the player gets control back.
        music->ChangeVolume(mSceneMusicLevel * MusicScale, true);
    }
    co_await Wait(1.0f);

    CameraLookAt(FatBot, true);
    co_await Wait(1.0f);
    co_await ShowMonolog(FatBot.get(), Intro2Speech[0], 2.0f);
    co_await RotateTo(FatBot.get(), Nodus::Flip2::No);
    co_await MoveTo(FatBot.get(), CloseGateBtn, {0.0f, 0.0f}, 0.5f);
    // The second monolog runs beside the press.
    StartRoutine(ShowMonolog(FatBot.get(), Intro2Speech[1], 2.0f));
    // The press alone is awaited, so the scene goes on when it is done even if the monolog's 2
    // seconds are still running.
    co_await PushButton(FatBot.get(), CloseGateBtn);
    co_await RotateTo(FatBot.get(), Nodus::Flip2::No);

    // The player walks again while the robot goes on.
    EndCustomInteraction(Hero.get());
    InputOn();
    ResetCameraLookAt(true);
    SetViewModeGame();
    co_await MoveTo(FatBot.get(), OpenExitDoorKeyhole, {0.0f, 0.0f}, 0.5f);
    co_await InsertKey(FatBot.get(), OpenExitDoorKeyhole);
    co_await RotateTo(FatBot.get(), Nodus::Flip2::No);
    co_await MoveTo(FatBot.get(), TopFinishDoor, {0.0f, 0.0f}, 0.5f);
    co_await EnterTheDoor(FatBot.get(), TopFinishDoor);

    // The robot is destroyed after the door routine has ended, since the steps above use it as
    // their actor.
    DestroyObject(FatBot);
    if (music != nullptr) music->ChangeVolume(mSceneMusicLevel, true);
    co_await Host::NextFrame{};
}

Host::Routine IntroLevel2::ShowControlSetting() {
    InputOff();
    BeginCustomInteraction(Hero.get());
    co_await Wait(3.0f);

    SetViewModeDialog();
    ShowConsole();
    PlayConsoleCompleteSound();
    WriteConsoleLine(Intro2Console[0]);
    co_await Wait(1.5f);
    WriteConsoleLine(Intro2Console[1]);
    co_await WaitConsoleUserActionAndHide();

    SetViewModeGame();
    Gameplay::IInterfaceRoot& root = Level()->Services().RequireInterfaceRoot();
    // The flag lives in the routine's frame and is declared before the subscription, so the
    // subscription is destroyed first and its handler cannot write to a dead flag.
    bool closed = false;
    Nodus::Event<UI::UIPanel*>* hidden = root.ScreenInputSetupHidden();
    if (hidden == nullptr) throw Nodus::InvalidOperationException("The interface has no touch-layout editor.");
    // Held by the routine: the handler goes with the wait, ended or dropped.
    const Nodus::Subscription closing = hidden->Subscribe([&closed](UI::UIPanel*) { closed = true; });
    // Opened after subscribing: if the editor closed before the handler was there, the loop below
    // would wait for good.
    root.ShowScreenInputSetup(this);
    while (!closed) co_await Host::NextFrame{};

    SetViewModeDialog();
    ShowConsole();
    WriteConsoleLine(Intro2Console[2]);
    co_await WaitConsoleUserActionAndHide();

    SetViewModeGame();
    EndCustomInteraction(Hero.get());
    InputOn();
}

// mSceneMusicLevel and mWaitingForWalk are run-time state and so have no entry; the strings are
// the names content sets the fields by.
void IntroLevel2::Declare(ClassTable& table) {
    table.Class<IntroLevel2, LevelLogicExtension>("IntroLevel2")
        .Field("Hero", &IntroLevel2::Hero)
        .Field("FatBot", &IntroLevel2::FatBot)
        .Field("CloseGateBtn", &IntroLevel2::CloseGateBtn)
        .Field("Gate1", &IntroLevel2::Gate1)
        .Field("Gate2", &IntroLevel2::Gate2)
        .Field("OpenExitDoorKeyhole", &IntroLevel2::OpenExitDoorKeyhole)
        .Field("TopFinishDoor", &IntroLevel2::TopFinishDoor)
        .Field("TopStartDoor", &IntroLevel2::TopStartDoor)
        .Field("LevelFinished", &IntroLevel2::LevelFinished)
        .Field("ControlCalibration", &IntroLevel2::ControlCalibration);
}

} // namespace Assets::Scripts::Core::LevelsLogic
