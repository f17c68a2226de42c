#pragma once

#include "game/core/levelslogic/LevelLogicExtension.h"

namespace Assets::Scripts::LevelObjects::Models {
namespace Logic {
class CheckBoolValueModel;
class CounterModel;
} // namespace Logic
namespace Mobs {
class FatBotModel;
}
namespace Portals {
class GateModel;
}
} // namespace Assets::Scripts::LevelObjects::Models

namespace Assets::Scripts::Core::LevelsLogic {

// The second intro level: while it is unfinished, its gates stand open and the robot, once the hero has
// walked out of the top start door, shuts the gate behind, opens the exit with its key and leaves by the top
// finish door. At the calibration point the console explains the on-screen controls and opens their editor.
class IntroLevel2 : public LevelLogicExtension {
public:
    using FatBotModel = LevelObjects::Models::Mobs::FatBotModel;

    static constexpr float MusicScale = 0.2f;

    // Content-set.
    Host::Ref<HeroModel> Hero;
    Host::Ref<FatBotModel> FatBot;
    LevelObjects::Models::Static::Interactive::ButtonModel* CloseGateBtn = nullptr;
    LevelObjects::Models::Portals::GateModel* Gate1 = nullptr;
    LevelObjects::Models::Portals::GateModel* Gate2 = nullptr;
    LevelObjects::Models::Static::Interactive::KeyholeModel* OpenExitDoorKeyhole = nullptr;
    LevelObjects::Models::Portals::DoorModelEx* TopFinishDoor = nullptr;
    LevelObjects::Models::Portals::DoorModelEx* TopStartDoor = nullptr;
    LevelObjects::Models::Logic::CheckBoolValueModel* LevelFinished = nullptr;
    LevelObjects::Models::Logic::CounterModel* ControlCalibration = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    Host::Routine ProcessCutScene();
    Host::Routine ShowControlSetting();

    float mSceneMusicLevel = 0.0f;
    // The walk out of the top start door is listened to once the level is known unfinished.
    bool mWaitingForWalk = false;
};

} // namespace Assets::Scripts::Core::LevelsLogic
