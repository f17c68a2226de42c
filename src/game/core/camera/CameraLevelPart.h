#pragma once

#include "game/core/camera/CameraPart.h"
#include "game/core/gameplay/GameplayFwd.h"

namespace Assets::Scripts::Core {

class CameraObserverPart;

// The camera part of a play level: its observer follows the level's hero.
class CameraLevelPart : public CameraPart {
public:
    Gameplay::Level* Target = nullptr;
    // Template-set.
    CameraObserverPart* Observer = nullptr;

    // The observer takes up the level's hero.
    void ManualEnable() override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
