#pragma once

#include "game/core/camera/CameraPart.h"

namespace Assets::Scripts::Core::Gameplay {
class Level;
}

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
