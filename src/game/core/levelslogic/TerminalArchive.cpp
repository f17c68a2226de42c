/*
 * Plays the talks about the spare key, the materializer and the archive, the elevator ride up, and
 * the firmware attempt with the ride back down. The line ids sit in constant tables, and the
 * routines pair them with speakers by index, so a table's order and its routine have to change
 * together. Short talks go through one framing helper, while the longer scenes switch input and
 * view mode off and on themselves. Scenes that move the story on complete their quest as the last
 * step, after control is back with the player, because the room is routed again from the progress
 * on each change.
 */
#include "game/core/levelslogic/Terminal.h"

#include "game/core/CMDefines.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/GameContext.h"
#include "game/core/gameplay/IMusicVolume.h"
#include "game/core/gameplay/ILevelInterface.h"
#include "game/core/gameplay/IScreenFade.h"
#include "game/core/gameplay/Level.h"
#include "game/core/progress/ProgressManager.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/logic/gates/CycleModel.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "game/levelobjects/models/mobs/LaserModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/portals/GateModels.h"
#include "game/levelobjects/models/static/guides/PlatformGuides.h"
#include "game/levelobjects/models/static/interactive/InteractionWithSomethingModel.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/TerminalModels.h"
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"
#include "host/core/Transform.h"

#include <array>
#include <utility>

