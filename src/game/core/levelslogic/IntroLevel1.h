#pragma once

#include "game/core/levelslogic/LevelLogicExtension.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models {
namespace HeroMisc {
class FakeHeroModel;
}
namespace Logic {
class CheckBoolValueModel;
}
namespace Mobs {
class FakeFatBotModel;
class FatBotModel;
} // namespace Mobs
} // namespace Assets::Scripts::LevelObjects::Models

namespace Assets::Scripts::Core::LevelsLogic {

// The first intro level: while it is unfinished, doubles of the hero and the robot meet under a camera shot,
// the console talks, and the real robot then opens the exit and leaves by it. A finished level only loses
// its shot and its robot.
class IntroLevel1 : public LevelLogicExtension {
public:
    using FatBotModel = LevelObjects::Models::Mobs::FatBotModel;

    static constexpr float MusicScale = 0.2f;

    // Content-set.
    Host::Ref<FatBotModel> FatBot;
    LevelObjects::Models::Mobs::FakeFatBotModel* FakeFatBot = nullptr;
    LevelObjects::Models::HeroMisc::FakeHeroModel* FakeHero = nullptr;
    Host::Transform* CameraAnchor = nullptr;
    Host::Animation* Animation = nullptr;
    LevelObjects::Models::Static::Interactive::ButtonModel* OpenExitDoorBtn = nullptr;
    LevelObjects::Models::Portals::DoorModelEx* ExitDoor = nullptr;
    const Host::AnimationClip* Shot0 = nullptr;
    const Host::AnimationClip* Shot1 = nullptr;
    std::vector<Host::SceneObject*> ObjectsToHideAfterCutScene;
    LevelObjects::Models::Logic::CheckBoolValueModel* LevelFinished = nullptr;

    // Listens to the finished check, which tells at the level's binding whether the scene plays.
    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    Host::Routine ProcessCutScene();
    void RemoveScene();

    float mMusicLevel = 0.0f;
};

} // namespace Assets::Scripts::Core::LevelsLogic
