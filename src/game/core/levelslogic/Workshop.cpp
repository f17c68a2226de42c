/*
 * Runs the workshop level: it restores the room from saved progress, decides how the hero enters,
 * and plays the talks and repair scenes with the robot. Enabling the level checks its references,
 * subscribes to progress and then replays a full reload through ProgressChanged, which hands each
 * notification to the robot, dialogue, sewer, welder and repair steps. Scenes are coroutines found
 * by name in MakeScene; they take input away, await lines, walks and fades, write their result to
 * progress and give input back. Placement, sewer and welder are restored only on a full reload, so
 * a scene that changes them during a visit has to update the models itself.
 */
#include "game/core/levelslogic/Workshop.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/GameContext.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/gameplay/IInterfaceRoot.h"
#include "game/core/gameplay/ILevelInterface.h"
#include "game/core/gameplay/IMusicVolume.h"
#include "game/core/gameplay/IScreenFade.h"
#include "game/core/gameplay/Level.h"
#include "game/core/levelslogic/Terminal.h"
#include "game/core/levelslogic/WorkshopRoutes.h"
#include "game/core/progress/ProgressEnums.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/UserLevelInfo.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/mobs/ActuatorModel.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/portals/LevelFlowModels.h"
#include "game/levelobjects/models/portals/SideOpeningDoorModels.h"
#include "game/levelobjects/models/static/hazards/RadiationSubstanceModel.h"
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "game/levelobjects/models/static/interactive/RepairModel.h"
#include "game/levelobjects/models/static/interactive/TalkWithNpcModel.h"
#include "game/levelobjects/models/static/lamps/LampModel.h"
#include "game/levelobjects/models/static/mechanisms/WelderModel.h"
#include "game/levelobjects/models/static/props/DrainModel.h"
#include "game/levelobjects/models/static/props/ThroughLedgeModel.h"
#include "game/levelobjects/models/static/triggers/TriggerModels.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Param.h"
#include "nodus/base/Subscription.h"

#include <array>
#include <span>
#include <fmt/format.h>
#include <utility>
#include <variant>

