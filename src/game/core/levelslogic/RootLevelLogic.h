#pragma once

#include "game/core/levelslogic/AnswersList.h"
#include "game/core/levelslogic/LevelLogicExtension.h"

namespace Assets::Scripts::LevelObjects::Models::Portals {
class StartLevelModel;
}

namespace Assets::Scripts::Core::LevelsLogic {

// Base of the scripts of the hub-connected rooms: reply cycles of their own, and the hub's start menu.
class RootLevelLogic : public LevelLogicExtension {
public:
    // The HUD goes back to the play view.
    void OnManagedEnable() override;

    // A line of a scene shared between rooms, shown through this script's dialogs.
    Host::Routine ShowSharedDialog(ISpeechActor* actor, Nodus::GuidEx textId) {
        return ShowDialog(actor, textId);
    }

    static void Declare(ClassTable& table);

protected:
    // The pause panel of the level's interface part, which must be the hub kind, shown on the interface root
    // for the script; another kind logs an error and nothing is shown.
    void ShowStartMenu();
    // The start of a room the application starts in: lit at once without a door walk, the hero at the anchor
    // with the camera on it, and the start menu once the room is lit.
    void StartUnderStartMenu(LevelObjects::Models::Portals::StartLevelModel* startLevel, HeroModel* hero,
                             LevelObjects::Models::Common::PositionedModel* anchor);

    // Made with the script, kept for its life: the cycles start again with every load of the level.
    AnswersList mAnswersList;
};

} // namespace Assets::Scripts::Core::LevelsLogic
