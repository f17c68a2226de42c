#pragma once

#include "game/core/levelslogic/RootLevelLogic.h"
#include "nodus/base/Event.h"

namespace Assets::Scripts::LevelObjects::Models {
namespace Mobs {
class FatBotModel;
}
namespace Portals {
class StartLevelModel;
}
namespace Static::Interactive {
class TerminalSpeakerModel;
}
} // namespace Assets::Scripts::LevelObjects::Models

namespace Assets::Scripts::Core::LevelsLogic {

// The computing node, the story's last room: on the first visit the robot comes out of the room's door to
// its place and points to the end button; the button plays the final scene and loads the end comics. The
// robot stands where the story has it after every progress change; a first start opens the start menu.
class ComputingNode_LevelLogic : public RootLevelLogic {
public:
    using FatBotModel = LevelObjects::Models::Mobs::FatBotModel;
    using PositionedModel = LevelObjects::Models::Common::PositionedModel;

    // Content-set.
    Host::Ref<HeroModel> Hero;
    Host::Ref<FatBotModel> FatBot;
    LevelObjects::Models::Portals::DoorModelEx* Door = nullptr;
    PositionedModel* AnchorPointOfHeroStartup = nullptr;
    PositionedModel* PlaceForFatbot = nullptr;
    LevelObjects::Models::Static::Interactive::TerminalSpeakerModel* TerminalSpeaker = nullptr;
    LevelObjects::Models::Static::Interactive::ButtonModel* EndButton = nullptr;
    PositionedModel* LookBetweenHeroAndSpeaker = nullptr;
    PositionedModel* LookAnchorServers = nullptr;
    Host::Animation* ExploidAnimation = nullptr;
    const Host::AnimationClip* ExploidCoreClip = nullptr;
    Host::Animation* SmokeAnimation = nullptr;
    const Host::AnimationClip* SmokeClip = nullptr;
    LevelObjects::Models::Portals::StartLevelModel* StartLevel = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    // The same as the end button's signal.
    void EndButton_OnButtonPressed();

    static void Declare(ClassTable& table);

private:
    void OnProgressChanged();
    void SetFatbotPosition();
    void SetDoorOrCutScene();
    // A second press while the scene runs is refused.
    void StartTheEnd();
    Host::Routine FirstEnter();
    Host::Routine TheEnd();

    Nodus::Subscription mProgressChanged;
    Host::RoutineHandle mTheEnd;
};

} // namespace Assets::Scripts::Core::LevelsLogic
