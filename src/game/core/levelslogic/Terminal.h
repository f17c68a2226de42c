#pragma once

#include "game/core/levelslogic/RootLevelLogic.h"
#include "game/core/progress/ProgressEventType.h"
#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "nodus/base/Subscription.h"

#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
}

namespace Assets::Scripts::LevelObjects::Models {
namespace Common {
class PortListener;
}
namespace Logic {
class CycleModel;
class OrModel;
} // namespace Logic
namespace Mobs {
class FatBotModel;
class LaserModel;
} // namespace Mobs
namespace Portals {
class Gate2Model;
class StartLevelModel;
class TunnelDoorModel;
} // namespace Portals
namespace Static {
class TerminatingGuideOfPlatform;
class RailsPlatformModel;
class LampModel;
namespace Interactive {
class CodeChipReaderModel;
class InteractionWithSomethingModel;
class LeverModel;
class ProgrammerModel;
class TerminalModel;
class TerminalSpeakerModel;
} // namespace Interactive
} // namespace Static
} // namespace Assets::Scripts::LevelObjects::Models

namespace Assets::Scripts::Core::LevelsLogic {

class CodeDisplay;

// The terminal room: a terminal powered with three fuses, the robot, an archive up an elevator behind a keyed
// gate, two speakers that repeat themselves and a code door. Where the robot stands, what its and the
// terminal's talk points offer and which speaker repeats itself are worked out again from the progress on
// every change, so the script keeps no story state of its own. It plays the arrival, confirms each fuse put
// in as the hero comes through a door, and powers the terminal when its lever is pulled with all three in.
class Terminal : public RootLevelLogic {
public:
    using PositionedModel = LevelObjects::Models::Common::PositionedModel;
    using DoorModelEx = LevelObjects::Models::Portals::DoorModelEx;
    using FatBotModel = LevelObjects::Models::Mobs::FatBotModel;
    using LeverModel = LevelObjects::Models::Static::Interactive::LeverModel;
    using ButtonModel = LevelObjects::Models::Static::Interactive::ButtonModel;
    using AudioSourceExtended = Effects::AudioSourceExtended;

    // Content-set; each is required: with one missing the script logs it by name and stays inert.
    DoorModelEx* DoorToWorkshop = nullptr;
    DoorModelEx* DoorToSpareKey = nullptr;
    Host::Transform* WiresCabinetIndicatorLookAnchor = nullptr;
    Host::Ref<HeroModel> Hero;
    Host::Ref<FatBotModel> FatBot;
    TalkWithNpcModel* TalkInteractionWithFatBot = nullptr;
    PositionedModel* FatBotNonActiveStandPoint = nullptr;
    LeverModel* TerminalOnLever = nullptr;
    PositionedModel* AnchorOfFatBotOnTerminal = nullptr;
    PositionedModel* AnchorOfHeroOnTerminal = nullptr;
    Host::Transform* LookAtPointForFatBotOnTryToStartTerminal = nullptr;
    PositionedModel* AnchorOfFatBotOnAfterTryToStartTerminal = nullptr;
    LevelObjects::Models::Static::Interactive::TerminalModel* Console = nullptr;
    Host::Transform* TerminalMainScreenLookAnchor = nullptr;
    PositionedModel* AnchorOfFatBotOnTurnOnTerminal = nullptr;
    PositionedModel* AnchorOfHeroOnTurnOnTerminal = nullptr;
    TalkWithNpcModel* TalkInteractionWithTerminal = nullptr;
    LevelObjects::Models::Static::Interactive::KeyholeModel* ArchiveGateKeyhole = nullptr;
    LevelObjects::Models::Portals::Gate2Model* ArchiveGate = nullptr;
    LevelObjects::Models::Static::RailsPlatformModel* ArchiveElevator = nullptr;
    Host::Transform* ElevatorScreen0LookAnchor = nullptr;
    Host::Transform* ElevatorScreen1LookAnchor = nullptr;
    Host::Transform* ElevatorScreen2LookAnchor = nullptr;
    Host::Transform* ElevatorScreen3LookAnchor = nullptr;
    AudioSourceExtended* ElevatorChillSound = nullptr;
    AudioSourceExtended* ElevatorStopSound = nullptr;
    AudioSourceExtended* HardwareLaserOffSound = nullptr;
    PositionedModel* AnchorPointOfHeroStartup = nullptr;
    PositionedModel* AnchorPointOfHeroStartupInArchive = nullptr;
    LevelObjects::Models::Static::Interactive::InteractionWithSomethingModel* InteractionWithProgrammer =
        nullptr;
    LevelObjects::Models::Static::Interactive::ProgrammerModel* Programmer = nullptr;
    LevelObjects::Models::Mobs::LaserModel* LaserInArchive = nullptr;
    PositionedModel* ArchiveElevatorDeparturePoint = nullptr;
    LevelObjects::Models::Static::Interactive::TerminalSpeakerModel* TopSpeaker = nullptr;
    LeverModel* TryCodeLever = nullptr;
    std::vector<ButtonModel*> CodeChangingButtons;
    LevelObjects::Models::Static::LampModel* LampAboveTheCodeDoor = nullptr;
    LevelObjects::Models::Portals::TunnelDoorModel* CodeDoor = nullptr;
    LevelObjects::Models::Static::TerminatingGuideOfPlatform* TopTerminating = nullptr;
    LevelObjects::Models::Static::TerminatingGuideOfPlatform* BottomTerminating = nullptr;
    LevelObjects::Models::Logic::OrModel* HeroWentOutFromDoor = nullptr;
    LevelObjects::Models::Portals::StartLevelModel* StartLevel = nullptr;
    LevelObjects::Models::Static::Interactive::CodeChipReaderModel* CodeReader = nullptr;
    LevelObjects::Models::Logic::CycleModel* TopSpeakerCycleMonolog = nullptr;
    LevelObjects::Models::Logic::CycleModel* BottomSpeakerCycleMonolog = nullptr;
    // Units first, as the buttons.
    std::vector<CodeDisplay*> CodeDisplays;

