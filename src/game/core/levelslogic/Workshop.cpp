#include "game/core/levelslogic/Workshop.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/GameContext.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/gameplay/Level.h"
#include "game/core/levelslogic/WorkshopRoutes.h"
#include "game/core/progress/ProgressEnums.h"
#include "game/core/progress/ProgressManager.h"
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
#include "nodus/base/Param.h"

#include <fmt/format.h>

#include <variant>

namespace Assets::Scripts::Core::LevelsLogic {

namespace WorkshopDetail {

namespace Progress = CMDefines::Progress;
using LevelObjects::Models::Common::PortArgument;

constexpr std::int32_t kDrainedFlow = 5;
constexpr std::int32_t kFloodedFlow = 3;
constexpr float kFloodedActuatorLength = 2.0f;

void ExecuteIn(LevelObjects::Models::Common::InPort* port) {
    if (port != nullptr) port->Execute();
}

void AppendPart(std::string& parts, bool fitted, const char* name) {
    if (!fitted) return;
    if (!parts.empty()) parts += ", ";
    parts += name;
}

} // namespace WorkshopDetail

using namespace WorkshopDetail;

Workshop::Workshop() = default;

Workshop::~Workshop() = default;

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
    for (const auto* actuator : ActuatorsInSewerage) unset.Need(actuator, "ActuatorsInSewerage");
    for (const auto* lamp : LampInSewerage) unset.Need(lamp, "LampInSewerage");
    for (const auto* ledge : LedgesInSewerage) unset.Need(ledge, "LedgesInSewerage");
    unset.Need(DrainInSewerage, "DrainInSewerage");
    unset.Need(StartLevel, "StartLevel");
    unset.Need(AnchorPointOfHeroStartup, "AnchorPointOfHeroStartup");
    unset.Need(StoryReader, "StoryReader");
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

void Workshop::OnManagedEnable() {
    RootLevelLogic::OnManagedEnable();
    if (!AllReferencesSet(MissingReferences())) return;

    mProgressSubscription = Game().Progress().OnProgressChanged().Subscribe(
        [this](Nodus::GuidEx key, ProgressEventType type) { ProgressChanged(key, type); });
    ListenTo(HeroFoundFatbot->StartOfContactPort, [this] { StartSceneOnce("Glue_Intro", mFirstTalk); });
    ListenTo(FirstTimeToTerminal->StartOfContactPort,
             [this] { StartSceneOnce("Hero_InteractionPart_OnEnterDoor", mFirstExitTalk); });
    ListenToLabel(StoryReader->InsertedPort,
                  [this](const PortArgument& argument) { StoryReader_OnInserted(argument); });

    ProgressChanged(Nodus::GuidEx::Empty, ProgressEventType::ReloadAll);
    SetDoorOrCutScene();
}

void Workshop::OnManagedDisable() {
    StopListening();
    mProgressSubscription.Reset();
    StopAllRoutines();
}

void Workshop::ProgressChanged(Nodus::GuidEx id, ProgressEventType eventType) {
    SetPositionForFatbot(id, eventType);
    SetDialogueForFatbot(id);
    SetPumpStatus(id, eventType);
    SetLocationsForQuestItems(id, eventType);
    StartRepair(id);
}

void Workshop::SetDoorOrCutScene() {
    ProgressManager& progress = Game().Progress();
    if (progress.IsFirstStart()) {
        StartLevel->NonePort->Execute(Nodus::Param(false));
        SetStartupPositionForHero();
        ListenTo(StartLevel->LightPort, [this] { ShowStartMenu(); });
        return;
    }
    if (!progress.IsQuestCompleted(Progress::Part3::Flooding::Intro) &&
        progress.GetNextDoor() == DoorToRoomWithRadiation->GetDoorId()) {
        StartLevel->NonePort->Execute();
        StartScene("Pump_FirstEnter", CutScene());
        return;
    }
    StartLevel->DoorPort->Execute();
}

void Workshop::SetStartupPositionForHero() {
    Hero->SetPosition(AnchorPointOfHeroStartup->Position());
    Hero->SetOrientation(AnchorPointOfHeroStartup->Orientation());
    CameraObserver().SynchronizeWithHero();
}

void Workshop::SetPositionForFatbot(Nodus::GuidEx, ProgressEventType eventType) {
    if (eventType != ProgressEventType::ReloadAll) return;
    const WorkshopRoutes::FatBotPlacement place = WorkshopRoutes::ChooseFatBotPlacement(Game().Progress());
    if (!place.Shown) {
        SetInvisibilityForFatbot();
        TellPlacement(place.Anchor);
        return;
    }
    const std::string_view anchorName = place.Anchor;
    PositionedModel* anchor = anchorName == "FatBotStandingPointAfterPumpTryToStart"  ? FatBotStandingPointAfterPumpTryToStart
                              : anchorName == "FatBotAfterReducerRepairStandingPoint" ? FatBotAfterReducerRepairStandingPoint
                                                                                      : AnchorPointOfFatBot;
    FatBot->SetManualControl(place.ManualControl);
    FatBot->SetPosition(anchor->Position());
    FatBot->SetDepth(anchor->Depth());
    FatBot->SetOrientation({FatBot->Orientation().Rotation, place.Flip});
    if (place.TurnBehind)
        FatBot->InstantRotateTo(FatBot->transform().position() + Host::Vector3(0.0f, 0.0f, -1.0f));
    FatBot->SetActive(true);
    TellPlacement(place.Anchor);
}

void Workshop::TellPlacement(std::string_view anchor) const {
    if (!Observed()) return;
    TellState(fmt::format("robot at {}, flip {}, {}{}", anchor,
                          FatBot->Orientation().Flip == Nodus::Flip2::Yes ? "Yes" : "No",
                          FatBot->GetActive() ? "shown" : "hidden", FatBot->ManualControl() ? ", manual" : ""));
}

void Workshop::SetInvisibilityForFatbot() {
    FatBot->SetManualControl(true);
    FatBot->SetPosition(AnchorPointOfNonActiveFatBot->Position());
    FatBot->SetDepth(AnchorPointOfNonActiveFatBot->Depth());
    FatBot->SetActive(false);
}

void Workshop::SetDialogueForFatbot(Nodus::GuidEx) {
    ProgressManager& progress = Game().Progress();
    if (progress.IsQuestCompleted(Progress::Part1::Glue::Intro)) HeroFoundFatbot->OffPort->Execute();
    const WorkshopRoutes::FatBotTalk talk = WorkshopRoutes::ChooseFatBotTalk(progress);
    if (talk.Routine == nullptr) {
        HeroFoundFatbot->OnPort->Execute();
        return;
    }
    SetDialogProcess(*TalkInteractionWithFatBot, talk.Routine, [] { return CutScene(); }, talk.Key);
}

void Workshop::SetPumpStatus(Nodus::GuidEx, ProgressEventType eventType) {
    if (eventType != ProgressEventType::ReloadAll) return;
    if (Game().Progress().GetRepairState(Progress::Part3::Flooding::PumpStatus) == RepairState::Works)
        Pump_Repaired_LoadStates();
    else
        Pump_NotRepaired_LoadStates();
}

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
    for (LevelObjects::Models::Common::Model* cell : mCreatedNukeWaters) level->DestroyObject(cell);
    mCreatedNukeWaters.clear();
    std::vector<WorkshopRoutes::SewerCell> cells;
    WorkshopRoutes::SewerCells(drained, cells);
    for (const WorkshopRoutes::SewerCell& cell : cells) {
        LevelObjects::Models::Common::PositionedData data;
        data.SetLevel(level);
        data.SetPosition({static_cast<float>(cell.X), static_cast<float>(cell.Y)});
        LevelObjects::Models::Common::Model* made =
            level->CreateObjectNow(cell.Full ? NukeWaterFullTemplate : NukeWaterTemplate, data);
        if (made == nullptr) continue;
        if (auto* water = dynamic_cast<LevelObjects::Models::Static::RadiationSubstanceModel*>(made))
            water->SetTransparency(cell.Transparent);
        mCreatedNukeWaters.push_back(made);
    }
}