namespace Assets::Scripts::Core::LevelsLogic {

namespace WorkshopDetail {

namespace Progress = CMDefines::Progress;
using LevelObjects::Models::Common::PortArgument;

// The two sewer states differ in these values: a drained sewer has the longer drain flow and
// actuators at length 0, a flooded one the shorter flow and actuators held at length 2.
constexpr std::int32_t kDrainedFlow = 5;
constexpr std::int32_t kFloodedFlow = 3;
constexpr float kFloodedActuatorLength = 2.0f;

// Lets the sewer code run ports of lamps and actuators that may be unset. MissingReferences checks
// those models themselves but not their ports, so a missing port is skipped here.
void ExecuteIn(LevelObjects::Models::Common::InPort* port) {
    if (port != nullptr) port->Execute();
}

// Builds a comma-separated list one part at a time. The separator is added only when something
// already stands in the string, so electrodes and a cooler without a transistor give "Electrodes,
// Cooler".
void AppendPart(std::string& parts, bool fitted, const char* name) {
    if (!fitted) return;
    if (!parts.empty()) parts += ", ";
    parts += name;
}

} // namespace WorkshopDetail

using namespace WorkshopDetail;

Workshop::Workshop() = default;

Workshop::~Workshop() = default;

// Gathers the names of unset references instead of stopping at the first, so one run can report
// them together. OnManagedEnable goes no further while the list fails its check, which is why the
// rest of the class uses these pointers without testing them. A reference that later code relies
// on has to be added here too.
std::vector<std::string> Workshop::MissingReferences() const {
    UnsetReferences unset;
    unset.Need(Hero.get(), "Hero");
    unset.Need(FatBot.get(), "FatBot");
    unset.Need(DoorToLevels, "DoorToLevels");
    unset.Need(DoorToRoomWithRadiation, "DoorToRoomWithRadiation");
    unset.Need(AnchorPointOfFatBot, "AnchorPointOfFatBot");
    unset.Need(AnchorPointOfNonActiveFatBot, "AnchorPointOfNonActiveFatBot");
    unset.Need(AnchorPointNearToDoorForFatBot, "AnchorPointNearToDoorForFatBot");
    unset.Need(AnchorPointNearToDoorForHero, "AnchorPointNearToDoorForHero");
    unset.Need(HeroFoundFatbot, "HeroFoundFatbot");
    unset.Need(FirstTimeToTerminal, "FirstTimeToTerminal");
    unset.Need(TalkInteractionWithFatBot, "TalkInteractionWithFatBot");
    unset.Need(Welder, "Welder");
    unset.Need(Reducer, "Reducer");
    unset.Need(MegaDoor, "MegaDoor");
    unset.Need(AnchorOfFatBotOnReducerRepair, "AnchorOfFatBotOnReducerRepair");
    unset.Need(AnchorOfHeroOnReducerRepair, "AnchorOfHeroOnReducerRepair");
    unset.Need(LookAtPointOnReducerRepair, "LookAtPointOnReducerRepair");
    unset.Need(FatBotAfterReducerRepairStandingPoint, "FatBotAfterReducerRepairStandingPoint");
    unset.Need(AnchorOfFatBotNearPump, "AnchorOfFatBotNearPump");
    unset.Need(AnchorOfHeroNearPump, "AnchorOfHeroNearPump");
    unset.Need(LookAtPointForFatBotOnTryToStartPump, "LookAtPointForFatBotOnTryToStartPump");
    unset.Need(FatBotStandingPointAfterPumpTryToStart, "FatBotStandingPointAfterPumpTryToStart");
    unset.Need(AnchorOfCameraTryToStart, "AnchorOfCameraTryToStart");
    unset.Need(AnchorOfCameraBrokenPumpPart, "AnchorOfCameraBrokenPumpPart");
    unset.Need(AnchorOfCameraPathToCoreFree, "AnchorOfCameraPathToCoreFree");
    unset.Need(Pump, "Pump");
    unset.Need(NukeWaterTemplate, "NukeWaterTemplate");
    unset.Need(NukeWaterFullTemplate, "NukeWaterFullTemplate");
    // The lists are checked entry by entry, so each unset entry is recorded under the name of its
    // list. An empty list adds nothing and is accepted; the sewer loops then simply have nothing
    // to do.
    for (const auto* actuator : ActuatorsInSewerage) unset.Need(actuator, "ActuatorsInSewerage");
    for (const auto* lamp : LampInSewerage) unset.Need(lamp, "LampInSewerage");
    for (const auto* ledge : LedgesInSewerage) unset.Need(ledge, "LedgesInSewerage");
    unset.Need(DrainInSewerage, "DrainInSewerage");
    unset.Need(StartLevel, "StartLevel");
    unset.Need(AnchorPointOfHeroStartup, "AnchorPointOfHeroStartup");
    unset.Need(StoryReader, "StoryReader");
    // The ports are read through their owners, so the owner is tested first. An unset owner has
    // already been recorded above, and reading its port would dereference null.
    if (StartLevel != nullptr) {
        unset.NeedPort(StartLevel, StartLevel->DoorPort, "StartLevel's Door port");
        unset.NeedPort(StartLevel, StartLevel->NonePort, "StartLevel's None port");
        unset.NeedPort(StartLevel, StartLevel->LightPort, "StartLevel's Light port");
    }
    if (FirstTimeToTerminal != nullptr)
        unset.NeedPort(FirstTimeToTerminal, FirstTimeToTerminal->StartOfContactPort,
                       "FirstTimeToTerminal's StartOfContact port");
    if (StoryReader != nullptr)
        unset.NeedPort(StoryReader, StoryReader->InsertedPort, "StoryReader's Inserted port");
    if (HeroFoundFatbot != nullptr) {
        unset.NeedPort(HeroFoundFatbot, HeroFoundFatbot->OnPort, "HeroFoundFatbot's On port");
        unset.NeedPort(HeroFoundFatbot, HeroFoundFatbot->OffPort, "HeroFoundFatbot's Off port");
        unset.NeedPort(HeroFoundFatbot, HeroFoundFatbot->StartOfContactPort,
                       "HeroFoundFatbot's StartOfContact port");
    }
    return unset.Names;
}

// The order matters: references are checked first, then the progress and port handlers are
// attached, then the saved state is applied, and the way of entering is chosen last. With a
// reference missing the method returns before anything is attached, so the level logic stays idle.
void Workshop::OnManagedEnable() {
    RootLevelLogic::OnManagedEnable();
    if (!AllReferencesSet(MissingReferences())) return;

    mProgressSubscription = Game().Progress().OnProgressChanged().Subscribe(
        [this](Nodus::GuidEx key, ProgressEventType type) { ProgressChanged(key, type); });
    // The trigger's switching off is delivered with the signals, after a hero already standing in it at start
    // has touched it: a meeting had is not had again.
    ListenTo(HeroFoundFatbot->StartOfContactPort, [this] {
        if (!Game().Progress().IsQuestCompleted(Progress::Part1::Glue::Intro)) StartSceneOnce("Glue_Intro", mFirstTalk);
    });
    ListenTo(FirstTimeToTerminal->StartOfContactPort,
             [this] { StartSceneOnce("Hero_InteractionPart_OnEnterDoor", mFirstExitTalk); });
    // This port carries a payload, the inserted card, so it is listened to with a handler that
    // takes the argument. The other two listeners need only the moment of contact.
    ListenToLabel(StoryReader->InsertedPort,
                  [this](const PortArgument& argument) { StoryReader_OnInserted(argument); });

    // The ReloadAll type opens the guards in SetPositionForFatbot, SetPumpStatus and
    // SetLocationsForQuestItems. With another type the robot, the sewer and the welder would not
    // be brought in line with the saved progress.
    ProgressChanged(Nodus::GuidEx::Empty, ProgressEventType::ReloadAll);
    // Comes after the reload because the pump scene puts the robot at its own anchor. In the
    // opposite order the general placement could move the robot away from the spot where the scene
    // needs it.
    SetDoorOrCutScene();
}

// Undoes what OnManagedEnable attached. The handlers and the scenes reach the level through this,
// so they must not go on after the level is disabled; the handlers are detached first, then the
// running routines are stopped.
void Workshop::OnManagedDisable() {
    StopListening();
    mProgressSubscription.Reset();
    StopAllRoutines();
}

// Gives each notification to the five steps in a fixed order. The dialogue is chosen anew on each
// event, so a quest finished in one talk can change the next one at once. StartRepair looks at the
// key, to see which variable changed. The remaining three steps return early unless the event is a
// full reload.
void Workshop::ProgressChanged(Nodus::GuidEx id, ProgressEventType eventType) {
    SetPositionForFatbot(id, eventType);
    SetDialogueForFatbot(id);
    SetPumpStatus(id, eventType);
    SetLocationsForQuestItems(id, eventType);
    StartRepair(id);
}

// Chooses one of three ways in, tested in order of priority. A first start places the hero at the
// startup anchor and waits for the light port to show the menu. Coming through the door to the
// radiation room before the pump intro is done plays that intro. Otherwise the ordinary door port
// is run. The returns keep the cases exclusive.
void Workshop::SetDoorOrCutScene() {
    ProgressManager& progress = Game().Progress();
    if (progress.IsFirstStart()) {
        StartLevel->NonePort->Execute(Nodus::Param(false));
        SetStartupPositionForHero();
        ListenTo(StartLevel->LightPort, [this] { ShowStartMenu(); });
        return;
    }
    // Both conditions are needed: once the intro quest is complete the radiation door works like
    // the ordinary way in, and with the intro still open an arrival through another door does not
    // start the scene.
    if (!progress.IsQuestCompleted(Progress::Part3::Flooding::Intro) &&
        progress.GetNextDoor() == DoorToRoomWithRadiation->GetDoorId()) {
        StartLevel->NonePort->Execute();
        StartScene("Pump_FirstEnter", MakeScene("Pump_FirstEnter"));
        return;
    }
    StartLevel->DoorPort->Execute();
}

// The camera is synchronized after the hero has both position and orientation, so it follows the
// new place and not the one the hero had when the level was loaded.
void Workshop::SetStartupPositionForHero() {
    Hero->SetPosition(AnchorPointOfHeroStartup->Position());
    Hero->SetOrientation(AnchorPointOfHeroStartup->Orientation());
    CameraObserver().SynchronizeWithHero();
}

// Puts the robot where the saved progress wants it, on a full reload only. Later notifications are
// ignored here so that a quest completed in the middle of a scene does not pull the robot away
// from its walk; the scenes move it themselves.
void Workshop::SetPositionForFatbot(Nodus::GuidEx, ProgressEventType eventType) {
    if (eventType != ProgressEventType::ReloadAll) return;
    const WorkshopRoutes::FatBotPlacement place = WorkshopRoutes::ChooseFatBotPlacement(Game().Progress());
    if (!place.Shown) {
        SetInvisibilityForFatbot();
        TellPlacement(place.Anchor);
        return;
    }
    const std::string_view anchorName = place.Anchor;
    // The placement names its anchor as text and just two names are matched here. Every other name
    // falls through to AnchorPointOfFatBot, so a further anchor chosen in WorkshopRoutes needs a
    // branch of its own.
    PositionedModel* anchor = anchorName == "FatBotStandingPointAfterPumpTryToStart"  ? FatBotStandingPointAfterPumpTryToStart
                              : anchorName == "FatBotAfterReducerRepairStandingPoint" ? FatBotAfterReducerRepairStandingPoint
                                                                                      : AnchorPointOfFatBot;
    FatBot->SetManualControl(place.ManualControl);
    FatBot->SetPosition(anchor->Position());
    FatBot->SetDepth(anchor->Depth());
    FatBot->SetOrientation({FatBot->Orientation().Rotation, place.Flip});
    // The target is built from the robot's own position, so this has to follow SetPosition and
    // SetDepth. It lies one unit towards negative z: a robot at (3, 1, 0) is turned to (3, 1, -1).
    if (place.TurnBehind)
        FatBot->InstantRotateTo(FatBot->transform().position() + Host::Vector3(0.0f, 0.0f, -1.0f));
    FatBot->SetActive(true);
    TellPlacement(place.Anchor);
}

// Reports the placement in words when someone observes the level, for example "robot at
// AnchorPointOfFatBot, flip No, shown, manual". The anchor is the name passed in, while flip,
// visibility and manual control are read back from the robot, so the call belongs after the
// changes.
void Workshop::TellPlacement(std::string_view anchor) const {
    if (!Observed()) return;
    TellState(fmt::format("robot at {}, flip {}, {}{}", anchor,
                          FatBot->Orientation().Flip == Nodus::Flip2::Yes ? "Yes" : "No",
                          FatBot->GetActive() ? "shown" : "hidden", FatBot->ManualControl() ? ", manual" : ""));
}

// Hiding also moves the robot to the anchor kept for its inactive state, so it does not remain at
// its former place while switched off. The shown path in SetPositionForFatbot sets control,
// position, depth and activity again, which undoes all of this.
void Workshop::SetInvisibilityForFatbot() {
    FatBot->SetManualControl(true);
    FatBot->SetPosition(AnchorPointOfNonActiveFatBot->Position());
    FatBot->SetDepth(AnchorPointOfNonActiveFatBot->Depth());
    FatBot->SetActive(false);
}

// Runs on every notification and asks WorkshopRoutes which talk fits the progress now. Once the
// intro quest is done the meeting trigger is switched off. When no talk is offered the trigger is
// switched on and the robot's dialogue is left as it was.
void Workshop::SetDialogueForFatbot(Nodus::GuidEx) {
    ProgressManager& progress = Game().Progress();
    if (progress.IsQuestCompleted(Progress::Part1::Glue::Intro)) HeroFoundFatbot->OffPort->Execute();
    const WorkshopRoutes::FatBotTalk talk = WorkshopRoutes::ChooseFatBotTalk(progress);
    if (talk.Routine == nullptr) {
        HeroFoundFatbot->OnPort->Execute();
        return;
    }
    // The handler keeps a view and not a copy of the name, so the characters behind Routine must
    // outlive it, as a string literal does. The handler calls MakeScene when the talk is wanted,
    // so each talk gets a fresh routine.
    const std::string_view scene = talk.Routine;
    SetDialogProcess(*TalkInteractionWithFatBot, scene, [this, scene] { return MakeScene(scene); }, talk.Key);
}

// Anything but Works counts as not repaired, including the Fix state that Pump_FirstEnter sets. A
// repair made during the visit does not come through here: RepairPump calls
// Pump_Repaired_LoadStates itself while the screen is dark.
void Workshop::SetPumpStatus(Nodus::GuidEx, ProgressEventType eventType) {
    if (eventType != ProgressEventType::ReloadAll) return;
    if (Game().Progress().GetRepairState(Progress::Part3::Flooding::PumpStatus) == RepairState::Works)
        Pump_Repaired_LoadStates();
    else
        Pump_NotRepaired_LoadStates();
}

// Sets the whole sewer to its drained look: ledges present, lamps green, actuators running forward
// from length 0, water cells rebuilt, drain flow lengthened. It is used both on reload and in the
// middle of RepairPump, so it must not depend on the state that was there before.
void Workshop::Pump_Repaired_LoadStates() {
    for (auto* ledge : LedgesInSewerage) ledge->SetActive(true);
    for (auto* lamp : LampInSewerage) ExecuteIn(lamp->PortGreen);
    for (auto* actuator : ActuatorsInSewerage) {
        actuator->SetLength(0.0f);
        ExecuteIn(actuator->ForwardPort);
        ExecuteIn(actuator->StartPort);
    }
    BuildSewer(true);
    DrainInSewerage->SetFlowLength(kDrainedFlow);
    TellSewer(true);
}

// The counterpart of Pump_Repaired_LoadStates. It touches the same five things, so neither state
// leaves a remnant of the other; a new sewer element has to be handled in both methods.
void Workshop::Pump_NotRepaired_LoadStates() {
    for (auto* lamp : LampInSewerage) ExecuteIn(lamp->PortRed);
    for (auto* actuator : ActuatorsInSewerage) {
        actuator->SetLength(kFloodedActuatorLength);
        ExecuteIn(actuator->StopPort);
    }
    for (auto* ledge : LedgesInSewerage) ledge->SetActive(false);
    BuildSewer(false);
    DrainInSewerage->SetFlowLength(kFloodedFlow);
    TellSewer(false);
}

// Counts by reading the created cells back, so the report shows what the models hold and not what
// was requested. A cell of another model type still counts in the total but cannot count as
// transparent.
void Workshop::TellSewer(bool drained) const {
    if (!Observed()) return;
    std::size_t transparent = 0;
    for (LevelObjects::Models::Common::Model* cell : mCreatedNukeWaters)
        if (auto* water = dynamic_cast<LevelObjects::Models::Static::RadiationSubstanceModel*>(cell))
            transparent += water->GetTransparency() ? 1 : 0;
    TellState(fmt::format("sewer {}: {} cells, {} transparent, drain flow {}", drained ? "drained" : "flooded",
                          mCreatedNukeWaters.size(), transparent, DrainInSewerage->GetFlowLength()));
}

void Workshop::BuildSewer(bool drained) {
    Gameplay::Level* level = Level();
    // The cells of the former layout go first, otherwise a rebuild would lay new water over the
    // old. The list holds plain pointers to objects that the level creates and destroys, so it is
    // cleared at once and no destroyed cell can be reached through it.
    for (LevelObjects::Models::Common::Model* cell : mCreatedNukeWaters) level->DestroyObject(cell);
    mCreatedNukeWaters.clear();
    std::vector<WorkshopRoutes::SewerCell> cells;
    WorkshopRoutes::SewerCells(drained, cells);
    for (const WorkshopRoutes::SewerCell& cell : cells) {
        LevelObjects::Models::Common::PositionedData data;
        data.SetLevel(level);
        data.SetPosition({static_cast<float>(cell.X), static_cast<float>(cell.Y)});
        // A full cell and a partial one come from different templates. The data is built afresh
        // for each cell, so nothing carries over from the previous one.
        LevelObjects::Models::Common::Model* made =
            level->CreateObjectNow(cell.Full ? NukeWaterFullTemplate : NukeWaterTemplate, data);
        // A cell that could not be created is skipped, so mCreatedNukeWaters holds no null
        // pointers and the next rebuild and TellSewer can use its entries directly.
        if (made == nullptr) continue;
        if (auto* water = dynamic_cast<LevelObjects::Models::Static::RadiationSubstanceModel*>(made))
            water->SetTransparency(cell.Transparent);
        mCreatedNukeWaters.push_back(made);
    }
}

// Fits the welder from the flags that say which parts were handed over. Each setter gets true or
// false, so a part is also removed when its flag is unset. Parts handed over during the visit are
// shown by FitWelderPart and Gas_ArgonFound instead.
void Workshop::SetLocationsForQuestItems(Nodus::GuidEx, ProgressEventType eventType) {
    if (eventType != ProgressEventType::ReloadAll) return;
    ProgressManager& progress = Game().Progress();
    Welder->SetElectrodes(progress.GetBoolVariable(Progress::Part1::WeldingMachine::ElectrodesConveyed));
    Welder->SetTransistor(progress.GetBoolVariable(Progress::Part1::WeldingMachine::TransistorConveyed));
    Welder->SetCooler(progress.GetBoolVariable(Progress::Part1::WeldingMachine::CoolerConveyed));
    Welder->SetArgonTank(progress.GetBoolVariable(Progress::Part1::Gas::ArgonConveyed));
    if (!Observed()) return;
    // The report reads the welder back after the setters and keeps a fixed order of parts. With
    // nothing fitted the list is empty and the text becomes "welder fitted none".
    std::string parts;
    AppendPart(parts, Welder->Electrodes(), "Electrodes");
    AppendPart(parts, Welder->Transistor(), "Transistor");
    AppendPart(parts, Welder->Cooler(), "Cooler");
    AppendPart(parts, Welder->ArgonTank(), "ArgonTank");
    std::string state = "welder fitted ";
    state += parts.empty() ? std::string_view("none") : std::string_view(parts);
    TellState(state);
}

// Starts a repair scene when the last payment for it comes in. The definitions supply the cost;
// without them, or without an entry for the repair, no scene starts.
void Workshop::StartRepair(Nodus::GuidEx id) {
    ProgressManager& progress = Game().Progress();
    const DefaultTemplatesLinker* definitions = Game().Definitions();
    const RepairDefines* repairs = definitions != nullptr ? definitions->RepairDefines : nullptr;
    const auto paidInFull = [&](Nodus::GuidEx definition, Nodus::GuidEx paid, Nodus::GuidEx status) {
        const RepairDesc* repair = repairs != nullptr ? repairs->TryGet(definition) : nullptr;
        // The changed key must be the payment variable itself, so other progress events do not
        // start the scene. The amount must equal the cost: with a cost of 500, a payment bringing
        // the sum to 200 does nothing and the one bringing it to 500 starts the repair. A state of
        // Works keeps a finished repair from being played again.
        return repair != nullptr && id == paid && progress.GetIntVariable(paid) == repair->Cost &&
               progress.GetRepairState(status) != RepairState::Works;
    };
    if (paidInFull(Progress::Part3::Flooding::PumpDefinitionId, Progress::Part3::Flooding::PumpRepair,
                   Progress::Part3::Flooding::PumpStatus))
        StartSceneOnce("RepairPump", mPumpRepair);
    if (paidInFull(Progress::Part1::BigDoor::ReducerDefinitionId, Progress::Part1::BigDoor::ReducerRepair,
                   Progress::Part1::BigDoor::ReducerStatus))
        StartSceneOnce("RepairReducer", mReducerRepair);
}

// The port argument can hold other types, so one without a key is ignored. The achievement needs a
// story card in the reader and all story cards read at that moment; the card just inserted must
// therefore already be recorded as read for the last one to count.
void Workshop::StoryReader_OnInserted(const PortArgument& argument) {
    const Nodus::GuidEx* card = std::get_if<Nodus::GuidEx>(&argument);
    if (card == nullptr) return;
    ProgressManager& progress = Game().Progress();
    if (progress.IsStoryCard(*card) && progress.AreAllStoryCardsRead())
        progress.CompleteQuest(Progress::Achievements::MasterOfLore);
}

// Once means one at a time: while the routine behind the handle runs, a second request is logged
// and dropped, and after it has ended the scene can start again. Each scene needs a handle of its
// own, or one scene would block another. The check comes before MakeScene, so no routine is
// created just to be thrown away.
void Workshop::StartSceneOnce(std::string_view name, Host::RoutineHandle& handle) {
    if (IsRoutineRunning(handle)) {
        Host::Log(ScriptName() + ": " + std::string(name) + " still runs; it is not started again.");
        return;
    }
    handle = StartScene(name, MakeScene(name));
}

// Translates a scene name into its routine. The names come from StartSceneOnce, from
// SetDoorOrCutScene and from the talks chosen by WorkshopRoutes, so a new scene needs a row here
// with exactly the text used there. Calling the member pointer creates the routine, with this as
// its level.
Host::Routine Workshop::MakeScene(std::string_view name) {
    using Scene = Host::Routine (Workshop::*)();
    static constexpr std::pair<std::string_view, Scene> kScenes[] = {
        {"Glue_Intro", &Workshop::Glue_Intro},
        {"Glue_NothingFound", &Workshop::Glue_NothingFound},
        {"Glue_GumFound", &Workshop::Glue_GumFound},
        {"Glue_PVAFound", &Workshop::Glue_PVAFound},
        {"Glue_BlueDuctTapeFound", &Workshop::Glue_BlueDuctTapeFound},
        {"WeldingMachine_Intro", &Workshop::WeldingMachine_Intro},
        {"WeldingMachine_NothingFound", &Workshop::WeldingMachine_NothingFound},
        {"WeldingMachine_TransistorsFound", &Workshop::WeldingMachine_TransistorsFound},
        {"WeldingMachine_CoolersFound", &Workshop::WeldingMachine_CoolersFound},
        {"WeldingMachine_ElectrodesFound", &Workshop::WeldingMachine_ElectrodesFound},
        {"Gas_Intro", &Workshop::Gas_Intro},
        {"Gas_NothingFound", &Workshop::Gas_NothingFound},
        {"Gas_ArgonFound", &Workshop::Gas_ArgonFound},
        {"BigDoor_Intro", &Workshop::BigDoor_Intro},
        {"BigDoor_LootIsNotEnough", &Workshop::BigDoor_LootIsNotEnough},
        {"BigDoor_LootFound", &Workshop::BigDoor_LootFound},
        {"RepairReducer", &Workshop::RepairReducer},
        {"BigDoor_RepairComplete", &Workshop::BigDoor_RepairComplete},
        {"Hero_InteractionPart_OnEnterDoor", &Workshop::Hero_InteractionPart_OnEnterDoor},
        {"RobotAttack", &Workshop::RobotAttack},
        {"Binge_OilerFound", &Workshop::Binge_OilerFound},
        {"Materializer_NothingFound", &Workshop::Materializer_NothingFound},
        {"Materializer_DetailFound", &Workshop::Materializer_DetailFound},
        {"TakeFoundDetail", &Workshop::TakeFoundDetail},
        {"Materializer_AfterAllDetailsFound", &Workshop::Materializer_AfterAllDetailsFound},
        {"SpakeKey_CanGetIt", &Workshop::SpakeKey_CanGetIt},
        {"SpakeKey_GetIt", &Workshop::SpakeKey_GetIt},
        {"CodeDoor_Intro", &Workshop::CodeDoor_Intro},
        {"CodeDoor_NotSolved", &Workshop::CodeDoor_NotSolved},
        {"CodeDoor_AllChipsFound", &Workshop::CodeDoor_AllChipsFound},
        {"Pump_FirstEnter", &Workshop::Pump_FirstEnter},
        {"Pump_LootIsNotEnough", &Workshop::Pump_LootIsNotEnough},
        {"Pump_LootFound", &Workshop::Pump_LootFound},
        {"RepairPump", &Workshop::RepairPump},
        {"Pump_AfterRepairComplete", &Workshop::Pump_AfterRepairComplete},
        {"ShowRateUs", &Workshop::ShowRateUs},
    };
    for (const auto& [sceneName, scene] : kScenes)
        if (sceneName == name) return (this->*scene)();
    // An unknown name gives an empty scene and no error, so a misspelled one shows itself only by
    // nothing happening.
    return CutScene();
}

// The lone co_return makes this a coroutine, so callers get a real routine that has nothing to do
// and can be started or awaited like the others.
Host::Routine Workshop::CutScene() {
    co_return;
}

// Binds each field name to its member. The names are the same ones that MissingReferences records,
// so a field reported as unset can be looked up here directly; a renamed or added field should be
// kept alike in both places.
void Workshop::Declare(ClassTable& table) {
    table.Class<Workshop, RootLevelLogic>("Workshop")
        .Field("Hero", &Workshop::Hero)
        .Field("FatBot", &Workshop::FatBot)
        .Field("DoorToLevels", &Workshop::DoorToLevels)
        .Field("DoorToRoomWithRadiation", &Workshop::DoorToRoomWithRadiation)
        .Field("AnchorPointOfFatBot", &Workshop::AnchorPointOfFatBot)
        .Field("AnchorPointOfNonActiveFatBot", &Workshop::AnchorPointOfNonActiveFatBot)
        .Field("AnchorPointNearToDoorForFatBot", &Workshop::AnchorPointNearToDoorForFatBot)
        .Field("AnchorPointNearToDoorForHero", &Workshop::AnchorPointNearToDoorForHero)
        .Field("HeroFoundFatbot", &Workshop::HeroFoundFatbot)
        .Field("FirstTimeToTerminal", &Workshop::FirstTimeToTerminal)
        .Field("TalkInteractionWithFatBot", &Workshop::TalkInteractionWithFatBot)
        .Field("Welder", &Workshop::Welder)
        .Field("Reducer", &Workshop::Reducer)
        .Field("MegaDoor", &Workshop::MegaDoor)
        .Field("AnchorOfFatBotOnReducerRepair", &Workshop::AnchorOfFatBotOnReducerRepair)
        .Field("AnchorOfHeroOnReducerRepair", &Workshop::AnchorOfHeroOnReducerRepair)
        .Field("LookAtPointOnReducerRepair", &Workshop::LookAtPointOnReducerRepair)
        .Field("FatBotAfterReducerRepairStandingPoint", &Workshop::FatBotAfterReducerRepairStandingPoint)
        .Field("AnchorOfFatBotNearPump", &Workshop::AnchorOfFatBotNearPump)
        .Field("AnchorOfHeroNearPump", &Workshop::AnchorOfHeroNearPump)
        .Field("LookAtPointForFatBotOnTryToStartPump", &Workshop::LookAtPointForFatBotOnTryToStartPump)
        .Field("FatBotStandingPointAfterPumpTryToStart", &Workshop::FatBotStandingPointAfterPumpTryToStart)
        .Field("AnchorOfCameraTryToStart", &Workshop::AnchorOfCameraTryToStart)
        .Field("AnchorOfCameraBrokenPumpPart", &Workshop::AnchorOfCameraBrokenPumpPart)
        .Field("AnchorOfCameraPathToCoreFree", &Workshop::AnchorOfCameraPathToCoreFree)
        .Field("Pump", &Workshop::Pump)
        .Field("NukeWaterTemplate", &Workshop::NukeWaterTemplate)
        .Field("NukeWaterFullTemplate", &Workshop::NukeWaterFullTemplate)
        .Field("ActuatorsInSewerage", &Workshop::ActuatorsInSewerage)
        .Field("LampInSewerage", &Workshop::LampInSewerage)
        .Field("LedgesInSewerage", &Workshop::LedgesInSewerage)
        .Field("DrainInSewerage", &Workshop::DrainInSewerage)
        .Field("StartLevel", &Workshop::StartLevel)
        .Field("AnchorPointOfHeroStartup", &Workshop::AnchorPointOfHeroStartup)
        .Field("StoryReader", &Workshop::StoryReader);
}

} // namespace Assets::Scripts::Core::LevelsLogic

