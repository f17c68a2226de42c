#pragma once

#include "game/core/levelslogic/RootLevelLogic.h"
#include "game/core/progress/ProgressEventType.h"
#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "nodus/base/Subscription.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models {
namespace Mobs {
class ActuatorModel;
class FatBotModel;
} // namespace Mobs
namespace Portals {
class DoorModelEx;
class MegaDoorModel;
class StartLevelModel;
} // namespace Portals
namespace Static {
class LampModel;
class ThroughLedgeModel;
class DrainModel;
class WelderModel;
class TriggerModel;
namespace Interactive {
class PumpModel;
class ReducerModel;
class StoryChipReaderModel;
} // namespace Interactive
} // namespace Static
} // namespace Assets::Scripts::LevelObjects::Models

namespace Assets::Scripts::Core::LevelsLogic {

// The hub workshop. On every hub entry and every progress change it works out from the progress how the
// hub opens, where the robot stands, what the robot's talk point offers, which parts the welding machine
// shows and whether the sewer under the floor is flooded or drained, and it starts a paid repair. Only a
// reload moves things; an ordinary change only routes the talk and the repairs.
class Workshop : public RootLevelLogic {
public:
    using PositionedModel = LevelObjects::Models::Common::PositionedModel;
    using DoorModelEx = LevelObjects::Models::Portals::DoorModelEx;
    using FatBotModel = LevelObjects::Models::Mobs::FatBotModel;
    using TriggerModel = LevelObjects::Models::Static::TriggerModel;

    // Content-set; each is required: with one missing the script logs it by name and stays inert.
    Host::Ref<HeroModel> Hero;
    Host::Ref<FatBotModel> FatBot;
    DoorModelEx* DoorToLevels = nullptr;
    DoorModelEx* DoorToRoomWithRadiation = nullptr;
    PositionedModel* AnchorPointOfFatBot = nullptr;
    PositionedModel* AnchorPointOfNonActiveFatBot = nullptr;
    PositionedModel* AnchorPointNearToDoorForFatBot = nullptr;
    PositionedModel* AnchorPointNearToDoorForHero = nullptr;
    TriggerModel* HeroFoundFatbot = nullptr;
    TriggerModel* FirstTimeToTerminal = nullptr;
    TalkWithNpcModel* TalkInteractionWithFatBot = nullptr;
    LevelObjects::Models::Static::WelderModel* Welder = nullptr;
    LevelObjects::Models::Static::Interactive::ReducerModel* Reducer = nullptr;
    LevelObjects::Models::Portals::MegaDoorModel* MegaDoor = nullptr;
    PositionedModel* AnchorOfFatBotOnReducerRepair = nullptr;
    PositionedModel* AnchorOfHeroOnReducerRepair = nullptr;
    Host::Transform* LookAtPointOnReducerRepair = nullptr;
    PositionedModel* FatBotAfterReducerRepairStandingPoint = nullptr;
    PositionedModel* AnchorOfFatBotNearPump = nullptr;
    PositionedModel* AnchorOfHeroNearPump = nullptr;
    Host::Transform* LookAtPointForFatBotOnTryToStartPump = nullptr;
    PositionedModel* FatBotStandingPointAfterPumpTryToStart = nullptr;
    PositionedModel* AnchorOfCameraTryToStart = nullptr;
    PositionedModel* AnchorOfCameraBrokenPumpPart = nullptr;
    PositionedModel* AnchorOfCameraPathToCoreFree = nullptr;
    LevelObjects::Models::Static::Interactive::PumpModel* Pump = nullptr;
    Host::SceneObject* NukeWaterTemplate = nullptr;
    Host::SceneObject* NukeWaterFullTemplate = nullptr;
    std::vector<LevelObjects::Models::Mobs::ActuatorModel*> ActuatorsInSewerage;
    std::vector<LevelObjects::Models::Static::LampModel*> LampInSewerage;
    std::vector<LevelObjects::Models::Static::ThroughLedgeModel*> LedgesInSewerage;
    LevelObjects::Models::Static::DrainModel* DrainInSewerage = nullptr;
    LevelObjects::Models::Portals::StartLevelModel* StartLevel = nullptr;
    PositionedModel* AnchorPointOfHeroStartup = nullptr;
    LevelObjects::Models::Static::Interactive::StoryChipReaderModel* StoryReader = nullptr;

    Workshop();
    ~Workshop() override;

    // Listens to the progress, the two talk triggers and the story reader, routes as at a load, then
    // chooses how the hub opens.
    void OnManagedEnable() override;
    // Stops listening and stops every cut-scene started on the script.
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    std::vector<std::string> MissingReferences() const;

    void ProgressChanged(Nodus::GuidEx id, ProgressEventType eventType);
    void SetDoorOrCutScene();
    void SetStartupPositionForHero();
    void SetPositionForFatbot(Nodus::GuidEx eventId, ProgressEventType eventType);
    void SetInvisibilityForFatbot();
    void SetDialogueForFatbot(Nodus::GuidEx id);
    void SetPumpStatus(Nodus::GuidEx eventId, ProgressEventType eventType);
    void Pump_Repaired_LoadStates();
    void Pump_NotRepaired_LoadStates();
    void SetLocationsForQuestItems(Nodus::GuidEx eventId, ProgressEventType eventType);
    void StartRepair(Nodus::GuidEx id);
    void StoryReader_OnInserted(const LevelObjects::Models::Common::PortArgument& argument);

