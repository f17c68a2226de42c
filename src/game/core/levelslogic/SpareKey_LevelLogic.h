#pragma once

#include "game/core/levelslogic/RootLevelLogic.h"

namespace Assets::Scripts::LevelObjects::Models {
namespace Collected {
class QuestItemMapItemModel;
}
namespace Portals {
class StartLevelModel;
}
} // namespace Assets::Scripts::LevelObjects::Models

namespace Assets::Scripts::Core::LevelsLogic {

// The spare-key room: the first walk out of its entrance shows the spare key and the bridge about to give
// way, lets the hero comment and marks the room's introduction done; when the application starts in the
// room, the hero stands at the startup anchor in full light under the start menu instead.
class SpareKey_LevelLogic : public RootLevelLogic {
public:
    // Content-set.
    Host::Ref<HeroModel> Hero;
    Host::Ref<LevelObjects::Models::Collected::QuestItemMapItemModel> Key;
    Host::Transform* BridgeDestroyLookAnchor = nullptr;
    LevelObjects::Models::Portals::StartLevelModel* StartLevel = nullptr;
    LevelObjects::Models::Common::PositionedModel* AnchorPointOfHeroStartup = nullptr;
    LevelObjects::Models::Portals::DoorModelEx* Door = nullptr;

    // Listens to the entrance and chooses the start: the walk out of the entrance, or the start menu.
    void OnManagedEnable() override;
    // Stops its scenes and stops listening.
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    void SetDoorOrCutScene();
    Host::Routine FirstEnter();
};

} // namespace Assets::Scripts::Core::LevelsLogic