namespace Assets::Scripts::Core::LevelsLogic {

namespace WorkshopPart1Detail {

namespace Progress = CMDefines::Progress;

// The lines, each the id of "Workshop.<routine>[<i>]": variants ".V<k>[<i>]", branches ".A[<i>]" and ".B[<i>]",
// and the lines of a variant chosen by what the robot already has ".V<k>.S<j>[0-1]", the robot's line first.
constexpr std::array<Nodus::GuidEx, 23> Glue_IntroText{FixedGuid("4c43e2e9c42ec463d2e41680fadac969"), FixedGuid("b2bd75989a201f9e4b8c4c613c7e931f"), FixedGuid("1c3f9a3f2d5a7b5c721a7721227736ac"), FixedGuid("98769ac58fa3e1e753d415d6e1b9f04e"), FixedGuid("f8a0e17f04b8bcab0046a0b61d7a32e8"), FixedGuid("837309d4a96dd33c8eefeb5a9c6b9760"), FixedGuid("9b13dd7b553bc2fa348dc7b3cec74009"), FixedGuid("b72ec74aef8fd6d91105015472638e37"), FixedGuid("444ecb309fd0b5333323a7d17e0bbe7c"), FixedGuid("4766c60f702e8d748cc92a3f0634873d"), FixedGuid("966b58ea9efbd4e6d0706853c65ed752"), FixedGuid("c748bf9c93cafebf191f7fbb73ace59f"), FixedGuid("2303efef14548214e58ef480631c2733"), FixedGuid("1414524fd4c48356955f8f0d9e649827"), FixedGuid("5c77a77b6abf09ae720b15207ddedb5a"), FixedGuid("881a2b7804e11a1b5e62e56e1cc51c03"), FixedGuid("7661d6ade0087ffbc41ad200172f091e"), FixedGuid("6104ec27087ab48fc447c9244ba4b0e8"), FixedGuid("41daba47ffb4110a2474f9c8a3335f8c"), FixedGuid("915117ce19fc9c8790fa6381abfa449a"), FixedGuid("9523af14bd02840212e9e10880427e1f"), FixedGuid("40386c75fa72cc176ad83962fe817433"), FixedGuid("695e71fadbe35d51bc9b1a8730bbd246")};
constexpr std::array<Nodus::GuidEx, 2> Glue_GumFoundText{FixedGuid("27c2d81a62df25994671f8b5c634a9da"), FixedGuid("4a996a6591d7d36eef3509528fdb3570")};
// In the hand-over talks the first ids are spoken before the item changes hands and the rest after
// it. Here the scene splits the four lines two and two.
constexpr std::array<Nodus::GuidEx, 4> Glue_PVAFoundText{FixedGuid("54441895644e7407c40d1f59743b0719"), FixedGuid("909740ad720671e7a55b8fd36824a842"), FixedGuid("165d104c01d843c4e336c8fa10d1e88c"), FixedGuid("cd4196509e25770d17baa72e89b355eb")};
constexpr std::array<Nodus::GuidEx, 5> Glue_BlueDuctTapeFoundText{FixedGuid("9f83d1edfa1b986254cc7337139d826b"), FixedGuid("b639591b18c77dfbd612cc7737859cbf"), FixedGuid("36249d4b1e7a2e6430f7767fab4b72ef"), FixedGuid("9a649861de231a09667529aacbdf96e2"), FixedGuid("1c8e0708e6c0bdd4ed73de3daa5055e9")};
constexpr std::array<Nodus::GuidEx, 9> WeldingMachine_IntroText{FixedGuid("d9e3f85cd30fe8ccf6cdc08a27335e37"), FixedGuid("f3d5afd943b755f44b7b0f6ed53a1241"), FixedGuid("ba020bea915fb2112ce2c68000270073"), FixedGuid("d65465c4a34cf4bd06d5fa2a32ac7492"), FixedGuid("3d5477350ec77e6717eb641d10b6d9fb"), FixedGuid("adeb8864b1d60cb6cabdc20e0303db1b"), FixedGuid("26c3b9de4cad93d5d765b8893762868a"), FixedGuid("c7d4221270422f51e68203f9d1a0ca85"), FixedGuid("10b92c22bf337e5b37d7d2410b234802")};
constexpr std::array<Nodus::GuidEx, 2> WeldingMachine_TransistorsFoundText{FixedGuid("6a464cbe071adf7f9825b880622f0083"), FixedGuid("bb0c50b3882a36be2d9c64695ab1b8cf")};
constexpr std::array<Nodus::GuidEx, 2> WeldingMachine_CoolersFoundText{FixedGuid("ca066e3168e3a61016d1930c5f5e3534"), FixedGuid("57b4bd294fb6331303c1414f913616d9")};
constexpr std::array<Nodus::GuidEx, 3> WeldingMachine_ElectrodesFoundText{FixedGuid("fb81618cada236823d3933ae8bdd4384"), FixedGuid("2918e2c8f495f6264dcd0ec66fc40b75"), FixedGuid("176b91b5e5ada6474ded05e03bca2e3d")};
constexpr std::array<Nodus::GuidEx, 3> Gas_IntroText{FixedGuid("384d5abbfdd95c331dddf93466af8eeb"), FixedGuid("3751a722d00793ea618e9c993f1e2c64"), FixedGuid("fd07a36093ea52ff60ea032122bcefc4")};
constexpr std::array<Nodus::GuidEx, 4> Gas_ArgonFoundText{FixedGuid("0d431d07a720b9816f774a94a13782be"), FixedGuid("c3d9b677b9d6d28a547c082722675300"), FixedGuid("a61d6fa6cffd4cd3302d9be7d89fff69"), FixedGuid("8ea13355b98364f341f6f46ec1bb0452")};
// The hero's answer depends on the level record: the A line is spoken when it shows at least one
// death, the B line when it shows none or there is no record.
constexpr std::array<Nodus::GuidEx, 1> Gas_ArgonFound_AText{FixedGuid("78ec36040dbf9ae16328a0b95da5b11a")};
constexpr std::array<Nodus::GuidEx, 1> Gas_ArgonFound_BText{FixedGuid("de5eb41be26d458e74fb2d0ee0d73cc3")};
constexpr std::array<Nodus::GuidEx, 9> BigDoor_IntroText{FixedGuid("63c540af4086677a58b72d1e6a50b208"), FixedGuid("b19b5245d70e9d971defa00b010ccbf2"), FixedGuid("50b393ff6740b3c7362af9e52731e95e"), FixedGuid("c0eb09f2c4ff66d18d3b62f72b9ee083"), FixedGuid("78c885137da2d8b9538effd6008487f8"), FixedGuid("ff8f8290a5efc949a6266afefdae1073"), FixedGuid("2fd79f6f4aa943c61825b14174c9bd67"), FixedGuid("a466c2a24fd7c8111795b759aae86fb9"), FixedGuid("b781faf02a3b44de89405b3fc99f9d55")};
// Branch A is for a hero whose loot does not cover the reducer's cost, branch B for one who has
// enough.
constexpr std::array<Nodus::GuidEx, 2> BigDoor_Intro_AText{FixedGuid("0acf073c4ff5214ed620e543a0bc5946"), FixedGuid("17da9c4ce7609d6eef720b7a6a6b04d4")};
constexpr std::array<Nodus::GuidEx, 2> BigDoor_Intro_BText{FixedGuid("8da458ffbb96e3b81edf2ee5fe713a40"), FixedGuid("6a77c4ed2727f028d97b7de1732f7c60")};
constexpr std::array<Nodus::GuidEx, 1> BigDoor_LootFoundText{FixedGuid("809737560874c18419c7e58c4964a8c3")};
constexpr std::array<Nodus::GuidEx, 1> BigDoor_RepairCompleteText{FixedGuid("c6338907bdea20fd2d0537891db21c49")};
constexpr std::array<Nodus::GuidEx, 4> RepairReducerText{FixedGuid("590816cc8521bf63c79f60141e3395d1"), FixedGuid("c316f8eb8c2faf26e5785e8db9628c47"), FixedGuid("209f61232c92ccb81b98ed9d022d5a6b"), FixedGuid("020adf9596b19dd7851250c381a00a0c")};
constexpr std::array<Nodus::GuidEx, 2> Hero_InteractionPart_OnEnterDoorText{FixedGuid("843e3bf072235f8096c2a035a627ac01"), FixedGuid("38348d6dc4a856918f6d8dac7d4611da")};
constexpr std::array<Nodus::GuidEx, 2> RobotAttackText{FixedGuid("14202e880f6d182dec2bc7b698ea9773"), FixedGuid("125f141623743a4ced06dd14dc5ebd24")};
constexpr std::array<Nodus::GuidEx, 5> Binge_OilerFoundText{FixedGuid("05e052a9e9ea5f3870ca10522f6ac947"), FixedGuid("b220fde11116f5a848ea9a8c2e43c925"), FixedGuid("e747bd5c4c4938edc67e17e1ed96f463"), FixedGuid("9b0dd8d19768268f2b6a0da79b005c65"), FixedGuid("58c72766aff6b9fec6bb834820fed395")};
constexpr std::array<Nodus::GuidEx, 2> ShowRateUsText{FixedGuid("b9869696ad4af71189b35cb5422c3fe1"), FixedGuid("52287333f57cfea144458e7bf10f4874")};
// The variants differ in length and in who speaks first, so Glue_NothingFound gives each its own
// case instead of one shared loop.
constexpr std::array<Nodus::GuidEx, 3> Glue_NothingFound_V0Text{FixedGuid("7f1e8c79f9e840f45550b252f303d699"), FixedGuid("8c9107bcf0ef32e4951917d85111af6e"), FixedGuid("a9646e682e6e88260c0971942a1bf52c")};
constexpr std::array<Nodus::GuidEx, 3> Glue_NothingFound_V1Text{FixedGuid("839f5f316053b5fdc78edc8bd7cc6366"), FixedGuid("c3cb08355fd6ece7cd78ca71bc31ebc7"), FixedGuid("0dde02f20de96a12f0df9485880671d1")};
constexpr std::array<Nodus::GuidEx, 2> Glue_NothingFound_V2Text{FixedGuid("5efc87e3762f67b4714bcd24e463a103"), FixedGuid("d36ebe18af733c44aebef5d7cacff588")};
constexpr std::array<Nodus::GuidEx, 2> Glue_NothingFound_V3Text{FixedGuid("30d497a36a9a4ecf97c67fc3339e299e"), FixedGuid("a85ce2b85eb53a6d7ee0f6037574ad98")};
constexpr std::array<Nodus::GuidEx, 2> WeldingMachine_NothingFound_V0Text{FixedGuid("ef30788732ef12e7e7f3ff5d3ddf6196"), FixedGuid("8325415a4d1d21a0c4d20ce40a5bf76e")};
constexpr std::array<Nodus::GuidEx, 2> WeldingMachine_NothingFound_V1Text{FixedGuid("8ee8b11d9f5f16efba39204d70bdc5a6"), FixedGuid("340d57d9520a66a7476ad8edb7c9d0ea")};
constexpr std::array<Nodus::GuidEx, 2> WeldingMachine_NothingFound_V2Text{FixedGuid("7d05a361eab2be9902c7154ca442b6b8"), FixedGuid("726d81341583abb092b4ed5346db7701")};
constexpr std::array<Nodus::GuidEx, 2> Gas_NothingFound_V0Text{FixedGuid("9027cee50a7f40dfd2155aff7f97fda1"), FixedGuid("9e461b475395548eac99864c355357ab")};
constexpr std::array<Nodus::GuidEx, 2> Gas_NothingFound_V1Text{FixedGuid("53b63cbc80605629423f009157b04d46"), FixedGuid("fb2d1e1a7219a4b1c54f3f22af3dd285")};
constexpr std::array<Nodus::GuidEx, 2> Gas_NothingFound_V2Text{FixedGuid("2c7684178947530f0352a19952db09f9"), FixedGuid("2f6a4b883fd37c5f2f2b954f129fa191")};
constexpr std::array<Nodus::GuidEx, 3> Gas_NothingFound_V3Text{FixedGuid("486755081a8f7a76d121df65bf71768f"), FixedGuid("746c52bb06b98bcd9ffeb0037c1b3f5a"), FixedGuid("6962cc56c6714fd15b8b21870ff736d6")};
constexpr std::array<Nodus::GuidEx, 2> Gas_NothingFound_V4Text{FixedGuid("63112f53984fe5c94a33c7769bbff547"), FixedGuid("bd1b1adce5f5d457d16418a081ce8e9e")};
constexpr std::array<Nodus::GuidEx, 1> BigDoor_LootIsNotEnough_V0Text{FixedGuid("6b690480ff8a0f2646ed89dba56318e6")};
constexpr std::array<Nodus::GuidEx, 2> BigDoor_LootIsNotEnough_V1Text{FixedGuid("60fff7c5c832ca0eb239d772a1986177"), FixedGuid("fc21f723b8fe3b7bd5f8390c74d8fe42")};
constexpr std::array<Nodus::GuidEx, 1> BigDoor_LootIsNotEnough_V2Text{FixedGuid("80d778125d6c7120c16a2490e62f6f35")};
constexpr std::array<Nodus::GuidEx, 1> BigDoor_LootIsNotEnough_V3Text{FixedGuid("6ab1b9c7e0fc7ddffafbdb2723a02259")};
// The row is the number from WorkshopGlueHeld and the columns are the robot's line and the hero's
// answer. The order of the rows must follow that function.
constexpr std::array<std::array<Nodus::GuidEx, 2>, 7> Glue_NothingFound_V4Text{
    {{FixedGuid("f0a466f08bc5236178ba2b36d5a339c2"), FixedGuid("5461a894ffedd7b3d728ff2537bdf5c9")},
     {FixedGuid("6d2f0ff8292da8953231c81f07acc6a4"), FixedGuid("279f63bb952bfd2502a6d50635fe49a6")},
     {FixedGuid("4a717a0f38d899e3eb9ec287d100c99d"), FixedGuid("96b32c8d9974f3cffe31aa8231fb1a2f")},
     {FixedGuid("da28142f7c7ab7a4ed6e64c3b035af9c"), FixedGuid("3e85b2c28236ddeadfe600de087a34df")},
     {FixedGuid("b0a1338a7a0c953b3aef42fea7ea3319"), FixedGuid("87044547e949a963e2bed21a3a831c89")},
     {FixedGuid("43ca8d946c4c6ce2eac84873d2a7aaf2"), FixedGuid("edf07e4b74bd5cd5b06689b09534ada7")},
     {FixedGuid("939665ccaed25bcafa002eb015c7c492"), FixedGuid("7fdb5048be6d30de4959a6e781f5a482")}}};
// Rows are picked by WorkshopPartsHeld in the same way, so a row moved here would answer the wrong
// set of parts.
constexpr std::array<std::array<Nodus::GuidEx, 2>, 7> WeldingMachine_NothingFound_V3Text{
    {{FixedGuid("3101f43adba255e766717ef95f317dff"), FixedGuid("aa2e1293f1b523f6ffadf8b75a9fe5ba")},
     {FixedGuid("3e6f130115831b2b91e4eda1680ac3f6"), FixedGuid("4090061d427cffd936f79cb928607c4b")},
     {FixedGuid("90fa79e37ececa3a897b10137c65c96d"), FixedGuid("37f00ded0142f60e2d7fe47683a0b2bb")},
     {FixedGuid("5b97a6927f19ba68131bdea9127c35f9"), FixedGuid("c37bfc4156102b9a49b49e17ee072916")},
     {FixedGuid("094e44fb68fec4c717ba257524bbacf5"), FixedGuid("421ab7075771447fc0be6f1c94b20401")},
     {FixedGuid("59560e147735f007545999e1992920f8"), FixedGuid("c4d11b8b7d3ef3acddbaee83da9b4376")},
     {FixedGuid("8970bfcd51b91aa99e3f32736b8e4112"), FixedGuid("c7d0bf8ceb460ddc453ef9dde7c85b4c")}}};

// A zero offset sends a walker to the anchor itself. Other calls of MoveTo pass a distance, such
// as the 1.9 units the hero first keeps from the robot.
constexpr Nodus::Vector2f WorkshopStandStill{0.0f, 0.0f};
// Added to a model's position it gives a point to turn to: from (4, 2, 0) the model looks at (4,
// 2, -1). It is an offset, so it is of no use as a target by itself.
const Host::Vector3 WorkshopBehind{0.0f, 0.0f, -1.0f};

// Which of the seven lines answers the glue the robot has: none, gum, PVA, tape, tape and PVA, tape and gum,
// then gum and PVA, which stands for all three as well.
std::size_t WorkshopGlueHeld(bool gum, bool pva, bool tape) {
    // Pairs are tested before single items, because a single test would also match when two are
    // held: tape with PVA has to reach 4 and not stop at 3. With all three the first test already
    // answers 6.
    if (gum && pva) return 6;
    if (tape && gum) return 5;
    if (tape && pva) return 4;
    if (tape) return 3;
    if (pva) return 2;
    return gum ? 1 : 0;
}

// The same for the welding parts: none, electrodes, transistors, cooler, transistors and electrodes, cooler
// and electrodes, then cooler and transistors, which stands for all three as well.
std::size_t WorkshopPartsHeld(bool electrodes, bool transistors, bool cooler) {
    // Same order as for the glue, the pairs first. Electrodes with a cooler fail the first test
    // and give 5, while a cooler alone passes the three pair tests and gives 3.
    if (cooler && transistors) return 6;
    if (cooler && electrodes) return 5;
    if (transistors && electrodes) return 4;
    if (cooler) return 3;
    if (transistors) return 2;
    return electrodes ? 1 : 0;
}

} // namespace WorkshopPart1Detail

using namespace WorkshopPart1Detail;

// The list is taken by value because this is a coroutine: it then lives in the coroutine's frame,
// and the caller's temporary may be gone when the second line is shown.
Host::Routine Workshop::Lines(std::vector<std::pair<ISpeechActor*, Nodus::GuidEx>> lines) {
    for (const auto& line : lines) co_await ShowDialog(line.first, line.second);
}

// Pairs speaker i with line i and stops at the shorter of the two, so a missing entry drops a line
// and does not read past the end. The spans own nothing: the arrays behind them have to live until
// the routine ends, which holds because the callers await it while their arrays are in scope.
Host::Routine Workshop::Speak(std::span<ISpeechActor* const> speakers, std::span<const Nodus::GuidEx> said) {
    for (std::size_t i = 0; i < speakers.size() && i < said.size(); ++i) co_await ShowDialog(speakers[i], said[i]);
}

// The frame for talks without movement or choice: input is off and the dialogue view on while the
// lines run, and both are put back afterwards. Scenes that only talk return this routine directly.
// Both calls at the end are needed, or the hero would stay locked or the view would remain in
// dialogue mode.
Host::Routine Workshop::ShortTalk(std::vector<std::pair<ISpeechActor*, Nodus::GuidEx>> lines) {
    InputOff();
    SetViewModeDialog();
    co_await Lines(std::move(lines));
    InputOn();
    SetViewModeGame();
}

// Plays lines, shows the item passing from hero to robot, plays more lines and then fits a welder
// part if one was named. It writes no progress itself, so the record of the hand-over has to be
// made by whoever starts the talk.
Host::Routine Workshop::HandOverTalk(std::vector<std::pair<ISpeechActor*, Nodus::GuidEx>> before,
                                     Nodus::GuidEx item, std::vector<std::pair<ISpeechActor*, Nodus::GuidEx>> after,
                                     WelderPart fit) {
    InputOff();
    SetViewModeDialog();
    co_await Lines(std::move(before));
    co_await ShowTransferItem(Hero.get(), FatBot.get(), item);
    co_await Lines(std::move(after));
    // Fitted after the last line and before input returns, so the part is on the welder when the
    // player can move again. Without this call it would first appear on the next full reload.
    FitWelderPart(fit);
    InputOn();
    SetViewModeGame();
}

// Sets one part and leaves the others alone, unlike the reload, which sets them all from progress.
// The argon tank has no entry in this enum; Gas_ArgonFound fits it directly.
void Workshop::FitWelderPart(WelderPart part) {
    switch (part) {
    case WelderPart::None: return;
    case WelderPart::Transistor: Welder->SetTransistor(true); return;
    case WelderPart::Cooler: Welder->SetCooler(true); return;
    case WelderPart::Electrodes: Welder->SetElectrodes(true); return;
    }
}

// Starts a fade and waits until it is over, so the caller can change the room behind a dark
// screen. Without an interface or a fade it ends at once, and the scene goes on with no pause.
Host::Routine Workshop::FadeAndWait(bool dark, bool gameTime) {
    const Gameplay::ILevelInterface* screen = Level()->InterfacePart();
    Gameplay::IScreenFade* darkness = screen != nullptr ? screen->ScreenFade() : nullptr;
    if (darkness == nullptr) co_return;
    float rest = 0.0f;
    if (dark) {
        // The two directions ask for their time at different points: the time to darkness is read
        // before that fade starts, the time back to light after it has started. Keep the calls in
        // this order.
        rest = darkness->CalculateDarknessRestTime();
        darkness->PlungeIntoDarkness(true);
    } else {
        darkness->BackToTheLight(true);
        rest = darkness->CalculateBackToLightRestTime();
    }
    // Chooses the clock for the wait. The unscaled wait runs in real time, so it is not stretched
    // when game time is slowed or stopped.
    if (gameTime)
        co_await Wait(rest);
    else
        co_await Host::WaitForSecondsUnscaled{rest};
}

// The first meeting. It is started from the trigger in OnManagedEnable as long as the intro quest
// is open, and completing that quest at the very end closes the way to it. Blocks around the
// speakers and lines limit the arrays to the await that uses them.
Host::Routine Workshop::Glue_Intro() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    const auto& text = Glue_IntroText;
    InputOff();
    SetViewModeDialog();
    BeginCustomInteraction(hero);
    // The hero can touch the trigger in mid-air, and turning and walking should start from the
    // ground.
    co_await hero->WaitForLanding(0.5f);
    co_await RotateTo(hero, Nodus::Flip2::Yes);
    co_await MoveTo(hero, robot, {1.9f, 0.0f}, 0.5f);
    co_await ShowDialog(hero, text[0]);
    co_await RotateTo(robot, Nodus::Flip2::No);
    {
        ISpeechActor* const speakers[] = {robot, hero, hero};
        const Nodus::GuidEx said[] = {text[1], text[2], text[3]};
        co_await Speak(speakers, said);
    }
    co_await MoveTo(hero, robot, {1.5f, 0.0f}, 0.5f);
    {
        ISpeechActor* const speakers[] = {robot, hero, robot, hero, robot};
        const Nodus::GuidEx said[] = {text[4], text[5], text[6], text[7], text[8]};
        co_await Speak(speakers, said);
    }
    // The robot gives the broken crest here and progress records it right after the transfer is
    // shown. Gas_ArgonFound later shows the same item going back from the hero to the robot.
    co_await ShowTransferItem(robot, hero, Progress::Loot::BrokenCrest);
    Game().Progress().CompleteQuest(Progress::Events::BrokenCrestFound);
    {
        ISpeechActor* const speakers[] = {robot, hero, robot, hero, robot, robot, robot};
        const Nodus::GuidEx said[] = {text[9], text[10], text[11], text[12], text[13], text[14], text[15]};
        co_await Speak(speakers, said);
    }