namespace Assets::Scripts::Core::LevelsLogic {

namespace TerminalArchiveDetail {

namespace Progress = CMDefines::Progress;

// The lines, each the id of "Terminal.<routine>[<i>]"; the firmware's console lines are its ".Console[<i>]".
constexpr std::array<Nodus::GuidEx, 2> RoomNotEnteredWithFatBotText{
    FixedGuid("a8d7e72defe3db7af3caaed52937b68c"), FixedGuid("6ba11c72f79b8752056e062d898702d4")};
constexpr std::array<Nodus::GuidEx, 2> RoomNotEnteredWithTerminalText{
    FixedGuid("b39c15a78a781ba066fffe12838767a8"), FixedGuid("8cd194d6fd87b97f3e2dafc763cd828b")};
constexpr std::array<Nodus::GuidEx, 3> NotAvailableWithFatBotText{
    FixedGuid("3040feb25b956a5fdad60d2cb15ddcb4"), FixedGuid("57c4635cd6e10a831cd785bdfc060d34"),
    FixedGuid("4021cbe1e565a77e5f7fac13dea99f5e")};
// Index 0 is the hero's opening line and index 1 the terminal's answer. The remaining eleven, 2 to
// 12, are matched to the speakers array in the routine, so a line added here needs a speaker added
// at the same place there.
constexpr std::array<Nodus::GuidEx, 13> NotAvailableWithTerminalText{
    FixedGuid("dcec451ac009e7a6fe80c6245c63eda7"), FixedGuid("92600ca1598bac4a1a55e28cae1b136d"),
    FixedGuid("b062771beebe8c886067f54f8fbc8482"), FixedGuid("a99cb74cc64aa8e3475c159cf82ceb7a"),
    FixedGuid("c42c5ea36481862142394c92b85285ee"), FixedGuid("f7c5b6ed57de3115d9dcc22dd024b8df"),
    FixedGuid("8d93ca0769a172b463cd0e4e94426cdd"), FixedGuid("e60b25d773176301c6d984a46fe35429"),
    FixedGuid("f9640b24e9c401cd26e4d2bd25c3e77c"), FixedGuid("a0bf6ab2bed55fb5ba7365c940f38d7b"),
    FixedGuid("940d3580470728124a1b707a1cec163f"), FixedGuid("33c753a53b4d6f13719183ef8befc9ab"),
    FixedGuid("f360d61a1781ec4f96440b9137bef698")};
constexpr std::array<Nodus::GuidEx, 2> AfterAllDetailsFoundText{
    FixedGuid("a2979576363c0337f0f682472b115b1a"), FixedGuid("386a4b2ccf7b1d87d649286caf9b12fc")};
constexpr std::array<Nodus::GuidEx, 1> CanGetSpareKeyText{FixedGuid("93aa98a492b39bab69d607f5e625ff29")};
constexpr std::array<Nodus::GuidEx, 1> JustNeedToInsertKeyText{FixedGuid("e28035e2d5f5fd0b8f1a5a745f80d30c")};
constexpr std::array<Nodus::GuidEx, 6> FirmwareText{
    FixedGuid("b09cd96e8ef596ce0fd508bb2feef1b5"), FixedGuid("7f330c78a7a5c27ae86e48b595dde5ea"),
    FixedGuid("c816810d74154afb4700cef7a9fdb5ae"), FixedGuid("90ce4024b67ee15ed59c6a6623ede7ea"),
    FixedGuid("0b4dec7d24846dc998f37e5aaf5b8c14"), FixedGuid("941d4f078d2f14d1dbe4e50ee2281fcc")};
// Walked in step with FirmwareConsoleSteps, whose size bounds the loop, so the two tables need the
// same number of entries.
constexpr std::array<Nodus::GuidEx, 6> FirmwareConsoleText{
    FixedGuid("96b90f7e9d8a6486e8d25a339277ea77"), FixedGuid("0bebc384d97fb191a3c5e61fa5e3fff5"),
    FixedGuid("f728f2218c7abfa9ebb26bac55ac5960"), FixedGuid("148262673c0ffc8f1fd66692e7896d09"),
    FixedGuid("fe2108a30be3848e64e4f408bd85f8c4"), FixedGuid("5260703a4dbb35e21f9c34c1890740db")};
// Per variant the first speaker's line and the reply: "Terminal.Materializer_NothingFound_Mother.V<k>[0-1]".
constexpr std::array<std::array<Nodus::GuidEx, 2>, 3> MotherVariantText{
    {{FixedGuid("3c44dc7e010df14c22c8cd405ffdd42d"), FixedGuid("6cef83725b3a76d0995b1cf62c1c8139")},
     {FixedGuid("d31f864f4a188d4e5c6f6cb0c2d9f0ed"), FixedGuid("823c3ec8cd6ef5eabee4b6002ed42d80")},
     {FixedGuid("cf8008949c52ba60b9007cc64f810918"), FixedGuid("210821f435762c15f5a27548646d3c11")}}};
// Per exchange the other's line and the hero's reply: "Terminal.Materializer_NothingFound.E<n>[0-1]".
constexpr std::array<std::array<Nodus::GuidEx, 2>, 15> ExchangeText{
    {{FixedGuid("242a31252ef4a87e504a7d7a5b423e26"), FixedGuid("27ea4e1f2ab93cdf0918acdbf25269e4")},
     {FixedGuid("3802f8604f124152618cd75a60faace2"), FixedGuid("d4bb64b9366cf8e8d2896820286389e7")},
     {FixedGuid("5ec68fa6fbdd9c3b0cf9e11e7f50db79"), FixedGuid("dea73074061898c1b22da98a634b8f6e")},
     {FixedGuid("41883b844dc28a9dc59cb9adbb46e884"), FixedGuid("b9fd9c03d804a8f8628c62b9e95a6493")},
     {FixedGuid("1ff2cb5dc2dc9f107bef6b47ba50c700"), FixedGuid("dbcdb19119195ff27c5f50cc38191e9d")},
     {FixedGuid("f6840c981284820b1ec517cb7ba2e48f"), FixedGuid("8d2c32dc91302d825636cd35f20c413f")},
     {FixedGuid("3240c4a552d00623257c15c3d31504bf"), FixedGuid("4cdf1f7b3a170622a06fa88851f2e323")},
     {FixedGuid("36eae1cd7eb6c90ddff531f54b5d20ec"), FixedGuid("07cdb9bd305859ff861dde9664bc61d9")},
     {FixedGuid("23f23c6c0b742fe79f0a8db6d07cf3ff"), FixedGuid("50caae6ecae6062221f21943d2d59d8b")},
     {FixedGuid("986a57be7aeee80c5abf0a7a05c9ab55"), FixedGuid("42f2255a7b6e858c37708398bbde8541")},
     {FixedGuid("a9a70225e91b15835cc82a909bfc3d90"), FixedGuid("8ed92fa3f64f9e54a2b474f2fa7708e8")},
     {FixedGuid("10bf4d6b577e7fc04fb36be69c33a633"), FixedGuid("982934cd1c8939b3d5a812b3e4864ec7")},
     {FixedGuid("1474759be3d44d4e60ea945010d95f4e"), FixedGuid("15b32fad0f2c1140618642b0c5ba1ddf")},
     {FixedGuid("7c777f2f48aa4694cabc82bb832386c6"), FixedGuid("b4d9cfff7b03196db236592dba745bfd")},
     {FixedGuid("96cccccfbec96bb1908f2e12fc9eba9f"), FixedGuid("5b4ff078d6082eb033ca38b4ea354643")}}};

constexpr Nodus::Vector2f StandStill{0.0f, 0.0f};
// The laser is shut off once its gun angle is at or below this value, while the turn is still
// heading for 0.
constexpr float LaserSwitchOffAngle = 30.0f;

// A smooth fade of the play screen, when it has one.
void Fade(Gameplay::IScreenFade* darkness, bool dark) {
    // Taking null here lets scenes call Fade without a check of their own. Setting the fade's
    // speed is a direct call on the object and still needs one.
    if (darkness == nullptr) return;
    if (dark)
        darkness->PlungeIntoDarkness(true);
    else
        darkness->BackToTheLight(true);
}

// The firmware's console lines, each with whether the completion sound follows it and the wait after it.
struct ConsoleStep {
    bool complete;
    float wait;
};
// The completion sound follows every second line. The waits add up to 5 * 1.5 + 0.5 = 8.0, not
// counting the speaker's line that is shown in between.
constexpr std::array<ConsoleStep, 6> FirmwareConsoleSteps{
    {{false, 1.5f}, {true, 1.5f}, {false, 1.5f}, {true, 1.5f}, {false, 1.5f}, {true, 0.5f}}};
// The speaker's line comes before this console line.
constexpr std::size_t FirmwareSpeakerBeforeLine = 4;

} // namespace TerminalArchiveDetail

using namespace TerminalArchiveDetail;

// The tests run from most parts missing to fewest and the first match wins, so their order
// matters: 2 means only the splitter is found because the case with nothing found has already
// returned. With the scheme and the crucible found, the first nine tests fail and the missing
// stabilizer and splitter give 10.
int Terminal::MaterializerExchange(bool s, bool t, bool c, bool p) {
    if (!s && !t && !c && !p) return 1;
    if (!s && !t && !c) return 2;
    if (!s && !t && !p) return 3;
    if (!s && !c && !p) return 4;
    if (!t && !c && !p) return 5;
    if (!s && !t) return 6;
    if (!s && !c) return 7;
    if (!s && !p) return 8;
    if (!t && !c) return 9;
    if (!t && !p) return 10;
    if (!c && !p) return 11;
    if (!s) return 12;
    if (!t) return 13;
    if (!c) return 14;
    // Reached when the splitter alone is missing, and also when all four parts are found.
    return 15;
}

// The flags are read from the progress when the routine runs, so the hint matches what is found at
// that moment. Input and view mode are left alone: the caller has to frame the talk, as
// Materializer_NothingFound_Mother does.
Host::Routine Terminal::Materializer_NothingFound(RootLevelLogic& levelLogic, ISpeechActor* hero,
                                                  ISpeechActor* other) {
    ProgressManager& progress = levelLogic.Level()->World().Game().Progress();
    const int exchange =
        MaterializerExchange(progress.IsQuestCompleted(Progress::Part2::Materializer::SchemeFound),
                             progress.IsQuestCompleted(Progress::Part2::Materializer::StabilizerFound),
                             progress.IsQuestCompleted(Progress::Part2::Materializer::CrucibleFound),
                             progress.IsQuestCompleted(Progress::Part2::Materializer::SplitterFound));
    // Exchanges count from 1 and the table from 0, so exchange 10 reads entry 9. The reference
    // stays valid across the waits because the table has static storage.
    const auto& lines = ExchangeText[static_cast<std::size_t>(exchange - 1)];
    co_await levelLogic.ShowSharedDialog(other, lines[0]);
    co_await levelLogic.ShowSharedDialog(hero, lines[1]);
}

// The lines are taken by value so that the coroutine owns them. Callers build the list as a
// temporary and return the routine at once; a reference would dangle by the time the later lines
// are shown.
Host::Routine Terminal::ShortDialog(std::vector<std::pair<ISpeechActor*, Nodus::GuidEx>> lines) {
    InputOff();
    SetViewModeDialog();
    for (const auto& [speaker, text] : lines) co_await ShowDialog(speaker, text);
    SetViewModeGame();
    InputOn();
}

// Not a coroutine itself: it builds the list and hands back ShortDialog's routine. The speakers
// are therefore looked up when this is called, not when their line comes up. The other short talks
// work the same way.
Host::Routine Terminal::SpareKey_RoomNotEnteredDialogWithFatBot() {
    return ShortDialog(
        {{FatBot.get(), RoomNotEnteredWithFatBotText[0]}, {Hero.get(), RoomNotEnteredWithFatBotText[1]}});
}

Host::Routine Terminal::SpareKey_RoomNotEnteredDialogWithTerminal() {
    return ShortDialog(
        {{Hero.get(), RoomNotEnteredWithTerminalText[0]}, {Console, RoomNotEnteredWithTerminalText[1]}});
}

Host::Routine Terminal::SpareKey_NotAvailableDialogWithFatBot() {
    return ShortDialog({{FatBot.get(), NotAvailableWithFatBotText[0]},
                        {Hero.get(), NotAvailableWithFatBotText[1]},
                        {FatBot.get(), NotAvailableWithFatBotText[2]}});
}

Host::Routine Terminal::Materializer_AfterAllDetailsFound() {
    return ShortDialog({{Hero.get(), AfterAllDetailsFoundText[0]}, {Console, AfterAllDetailsFoundText[1]}});
}

Host::Routine Terminal::Archive_CanGetSpareKey() {
    return ShortDialog({{Console, CanGetSpareKeyText[0]}});
}

Host::Routine Terminal::Archive_JustNeedToInsertKey() {
    return ShortDialog({{Console, JustNeedToInsertKeyText[0]}});
}

// A longer talk during which the robot walks up to the terminal and later leaves through the
// workshop door. Its walks are started as separate routines, so the lines don't wait for them.
Host::Routine Terminal::SpareKey_NotAvailableDialogWithTerminal() {
    const auto& text = NotAvailableWithTerminalText;
    InputOff();
    SetViewModeDialog();
    co_await ShowDialog(Hero.get(), text[0]);

    FatBot->SetManualControl(false);
    {
        // The steps run one after another as a queue, while the queue as a whole runs beside the
        // terminal's next line.
        std::vector<Host::Routine> robot;
        robot.push_back(FatBot->MoveFromDepth());
        robot.push_back(RotateTo(FatBot.get(), Nodus::Flip2::No));
        robot.push_back(MoveTo(FatBot.get(), AnchorOfFatBotOnTurnOnTerminal, StandStill, 0.5f));
        robot.push_back(FatBot->RotateTo(TerminalMainScreenLookAnchor));
        robot.push_back(FatBot->Idle());
        StartRoutine(RoutinesQueue(std::move(robot)));
    }
    co_await ShowDialog(Console, text[1]);

    // Speaker i says text[i + 2], since the first two lines are already spoken: entry 0 is the
    // hero with text[2], and entry 10, the last, is the robot with text[12].
    ISpeechActor* const speakers[] = {Hero.get(), Console, Console, Console,      Hero.get(),  Console,
                                      Console,    Console, Console, FatBot.get(), FatBot.get()};
    for (std::size_t i = 0; i < std::size(speakers); ++i) co_await ShowDialog(speakers[i], text[i + 2]);

    {
        std::vector<Host::Routine> robot;
        robot.push_back(RotateTo(FatBot.get(), Nodus::Flip2::Yes));
        robot.push_back(MoveTo(FatBot.get(), DoorToWorkshop, StandStill, 0.5f));
        robot.push_back(EnterTheDoor(FatBot.get(), DoorToWorkshop));
        // Wrapped as a queued action so that the robot is hidden only after it has gone through
        // the door. A direct call here would hide it while the queue is still being built.
        robot.push_back(ExecuteAction([this] { FatBot->SetActive(false); }));
        StartRoutine(RoutinesQueue(std::move(robot)));
    }
    SetViewModeGame();
    InputOn();
    // The robot's exit isn't waited for, so this can happen while it is still on its way to the
    // door.
    Game().Progress().CompleteQuest(Progress::Part2::Materializer::Intro);
}

Host::Routine Terminal::Materializer_NothingFound_Mother() {
    InputOff();
    SetViewModeDialog();
    // The answer picked has to lie in 0 to 3: 0 to 2 index the three entries of MotherVariantText,
    // and 3 has no entry because it plays the shared exchange on the parts found.
    const std::int32_t variant = mAnswersList.GetNext("Materializer_NothingFound_Mother", 4);
    if (variant == 3) {
        co_await Materializer_NothingFound(*this, Hero.get(), Console);
    } else {
        const auto& lines = MotherVariantText[static_cast<std::size_t>(variant)];
        // In variant 2 the hero speaks first; in 0 and 1 the terminal does. The casts below give
        // both branches of each choice the common type ISpeechActor*.
        const bool heroFirst = variant == 2;
        co_await ShowDialog(heroFirst ? static_cast<ISpeechActor*>(Hero.get()) : Console, lines[0]);
        co_await ShowDialog(heroFirst ? static_cast<ISpeechActor*>(Console) : Hero.get(), lines[1]);
    }
    InputOn();
    SetViewModeGame();
}

// The ride is staged: the elevator sets off downwards, the screen goes dark, the hero is put on
// the platform, and the ride up is shown through a series of camera anchors. Screen fade and music
// may each be absent, and the scene then plays without them.
Host::Routine Terminal::Archive_RoadToIt() {
    Gameplay::IScreenFade* darkness =
        Level()->InterfacePart() != nullptr ? Level()->InterfacePart()->ScreenFade() : nullptr;
    Gameplay::IMusicVolume* music = Music();
    InputOff();
    SetViewModeDialog();
    ArchiveGate->ManualOpen(nullptr, false);
    co_await Wait(1.0f);

    ArchiveElevator->StartPort->Execute();
    ArchiveElevator->DownPort->Execute();
    co_await Wait(2.0f);

    // Stays 0 without a fade, so the wait below adds no delay. The time is asked for after the new
    // speed is set and before the fade begins, and is used again when the elevator sound is
    // stopped at the top.
    float darkTime = 0.0f;
    if (darkness != nullptr) {
        darkness->SetChangingSpeed(2.0f);
        darkTime = darkness->CalculateDarknessRestTime();
        darkness->PlungeIntoDarkness(true);
    }
    ElevatorChillSound->Play(0.0f, darkTime);
    // The volume is saved before the music is silenced and put back at the top. Reading it any
    // later would save the silence.
    const float volume = music != nullptr ? music->Volume() : 0.0f;
    if (music != nullptr) music->ChangeVolume(0.0f, true);
    co_await Wait(darkTime);

    ArchiveElevator->StopPort->Execute();
    // The hero is moved while the screen is dark, so the jump isn't seen. He lands one unit above
    // the platform's position: with the platform at (5, 2) he is put at (5, 3).
    Hero->SetPosition(ArchiveElevator->Position() + Nodus::Vector2f{0.0f, 1.0f});
    Hero->SetOrientation({Hero->Orientation().Rotation, Nodus::Flip2::Yes});
    CameraResetAccumulatedParams(true);
    CameraLookAt(ElevatorScreen1LookAnchor, false);
    co_await Wait(1.0f);

    ArchiveElevator->StartPort->Execute();
    ArchiveElevator->UpPort->Execute();
    if (darkness != nullptr) {
        darkness->BackToTheLight(true);
        co_await Wait(darkness->CalculateBackToLightRestTime());
    }
    co_await Wait(7.0f);
    CameraLookAt(ElevatorScreen2LookAnchor, false);
    co_await Wait(7.0f);
    CameraLookAt(ElevatorScreen3LookAnchor, false);
    co_await Wait(1.75f);
    // The waits since the light came back add up to 7 + 7 + 1.75 = 15.75, and only then does the
    // routine begin to wait for the top guide. The signal, not the clock, ends the ride, so the
    // elevator's speed and these waits depend on each other.
    co_await WaitSignal(TopTerminating->ChangeOfDirectionPort);

    ArchiveElevator->StopPort->Execute();
    ElevatorChillSound->Stop(0.0f, darkTime);
    ElevatorStopSound->Play(0.0f, 0.0f);
    if (music != nullptr) music->ChangeVolume(volume, true);
    ResetCameraLookAt(true);
    SetViewModeGame();
    InputOn();
    Game().Progress().CompleteQuest(Progress::Part2::BackupKey::InsertKey);
}

// The hero has the firmware rewritten, the laser comes on and is shut off partway through its
// turn, and he rides back down to the gate. BeginCustomInteraction and EndCustomInteraction
// bracket the whole scene, as do the input and view mode calls, so an early exit would have to
// undo them all.
Host::Routine Terminal::InteractionWithProgrammer_TryToRewriteFirmware() {
    const Gameplay::ILevelInterface* screen = Level()->InterfacePart();
    Gameplay::IScreenFade* darkness = screen != nullptr ? screen->ScreenFade() : nullptr;
    Gameplay::IMusicVolume* music = Music();
    const auto& text = FirmwareText;
    const auto& lines = FirmwareConsoleText;

    // Cancels the top speaker's repeating monologue first, since the same speaker has lines of its
    // own in this scene.
    TopSpeakerCycleMonolog->CancelInPort->Execute();
    InputOff();
    BeginCustomInteraction(Hero.get());
    SetViewModeDialog();
    const float volume = music != nullptr ? music->Volume() : 0.0f;
    // Lowered to a tenth, so 0.8 becomes 0.08. The full value stays in volume for the end of the
    // ride.
    if (music != nullptr) music->ChangeVolume(0.1f * volume, true);
    co_await Hero->RotateTo(
        HeroModel::GetFlip(Hero->transform().position(), InteractionWithProgrammer->transform().position()));
    co_await MoveTo(Hero.get(), InteractionWithProgrammer, StandStill, 0.1f);
    co_await ShowDialog(Hero.get(), text[0]);
    co_await ShowDialog(TopSpeaker, text[1]);
    Programmer->StartProgramming();
    co_await Wait(6.5f);

    ShowConsole();
    PlayConsoleCompleteSound();
    for (std::size_t i = 0; i < FirmwareConsoleSteps.size(); ++i) {
        // Shown before the fifth console line, index 4. The loop waits for it, so the console goes
        // no further until the line is done.
        if (i == FirmwareSpeakerBeforeLine) co_await ShowDialog(TopSpeaker, text[2]);
        WriteConsoleLine(lines[i]);
        if (FirmwareConsoleSteps[i].complete) PlayConsoleCompleteSound();
        co_await Wait(FirmwareConsoleSteps[i].wait);
    }
    co_await WaitConsoleUserActionAndHide();

    Programmer->StopProgramming();
    // Started rather than waited for, so the laser comes on while the speaker is still talking.
    StartRoutine(ShowMonolog(TopSpeaker, text[3], 2.0f));
    LaserInArchive->OnHighOnPort();
    co_await Wait(1.5f);

    LaserInArchive->ChangeAngularSpeed(20.0f);
    // The turn is only ordered here. The loop below checks the gun angle once a frame and lets go
    // at 30 or less, so the target of 0 has to stay below that threshold. Meanwhile the hero walks
    // to the departure point in a routine of his own.
    LaserInArchive->RotateTo(0.0f);
    {
        std::vector<Host::Routine> hero;
        hero.push_back(RotateTo(Hero.get(), Nodus::Flip2::Yes));
        hero.push_back(MoveTo(Hero.get(), ArchiveElevatorDeparturePoint, StandStill, 0.5f));
        StartRoutine(RoutinesQueue(std::move(hero)));
    }
    while (LaserInArchive->GunAngle() > LaserSwitchOffAngle) co_await Host::NextFrame{};
    LaserInArchive->OnHighOffPort();
    HardwareLaserOffSound->Play(0.0f, 0.0f);
    co_await Wait(0.5f);

    StartRoutine(ShowMonolog(TopSpeaker, text[4], 2.0f));
    co_await Wait(2.5f);

    ArchiveElevator->StartPort->Execute();
    ArchiveElevator->DownPort->Execute();
    // Written as one over the wait that follows, which gives a speed of 2. The two 0.5 values
    // belong together: a longer wait needs a slower fade. The same pair is used again at the
    // bottom.
    if (darkness != nullptr) darkness->SetChangingSpeed(1.0f / 0.5f);
    Fade(darkness, true);
    co_await Wait(0.5f);

    if (music != nullptr) music->ChangeVolume(0.0f, true);
    ElevatorChillSound->Play(0.0f, 0.25f);
    CameraResetAccumulatedParams(true);
    // The camera switches while the screen is dark. On the way down the anchors are passed in
    // falling order, 2, 1, 0, where the ride up goes 1, 2, 3.
    CameraLookAt(ElevatorScreen2LookAnchor, false);
    Fade(darkness, false);
    co_await Wait(0.5f);

    ArchiveGate->ManualOpen(nullptr, false);
    co_await Wait(8.0f);
    CameraLookAt(ElevatorScreen1LookAnchor, false);
    co_await Wait(3.5f);
    StartRoutine(ShowMonolog(Hero.get(), text[5], 2.0f));
    co_await Wait(3.5f);
    CameraLookAt(ElevatorScreen0LookAnchor, false);
    // As on the way up, the ride ends on the guide's signal. The waits since the light returned
    // add up to 0.5 + 8 + 3.5 + 3.5 = 15.5 before the routine begins to wait for it.
    co_await WaitSignal(BottomTerminating->ChangeOfDirectionPort);

    ArchiveElevator->StopPort->Execute();
    ElevatorChillSound->Stop(0.0f, 0.25f);
    ElevatorStopSound->Play(0.0f, 0.0f);
    if (music != nullptr) music->ChangeVolume(volume, true);
    if (darkness != nullptr) darkness->SetChangingSpeed(1.0f / 0.5f);
    Fade(darkness, true);
    co_await Wait(0.5f);

    // Under cover of the dark the hero is set down at the gate's keyhole, off the platform, before
    // the empty elevator is sent up again.
    Hero->SetPosition(ArchiveGateKeyhole->Position());
    Fade(darkness, false);
    co_await Wait(0.5f);

    ArchiveElevator->UpPort->Execute();
    ArchiveElevator->StartPort->Execute();
    co_await Wait(3.0f);

    // Closed only after the elevator has had a wait of 3 to move off. The camera, view,
    // interaction and input are then given back in turn before the progress changes.
    ArchiveGate->ManualClose(nullptr, false);
    ResetCameraLookAt(true);
    SetViewModeGame();
    EndCustomInteraction(Hero.get());
    InputOn();
    Game().Progress().CompleteQuest(Progress::Part2::Archive::RewriteFirmwareFail);
    Game().Progress().CompleteQuest(Progress::Achievements::Renegade);
}

} // namespace Assets::Scripts::Core::LevelsLogic
