/*
 * Runs the terminal room from two inputs: port signals of the room's objects and changes in quest
 * progress. Enabling checks the content references, hooks the ports, applies the saved progress
 * once and then picks how the hero enters. Every progress event goes through OnProgressChanged,
 * which chooses the talk routines of the robot and the terminal and restarts the speakers'
 * monologs. Port signals start cut-scenes, and these complete quests, which feeds back into the
 * same progress handling. Scenes take input and view mode at their start and give them back near
 * their end.
 */
#include "game/core/levelslogic/Terminal.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/GameContext.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/levelslogic/CodeDisplay.h"
#include "game/core/progress/ProgressManager.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/PortListener.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/logic/gates/CycleModel.h"
#include "game/levelobjects/models/logic/gates/OrModel.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "game/levelobjects/models/mobs/LaserModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/portals/GateModels.h"
#include "game/levelobjects/models/portals/LevelFlowModels.h"
#include "game/levelobjects/models/portals/SideOpeningDoorModels.h"
#include "game/levelobjects/models/static/guides/PlatformGuides.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "game/levelobjects/models/static/interactive/InteractionWithSomethingModel.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "game/levelobjects/models/static/interactive/TalkWithNpcModel.h"
#include "game/levelobjects/models/static/interactive/TerminalModels.h"
#include "game/levelobjects/models/static/lamps/LampModel.h"
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "nodus/base/Param.h"

#include <array>
#include <utility>