    // Started and not awaited, so the robot keeps talking for its four seconds while both walks
    // below are under way.
    StartRoutine(ShowMonolog(robot, text[16], 4.0f));
    {
        std::vector<Host::Routine> walk;
        walk.push_back(RotateTo(hero, Nodus::Flip2::No));
        walk.push_back(MoveTo(hero, AnchorPointNearToDoorForHero, WorkshopStandStill, 0.5f));
        walk.push_back(RotateTo(hero, Nodus::Flip2::Yes));
        // The hero's walk runs on its own beside the robot's. Only the robot's queue below is
        // awaited, so the next lines wait for the robot and not for the hero.
        StartRoutine(RoutinesQueue(std::move(walk)));
    }
    {
        std::vector<Host::Routine> walk;
        // The delay gives the hero a head start of 1.3 seconds on the way to the door.
        walk.push_back(Wait(1.3f));
        walk.push_back(MoveTo(robot, AnchorPointNearToDoorForFatBot, WorkshopStandStill, 0.5f));
        walk.push_back(robot->RotateTo(DoorToLevels->InteractionAnchor));
        walk.push_back(robot->DoSomething(nullptr));
        walk.push_back(robot->Idle());
        co_await RoutinesQueue(std::move(walk));
    }
    {
        ISpeechActor* const speakers[] = {robot, robot, hero, robot};
        const Nodus::GuidEx said[] = {text[17], text[18], text[19], text[20]};
        co_await Speak(speakers, said);
    }