    // The elevator's two stops.
    static constexpr Nodus::Vector2f ElevatorInRoom{5.0f, 2.0f};
    static constexpr Nodus::Vector2f ElevatorInArchive{5.0f, 16.0f};

    Terminal();
    ~Terminal() override;

    // Listens to the progress and the room's ports, routes from the progress as at a load, then chooses the
    // start.
    void OnManagedEnable() override;
    // Stops listening and stops its scenes; a talk already running is the hero's and goes on.
    void OnManagedDisable() override;

    // The code door: a digit button steps its digit of the player's combination, the displays show that
    // combination, units first, and the lever tries it against the door's. A button not in the list is
    // ignored.
    void CodeChangingButton_OnButtonPressed(const ButtonModel* button);
    void UpdateCodeLabel();
    void TryCodeLever_SwithOn();
    Host::Routine OpenCodeDoor();

    static void Declare(ClassTable& table);

private:
    struct Hook;

    void ListenToCodeDoor();

    // The names of the fields left unset, and of the ports the script drives that their objects lack.
    std::vector<std::string> MissingReferences() const;
    void Listen(OutPort* port, std::unique_ptr<LevelObjects::Models::Common::PortListener> listener);
    void StopListening();

    void OnProgressChanged(const Nodus::GuidEx& key, ProgressEventType type);
    void SetDoorOrCutScene();
    void SetStartupPositionForHero();
    void SetFatbotPosition(ProgressEventType type);
    void SetInvisibilityForFatbot();
    void SetDialogueForFatbot();
    void SetDialogueForTerminal();
    void RestartTerminalTalkInArchive();
    void RestartTerminalTalkAfterFail();
    void Hero_OnExitFromDoor();
    void TerminalOnLever_SwitchOn();
    void CodeReader_OnInserted(const LevelObjects::Models::Common::PortArgument& argument);
    // Puts the robot at the place, facing right under the script's control, in the place's depth.
    void PlaceFatBot(const PositionedModel& place);
    // The point one unit behind the place, which the robot turns to when it rests there.
    static Host::Vector3 Behind(const PositionedModel& place);

    Host::Routine FirstEnter();
    Host::Routine ShowWireCabinetIndicatorRepair(std::vector<Nodus::GuidEx> confirmations);
    Host::Routine Fuses_NotAllChanged();
    Host::Routine Fuses_AllChangedDialog();
    Host::Routine TerminalOn();
    Host::Routine Binge_OilerFound();
    // The robot turns with the given step, walks back to its resting place beside the terminal and settles
    // in its depth.
    Host::Routine FatBotBackToRest(Host::Routine turn);

    // The spare-key, materializer and archive dialogues, the ride up to the archive and the firmware attempt.
public:
    // The exchange, 1 to 15, that tells the hero which materializer parts are found so far.
    static int MaterializerExchange(bool scheme, bool stabilizer, bool crucible, bool splitter);
    // The hint of that exchange: the other speaks first, the hero replies. Unframed; shared with the hub
    // workshop, which passes its robot.
    static Host::Routine Materializer_NothingFound(RootLevelLogic& levelLogic, ISpeechActor* hero,
                                                   ISpeechActor* other);

private:
    // A dialog framed by the input and the letter box: the lines in turn, each by its speaker.
    Host::Routine ShortDialog(std::vector<std::pair<ISpeechActor*, Nodus::GuidEx>> lines);
    Host::Routine SpareKey_RoomNotEnteredDialogWithFatBot();
    Host::Routine SpareKey_RoomNotEnteredDialogWithTerminal();
    Host::Routine SpareKey_NotAvailableDialogWithFatBot();
    Host::Routine SpareKey_NotAvailableDialogWithTerminal();
    Host::Routine Materializer_AfterAllDetailsFound();
    Host::Routine Materializer_NothingFound_Mother();
    Host::Routine Archive_CanGetSpareKey();
    Host::Routine Archive_JustNeedToInsertKey();
    Host::Routine Archive_RoadToIt();
    Host::Routine InteractionWithProgrammer_TryToRewriteFirmware();

    std::vector<Hook> mHooks;
    Nodus::Subscription mProgressSubscription;
};

} // namespace Assets::Scripts::Core::LevelsLogic