namespace Assets::Scripts::Core::LevelsLogic {

namespace TerminalDetail {

namespace Progress = CMDefines::Progress;
using LevelObjects::Models::Common::PortArgument;
using LevelObjects::Models::Common::PortListener;

// The lines, each the id of "Terminal.<routine>[<i>]".
constexpr std::array<Nodus::GuidEx, 5> ArrivalText{
    FixedGuid("8a4726aaae8a0e73f7e6c9f18d62a6d4"), FixedGuid("c07149257f2a74e7ff359fd420bc325f"),
    FixedGuid("dec0326579ce22eb17b3d592514cbee2"), FixedGuid("5510d44da953ac0ce3813c3c49325ee3"),
    FixedGuid("fff279879c11d9a92702874dde38d5b1")};
// Index 0 is the hero's line, index 1 the robot's answer.
constexpr std::array<Nodus::GuidEx, 2> FusesAllChangedText{FixedGuid("ce161b290efa09437f9d07adc82a7863"),
                                                           FixedGuid("53ee472249ca152a777fab8ceaab19b4")};
constexpr std::array<Nodus::GuidEx, 11> TerminalOnText{
    FixedGuid("a636390818c1473fcbb05ec6aca6423b"), FixedGuid("faf01fb42b3990d156e760be5061cc85"),
    FixedGuid("e84bf4a5cfedc8aa7a4862734c23dc95"), FixedGuid("dec0e822b6bf8d861deb741e6c169858"),
    FixedGuid("dc27147a578db65ed523f5b1e21a01ee"), FixedGuid("15cac73527ad52fe978ba77fa597f762"),
    FixedGuid("648b94c5a8bf6125bf554fedfb230665"), FixedGuid("52df6f25838cdcb0666c6151dad5f4a9"),
    FixedGuid("d6eacb19b221057cf1d07f9cb7158ca3"), FixedGuid("ff6a13a0a63b10e203c9b8f3e1cb3ffd"),
    FixedGuid("e4237cecded4541afa1710e2b4f49ee9")};
constexpr std::array<Nodus::GuidEx, 5> OilerFoundText{
    FixedGuid("51c0ff8d332828f7cd53bb44a90c4da3"), FixedGuid("9824ac164c07fcc20a5988e18a78edb1"),
    FixedGuid("13900b6cfeed5cb5ba98dd5155f5abe9"), FixedGuid("f2cb109a0ce1298885868439cfa19c91"),
    FixedGuid("50fb5de0d37d22c0f54b5c27d84a17f1")};
// Per variant the hero's line and the robot's reply: "Terminal.Fuses_NotAllChanged.V<k>[0-1]".
constexpr std::array<std::array<Nodus::GuidEx, 2>, 3> FusesNotAllChangedText{{
    {FixedGuid("8ac1ddc65b8d0f70b9e48cf990f5e910"), FixedGuid("823c108ba604c9927ce43f092be7cc0a")},
    {FixedGuid("11006b70cbce00cacd09ac2270ce4913"), FixedGuid("ea8ec021563354bc4e3d1b79e61529e1")},
    {FixedGuid("89ff8e5f0b4c6aad4a5d6a4543394c6d"), FixedGuid("05cf50dd628eb51f1914fdde49b0939a")},
}};

constexpr Nodus::Vector2f NoOffset{0.0f, 0.0f};

} // namespace TerminalDetail

using namespace TerminalDetail;

// One listener together with the port it sits on. The script owns the listener while the port is
// handed only a raw pointer, so the listener must be taken off the port before this entry is
// destroyed. The port is held as a Ref because it may be destroyed before the script.
struct Terminal::Hook {
    Host::Ref<OutPort> Port;
    std::unique_ptr<PortListener> Listener;
};

Terminal::Terminal() = default;

// Covers a script destroyed without being disabled first: the listeners and the progress
// subscription capture this and must not outlive it. After OnManagedDisable the hook list is
// already empty and the loop does nothing.
Terminal::~Terminal() {
    StopListening();
}

// Collects every missing name instead of stopping at the first, so one log pass shows all that the
// content lacks. The other methods dereference these fields without checks and rely on
// OnManagedEnable having refused to go on when the list is not empty. Ports that are only listened
// to are not examined here, because Listen reports a null one itself and carries on.
std::vector<std::string> Terminal::MissingReferences() const {
    UnsetReferences unset;
    unset.Need(DoorToWorkshop, "DoorToWorkshop");
    unset.Need(DoorToSpareKey, "DoorToSpareKey");
    unset.Need(WiresCabinetIndicatorLookAnchor, "WiresCabinetIndicatorLookAnchor");
    unset.Need(Hero.get(), "Hero");
    unset.Need(FatBot.get(), "FatBot");
    unset.Need(TalkInteractionWithFatBot, "TalkInteractionWithFatBot");
    unset.Need(FatBotNonActiveStandPoint, "FatBotNonActiveStandPoint");
    unset.Need(TerminalOnLever, "TerminalOnLever");
    unset.Need(AnchorOfFatBotOnTerminal, "AnchorOfFatBotOnTerminal");
    unset.Need(AnchorOfHeroOnTerminal, "AnchorOfHeroOnTerminal");
    unset.Need(LookAtPointForFatBotOnTryToStartTerminal, "LookAtPointForFatBotOnTryToStartTerminal");
    unset.Need(AnchorOfFatBotOnAfterTryToStartTerminal, "AnchorOfFatBotOnAfterTryToStartTerminal");
    unset.Need(Console, "Console");
    unset.Need(TerminalMainScreenLookAnchor, "TerminalMainScreenLookAnchor");
    unset.Need(AnchorOfFatBotOnTurnOnTerminal, "AnchorOfFatBotOnTurnOnTerminal");
    unset.Need(AnchorOfHeroOnTurnOnTerminal, "AnchorOfHeroOnTurnOnTerminal");
    unset.Need(TalkInteractionWithTerminal, "TalkInteractionWithTerminal");
    unset.Need(ArchiveGateKeyhole, "ArchiveGateKeyhole");
    unset.Need(ArchiveGate, "ArchiveGate");
    unset.Need(ArchiveElevator, "ArchiveElevator");
    unset.Need(ElevatorScreen0LookAnchor, "ElevatorScreen0LookAnchor");
    unset.Need(ElevatorScreen1LookAnchor, "ElevatorScreen1LookAnchor");
    unset.Need(ElevatorScreen2LookAnchor, "ElevatorScreen2LookAnchor");
    unset.Need(ElevatorScreen3LookAnchor, "ElevatorScreen3LookAnchor");
    unset.Need(ElevatorChillSound, "ElevatorChillSound");
    unset.Need(ElevatorStopSound, "ElevatorStopSound");
    unset.Need(HardwareLaserOffSound, "HardwareLaserOffSound");
    unset.Need(AnchorPointOfHeroStartup, "AnchorPointOfHeroStartup");
    unset.Need(AnchorPointOfHeroStartupInArchive, "AnchorPointOfHeroStartupInArchive");
    unset.Need(InteractionWithProgrammer, "InteractionWithProgrammer");
    unset.Need(Programmer, "Programmer");
    unset.Need(LaserInArchive, "LaserInArchive");
    unset.Need(ArchiveElevatorDeparturePoint, "ArchiveElevatorDeparturePoint");
    unset.Need(TopSpeaker, "TopSpeaker");
    unset.Need(TryCodeLever, "TryCodeLever");
    // Each empty slot adds the same name, so two unset buttons give "CodeChangingButtons" twice.
    for (const ButtonModel* button : CodeChangingButtons) unset.Need(button, "CodeChangingButtons");
    unset.Need(LampAboveTheCodeDoor, "LampAboveTheCodeDoor");
    unset.Need(CodeDoor, "CodeDoor");
    for (const CodeDisplay* display : CodeDisplays) unset.Need(display, "CodeDisplays");
    unset.Need(TopTerminating, "TopTerminating");
    unset.Need(BottomTerminating, "BottomTerminating");
    unset.Need(HeroWentOutFromDoor, "HeroWentOutFromDoor");
    unset.Need(StartLevel, "StartLevel");
    unset.Need(CodeReader, "CodeReader");
    unset.Need(TopSpeakerCycleMonolog, "TopSpeakerCycleMonolog");
    unset.Need(BottomSpeakerCycleMonolog, "BottomSpeakerCycleMonolog");
    // The ports the script drives come with the objects' templates; a template without one is named too.
    if (StartLevel != nullptr) {
        unset.NeedPort(StartLevel, StartLevel->DoorPort, "StartLevel's Door port");
        unset.NeedPort(StartLevel, StartLevel->NonePort, "StartLevel's None port");
    }
    // The owner is tested first because its ports are read through it; a null owner is already in
    // the list under its own name.
    if (TerminalOnLever != nullptr) {
        unset.NeedPort(TerminalOnLever, TerminalOnLever->PressPort, "TerminalOnLever's Press port");
        unset.NeedPort(TerminalOnLever, TerminalOnLever->TurnOffPort, "TerminalOnLever's TurnOff port");
        unset.NeedPort(TerminalOnLever, TerminalOnLever->InteractOffPort, "TerminalOnLever's InteractOff port");
    }
    if (DoorToSpareKey != nullptr)
        unset.NeedPort(DoorToSpareKey, DoorToSpareKey->OpenPort, "DoorToSpareKey's Open port");
    if (TopSpeakerCycleMonolog != nullptr) {
        unset.NeedPort(TopSpeakerCycleMonolog, TopSpeakerCycleMonolog->StartPort,
                 "TopSpeakerCycleMonolog's Start port");
        unset.NeedPort(TopSpeakerCycleMonolog, TopSpeakerCycleMonolog->CancelInPort,
                 "TopSpeakerCycleMonolog's CancelIn port");
    }
    if (BottomSpeakerCycleMonolog != nullptr) {
        unset.NeedPort(BottomSpeakerCycleMonolog, BottomSpeakerCycleMonolog->StartPort,
                 "BottomSpeakerCycleMonolog's Start port");
        unset.NeedPort(BottomSpeakerCycleMonolog, BottomSpeakerCycleMonolog->CancelInPort,
                 "BottomSpeakerCycleMonolog's CancelIn port");
    }
    return unset.Names;
}

// Puts the listener on the port and keeps both in mHooks until StopListening. With a null port the
// listener is destroyed on return and only that signal goes unheard, so one bad port does not stop
// the rest of the room.
void Terminal::Listen(OutPort* port, std::unique_ptr<PortListener> listener) {
    if (port == nullptr) {
        Host::LogError(ScriptName() + ": a port it listens to is missing; it goes unheard.");
        return;
    }
    // The raw pointer stays valid after the move below, since moving a unique_ptr changes the
    // owner and not the object's address.
    port->AddPort(listener.get());
    mHooks.push_back({Host::Ref<OutPort>(port), std::move(listener)});
}

void Terminal::StopListening() {
    // A port destroyed in the meantime yields null and is skipped; its listener is still freed by
    // the clear that follows. Removal has to come before that clear, or live ports would keep
    // dangling pointers.
    for (Hook& hook : mHooks)
        if (OutPort* port = hook.Port.get()) port->RemovePort(hook.Listener.get());
    mHooks.clear();
    mProgressSubscription.Reset();
}

// Checks, subscribes, listens, applies the present progress, then starts the entrance, in that
// order. With a reference missing it stops after the base call, so the room has the play view but
// no listeners, dialogs or scenes.
void Terminal::OnManagedEnable() {
    RootLevelLogic::OnManagedEnable();
    if (!AllReferencesSet(MissingReferences())) return;

    mProgressSubscription = Game().Progress().OnProgressChanged().Subscribe(
        [this](Nodus::GuidEx key, ProgressEventType type) { OnProgressChanged(key, type); });

    Listen(TerminalOnLever->OnPort,
           std::make_unique<PortListener>(PortListener::High([this] { TerminalOnLever_SwitchOn(); })));
    Listen(ArchiveGateKeyhole->SignalPort, std::make_unique<PortListener>(PortListener::High([this] {
               StartScene("Archive_RoadToIt", Archive_RoadToIt());
           })));
    Listen(InteractionWithProgrammer->OutPort, std::make_unique<PortListener>(PortListener::High([this] {
               StartScene("InteractionWithProgrammer_TryToRewriteFirmware",
                          InteractionWithProgrammer_TryToRewriteFirmware());
           })));
    Listen(HeroWentOutFromDoor->OutPort,
           std::make_unique<PortListener>(PortListener::High([this] { Hero_OnExitFromDoor(); })));
    // Unlike its neighbours this signal starts no scene: walking out through the spare-key door
    // completes the achievement directly.
    Listen(DoorToSpareKey->WentOutPort, std::make_unique<PortListener>(PortListener::High([this] {
               Game().Progress().CompleteQuest(Progress::Achievements::Hopelessness);
           })));
    Listen(CodeReader->InsertedPort,
           std::make_unique<PortListener>(PortListener::HighLabel(
               [this](const PortArgument& argument) { CodeReader_OnInserted(argument); })));
    ListenToCodeDoor();

    // A subscription brings later changes only, so the state already reached is applied here by
    // hand; the key is ignored by the handler. This must precede SetDoorOrCutScene: before the
    // introduction is done the reload hides the robot, and FirstEnter then brings it back. The
    // other way round the reload could hide it in the middle of its scene.
    OnProgressChanged(Nodus::GuidEx::Empty, ProgressEventType::ReloadAll);
    SetDoorOrCutScene();
}

// Listening ends first, so no signal raised while the scenes are being dropped can start a new
// one.
void Terminal::OnManagedDisable() {
    StopListening();
    StopAllRoutines();
}

// Works out the whole dialog state again from the stored progress on each event, whichever quest
// changed, so the order in which quests are completed does not matter. Only a ReloadAll also puts
// the robot, the elevator and the code door into place; doing that on ordinary events would make
// them jump during play.
void Terminal::OnProgressChanged(const Nodus::GuidEx&, ProgressEventType type) {
    ProgressManager& progress = Game().Progress();
    SetFatbotPosition(type);
    SetDialogueForFatbot();
    SetDialogueForTerminal();
    RestartTerminalTalkInArchive();
    RestartTerminalTalkAfterFail();
    if (type == ProgressEventType::ReloadAll) {
        // The elevator has two resting places: in the archive once the key has been inserted,
        // otherwise in the room.
        ArchiveElevator->SetPosition(progress.IsQuestCompleted(Progress::Part2::BackupKey::InsertKey)
                                         ? ElevatorInArchive
                                         : ElevatorInRoom);
        if (progress.IsQuestCompleted(Progress::Part3::CodeDoor::CodeConfirmed))
            CodeDoor->ManualOpen(nullptr, true);
        else
            CodeDoor->ManualClose(nullptr, true);
        UpdateCodeLabel();
    }
    TalkInteractionWithTerminal->SetActive(progress.IsQuestCompleted(Progress::Part2::Post::Activated));
}

// Three ways in. On a later load with the introduction done, the hero comes through the door port;
// with it still open, the None port is used and the arrival scene takes over. On the application's
// first start neither happens: the hero is set at a startup anchor and the start menu opens on the
// light signal.
void Terminal::SetDoorOrCutScene() {
    ProgressManager& progress = Game().Progress();
    if (!progress.IsFirstStart()) {
        if (progress.IsQuestCompleted(Progress::Part2::Post::Intro)) {
            StartLevel->DoorPort->Execute();
        } else {
            StartLevel->NonePort->Execute();
            StartScene("FirstEnter", FirstEnter());
        }
        return;
    }
    StartLevel->NonePort->Execute(Nodus::Param(false));
    SetStartupPositionForHero();
    Listen(StartLevel->LightPort,
           std::make_unique<PortListener>(PortListener::High([this] { ShowStartMenu(); })));
}

// Uses the archive anchor only between inserting the key and the failed firmware rewrite; before
// and after that the hero starts at the room's anchor. It sets the orientation as well as the
// position, and the camera is synchronized last so that it sees the final place.
void Terminal::SetStartupPositionForHero() {
    ProgressManager& progress = Game().Progress();
    const bool inArchive = progress.IsQuestCompleted(Progress::Part2::BackupKey::InsertKey) &&
                           !progress.IsQuestCompleted(Progress::Part2::Archive::RewriteFirmwareFail);
    const PositionedModel& anchor =
        inArchive ? *AnchorPointOfHeroStartupInArchive : *AnchorPointOfHeroStartup;
    Hero->SetPosition(anchor.Position());
    Hero->SetOrientation(anchor.Orientation());
    CameraObserver().SynchronizeWithHero();
}

// Puts the robot at a place at once, without walking. Manual control is left on, so a scene that
// wants the robot to move by itself must switch it off first, as FirstEnter and TerminalOn do. The
// rotation is kept and only the flip is set.
void Terminal::PlaceFatBot(const PositionedModel& place) {
    FatBot->SetManualControl(true);
    FatBot->SetPosition(place.Position());
    FatBot->SetDepth(place.Depth());
    FatBot->SetOrientation({FatBot->Orientation().Rotation, Nodus::Flip2::No});
}

// A point to look at, one unit down the z axis from the place: for a place at (4, 2, 0) it is (4,
// 2, -1). The robot is turned towards it both when placed at its rest point and at the end of its
// walk there.
Host::Vector3 Terminal::Behind(const PositionedModel& place) {
    return place.transform().position() + Host::Vector3(0.0f, 0.0f, -1.0f);
}

// The robot stands in this room from the end of the introduction until any one of the three later
// introductions is done; outside that span it is parked and inactive. Other event types return at
// once, so completing a quest while the robot is still walking to its rest point does not move it.
void Terminal::SetFatbotPosition(ProgressEventType type) {
    if (type != ProgressEventType::ReloadAll) return;
    ProgressManager& progress = Game().Progress();
    const bool staysHere = !progress.IsQuestCompleted(Progress::Part3::ComputingNode::Intro) &&
                           !progress.IsQuestCompleted(Progress::Part3::Flooding::Intro) &&
                           !progress.IsQuestCompleted(Progress::Part2::Materializer::Intro) &&
                           progress.IsQuestCompleted(Progress::Part2::Post::Intro);
    if (!staysHere) {
        SetInvisibilityForFatbot();
        return;
    }
    PlaceFatBot(*AnchorOfFatBotOnAfterTryToStartTerminal);
    FatBot->InstantRotateTo(Behind(*AnchorOfFatBotOnAfterTryToStartTerminal));
    FatBot->SetActive(true);
}

void Terminal::SetInvisibilityForFatbot() {
    PlaceFatBot(*FatBotNonActiveStandPoint);
    FatBot->SetActive(false);
}

// The first matching branch wins, and the order is the rule: a found oiler outranks everything,
// then the spare-key introduction, then the state of the fuses. With the fuses complete but the
// terminal not yet activated, the talk is Fuses_AllChangedDialog; the last branch is left for an
// activated terminal whose spare-key room has not been entered.
void Terminal::SetDialogueForFatbot() {
    ProgressManager& progress = Game().Progress();
    TalkWithNpcModel& point = *TalkInteractionWithFatBot;
    if (progress.OilerFound())
        SetDialogProcess(
            point, "Binge_OilerFound", [this] { return Binge_OilerFound(); },
            Progress::Events::OilerConveyed);
    else if (progress.IsQuestCompleted(Progress::Part2::BackupKey::Intro))
        SetDialogProcess(point, "SpareKey_NotAvailableDialogWithFatBot",
                         [this] { return SpareKey_NotAvailableDialogWithFatBot(); });
    else if (!progress.IsQuestCompleted(Progress::Part2::Post::Activated) && progress.FusesCompleted())
        SetDialogProcess(point, "Fuses_AllChangedDialog", [this] { return Fuses_AllChangedDialog(); });
    else if (!progress.IsQuestCompleted(Progress::Part2::Post::Activated))
        SetDialogProcess(point, "Fuses_NotAllChanged", [this] { return Fuses_NotAllChanged(); });
    else
        SetDialogProcess(point, "SpareKey_RoomNotEnteredDialogWithFatBot",
                         [this] { return SpareKey_RoomNotEnteredDialogWithFatBot(); });
}

// Runs from the latest story stage back to the earliest, so a later quest hides the ones before
// it: with both the gun and the key found, the talk is Archive_JustNeedToInsertKey. After the
// failed rewrite the terminal has no talk here at all. A new stage has to be inserted above the
// stages it replaces.
void Terminal::SetDialogueForTerminal() {
    ProgressManager& progress = Game().Progress();
    TalkWithNpcModel& point = *TalkInteractionWithTerminal;
    if (progress.IsQuestCompleted(Progress::Part2::Archive::RewriteFirmwareFail))
        ClearDialogProcess(point);
    else if (progress.IsQuestCompleted(Progress::Part2::BackupKey::KeyFound))
        SetDialogProcess(point, "Archive_JustNeedToInsertKey",
                         [this] { return Archive_JustNeedToInsertKey(); });
    else if (progress.IsQuestCompleted(Progress::Loot::FermaGun))
        SetDialogProcess(point, "Archive_CanGetSpareKey", [this] { return Archive_CanGetSpareKey(); });
    else if (progress.MaterializerPartsFound())
        SetDialogProcess(point, "Materializer_AfterAllDetailsFound",
                         [this] { return Materializer_AfterAllDetailsFound(); });
    else if (progress.IsQuestCompleted(Progress::Part2::Materializer::Intro))
        SetDialogProcess(point, "Materializer_NothingFound_Mother",
                         [this] { return Materializer_NothingFound_Mother(); });
    else if (progress.IsQuestCompleted(Progress::Part2::BackupKey::Intro))
        SetDialogProcess(point, "SpareKey_NotAvailableDialogWithTerminal",
                         [this] { return SpareKey_NotAvailableDialogWithTerminal(); });
    else
        SetDialogProcess(point, "SpareKey_RoomNotEnteredDialogWithTerminal",
                         [this] { return SpareKey_RoomNotEnteredDialogWithTerminal(); });
}

// Cancels first on every call, which both silences the monolog once its stage is over and keeps a
// second run from being started over a running one. It speaks only from the inserted key until the
// failed rewrite.
void Terminal::RestartTerminalTalkInArchive() {
    ProgressManager& progress = Game().Progress();
    TopSpeakerCycleMonolog->CancelInPort->CallHigh();
    if (progress.IsQuestCompleted(Progress::Part2::BackupKey::InsertKey) &&
        !progress.IsQuestCompleted(Progress::Part2::Archive::RewriteFirmwareFail))
        TopSpeakerCycleMonolog->StartPort->Execute();
}

// Begins where the top speaker stops: its condition is the quest that rules the other one out, so
// the two methods never start both monologs for the same progress.
void Terminal::RestartTerminalTalkAfterFail() {
    BottomSpeakerCycleMonolog->CancelInPort->CallHigh();
    if (Game().Progress().IsQuestCompleted(Progress::Part2::Archive::RewriteFirmwareFail))
        BottomSpeakerCycleMonolog->StartPort->Execute();
}

// Gathers one confirmation per inserted fuse, in the order red, green, blue. With red and blue
// inserted the list is {R, B}; with none, no scene starts and the hero simply walks out.
void Terminal::Hero_OnExitFromDoor() {
    ProgressManager& progress = Game().Progress();
    std::vector<Nodus::GuidEx> confirmations;
    if (progress.RedFuseInserted())
        confirmations.push_back(Progress::Part2::Post::WiringCabinetRepairedRConfirm);
    if (progress.GreenFuseInserted())
        confirmations.push_back(Progress::Part2::Post::WiringCabinetRepairedGConfirm);
    if (progress.BlueFuseInserted())
        confirmations.push_back(Progress::Part2::Post::WiringCabinetRepairedBConfirm);
    if (!confirmations.empty())
        StartScene("ShowWireCabinetIndicatorRepair",
                   ShowWireCabinetIndicatorRepair(std::move(confirmations)));
}

// With the fuses incomplete the lever is driven back through its TurnOff port and nothing else
// happens. FirstEnter counts on this when it presses the lever itself.
void Terminal::TerminalOnLever_SwitchOn() {
    if (Game().Progress().FusesCompleted())
        StartScene("TerminalOn", TerminalOn());
    else
        TerminalOnLever->TurnOffPort->Execute();
}

void Terminal::CodeReader_OnInserted(const PortArgument& argument) {
    // A port argument can hold other kinds of value; get_if gives null for those and the signal is
    // ignored.
    const Nodus::GuidEx* card = std::get_if<Nodus::GuidEx>(&argument);
    if (card == nullptr) return;
    ProgressManager& progress = Game().Progress();
    if (progress.IsCodeCard(*card) && progress.AreAllCodeCardsRead())
        progress.CompleteQuest(Progress::Achievements::MasterOfKey);
}

// The arrival scene: robot and hero are set in place, the robot tries the lever, hands over three
// fuses and goes to its rest point. Quests are completed only at the very end, so a scene dropped
// earlier leaves the introduction open and is played again on the next ordinary entry.
Host::Routine Terminal::FirstEnter() {
    InputOff();
    BeginCustomInteraction(Hero.get());
    FatBot->SetPosition(AnchorOfFatBotOnTerminal->Position());
    FatBot->SetOrientation({FatBot->Orientation().Rotation, Nodus::Flip2::No});
    FatBot->SetDepth(0.0f);
    // Undoes what the reload before this scene did: with the introduction open, the robot was
    // parked under manual control and inactive.
    FatBot->SetManualControl(false);
    FatBot->SetActive(true);
    Hero->SetPosition(AnchorOfHeroOnTerminal->Position());
    Hero->SetOrientation({Hero->Orientation().Rotation, Nodus::Flip2::Yes});
    // Cuts to the hero without smoothing, after both have been moved, so the jump from their
    // former places is not shown as a camera flight.
    CameraLookAt(&Hero->transform(), false);
    SetViewModeDialog();
    co_await FatBot->Idle();

    co_await ShowDialog(FatBot.get(), ArrivalText[0]);
    co_await FatBot->RotateTo(LookAtPointForFatBotOnTryToStartTerminal);
    // Started but not awaited: the hero turns while the robot is already at work.
    StartRoutine(Hero->RotateTo(LookAtPointForFatBotOnTryToStartTerminal));
    co_await FatBot->DoSomething(this);
    co_await FatBot->Idle();

    // With fuses missing the lever falls back at once.
    TerminalOnLever->PressPort->Execute();
    co_await Wait(2.0f);

    co_await ShowDialog(FatBot.get(), ArrivalText[1]);
    co_await FatBot->RotateTo(Hero->GetSpeechAnchor());
    co_await Wait(0.5f);
    // The three transfers only show the icons; the fuses are recorded at the end of the scene.
    co_await ShowTransferItem(FatBot.get(), Hero.get(), Progress::Part2::Post::FuseReceivedR);
    co_await ShowTransferItem(FatBot.get(), Hero.get(), Progress::Part2::Post::FuseReceivedG);
    co_await ShowTransferItem(FatBot.get(), Hero.get(), Progress::Part2::Post::FuseReceivedB);
    co_await ShowDialog(FatBot.get(), ArrivalText[2]);
    co_await ShowDialog(FatBot.get(), ArrivalText[3]);
    co_await ShowDialog(Hero.get(), ArrivalText[4]);

    // Not awaited, so the player gets control back while the robot is still on its way.
    StartRoutine(FatBotBackToRest(FatBot->SetReversal(Nodus::Flip2::Yes)));
    // The target is one unit along negative x from where the hero stands, so only the direction
    // counts: from x = 3 he turns towards x = 2.
    co_await Hero->RotateTo(Hero->transform().position() + Host::Vector3(-1.0f, 0.0f, 0.0f));

    EndCustomInteraction(Hero.get());
    ResetCameraLookAt(true);
    SetViewModeGame();
    InputOn();
    ProgressManager& progress = Game().Progress();
    // The introduction comes after the three fuses, so whatever reacts to it already finds them
    // received.
    progress.CompleteQuest(Progress::Part2::Post::FuseReceivedR);
    progress.CompleteQuest(Progress::Part2::Post::FuseReceivedG);
    progress.CompleteQuest(Progress::Part2::Post::FuseReceivedB);
    progress.CompleteQuest(Progress::Part2::Post::Intro);
}

// An ordinary function, not a coroutine: it builds the steps and hands back one queue, which does
// nothing until it is started. The caller supplies the first turn because the two scenes turn the
// robot differently. The look point is computed now, when the queue is built, so the rest anchor
// is expected to stay where it is.
Host::Routine Terminal::FatBotBackToRest(Host::Routine turn) {
    FatBotModel* robot = FatBot.get();
    PositionedModel* rest = AnchorOfFatBotOnAfterTryToStartTerminal;
    std::vector<Host::Routine> steps;
    steps.push_back(std::move(turn));
    steps.push_back(MoveTo(robot, rest, NoOffset, 0.5f));
    steps.push_back(robot->MoveToDepth(&rest->transform()));
    steps.push_back(robot->RotateTo(Behind(*rest)));
    steps.push_back(robot->Idle());
    return RoutinesQueue(std::move(steps));
}

// Takes the list by value because the coroutine frame must own it across the waits, long after the
// caller has returned. For two fuses the camera tour lasts 1.5 + 2 * 1.5 + 0.5 = 5 s of game time.
Host::Routine Terminal::ShowWireCabinetIndicatorRepair(std::vector<Nodus::GuidEx> confirmations) {
    InputOff();
    BeginCustomInteraction(Hero.get());
    SetViewModeDialog();
    CameraLookAt(WiresCabinetIndicatorLookAnchor, true);
    co_await Wait(1.5f);

    for (const Nodus::GuidEx& key : confirmations) {
        // Completed one at a time while the camera rests on the indicator, with a pause after each
        // so that the confirmations are seen separately.
        Game().Progress().CompleteQuest(key);
        co_await Wait(1.5f);
    }

    ResetCameraLookAt(true);
    co_await Wait(0.5f);

    if (Game().Progress().FusesCompleted())
        Game().Progress().CompleteQuest(Progress::Achievements::Electrician);
    SetViewModeGame();
    EndCustomInteraction(Hero.get());
    InputOn();
}

Host::Routine Terminal::Fuses_NotAllChanged() {
    InputOff();
    SetViewModeDialog();
    // The index is drawn once so that question and answer belong together: variant 1 gives both
    // lines of the second pair. The 3 must equal the number of pairs in FusesNotAllChangedText, as
    // the result indexes that array without a check.
    const std::int32_t variant = mAnswersList.GetNext("Fuses_NotAllChanged", 3);
    co_await ShowDialog(Hero.get(), FusesNotAllChangedText[static_cast<std::size_t>(variant)][0]);
    co_await ShowDialog(FatBot.get(), FusesNotAllChangedText[static_cast<std::size_t>(variant)][1]);
    SetViewModeGame();
    InputOn();
}

Host::Routine Terminal::Fuses_AllChangedDialog() {
    InputOff();
    SetViewModeDialog();
    co_await ShowDialog(Hero.get(), FusesAllChangedText[0]);
    co_await ShowDialog(FatBot.get(), FusesAllChangedText[1]);
    SetViewModeGame();
    InputOn();
}

// Plays when the lever goes on with all fuses in. Robot and hero walk to the screen in two queues
// side by side while the console starts, then the talk shows the spare-key door opening. The quest
// that marks the terminal as activated is completed only after control is back with the player.
Host::Routine Terminal::TerminalOn() {
    InputOff();
    SetViewModeDialog();
    TerminalOnLever->InteractOffPort->Execute();
    co_await Wait(1.0f);

    FatBot->SetManualControl(false);
    {
        // Leads the robot out of the depth its rest position put it in before it turns and walks;
        // RoutinesQueue keeps these steps in order.
        std::vector<Host::Routine> robot;
        robot.push_back(FatBot->MoveFromDepth());
        robot.push_back(RotateTo(FatBot.get(), Nodus::Flip2::No));
        robot.push_back(MoveTo(FatBot.get(), AnchorOfFatBotOnTurnOnTerminal, NoOffset, 0.5f));
        robot.push_back(FatBot->RotateTo(TerminalMainScreenLookAnchor));
        robot.push_back(FatBot->Idle());
        StartRoutine(RoutinesQueue(std::move(robot)));
    }
    CameraLookAt(&Hero->transform(), true);
    CameraResetAccumulatedParams(true);
    {
        std::vector<Host::Routine> hero;
        hero.push_back(RotateTo(Hero.get(), Nodus::Flip2::No));
        hero.push_back(MoveTo(Hero.get(), AnchorOfHeroOnTurnOnTerminal, NoOffset, 0.5f));
        hero.push_back(Hero->RotateTo(TerminalMainScreenLookAnchor));
        StartRoutine(RoutinesQueue(std::move(hero)));
    }
    BeginCustomInteraction(Hero.get());
    // Only the console's start is awaited. Neither walk is, so the first line may appear while the
    // hero or the robot is still moving.
    co_await Console->TurnOn();

    co_await ShowDialog(Console, TerminalOnText[0]);
    co_await ShowDialog(Hero.get(), TerminalOnText[1]);
    co_await ShowDialog(Console, TerminalOnText[2]);
    co_await ShowDialog(Hero.get(), TerminalOnText[3]);
    co_await ShowDialog(Console, TerminalOnText[4]);

    // The camera is on the door for 1.5 s before it opens and 2 s after, then has 1 s to return
    // before the talk goes on.
    CameraLookAt(&DoorToSpareKey->transform(), true);
    co_await Wait(1.5f);
    DoorToSpareKey->OpenPort->Execute();
    co_await Wait(2.0f);
    CameraLookAt(&Hero->transform(), true);
    co_await Wait(1.0f);

    // The delay argument selects the awaited overload, whose window closes by time; the one
    // without a delay returns a window that the caller must hide.
    co_await ShowMonolog(Console, TerminalOnText[5], 2.0f);
    co_await ShowDialog(Console, TerminalOnText[6]);
    co_await ShowDialog(FatBot.get(), TerminalOnText[7]);
    co_await ShowDialog(Console, TerminalOnText[8]);
    co_await ShowDialog(FatBot.get(), TerminalOnText[9]);
    co_await ShowDialog(Console, TerminalOnText[10]);

    ResetCameraLookAt(true);
    // The robot walks back on its own while the scene waits a quarter of a second and hands over
    // control.
    StartRoutine(FatBotBackToRest(RotateTo(FatBot.get(), Nodus::Flip2::Yes)));
    co_await Wait(0.25f);

    SetViewModeGame();
    EndCustomInteraction(Hero.get());
    InputOn();
    // Moves both talks on to their next stage through OnProgressChanged, which also enables the
    // terminal's talk point. The direct SetActive after it makes the point usable at the end of
    // this scene in any case.
    Game().Progress().CompleteQuest(Progress::Part2::Post::Activated);
    TalkInteractionWithTerminal->SetActive(true);
}

// Gives the oiler to the robot. The quest for handing it over is not completed here:
// SetDialogueForFatbot passes it to the talk point along with this routine. The achievement below
// can make OnProgressChanged give the point a new maker while this routine runs; that is harmless
// to it, since its frame holds the script and not the lambda.
Host::Routine Terminal::Binge_OilerFound() {
    InputOff();
    SetViewModeDialog();
    co_await ShowDialog(Hero.get(), OilerFoundText[0]);
    co_await ShowDialog(FatBot.get(), OilerFoundText[1]);
    co_await ShowTransferItem(Hero.get(), FatBot.get(), Progress::Events::OilerFound);
    co_await ShowDialog(FatBot.get(), OilerFoundText[2]);
    co_await ShowDialog(FatBot.get(), OilerFoundText[3]);
    co_await ShowDialog(Hero.get(), OilerFoundText[4]);
    Game().Progress().CompleteQuest(Progress::Achievements::OneHundredYearsOld);
    InputOn();
    SetViewModeGame();
}

// Binds each content field to its member by name. The strings are the keys content uses, so
// renaming one means changing the content too, and MissingReferences repeats them in its log
// names. A new reference needs an entry in both places.
void Terminal::Declare(ClassTable& table) {
    table.Class<Terminal, RootLevelLogic>("Terminal")
        .Field("DoorToWorkshop", &Terminal::DoorToWorkshop)
        .Field("DoorToSpareKey", &Terminal::DoorToSpareKey)
        .Field("WiresCabinetIndicatorLookAnchor", &Terminal::WiresCabinetIndicatorLookAnchor)
        .Field("Hero", &Terminal::Hero)
        .Field("FatBot", &Terminal::FatBot)
        .Field("TalkInteractionWithFatBot", &Terminal::TalkInteractionWithFatBot)
        .Field("FatBotNonActiveStandPoint", &Terminal::FatBotNonActiveStandPoint)
        .Field("TerminalOnLever", &Terminal::TerminalOnLever)
        .Field("AnchorOfFatBotOnTerminal", &Terminal::AnchorOfFatBotOnTerminal)
        .Field("AnchorOfHeroOnTerminal", &Terminal::AnchorOfHeroOnTerminal)
        .Field("LookAtPointForFatBotOnTryToStartTerminal",
               &Terminal::LookAtPointForFatBotOnTryToStartTerminal)
        .Field("AnchorOfFatBotOnAfterTryToStartTerminal", &Terminal::AnchorOfFatBotOnAfterTryToStartTerminal)
        .Field("Console", &Terminal::Console)
        .Field("TerminalMainScreenLookAnchor", &Terminal::TerminalMainScreenLookAnchor)
        .Field("AnchorOfFatBotOnTurnOnTerminal", &Terminal::AnchorOfFatBotOnTurnOnTerminal)
        .Field("AnchorOfHeroOnTurnOnTerminal", &Terminal::AnchorOfHeroOnTurnOnTerminal)
        .Field("TalkInteractionWithTerminal", &Terminal::TalkInteractionWithTerminal)
        .Field("ArchiveGateKeyhole", &Terminal::ArchiveGateKeyhole)
        .Field("ArchiveGate", &Terminal::ArchiveGate)
        .Field("ArchiveElevator", &Terminal::ArchiveElevator)
        .Field("ElevatorScreen0LookAnchor", &Terminal::ElevatorScreen0LookAnchor)
        .Field("ElevatorScreen1LookAnchor", &Terminal::ElevatorScreen1LookAnchor)
        .Field("ElevatorScreen2LookAnchor", &Terminal::ElevatorScreen2LookAnchor)
        .Field("ElevatorScreen3LookAnchor", &Terminal::ElevatorScreen3LookAnchor)
        .Field("ElevatorChillSound", &Terminal::ElevatorChillSound)
        .Field("ElevatorStopSound", &Terminal::ElevatorStopSound)
        .Field("HardwareLaserOffSound", &Terminal::HardwareLaserOffSound)
        .Field("AnchorPointOfHeroStartup", &Terminal::AnchorPointOfHeroStartup)
        .Field("AnchorPointOfHeroStartupInArchive", &Terminal::AnchorPointOfHeroStartupInArchive)
        .Field("InteractionWithProgrammer", &Terminal::InteractionWithProgrammer)
        .Field("Programmer", &Terminal::Programmer)
        .Field("LaserInArchive", &Terminal::LaserInArchive)
        .Field("ArchiveElevatorDeparturePoint", &Terminal::ArchiveElevatorDeparturePoint)
        .Field("TopSpeaker", &Terminal::TopSpeaker)
        .Field("TryCodeLever", &Terminal::TryCodeLever)
        .Field("CodeChangingButtons", &Terminal::CodeChangingButtons)
        .Field("LampAboveTheCodeDoor", &Terminal::LampAboveTheCodeDoor)
        .Field("CodeDoor", &Terminal::CodeDoor)
        .Field("TopTerminating", &Terminal::TopTerminating)
        .Field("BottomTerminating", &Terminal::BottomTerminating)
        .Field("HeroWentOutFromDoor", &Terminal::HeroWentOutFromDoor)
        .Field("StartLevel", &Terminal::StartLevel)
        .Field("CodeReader", &Terminal::CodeReader)
        .Field("TopSpeakerCycleMonolog", &Terminal::TopSpeakerCycleMonolog)
        .Field("BottomSpeakerCycleMonolog", &Terminal::BottomSpeakerCycleMonolog)
        .Field("CodeDisplays", &Terminal::CodeDisplays);
}

} // namespace Assets::Scripts::Core::LevelsLogic