    {
        Gameplay::IInterfaceRoot& root = Level()->Services().RequireInterfaceRoot();
        Nodus::Event<UI::UIPanel*>* hidden = root.AttentionHidden();
        // The loop below ends only through this event, so an interface without the panel is
        // refused here with a clear message.
        if (hidden == nullptr) throw Nodus::InvalidOperationException("The interface has no attention panel.");
        bool closed = false;
        // Held by the routine: the handler goes with the wait, ended or dropped.
        const Nodus::Subscription closing = hidden->Subscribe([&closed](UI::UIPanel*) { closed = true; });
        root.ShowAttention(this);
        while (!closed) co_await Host::NextFrame{};
    }
    {
        ISpeechActor* const speakers[] = {hero, robot};
        const Nodus::GuidEx said[] = {text[21], text[22]};
        co_await Speak(speakers, said);
    }
    co_await Wait(1.0f);
    {
        std::vector<Host::Routine> walk;
        walk.push_back(RotateTo(robot, Nodus::Flip2::Yes));
        walk.push_back(MoveTo(robot, AnchorPointOfFatBot, WorkshopStandStill, 0.5f));
        walk.push_back(robot->Idle());
        walk.push_back(RotateTo(robot, Nodus::Flip2::No));
        // The robot walks back by itself. The scene waits half a second more and then frees the
        // hero, who can already move while the robot is still on its way.
        StartRoutine(RoutinesQueue(std::move(walk)));
    }
    co_await Wait(0.5f);
    EndCustomInteraction(hero);
    InputOn();
    SetViewModeGame();
    // Left to the end so that a meeting broken off earlier can be had again. After it the
    // trigger's handler no longer starts the scene, and SetDialogueForFatbot switches the trigger
    // off.
    Game().Progress().CompleteQuest(Progress::Part1::Glue::Intro);
}

// Plays one of five answers, picked by the answers list under the scene's name. Four are fixed
// exchanges; the fifth names what the robot already has. The count passed to GetNext must match
// the cases, since every number outside 0 to 3 ends up in the last one.
Host::Routine Workshop::Glue_NothingFound() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    InputOff();
    SetViewModeDialog();
    if (hero->Orientation().Flip == Nodus::Flip2::Yes) co_await RotateTo(robot, Nodus::Flip2::No);
    switch (mAnswersList.GetNext("Glue_NothingFound", 5)) {
    case 0: {
        const auto& text = Glue_NothingFound_V0Text;
        {
            ISpeechActor* const speakers[] = {hero, robot, hero};
            const Nodus::GuidEx said[] = {text[0], text[1], text[2]};
            co_await Speak(speakers, said);
        }
        break;
    }
    case 1: {
        const auto& text = Glue_NothingFound_V1Text;
        {
            ISpeechActor* const speakers[] = {robot, hero, robot};
            const Nodus::GuidEx said[] = {text[0], text[1], text[2]};
            co_await Speak(speakers, said);
        }
        break;
    }
    case 2:
        {
            ISpeechActor* const speakers[] = {hero, robot};
            const Nodus::GuidEx said[] = {Glue_NothingFound_V2Text[0], Glue_NothingFound_V2Text[1]};
            co_await Speak(speakers, said);
        }
        break;
    case 3:
        {
            ISpeechActor* const speakers[] = {robot, hero};
            const Nodus::GuidEx said[] = {Glue_NothingFound_V3Text[0], Glue_NothingFound_V3Text[1]};
            co_await Speak(speakers, said);
        }
        break;
    default: {
        ProgressManager& progress = Game().Progress();
        // Asks for the conveyed quests and not the found ones, because the line speaks of what the
        // robot holds. With gum and tape handed over but no PVA the row is 5.
        const auto& text = Glue_NothingFound_V4Text[WorkshopGlueHeld(
            progress.IsQuestCompleted(Progress::Part1::Glue::GumConveyed),
            progress.IsQuestCompleted(Progress::Part1::Glue::PvaConveyed),
            progress.IsQuestCompleted(Progress::Part1::Glue::BlueDuctTapeConveyed))];
        {
            ISpeechActor* const speakers[] = {robot, hero};
            const Nodus::GuidEx said[] = {text[0], text[1]};
            co_await Speak(speakers, said);
        }
        break;
    }
    }
    InputOn();
    SetViewModeGame();
}

// Not a coroutine itself: it builds the lines and returns the routine of HandOverTalk. The actors
// are therefore read when the scene is created, not when a line is spoken.
Host::Routine Workshop::Glue_GumFound() {
    return HandOverTalk({{Hero.get(), Glue_GumFoundText[0]}}, Progress::Part1::Glue::GumFound,
                        {{FatBot.get(), Glue_GumFoundText[1]}});
}

Host::Routine Workshop::Glue_PVAFound() {
    const auto& text = Glue_PVAFoundText;
    return HandOverTalk({{Hero.get(), text[0]}, {FatBot.get(), text[1]}}, Progress::Part1::Glue::PvaFound,
                        {{FatBot.get(), text[2]}, {Hero.get(), text[3]}});
}

Host::Routine Workshop::Glue_BlueDuctTapeFound() {
    const auto& text = Glue_BlueDuctTapeFoundText;
    return HandOverTalk(
        {{Hero.get(), text[0]}}, Progress::Part1::Glue::BlueDuctTapeFound,
        {{FatBot.get(), text[1]}, {Hero.get(), text[2]}, {FatBot.get(), text[3]}, {Hero.get(), text[4]}});
}

// The part named last goes on the welder when the talk ends. The item shown is the found key,
// while the welder's state after a reload comes from the conveyed flag.
Host::Routine Workshop::WeldingMachine_TransistorsFound() {
    return HandOverTalk({{Hero.get(), WeldingMachine_TransistorsFoundText[0]}},
                        Progress::Part1::WeldingMachine::TransistorFound,
                        {{FatBot.get(), WeldingMachine_TransistorsFoundText[1]}},
                        WelderPart::Transistor);
}

Host::Routine Workshop::WeldingMachine_CoolersFound() {
    return HandOverTalk({{Hero.get(), WeldingMachine_CoolersFoundText[0]}},
                        Progress::Part1::WeldingMachine::CoolerFound,
                        {{FatBot.get(), WeldingMachine_CoolersFoundText[1]}},
                        WelderPart::Cooler);
}

Host::Routine Workshop::WeldingMachine_ElectrodesFound() {
    const auto& text = WeldingMachine_ElectrodesFoundText;
    return HandOverTalk({{Hero.get(), text[0]}}, Progress::Part1::WeldingMachine::ElectrodesFound,
                        {{FatBot.get(), text[1]}, {FatBot.get(), text[2]}},
                        WelderPart::Electrodes);
}

// Nine lines set against nine speakers by position, so both lists have to change together: Speak
// would silently leave out whatever has no partner.
Host::Routine Workshop::WeldingMachine_Intro() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    const auto& text = WeldingMachine_IntroText;
    InputOff();
    SetViewModeDialog();
    {
        ISpeechActor* const speakers[] = {robot, hero, robot, hero, robot, robot, hero, robot, hero};
        const Nodus::GuidEx said[] = {text[0], text[1], text[2], text[3], text[4], text[5], text[6], text[7], text[8]};
        co_await Speak(speakers, said);
    }
    InputOn();
    SetViewModeGame();
    // Input is already back at this point. ShowRateUs takes it again by itself if it has something
    // to ask and otherwise ends at once, so the talk needs no test of its own.
    co_await ShowRateUs();
}

