/*
 * Runs the first intro's cut scene, or clears its props away, depending on which port of
 * LevelFinished fires. The scene is one coroutine that goes from staging to speech, console and
 * exit, with co_await holding the next step back until the current one is over. Helpers of the
 * base class act on camera, input, view mode and console. What the scene takes at its start, such
 * as input, view mode and music volume, it gives back in its last steps.
 */
#include "game/core/levelslogic/IntroLevel1.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/IMusicVolume.h"
#include "game/levelobjects/models/heromisc/FakeHeroModel.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/logic/progress/CheckBoolValueModel.h"
#include "game/levelobjects/models/mobs/FakeFatBotModel.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "host/animation/Animation.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core::LevelsLogic {

namespace IntroLevel1Detail {

// "IntroLevel1.ProcessCutScene[i]": the double's two monologs, then the hero's double and the robot's double.
constexpr Nodus::GuidEx Intro1Speech[] = {
    FixedGuid("54240507c833d46769091c18265f84ed"),
    FixedGuid("3eff5a9e6a360a24737b7af6f56130dd"),
    FixedGuid("4da47ee12895818fe7b73dbde6ce9800"),
    FixedGuid("3b0da4a792a95622314edd5300b83eea"),
};
// "IntroLevel1.ProcessCutScene.Console[i]".
constexpr Nodus::GuidEx Intro1Console[] = {
    FixedGuid("820e01c4cd5bc2c7a967d33a579709a7"), FixedGuid("81b679f31dd51d497d299352a93eeff5"),
    FixedGuid("ea24f04afece92c0997cb925f688530e"), FixedGuid("673a9f3ddce4135ec73f5b0c6bc4df66"),
    FixedGuid("085a4e5a59acd02bec01d356232d523a"), FixedGuid("8f4434036cc769884eda1f0239b9a56b"),
};

} // namespace IntroLevel1Detail

using namespace IntroLevel1Detail;

// The failure port stands for a level not finished yet and starts the scene; the success port
// strips the props instead. Without LevelFinished there is no port to listen to, hence the throw.
void IntroLevel1::OnManagedEnable() {
    if (LevelFinished == nullptr) throw Nodus::NullReferenceException();
    ListenTo(LevelFinished->FailurePort, [this] { StartScene("ProcessCutScene", ProcessCutScene()); });
    ListenTo(LevelFinished->SuccessPort, [this] { RemoveScene(); });
}

// Dropping a running scene destroys the frame of its Named wrapper, which the observer hears as a
// stop rather than an end.
void IntroLevel1::OnManagedDisable() {
    StopAllRoutines();
    StopListening();
}

void IntroLevel1::RemoveScene() {
    if (Animation != nullptr) Animation->sceneObject().SetActive(false);
    DestroyObject(FatBot);
}