    // The observer hears where the robot stands, what the sewer holds, which parts the welder shows.
    void TellPlacement(std::string_view anchor) const;
    void TellSewer(bool drained) const;
    // Replaces the cells of the last state with those of this one, made at once.
    void BuildSewer(bool drained);
    // A trigger or repair starting a cut-scene that is still running starts no second copy of it.
    void StartSceneOnce(std::string_view name, Host::RoutineHandle& handle);
    // A new routine of the cut-scene of that name; an unknown name ends at once.
    Host::Routine MakeScene(std::string_view name);
    static Host::Routine CutScene();

    // The robot's talks and the hub's events of the glue, welding-machine, gas and big-door quests.
    Host::Routine Glue_Intro();
    Host::Routine Glue_NothingFound();
    Host::Routine Glue_GumFound();
    Host::Routine Glue_PVAFound();
    Host::Routine Glue_BlueDuctTapeFound();
    Host::Routine WeldingMachine_Intro();
    Host::Routine WeldingMachine_NothingFound();
    Host::Routine WeldingMachine_TransistorsFound();
    Host::Routine WeldingMachine_CoolersFound();
    Host::Routine WeldingMachine_ElectrodesFound();
    Host::Routine Gas_Intro();
    Host::Routine Gas_NothingFound();
    Host::Routine Gas_ArgonFound();
    Host::Routine BigDoor_Intro();
    Host::Routine BigDoor_LootIsNotEnough();
    Host::Routine BigDoor_LootFound();
    Host::Routine RepairReducer();
    Host::Routine BigDoor_RepairComplete();
    Host::Routine Hero_InteractionPart_OnEnterDoor();
    Host::Routine RobotAttack();
    Host::Routine Binge_OilerFound();
    // The materializer, spare-key, code-door and flooding-pump talks and scenes.
    Host::Routine Materializer_NothingFound();
    Host::Routine Materializer_DetailFound();
    // The first found detail not yet handed over, in the robot's order, goes to the robot; none, nothing.
    Host::Routine TakeFoundDetail();
    Host::Routine Materializer_AfterAllDetailsFound();
    Host::Routine SpakeKey_CanGetIt();
    Host::Routine SpakeKey_GetIt();
    Host::Routine CodeDoor_Intro();
    Host::Routine CodeDoor_NotSolved();
    Host::Routine CodeDoor_AllChipsFound();
    Host::Routine Pump_FirstEnter();
    Host::Routine Pump_LootIsNotEnough();
    Host::Routine Pump_LootFound();
    Host::Routine RepairPump();
    Host::Routine Pump_AfterRepairComplete();
    // Asks the player to rate the game, unless a rating was confirmed before.
    Host::Routine ShowRateUs();

    // Steps the talks share.
    Host::Routine Lines(std::vector<std::pair<ISpeechActor*, Nodus::GuidEx>> lines);
    // Each speaker says the line beside it; the arrays must outlive the step.
    Host::Routine Speak(std::span<ISpeechActor* const> speakers, std::span<const Nodus::GuidEx> said);
    // Opens, speaks the lines, closes.
    Host::Routine ShortTalk(std::vector<std::pair<ISpeechActor*, Nodus::GuidEx>> lines);
    // The welder's part a hand-over fits. A plain value: GCC 12 mislays `this` in a coroutine frame that also
    // holds a pointer to member.
    enum class WelderPart { None, Transistor, Cooler, Electrodes };
    // Opens, the lines before, the found item handed from the hero to the robot, the lines after, the part
    // fitted to the welder when one is named, closes.
    Host::Routine HandOverTalk(std::vector<std::pair<ISpeechActor*, Nodus::GuidEx>> before, Nodus::GuidEx item,
                               std::vector<std::pair<ISpeechActor*, Nodus::GuidEx>> after,
                               WelderPart fit = WelderPart::None);
    void FitWelderPart(WelderPart part);
    // Fades the play screen into darkness or back and waits for it, in unscaled time unless asked for game time.
    Host::Routine FadeAndWait(bool dark, bool gameTime = false);
    // The robot and the hero at their places by the pump, the robot at the front.
    void PlaceAtThePump();
    // The robot's walk to its place once the flooding quest has begun, facing away.
    Host::Routine WalkToThePumpStandingPoint();
    // Opens, the variant the answer list gives, its two lines each by its speaker, closes; the lines must
    // outlive the talk.
    Host::Routine VariantTalk(const char* group, std::span<const std::array<Nodus::GuidEx, 2>> variants,
                              std::vector<std::array<ISpeechActor*, 2>> speakers);

    std::vector<LevelObjects::Models::Common::Model*> mCreatedNukeWaters;
    Host::RoutineHandle mFirstTalk;
    Host::RoutineHandle mFirstExitTalk;
    Host::RoutineHandle mPumpRepair;
    Host::RoutineHandle mReducerRepair;
    Nodus::Subscription mProgressSubscription;
};

} // namespace Assets::Scripts::Core::LevelsLogic