Host::Routine Workshop::WeldingMachine_NothingFound() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    InputOff();
    SetViewModeDialog();
    const std::int32_t variant = mAnswersList.GetNext("WeldingMachine_NothingFound", 4);
    // Variants 0 to 2 share one form, the hero first and then the robot, so they differ only in
    // the array chosen. Variant 3 turns the speakers round and takes its row from the parts the
    // robot already has.
    if (variant < 3) {
        const std::array<const std::array<Nodus::GuidEx, 2>*, 3> variants{
            &WeldingMachine_NothingFound_V0Text, &WeldingMachine_NothingFound_V1Text,
            &WeldingMachine_NothingFound_V2Text};
        const auto& text = *variants[static_cast<std::size_t>(variant)];
        {
            ISpeechActor* const speakers[] = {hero, robot};
            const Nodus::GuidEx said[] = {text[0], text[1]};
            co_await Speak(speakers, said);
        }
    } else {
        ProgressManager& progress = Game().Progress();
        const auto& text = WeldingMachine_NothingFound_V3Text[WorkshopPartsHeld(
            progress.IsQuestCompleted(Progress::Part1::WeldingMachine::ElectrodesConveyed),
            progress.IsQuestCompleted(Progress::Part1::WeldingMachine::TransistorConveyed),
            progress.IsQuestCompleted(Progress::Part1::WeldingMachine::CoolerConveyed))];
        {
            ISpeechActor* const speakers[] = {robot, hero};
            const Nodus::GuidEx said[] = {text[0], text[1]};
            co_await Speak(speakers, said);
        }
    }
    InputOn();
    SetViewModeGame();
}

Host::Routine Workshop::Gas_Intro() {
    return ShortTalk({{Hero.get(), Gas_IntroText[0]}, {FatBot.get(), Gas_IntroText[1]}, {FatBot.get(), Gas_IntroText[2]}});
}

Host::Routine Workshop::Gas_NothingFound() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    InputOff();
    SetViewModeDialog();
    const std::int32_t variant = mAnswersList.GetNext("Gas_NothingFound", 5);
    // Variant 3 has three lines and is played apart from the others, which have two.
    if (variant == 3) {
        const auto& text = Gas_NothingFound_V3Text;
        {
            ISpeechActor* const speakers[] = {robot, hero, robot};
            const Nodus::GuidEx said[] = {text[0], text[1], text[2]};
            co_await Speak(speakers, said);
        }
    } else {
        // The null at index 3 keeps each index equal to its variant number. It is not
        // dereferenced, because variant 3 has taken the branch above.
        const std::array<const std::array<Nodus::GuidEx, 2>*, 5> variants{
            &Gas_NothingFound_V0Text, &Gas_NothingFound_V1Text, &Gas_NothingFound_V2Text, nullptr,
            &Gas_NothingFound_V4Text};
        const auto& text = *variants[static_cast<std::size_t>(variant)];
        {
            ISpeechActor* const speakers[] = {robot, hero};
            const Nodus::GuidEx said[] = {text[0], text[1]};
            co_await Speak(speakers, said);
        }
    }
    InputOn();
    SetViewModeGame();
}

// The hero hands over the argon and the broken crest, and the crest comes back whole. The crest
// quest is completed between the two fades, while the screen is dark. The tank is fitted here so
// the welder shows it without waiting for a reload.
Host::Routine Workshop::Gas_ArgonFound() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    ProgressManager& progress = Game().Progress();
    const auto& text = Gas_ArgonFoundText;
    InputOff();
    SetViewModeDialog();
    co_await ShowDialog(hero, text[0]);
    co_await ShowTransferItem(hero, robot, Progress::Part1::Gas::ArgonFound);
    co_await ShowTransferItem(hero, robot, Progress::Loot::BrokenCrest);
    co_await ShowDialog(robot, text[1]);
    // Without level records nobody died there.
    const Storage::UserLevelsInfo* records = Level()->Services().LevelRecords;
    // The lookup can fail in two ways, no records at all or no record for this level. Both leave a
    // null pointer, which counts as no deaths and chooses the B line.
    const Storage::UserLevelInfo* record =
        records != nullptr ? records->FindLevelInfo(Progress::Part1::Gas::C03LevelId) : nullptr;
    const bool died = record != nullptr && record->NumberOfDeaths != 0;
    co_await ShowDialog(hero, died ? Gas_ArgonFound_AText[0] : Gas_ArgonFound_BText[0]);
    co_await ShowDialog(robot, text[2]);
    co_await FadeAndWait(true);
    progress.CompleteQuest(Progress::Loot::Crest);
    co_await FadeAndWait(false);
    co_await ShowDialog(robot, text[3]);
    Welder->SetArgonTank(true);
    progress.CompleteQuest(Progress::Achievements::Crest);
    InputOn();
    SetViewModeGame();
}

// Introduces the reducer repair: a talk, a camera visit to the repair place, and a closing
// exchange that depends on the hero's loot.
Host::Routine Workshop::BigDoor_Intro() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    ProgressManager& progress = Game().Progress();
    const auto& text = BigDoor_IntroText;
    InputOff();
    SetViewModeDialog();
    {
        ISpeechActor* const speakers[] = {hero, robot, hero, robot, hero, robot, hero, robot};
        const Nodus::GuidEx said[] = {text[0], text[1], text[2], text[3], text[4], text[5], text[6], text[7]};
        co_await Speak(speakers, said);
    }
    // The camera rests on the reducer's place for 3.5 seconds, and two more are given for the way
    // back before the robot speaks again.
    CameraLookAt(Host::Ref<Model>(AnchorOfHeroOnReducerRepair), true);
    CameraResetAccumulatedParams(true);
    co_await Wait(3.5f);
    ResetCameraLookAt(true);
    co_await Wait(2.0f);
    co_await ShowDialog(robot, text[8]);
    // Moves the reducer on to its Fix state. StartRepair still accepts that, because it rules out
    // only Works.
    progress.SetRepairState(Progress::Part1::BigDoor::ReducerStatus, RepairState::Fix);
    const RepairDesc& repair = Level()->Services().RequireDefinitions().RepairDefines->Get(
        Progress::Part1::BigDoor::ReducerDefinitionId);
    // The comparison is strict, so loot equal to the cost is enough: with a cost of 500, 499 gives
    // the A lines and 500 the B lines.
    const auto& branch = progress.GetCollectedLoot() < repair.Cost ? BigDoor_Intro_AText : BigDoor_Intro_BText;
    {
        ISpeechActor* const speakers[] = {hero, robot};
        const Nodus::GuidEx said[] = {branch[0], branch[1]};
        co_await Speak(speakers, said);
    }
    InputOn();
    SetViewModeGame();
    co_await ShowRateUs();
}

// Four answers in turn. Just variant 1 is an exchange between the two; the others are a single
// line of the robot, so they need no arrays.
Host::Routine Workshop::BigDoor_LootIsNotEnough() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    InputOff();
    SetViewModeDialog();
    switch (mAnswersList.GetNext("BigDoor_LootIsNotEnough", 4)) {
    case 0: co_await ShowDialog(robot, BigDoor_LootIsNotEnough_V0Text[0]); break;
    case 1:
        {
            ISpeechActor* const speakers[] = {robot, hero};
            const Nodus::GuidEx said[] = {BigDoor_LootIsNotEnough_V1Text[0], BigDoor_LootIsNotEnough_V1Text[1]};
            co_await Speak(speakers, said);
        }
        break;
    case 2: co_await ShowDialog(robot, BigDoor_LootIsNotEnough_V2Text[0]); break;
    default: co_await ShowDialog(robot, BigDoor_LootIsNotEnough_V3Text[0]); break;
    }
    InputOn();
    SetViewModeGame();
}

Host::Routine Workshop::BigDoor_LootFound() {
    return ShortTalk({{FatBot.get(), BigDoor_LootFoundText[0]}});
}

Host::Routine Workshop::BigDoor_RepairComplete() {
    return ShortTalk({{FatBot.get(), BigDoor_RepairCompleteText[0]}});
}

// The reducer scene, started by StartRepair once the cost is paid. The actors are placed behind a
// dark screen, the robot works, the big door opens under the camera, and the robot walks off while
// control returns. Music, door control, view, interaction and input are changed on the way, and
// each is put back before the end.
Host::Routine Workshop::RepairReducer() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    const Gameplay::ILevelInterface* screen = Level()->InterfacePart();
    Gameplay::IScreenFade* darkness = screen != nullptr ? screen->ScreenFade() : nullptr;
    Gameplay::IMusicVolume* music = Music();
    const auto& text = RepairReducerText;
    InputOff();
    BeginCustomInteraction(hero);
    // The volume is remembered before it is lowered to a fifth, 0.5 becoming 0.1, because the end
    // of the scene restores this value. Without music the zero is not used.
    const float volume = music != nullptr ? music->Volume() : 0.0f;
    if (music != nullptr) music->ChangeVolume(0.2f * volume, true);
    MegaDoor->Controlled = true;
    if (darkness != nullptr) darkness->SetChangingSpeed(2.0f);
    // The actors are moved only after this wait, so the player does not see them jump to their
    // places.
    co_await FadeAndWait(true);

    robot->SetPosition(AnchorOfFatBotOnReducerRepair->Position());
    robot->SetDepth(0.0f);
    robot->SetOrientation({robot->Orientation().Rotation, Nodus::Flip2::Yes});
    robot->SetManualControl(false);
    hero->SetPosition(AnchorOfHeroOnReducerRepair->Position());
    hero->SetOrientation({hero->Orientation().Rotation, Nodus::Flip2::No});
    CameraLookAt(Host::Ref<Model>(hero), false);
    SetViewModeDialog();
    co_await FadeAndWait(false);

    {
        ISpeechActor* const speakers[] = {hero, robot};
        const Nodus::GuidEx said[] = {text[0], text[1]};
        co_await Speak(speakers, said);
    }
    co_await robot->RotateTo(LookAtPointOnReducerRepair);
    // The hero turns while the robot already starts to work. Awaiting this one would hold up the
    // work until the turn is done.
    StartRoutine(hero->RotateTo(LookAtPointOnReducerRepair));
    co_await robot->DoSomething(this);
    co_await robot->Idle();
    co_await Reducer->Repair();
    // The loot shown on the interface is refreshed once the repair routine has finished.
    if (screen != nullptr) Level()->InterfacePart()->UpdateLoot();
    co_await Wait(1.5f);

    StartRoutine(robot->SetReversal(Nodus::Flip2::No));
    StartRoutine(hero->RotateTo(hero->transform().position() + Host::Vector3(1.0f, 0.0f, 0.0f)));
    co_await Wait(0.5f);
    CameraLookAt(Host::Ref<Model>(MegaDoor), true);
    co_await Wait(1.0f);
    // The camera is turned to the door a second earlier and stays on it for 5.5 seconds after this
    // call, so the opening is in view before the camera is released.
    MegaDoor->ManualOpen(nullptr, false);
    co_await Wait(5.5f);
    ResetCameraLookAt(true);
    co_await Wait(1.0f);

    // Both speak in turn, the hero first. Each monologue is shown for one second and followed by
    // one second of pause, four seconds in all. The casts give the list one common type.
    for (ISpeechActor* speaker : {static_cast<ISpeechActor*>(hero), static_cast<ISpeechActor*>(robot)}) {
        Gameplay::IDialogWindow* monolog = ShowMonolog(speaker, speaker == hero ? text[2] : text[3]);
        co_await Wait(1.0f);
        HideMonolog(monolog);
        co_await Wait(1.0f);
    }
    {
        PositionedModel* place = FatBotAfterReducerRepairStandingPoint;
        std::vector<Host::Routine> walk;
        walk.push_back(MoveTo(robot, place, WorkshopStandStill, 0.5f));
        walk.push_back(robot->MoveToDepth(&place->transform()));
        // The target is taken from the standing place and not from the robot: the arguments are
        // evaluated now, while the queue is being built and the robot still stands at the reducer.
        walk.push_back(robot->RotateTo(place->transform().position() + WorkshopBehind));
        walk.push_back(robot->Idle());
        StartRoutine(RoutinesQueue(std::move(walk)));
    }
    co_await Wait(1.0f);
    // Released only after the scene has opened the door and the camera has left it.
    MegaDoor->Controlled = false;
    if (music != nullptr) music->ChangeVolume(volume, true);
    Game().Progress().CompleteQuest(Progress::Achievements::Mechanic);
    SetViewModeGame();
    EndCustomInteraction(hero);
    InputOn();
}

Host::Routine Workshop::Hero_InteractionPart_OnEnterDoor() {
    HeroModel* hero = Hero.get();
    InputOff();
    BeginCustomInteraction(hero);
    SetViewModeDialog();
    {
        ISpeechActor* const speakers[] = {hero, FatBot.get()};
        const Nodus::GuidEx said[] = {Hero_InteractionPart_OnEnterDoorText[0], Hero_InteractionPart_OnEnterDoorText[1]};
        co_await Speak(speakers, said);
    }
    // Records the first exit after the lines, so a talk that is cut short does not count as had.
    Game().Progress().CompleteQuest(Progress::Part1::BigDoor::FirstExit);
    SetViewModeGame();
    EndCustomInteraction(hero);
    InputOn();
}

