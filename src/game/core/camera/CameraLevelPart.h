#pragma once

#include "game/core/camera/CameraPart.h"
#include "game/core/gameplay/GameplayFwd.h"

namespace Assets::Scripts::Core {

class CameraObserverPart;
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::Effects {
class CameraShakeReceiver;
}

namespace Assets::Scripts::Core {

// The camera part of a play level: its observer follows the level's hero.
class CameraLevelPart : public CameraPart {
public:
    Gameplay::Level* Target = nullptr;
    // Template-set.
    CameraObserverPart* Observer = nullptr;
    Effects::CameraShakeReceiver* ShakeReceiver = nullptr;

    // The observer takes up the level's hero; the shake receiver starts hearing the level's game.
    void ManualEnable() override;
    void ManualDisable() override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