void Workshop::SetLocationsForQuestItems(Nodus::GuidEx, ProgressEventType eventType) {
    if (eventType != ProgressEventType::ReloadAll) return;
    ProgressManager& progress = Game().Progress();
    Welder->SetElectrodes(progress.GetBoolVariable(Progress::Part1::WeldingMachine::ElectrodesConveyed));
    Welder->SetTransistor(progress.GetBoolVariable(Progress::Part1::WeldingMachine::TransistorConveyed));
    Welder->SetCooler(progress.GetBoolVariable(Progress::Part1::WeldingMachine::CoolerConveyed));
    Welder->SetArgonTank(progress.GetBoolVariable(Progress::Part1::Gas::ArgonConveyed));
    if (!Observed()) return;
    std::string parts;
    AppendPart(parts, Welder->Electrodes(), "Electrodes");
    AppendPart(parts, Welder->Transistor(), "Transistor");
    AppendPart(parts, Welder->Cooler(), "Cooler");
    AppendPart(parts, Welder->ArgonTank(), "ArgonTank");
    std::string state = "welder fitted ";
    state += parts.empty() ? std::string_view("none") : std::string_view(parts);
    TellState(state);
}

void Workshop::StartRepair(Nodus::GuidEx id) {
    ProgressManager& progress = Game().Progress();
    const DefaultTemplatesLinker* definitions = Game().Definitions();
    const RepairDefines* repairs = definitions != nullptr ? definitions->RepairDefines : nullptr;
    const auto paidInFull = [&](Nodus::GuidEx definition, Nodus::GuidEx paid, Nodus::GuidEx status) {
        const RepairDesc* repair = repairs != nullptr ? repairs->TryGet(definition) : nullptr;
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

void Workshop::StoryReader_OnInserted(const PortArgument& argument) {
    const Nodus::GuidEx* card = std::get_if<Nodus::GuidEx>(&argument);
    if (card == nullptr) return;
    ProgressManager& progress = Game().Progress();
    if (progress.IsStoryCard(*card) && progress.AreAllStoryCardsRead())
        progress.CompleteQuest(Progress::Achievements::MasterOfLore);
}

void Workshop::StartSceneOnce(std::string_view name, Host::RoutineHandle& handle) {
    if (IsRoutineRunning(handle)) {
        Host::Log(ScriptName() + ": " + std::string(name) + " still runs; it is not started again.");
        return;
    }
    handle = StartScene(name, CutScene());
}

Host::Routine Workshop::CutScene() {
    co_return;
}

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