Host::Routine IntroLevel1::ProcessCutScene() {
    HeroModel* hero = Level()->Hero();
    Gameplay::IMusicVolume* music = Music();
    if (music != nullptr) {
        // The level is kept so the last step can put it back: a volume of 0.5 drops to 0.5 * 0.2 =
        // 0.1 for the scene.
        mMusicLevel = music->Volume();
        music->ChangeVolume(mMusicLevel * MusicScale, false);
    }
    SetActive(FatBot.get(), false);
    SetActive(hero, false);
    InputOff();
    SetViewModeDialog();
    AttachCamera(CameraAnchor);
    if (FakeHero == nullptr || FakeFatBot == nullptr || Animation == nullptr) throw Nodus::NullReferenceException();
    FakeHero->ManagedAwake();
    FakeFatBot->ManagedAwake();
    SetActive(FakeHero, true);
    SetActive(FakeFatBot, true);
    Animation->sceneObject().SetActive(true);
    // The opening shot runs on by itself: its wait is not awaited.
    static_cast<void>(PlayAnimation(Animation, Shot0));
    co_await Wait(4.0f);

    // The times add up: 4 s of opening shot, then 2 + 6 s and 2 + 4 s for the monologs and their
    // pauses, so the console opens about 18 s after the shot starts.
    co_await ShowMonolog(FakeFatBot, Intro1Speech[0], 2.0f);
    co_await Wait(6.0f);
    co_await ShowMonolog(FakeFatBot, Intro1Speech[1], 2.0f);
    co_await Wait(4.0f);

    ShowConsole();
    PlayConsoleCompleteSound();
    // The waits between lines come to 5 * 1.5 + 0.5 = 8 s, counted from here to the wait for the
    // player.
    WriteConsoleLine(Intro1Console[0]);
    co_await Wait(1.5f);
    WriteConsoleLine(Intro1Console[1]);
    co_await Wait(1.5f);
    WriteConsoleLine(Intro1Console[2]);
    co_await Wait(1.5f);
    WriteConsoleLine(Intro1Console[3]);
    co_await Wait(0.5f);
    PlayConsoleCompleteSound();
    WriteConsoleLine(Intro1Console[4]);
    co_await Wait(1.5f);
    PlayConsoleCompleteSound();
    WriteConsoleLine(Intro1Console[5]);
    co_await Wait(1.5f);
    co_await WaitConsoleUserActionAndHide();
    co_await Wait(0.5f);

    co_await ShowDialog(FakeHero, Intro1Speech[2]);
    co_await ShowDialog(FakeFatBot, Intro1Speech[3]);
    // Unlike Shot0, this shot is awaited for its full clip length, so the doubles stay on stage
    // until it is over.
    co_await PlayAnimation(Animation, Shot1);

    DetachCamera();
    CameraLookAt(FatBot, true);
    StopAnimation(Animation);
    SetActive(FakeHero, false);
    SetActive(FakeFatBot, false);
    SetActive(FatBot.get(), true);
    SetActive(hero, true);
    // The hero is active again but held in a custom interaction, with input still off, until the
    // robot has gone.
    BeginCustomInteraction(hero);
    for (Host::SceneObject* object : ObjectsToHideAfterCutScene)
        if (object != nullptr) object->SetActive(false);
    co_await MoveTo(FatBot.get(), OpenExitDoorBtn, {0.0f, 0.0f}, 0.5f);
    co_await PushButton(FatBot.get(), OpenExitDoorBtn);
    if (FatBotModel* robot = FatBot.get()) {
        // The position is read after the press because the robot has walked since the scene began.
        // A point one unit along X gives the turn: from (3, 2) the robot faces (4, 2, 0).
        const Nodus::Vector2f at = robot->Position();
        co_await robot->RotateTo(Host::Vector3{at.X + 1.0f, at.Y, 0.0f});
    }
    co_await MoveTo(FatBot.get(), ExitDoor, {0.0f, 0.0f}, 0.5f);
    co_await EnterTheDoor(FatBot.get(), ExitDoor);
    co_await Wait(0.5f);

    DestroyObject(FatBot);
    ResetCameraLookAt(true);
    co_await Wait(0.5f);
    EndCustomInteraction(hero);
    InputOn();
    SetViewModeGame();
    co_await Host::NextFrame{};
    if (music != nullptr) music->ChangeVolume(mMusicLevel, true);
}

// The strings are the names content sets the fields by. mMusicLevel is run-time state of the scene
// and so has no entry.
void IntroLevel1::Declare(ClassTable& table) {
    table.Class<IntroLevel1, LevelLogicExtension>("IntroLevel1")
        .Field("FatBot", &IntroLevel1::FatBot)
        .Field("FakeFatBot", &IntroLevel1::FakeFatBot)
        .Field("FakeHero", &IntroLevel1::FakeHero)
        .Field("CameraAnchor", &IntroLevel1::CameraAnchor)
        .Field("Animation", &IntroLevel1::Animation)
        .Field("OpenExitDoorBtn", &IntroLevel1::OpenExitDoorBtn)
        .Field("ExitDoor", &IntroLevel1::ExitDoor)
        .Field("Shot0", &IntroLevel1::Shot0)
        .Field("Shot1", &IntroLevel1::Shot1)
        .Field("ObjectsToHideAfterCutScene", &IntroLevel1::ObjectsToHideAfterCutScene)
        .Field("LevelFinished", &IntroLevel1::LevelFinished);
}

} // namespace Assets::Scripts::Core::LevelsLogic