Host::Routine Workshop::RobotAttack() {
    return ShortTalk({{Hero.get(), RobotAttackText[0]}, {FatBot.get(), RobotAttackText[1]}});
}

Host::Routine Workshop::Binge_OilerFound() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    const auto& text = Binge_OilerFoundText;
    InputOff();
    SetViewModeDialog();
    {
        ISpeechActor* const speakers[] = {hero, robot};
        const Nodus::GuidEx said[] = {text[0], text[1]};
        co_await Speak(speakers, said);
    }
    // The oiler is shown changing hands between the question and the thanks; the achievement
    // follows once all lines have been spoken.
    co_await ShowTransferItem(hero, robot, Progress::Events::OilerFound);
    {
        ISpeechActor* const speakers[] = {robot, robot, hero};
        const Nodus::GuidEx said[] = {text[2], text[3], text[4]};
        co_await Speak(speakers, said);
    }
    Game().Progress().CompleteQuest(Progress::Achievements::OneHundredYearsOld);
    InputOn();
    SetViewModeGame();
}

// Asks for a rating at the end of some talks. The answer is remembered only when the interface
// reports a confirmed rating, so a panel closed without one is shown again after a later talk.
Host::Routine Workshop::ShowRateUs() {
    HeroModel* hero = Hero.get();
    ProgressManager& progress = Game().Progress();
    bool hidden = false;
    // Leaves before input and view are touched, so there is nothing to put back on this path.
    if (progress.GetCritiqueState(Progress::Events::Critique) == Critique::Ready) co_return;
    InputOff();
    SetViewModeDialog();
    co_await hero->RotateTo(hero->transform().position() + WorkshopBehind);
    co_await ShowDialog(hero, ShowRateUsText[0]);
    Gameplay::IInterfaceRoot& root = Level()->Services().RequireInterfaceRoot();
    {
        Nodus::Event<UI::UIPanel*>* hides = root.RateUsHidden();
        if (hides == nullptr) throw Nodus::InvalidOperationException("The interface has no rate panel.");
        // Held by the routine: the handler goes with the wait, ended or dropped.
        const Nodus::Subscription closing = hides->Subscribe([&hidden](UI::UIPanel*) { hidden = true; });
        // Shown after the handler is attached, so a closing cannot slip by. The loop then looks at
        // the flag once a frame.
        root.ShowRateUs(nullptr);
        while (!hidden) co_await Host::NextFrame{};
    }
    co_await ShowDialog(hero, ShowRateUsText[1]);
    SetViewModeGame();
    InputOn();
    // Read after the panel has closed and the last line is spoken, when the player's choice is
    // settled.
    if (root.RatingConfirmed()) progress.SetCritiqueState(Progress::Events::Critique, Critique::Ready);
}

} // namespace Assets::Scripts::Core::LevelsLogic

namespace Assets::Scripts::Core::LevelsLogic {

namespace WorkshopLaterDetail {

namespace Progress = CMDefines::Progress;

// The lines, named as the other talks' are.
constexpr std::array<Nodus::GuidEx, 2> Materializer_NothingFound_V0Text{FixedGuid("26e4cc7764eb79337f03a0940192d266"), FixedGuid("1c9d6a5675b9377e244da962557b7941")};
constexpr std::array<Nodus::GuidEx, 2> Materializer_NothingFound_V1Text{FixedGuid("19e3746ee9062e436abc61a5ab5537a5"), FixedGuid("891c0fecf112bd1e71d6834071be5ce4")};
constexpr std::array<Nodus::GuidEx, 2> Materializer_DetailFoundText{FixedGuid("a8fa3b5f7f64314727d6172f0dd88224"), FixedGuid("34cde7abcf8e0dbe0a2ad090ad40d98b")};
constexpr std::array<Nodus::GuidEx, 10> Materializer_AfterAllDetailsFoundText{FixedGuid("4a97bb2c580ce34ab4fbdd09567dbbde"), FixedGuid("d4b5d539e8753e22c96210fa0d7a6976"), FixedGuid("30d59c71709727a7cca71487268fbd61"), FixedGuid("eedafd4882ed350c4ff746cb23959de6"), FixedGuid("85fb9bbfd509532c7c2a9042a79bfec8"), FixedGuid("58d8ad5874dc5724195c6c95be3caee2"), FixedGuid("dce7c71181b31aa525bd202b3a466f32"), FixedGuid("f9304de5686010c6f3b2d8ed3b8f8bbd"), FixedGuid("0880db1ca8e9d22976d715217ace15f3"), FixedGuid("9b59d5f5845807e55cc0dfd3699b0598")};
constexpr std::array<Nodus::GuidEx, 1> SpakeKey_CanGetItText{FixedGuid("a67b73dde23fb6848fb665b72119e18e")};
constexpr std::array<Nodus::GuidEx, 1> SpakeKey_GetItText{FixedGuid("30f8af555d7737e2917578b2fbe1c9b2")};
constexpr std::array<Nodus::GuidEx, 6> CodeDoor_IntroText{FixedGuid("5a0313df2fb886f92711c50bba399fd1"), FixedGuid("448e81935c6e9b656d48cc5a8eba7bc9"), FixedGuid("0bb4572705bddc44051c9e5f17fa05f3"), FixedGuid("e3a150e2e52b07ad8d1b34f24225a928"), FixedGuid("b2e25a754c151f5c23715f080bcad1a7"), FixedGuid("ff58cfb7462f1503e95739298e8a53d4")};
constexpr std::array<Nodus::GuidEx, 1> CodeDoor_Intro_AText{FixedGuid("2b5f9d22270e1860253773d4738f569b")};
constexpr std::array<Nodus::GuidEx, 3> CodeDoor_Intro_BText{FixedGuid("1a234a6f7939f007ef0add339d9cce74"), FixedGuid("e8d52786c28c5d4f7d53a7a340d152e0"), FixedGuid("29e843d38e37b55d547c48a95de8b405")};
constexpr std::array<Nodus::GuidEx, 2> CodeDoor_NotSolved_V0Text{FixedGuid("5c7268de95cc25f8aed872cd81e6684e"), FixedGuid("736cd5cd18588c23ac903f7f34fe0e1f")};
constexpr std::array<Nodus::GuidEx, 2> CodeDoor_NotSolved_V1Text{FixedGuid("933faa68c60434cac2f38ef5235e67e1"), FixedGuid("53c11bb5ea0f2b27c8d21aeecc519c12")};
constexpr std::array<Nodus::GuidEx, 2> CodeDoor_NotSolved_V2Text{FixedGuid("e4095eca67981012b1ea5adb83161507"), FixedGuid("12bf75b2bedbc30e74d741e03603f468")};
constexpr std::array<Nodus::GuidEx, 1> CodeDoor_AllChipsFoundText{FixedGuid("53394b37352c0d9c988c9e8c98071638")};
constexpr std::array<Nodus::GuidEx, 5> Pump_FirstEnterText{FixedGuid("60d5127c6f2ac4cc25efe0e756e62bb1"), FixedGuid("d39b0b8b17a0e8052a9c5f4cc2b9e06d"), FixedGuid("41c118f76a5559b932384c8b5be24c75"), FixedGuid("d84f35360e558bc76b5f676f5dacee76"), FixedGuid("b3c43ffa564a5c0bbc7b9b002c0a0b4d")};
constexpr std::array<Nodus::GuidEx, 3> Pump_FirstEnter_AText{FixedGuid("5991bb2516943b507738e3a38c6c33a1"), FixedGuid("965142a7f1f540ea1c4e2bd6c215c7f2"), FixedGuid("88d3e00f2873f2197d93b8e8e4b2b66b")};
constexpr std::array<Nodus::GuidEx, 1> Pump_FirstEnter_BText{FixedGuid("f14304925f7b82ea1c39605cfa06de4c")};
constexpr std::array<Nodus::GuidEx, 2> Pump_LootIsNotEnough_V0Text{FixedGuid("451db9135e1bbbdcb8098f28ce9f09b9"), FixedGuid("b4700e1999e4ee2a31ac743bd56a2317")};
constexpr std::array<Nodus::GuidEx, 2> Pump_LootIsNotEnough_V1Text{FixedGuid("d9e7e3b19d5900c80c29e58e3f993e75"), FixedGuid("22ac82b13699a60ef0caed6eae8178df")};
constexpr std::array<Nodus::GuidEx, 2> Pump_LootIsNotEnough_V2Text{FixedGuid("02bdfb53e864b8534a64ddc072003b7a"), FixedGuid("480cab4af41530c97a769598d344be8a")};
constexpr std::array<Nodus::GuidEx, 2> Pump_LootFoundText{FixedGuid("4e8a3061a8b0896bbd831df6255d8621"), FixedGuid("ff00bc349e8ab5c719fd330b5b41101f")};
constexpr std::array<Nodus::GuidEx, 3> RepairPumpText{FixedGuid("1e1f61ce0f549bc39fedbbce86114f6d"), FixedGuid("e77e072789b14b159168f8bc9939fcd9"), FixedGuid("4f0cea26227c0add179d20f8a3c8d750")};
constexpr std::array<Nodus::GuidEx, 1> Pump_AfterRepairCompleteText{FixedGuid("a888f4b2c1f6e15ab4a14496bfb16da2")};

// Gathers the variants into one table so that VariantTalk can take the count from it. The row
// number is the variant, and the speakers passed along must have a row for each.
constexpr std::array<std::array<Nodus::GuidEx, 2>, 3> CodeDoor_NotSolvedText{
    {CodeDoor_NotSolved_V0Text, CodeDoor_NotSolved_V1Text, CodeDoor_NotSolved_V2Text}};
constexpr std::array<std::array<Nodus::GuidEx, 2>, 3> Pump_LootIsNotEnoughText{
    {Pump_LootIsNotEnough_V0Text, Pump_LootIsNotEnough_V1Text, Pump_LootIsNotEnough_V2Text}};

// The materializer's details in the order the robot takes them.
struct WorkshopDetailKeys {
    Nodus::GuidEx Found;
    Nodus::GuidEx Conveyed;
};
constexpr std::array<WorkshopDetailKeys, 4> WorkshopMaterializerDetails{
    {{Progress::Part2::Materializer::CrucibleFound, Progress::Part2::Materializer::CrucibleConveyed},
     {Progress::Part2::Materializer::StabilizerFound, Progress::Part2::Materializer::StabilizerConveyed},
     {Progress::Part2::Materializer::SchemeFound, Progress::Part2::Materializer::SchemeConveyed},
     {Progress::Part2::Materializer::SplitterFound, Progress::Part2::Materializer::SplitterConveyed}}};

// Offsets added to a position to make a point to turn to: one unit along positive z, along
// negative z, or along negative x.
const Host::Vector3 WorkshopAhead{0.0f, 0.0f, 1.0f};
const Host::Vector3 WorkshopAway{0.0f, 0.0f, -1.0f};
const Host::Vector3 WorkshopLeftward{-1.0f, 0.0f, 0.0f};

} // namespace WorkshopLaterDetail

using namespace WorkshopLaterDetail;

// Plays one of several two-line exchanges, with its own order of speakers for each. The speakers
// are taken by value and stay in the coroutine's frame; the group name and the lines are only
// referred to, so they must outlive the talk, as literals and namespace constants do.
Host::Routine Workshop::VariantTalk(const char* group, std::span<const std::array<Nodus::GuidEx, 2>> variants,
                                    std::vector<std::array<ISpeechActor*, 2>> speakers) {
    InputOff();
    SetViewModeDialog();
    const auto variant = static_cast<std::size_t>(mAnswersList.GetNext(group, static_cast<std::int32_t>(variants.size())));
    // A variant without lines or speakers is passed over in silence, and input still comes back
    // below.
    if (variant < variants.size() && variant < speakers.size())
        co_await Speak(speakers[variant], variants[variant]);
    InputOn();
    SetViewModeGame();
}

// Sets both actors for the two pump scenes, facing each other's way with opposite flips. Both
// scenes darken the screen before calling it, so the change of place is not seen.
void Workshop::PlaceAtThePump() {
    FatBotModel* robot = FatBot.get();
    HeroModel* hero = Hero.get();
    robot->SetPosition(AnchorOfFatBotNearPump->Position());
    robot->SetOrientation({robot->Orientation().Rotation, Nodus::Flip2::No});
    robot->SetDepth(0.0f);
    robot->SetManualControl(false);
    hero->SetPosition(AnchorOfHeroNearPump->Position());
    hero->SetOrientation({hero->Orientation().Rotation, Nodus::Flip2::Yes});
}

// Builds the robot's walk away from the pump and returns it without awaiting it. Pump_FirstEnter
// waits for its end, while RepairPump starts it and lets it run beside the hero's turn.
Host::Routine Workshop::WalkToThePumpStandingPoint() {
    FatBotModel* robot = FatBot.get();
    PositionedModel* place = FatBotStandingPointAfterPumpTryToStart;
    std::vector<Host::Routine> walk;
    walk.push_back(robot->SetReversal(Nodus::Flip2::Yes));
    walk.push_back(MoveTo(robot, place, {0.0f, 0.0f}, 0.5f));
    walk.push_back(robot->MoveToDepth(&place->transform()));
    // Computed from the destination, because the robot has not moved yet when this line runs; its
    // own position would give a point back at the pump.
    walk.push_back(robot->RotateTo(place->transform().position() + WorkshopAway));
    walk.push_back(robot->Idle());
    return RoutinesQueue(std::move(walk));
}

Host::Routine Workshop::Materializer_NothingFound() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    InputOff();
    SetViewModeDialog();
    const std::int32_t variant = mAnswersList.GetNext("Materializer_NothingFound", 3);
    if (variant < 2) {
        const auto& text = variant == 0 ? Materializer_NothingFound_V0Text : Materializer_NothingFound_V1Text;
        ISpeechActor* const speakers[] = {hero, robot};
        co_await Speak(speakers, text);
    } else {
        // The third answer is the terminal's own version of the talk, played with this level's
        // actors. Input and view are still handled here, around all three.
        co_await Terminal::Materializer_NothingFound(*this, hero, robot);
    }
    InputOn();
    SetViewModeGame();
}

// Hands over at most one detail per call, the first in the table that is found but not yet
// conveyed. With the crucible already conveyed and both stabilizer and splitter found, the
// stabilizer goes now and the splitter on the next call. With nothing waiting it ends without a
// sign.
Host::Routine Workshop::TakeFoundDetail() {
    ProgressManager& progress = Game().Progress();
    for (const WorkshopDetailKeys& detail : WorkshopMaterializerDetails) {
        if (!progress.IsQuestCompleted(detail.Found) || progress.IsQuestCompleted(detail.Conveyed)) continue;
        co_await ShowTransferItem(Hero.get(), FatBot.get(), detail.Found);
        // Marked after the transfer has been shown, so an interrupted hand-over leaves the detail
        // to be offered again.
        progress.CompleteQuest(detail.Conveyed);
        co_return;
    }
}

Host::Routine Workshop::Materializer_DetailFound() {
    InputOff();
    SetViewModeDialog();
    {
        ISpeechActor* const speakers[] = {Hero.get(), FatBot.get()};
        co_await Speak(speakers, Materializer_DetailFoundText);
    }
    co_await TakeFoundDetail();
    InputOn();
    SetViewModeGame();
}

// Ends the search for the details: the screen goes dark and light again, then the robot hands over
// its gun, which progress records at once. Both fades wait on game time here, unlike those of the
// repair scenes.
Host::Routine Workshop::Materializer_AfterAllDetailsFound() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    const auto& text = Materializer_AfterAllDetailsFoundText;
    const Gameplay::ILevelInterface* screen = Level()->InterfacePart();
    Gameplay::IScreenFade* darkness = screen != nullptr ? screen->ScreenFade() : nullptr;
    InputOff();
    SetViewModeDialog();
    {
        ISpeechActor* const speakers[] = {hero, robot};
        co_await Speak(speakers, std::span(text).first(2));
    }
    if (darkness != nullptr) darkness->SetChangingSpeed(2.0f);
    co_await FadeAndWait(true, true);
    co_await FadeAndWait(false, true);
    co_await ShowDialog(robot, text[2]);
    co_await ShowTransferItem(robot, hero, Progress::Loot::FermaGun);
    Game().Progress().CompleteQuest(Progress::Loot::FermaGun);
    {
        ISpeechActor* const speakers[] = {robot, hero, robot, hero, robot, hero, robot};
        // The ten lines are used in three parts: two before the fade, one after it, and the
        // remaining seven here, one for each of the seven speakers.
        co_await Speak(speakers, std::span(text).subspan(3));
    }
    Game().Progress().CompleteQuest(Progress::Achievements::ArmedAndDangerous);
    InputOn();
    SetViewModeGame();
}

Host::Routine Workshop::SpakeKey_CanGetIt() {
    return ShortTalk({{FatBot.get(), SpakeKey_CanGetItText[0]}});
}

Host::Routine Workshop::SpakeKey_GetIt() {
    return ShortTalk({{FatBot.get(), SpakeKey_GetItText[0]}});
}

Host::Routine Workshop::CodeDoor_Intro() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    InputOff();
    SetViewModeDialog();
    {
        ISpeechActor* const speakers[] = {hero, robot, hero, robot, robot, hero};
        co_await Speak(speakers, CodeDoor_IntroText);
    }
    // The hero may have opened the door before this talk. The quest completed by
    // Terminal::OpenCodeDoor then leads to a single closing line instead of the three that follow
    // otherwise.
    if (Game().Progress().IsQuestCompleted(Progress::Part3::CodeDoor::CodeConfirmed)) {
        co_await ShowDialog(robot, CodeDoor_Intro_AText[0]);
    } else {
        ISpeechActor* const speakers[] = {robot, robot, hero};
        co_await Speak(speakers, CodeDoor_Intro_BText);
    }
    SetViewModeGame();
    InputOn();
}

Host::Routine Workshop::CodeDoor_NotSolved() {
    ISpeechActor* hero = Hero.get();
    ISpeechActor* robot = FatBot.get();
    // The second exchange is opened by the hero, the other two by the robot, so each variant
    // brings its own pair of speakers.
    return VariantTalk("CodeDoor_NotSolved", CodeDoor_NotSolvedText, {{robot, hero}, {hero, robot}, {robot, hero}});
}

Host::Routine Workshop::CodeDoor_AllChipsFound() {
    return ShortTalk({{FatBot.get(), CodeDoor_AllChipsFoundText[0]}});
}

Host::Routine Workshop::Pump_LootIsNotEnough() {
    ISpeechActor* hero = Hero.get();
    ISpeechActor* robot = FatBot.get();
    return VariantTalk("Pump_LootIsNotEnough", Pump_LootIsNotEnoughText, {{robot, hero}, {robot, hero}, {robot, hero}});
}

Host::Routine Workshop::Pump_LootFound() {
    return ShortTalk({{Hero.get(), Pump_LootFoundText[0]}, {FatBot.get(), Pump_LootFoundText[1]}});
}

Host::Routine Workshop::Pump_AfterRepairComplete() {
    FatBotModel* robot = FatBot.get();
    InputOff();
    SetViewModeDialog();
    co_await ShowDialog(robot, Pump_AfterRepairCompleteText[0]);
    SetViewModeGame();
    InputOn();
}

// Plays when the hero first comes through the radiation door: the robot shows the way to the core,
// tries the pump twice and finds it broken. The scene ends with the pump in its Fix state.
Host::Routine Workshop::Pump_FirstEnter() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    ProgressManager& progress = Game().Progress();
    const Gameplay::ILevelInterface* screen = Level()->InterfacePart();
    Gameplay::IScreenFade* darkness = screen != nullptr ? screen->ScreenFade() : nullptr;
    const auto& text = Pump_FirstEnterText;
    // The darkness comes before the actors are placed, and the light returns only after the camera
    // has been set on the hero, so the arrival looks like one picture.
    if (darkness != nullptr) darkness->PlungeIntoDarkness(false);
    InputOff();
    BeginCustomInteraction(hero);
    PlaceAtThePump();
    CameraLookAt(Host::Ref<Model>(hero), false);
    SetViewModeDialog();
    float backToLight = 0.0f;
    if (darkness != nullptr) {
        darkness->BackToTheLight(true);
        backToLight = darkness->CalculateBackToLightRestTime();
    }
    co_await robot->Idle();
    // Waits out the fade that was started above. Without a fade the time stays 0 and the scene
    // goes straight on.
    co_await Wait(backToLight);
    co_await ShowDialog(robot, text[0]);
    co_await Wait(0.5f);
    CameraLookAt(Host::Ref<Model>(AnchorOfCameraPathToCoreFree), true);
    co_await Wait(2.5f);
    CameraLookAt(Host::Ref<Model>(hero), true);
    co_await Wait(1.5f);
    co_await robot->RotateTo(LookAtPointForFatBotOnTryToStartPump);
    StartRoutine(hero->RotateTo(LookAtPointForFatBotOnTryToStartPump));
    co_await ShowDialog(robot, text[1]);
    co_await robot->DoSomething(this);
    co_await robot->Idle();
    co_await Wait(2.0f);
    co_await ShowDialog(robot, text[2]);
    co_await robot->DoSomething(this);
    co_await ShowDialog(robot, text[3]);
    co_await robot->RotateTo(hero->GetSpeechAnchor());
    co_await ShowDialog(robot, text[4]);
    // A remainder of zero or less means the loot already covers the repair, which gives the three
    // A lines; if anything is still lacking the hero has the one B line.
    if (progress.GetTheRequiredRestToRepair(Progress::Part3::Flooding::PumpDefinitionId,
                                            Progress::Part3::Flooding::PumpRepair) <= 0) {
        ISpeechActor* const speakers[] = {hero, robot, robot};
        co_await Speak(speakers, Pump_FirstEnter_AText);
    } else {
        co_await ShowDialog(hero, Pump_FirstEnter_BText[0]);
    }
    co_await WalkToThePumpStandingPoint();
    co_await hero->RotateTo(hero->transform().position() + WorkshopLeftward);
    EndCustomInteraction(hero);
    // With this quest complete SetDoorOrCutScene no longer chooses the scene, and the next visit
    // through the same door uses the ordinary way in. It comes after the walk, so a scene cut
    // short is played again.
    progress.CompleteQuest(Progress::Part3::Flooding::Intro);
    progress.SetRepairState(Progress::Part3::Flooding::PumpStatus, RepairState::Fix);
    ResetCameraLookAt(true);
    SetViewModeGame();
    InputOn();
}

// The pump scene, started by StartRepair once the cost is paid. It uses two dark phases: the first
// to place the actors, the second to change the sewer from flooded to drained.
Host::Routine Workshop::RepairPump() {
    HeroModel* hero = Hero.get();
    FatBotModel* robot = FatBot.get();
    const Gameplay::ILevelInterface* screen = Level()->InterfacePart();
    Gameplay::IScreenFade* darkness = screen != nullptr ? screen->ScreenFade() : nullptr;
    const auto& text = RepairPumpText;
    InputOff();
    BeginCustomInteraction(hero);
    // Left set: the big door ignores its force ports for the rest of the visit.
    MegaDoor->Controlled = true;
    if (darkness != nullptr) darkness->SetChangingSpeed(2.0f);
    co_await FadeAndWait(true);

    PlaceAtThePump();
    CameraLookAt(Host::Ref<Model>(AnchorOfCameraBrokenPumpPart), false);
    SetViewModeDialog();
    co_await FadeAndWait(false);

    {
        std::vector<Host::Routine> repair;
        repair.push_back(Wait(1.0f));
        repair.push_back(Pump->Repair());
        // The repair runs beside the scene, one second late, so that the robot has begun its turn
        // towards the broken part when the pump starts to change.
        StartRoutine(RoutinesQueue(std::move(repair)));
    }
    if (screen != nullptr) Level()->InterfacePart()->UpdateLoot();
    co_await robot->RotateTo(AnchorOfCameraBrokenPumpPart->transform().position() + WorkshopAhead);
    StartRoutine(hero->RotateTo(LookAtPointForFatBotOnTryToStartPump->position() + WorkshopAhead));
    co_await robot->DoSomething(this);
    co_await robot->Idle();
    co_await robot->RotateTo(AnchorOfCameraTryToStart->transform().position() + WorkshopAhead);
    co_await robot->DoSomething(this);
    co_await robot->Idle();
    CameraLookAt(Host::Ref<Model>(AnchorOfCameraTryToStart), true);
    co_await Wait(2.0f);
    {
        ISpeechActor* const speakers[] = {hero, robot};
        co_await Speak(speakers, std::span(text).first(2));
    }
    co_await Wait(1.0f);
    co_await FadeAndWait(true);
    // Called directly because SetPumpStatus acts only on a full reload. The water cells are
    // destroyed and created anew here, which the dark screen hides, and the light comes back two
    // seconds later.
    Pump_Repaired_LoadStates();
    co_await Wait(2.0f);
    co_await FadeAndWait(false);
    co_await Wait(1.0f);
    // Shows the now open path for three seconds and returns to the pump for the robot's last line.
    CameraLookAt(Host::Ref<Model>(AnchorOfCameraPathToCoreFree), true);
    co_await Wait(3.0f);
    CameraLookAt(Host::Ref<Model>(AnchorOfCameraTryToStart), true);
    co_await Wait(1.0f);
    co_await robot->SetReversal(Nodus::Flip2::No);
    co_await ShowDialog(robot, text[2]);
    // The robot walks off while the hero turns, so the scene does not wait for its arrival and
    // gives control back after the turn and one more second.
    StartRoutine(WalkToThePumpStandingPoint());
    co_await hero->RotateTo(hero->transform().position() + WorkshopLeftward);
    co_await Wait(1.0f);
    ResetCameraLookAt(true);
    EndCustomInteraction(hero);
    SetViewModeGame();
    InputOn();
}

} // namespace Assets::Scripts::Core::LevelsLogic
